/*
 * Keeps the size that was asked for apart from the measured one: Size calls Measure on first need
 * and stores the answer until Remeasure drops it. Changes that affect the mesh only set a flag
 * through Refill, so several in a row cost no more than one.
 */
#include "widgets/Widget.h"

#include "engine/core/Fields.h"
#include "widgets/Anchor.h"
#include "widgets/Geometry.h"
#include "widgets/Panel.h"

namespace widgets {

using namespace engine;

namespace {

constexpr Vec2 kDefaultSize{100};

} // namespace

ENGINE_COMPONENT(Widget);

Vec2 Widget::Size() {
    if (!m_MeasuredSize) {
        m_MeasuredSize = Measure(m_WantedSize);
    }
    return *m_MeasuredSize;
}

void Widget::SetSize(Vec2 size) {
    size = glm::max(size, Vec2(0));
    // An unset size differs from every size, so the first call goes through even if it repeats the
    // measured one.
    if (m_WantedSize != size) {
        m_WantedSize = size;
        // Comes before the event, so that handlers see the new size.
        Remeasure();
        onSizeChanged();
    }
}

void Widget::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Refill();
}

Rect Widget::LocalRect() {
    // With the pivot at (0, 1), a size of 200 x 100 runs from (0, -100) to (200, 0).
    return Rect::FromCorners(-m_Pivot * Size(), (1.0F - m_Pivot) * Size());
}

Rect Widget::WorldRect() {
    return ToWorld(LocalRect(), *transform());
}

Rect Widget::RectIn(const SceneObject& space) {
    return ToLocal(WorldRect(), space);
}

void Widget::SetColor(Color color) {
    // The mesh is filled at full alpha, so a change of alpha alone needs no refill.
    if (color.WithAlpha(1) != m_Color.WithAlpha(1)) {
        Refill();
    }
    m_Color = color;
}

int Widget::Depth() const {
    // The widget's own depth wins. A panel ends the search, but only after a widget on the panel's
    // own object was asked.
    for (Ref<SceneObject> object = sceneObject(); object && !m_Depth; object = object->Parent()) {
        if (const auto widget = object->FindComponent<Widget>(); widget && widget->m_Depth) {
            return *widget->m_Depth;
        }
        if (object->FindComponent<Panel>()) {
            break;
        }
    }
    return m_Depth.value_or(0);
}

void Widget::UpdateAnchors() {
    if (const auto anchor = FindComponent<Anchor>()) {
        anchor->Apply();
    }
}

void Widget::Describe(Fields& fields) {
    fields("size", m_WantedSize);
    fields.Custom("pivot", m_Pivot, Pivot::Parse);
    fields("color", m_Color);
    // Writes into the colour just read, so an alpha given separately wins.
    fields("alpha", m_Color.a);
    fields("depth", m_Depth);
    m_DescribedMaterial.Describe(fields);
    if (!m_Material && (m_DescribedMaterial.shader != nullptr || m_DescribedMaterial.blend != Blend::Alpha)) {
        m_Material = std::make_shared<Material>(m_DescribedMaterial);
    }
}

Vec2 Widget::Measure(std::optional<Vec2> wanted) {
    return wanted.value_or(kDefaultSize);
}

void Widget::Remeasure() {
    m_MeasuredSize.reset();
    Refill();
}

void Widget::ForgetSize() {
    m_WantedSize.reset();
    Remeasure();
    onSizeChanged();
}

} // namespace widgets
