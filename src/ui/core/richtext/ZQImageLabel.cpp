/*
 * Keeps a rich text label up to date as its text, spacing, width or depth changes. Each setter
 * initialises the label first and then does the least work needed: a new style just places the
 * rows again, while text and spacing rebuild them. Widget changes are picked up in the late
 * update. `Rebuild` returns the pooled widgets, lays the parsed runs out anew and finishes with
 * the height.
 */
#include "ui/core/richtext/ZQImageLabel.h"

#include "widgets/input/HitBox.h"

namespace Game {

ENGINE_COMPONENT(ZQImageLabel);

void ZQImageLabel::SetText(std::string_view text) {
    InitIfNeed();
    if (text != m_SrcText) {
        m_SrcText = text;
        Rebuild();
    }
}

void ZQImageLabel::SetLayoutStyle(LayoutStyle style) {
    InitIfNeed();
    if (std::exchange(m_LayoutStyle, style) != style) {
        ApplyLayout();
    }
}

void ZQImageLabel::SetSpacing(SpacingInfo spacing) {
    InitIfNeed();
    if (std::exchange(m_Spacing, spacing) != spacing) {
        // Spacing affects where lines wrap, so placing the existing rows again would not be
        // enough.
        Rebuild();
    }
}

template <class T>
void ZQImageLabel::PrepareSource(WidgetPool<T>& pool, std::string name) {
    if (!pool.source) {
        pool.source = SceneObject::Create(std::move(name), sceneObject())->AddComponent<T>();
        pool.source->transform()->SetLocalPosition({m_Widget->LocalRect().Center(), 0});
    }
    // The source is a template and stays hidden; `Take` activates the copies.
    pool.source->sceneObject()->SetActive(false);
    pool.Clear(); // A copy of a live label comes with that label's widgets.
    pool.SetDepth(m_OldWidgetDepth);
}

void ZQImageLabel::InitIfNeed() {
    if (m_IsAwake) {
        return;
    }
    // The order counts: the sources take the depth read here, and `Rebuild` needs them for the
    // font size.
    m_Widget = Require<Widget>();
    m_IsAwake = true;
    m_Widget->SetPivot(Pivot::kTopLeft);
    m_OldWidgetWidth = m_Widget->Width();
    m_OldWidgetDepth = m_Widget->Depth();
    m_Widget->onSizeChanged.Add(this, &ZQImageLabel::OnWidgetSizeChanged);
    PrepareSource(m_Labels, "[src_label]");
    PrepareSource(m_Sprites, "[src_sprite]");
    Rebuild();
}

void ZQImageLabel::Describe(Fields& fields) {
    fields("text", m_SrcText);
    fields("label", m_Labels.source);
    fields("sprite", m_Sprites.source);
    fields.Choice("layoutStyle", m_LayoutStyle,
                  {{"TextOnTop", LayoutStyle::TextOnTop}, {"TextOnBottom", LayoutStyle::TextOnBottom}});
    fields("spacingX", m_Spacing.spacingX);
    fields("spacingY", m_Spacing.spacingY);
    fields("idleLabels", m_Labels.idle);
    fields("usedLabels", m_Labels.inUse);
    fields("idleSprites", m_Sprites.idle);
    fields("usedSprites", m_Sprites.inUse);
}

void ZQImageLabel::OnLateFrame() {
    if (const int depth = m_Widget->Depth(); std::exchange(m_OldWidgetDepth, depth) != depth) {
        m_Labels.SetDepth(depth);
        m_Sprites.SetDepth(depth);
    }
    // Several width changes within one frame lead to one rebuild.
    if (std::exchange(m_IsWidgetSizeChanged, false)) {
        Rebuild();
    }
}

void ZQImageLabel::OnDestroyed() {
    m_Labels.Clear();
    m_Sprites.Clear();
    for (const Ref<Widget>& source : {Ref<Widget>(m_Labels.source), Ref<Widget>(m_Sprites.source)}) {
        DestroyImmediately(source ? source->sceneObject() : nullptr);
    }
}

void ZQImageLabel::OnWidgetSizeChanged() {
    // Height changes are ignored, because `Rebuild` sets the height itself and would otherwise ask
    // for the next rebuild.
    if (std::exchange(m_OldWidgetWidth, m_Widget->Width()) != m_Widget->Width()) {
        m_IsWidgetSizeChanged = true;
    }
}

void ZQImageLabel::Rebuild() {
    m_Pen = Vec2(0);
    // The rows refer to pooled widgets, so they are dropped before those go back.
    m_Rows.clear();
    m_Labels.ReturnAll();
    m_Sprites.ReturnAll();
    // A widget no wider than the font size shows nothing: with size 24 and width 20 the rows stay
    // empty, and the height is still applied.
    if (m_Labels.source->FontSize() < m_Widget->Width()) {
        ShowContent(RichText::ParseSymbol(m_SrcText));
    }
    ApplyLayout();
    ApplyFinalHeight();
    if (const auto hitBox = FindComponent<HitBox>()) {
        // Comes last, since the widget's final height is known just now.
        hitBox->FitToWidget();
    }
}

} // namespace Game
