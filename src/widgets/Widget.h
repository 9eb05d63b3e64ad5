#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "widgets/Pivot.h"

namespace widgets {

/// A rectangle of the interface, in design units. This base draws nothing; it groups, fades or gives
/// a size to a `HitBox`. Its alpha also fades every widget below it.
///
/// Within a panel widgets are drawn by rising depth, and at equal depth in the order of the hierarchy.
/// A widget that was given no depth has that of the nearest widget above it.
class Widget : public engine::EngineComponent {
public:
    engine::Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(engine::Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// The point of the rectangle that lies at the object's origin. Setting it does not move the object.
    engine::Vec2 PivotPoint() const { return m_Pivot; }
    void SetPivot(engine::Vec2 pivot);

    engine::Rect LocalRect();
    engine::Rect WorldRect();
    engine::Rect RectIn(const engine::SceneObject& space);

    engine::Color Tint() const { return m_Color; }
    void SetColor(engine::Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = engine::Clamp01(alpha); }

    int Depth() const;
    void SetDepth(int depth) { m_Depth = depth; }

    /// Null unless the widget is drawn with a shader, blend or values of its own. Its texture is not used.
    virtual engine::MaterialPtr CustomMaterial() { return m_Material; }
    virtual void SetCustomMaterial(engine::MaterialPtr material) { m_Material = std::move(material); }

    /// Applies the `Anchor` on this object now, instead of at the end of the frame.
    void UpdateAnchors();

    engine::Event<> onSizeChanged;

    /// Raised before each drawing with the material it is drawn with, so that values can be set on it.
    engine::Event<engine::Material&> onRender;

    /// Raised when the widget's place in the drawing order changes. A widget that has a handler for
    /// its render queue gets a queue of its own, between those of its neighbours.
    engine::Event<int> onRenderQueueChanged;
    engine::Event<int> onSortingOrderChanged;
    engine::Event<const std::string&> onSortingLayerChanged;

    void Describe(engine::Fields& fields) override;

protected:
    /// Adds the widget's triangles in its own space, at full alpha, to an empty mesh.
    virtual void Fill(engine::Mesh& /*mesh*/) {}
    virtual engine::TexturePtr MainTexture() { return nullptr; }

    /// The size, given the one that was set, if any.
    virtual engine::Vec2 Measure(std::optional<engine::Vec2> wanted);

    /// Called before each drawing with the screen's pixels to one unit of the widget. It may call `Refill`.
    virtual void PrepareToDraw(float /*pixelsPerUnit*/, float /*pixelsPerDesignUnit*/) {}

    /// True when every pixel is solid, so that it needs no blending at full alpha.
    virtual bool IsOpaque() const { return false; }

    /// True to have the origin moved to the nearest pixel of the screen.
    virtual bool SnapsToPixels() const { return false; }

    void Refill() { m_NeedsFill = true; }
    void Remeasure();
    void ForgetSize();

    /// The material's fields as the template gave them.
    engine::Material& DescribedMaterial() { return m_DescribedMaterial; }

private:
    friend class Outline;
    friend class Painter;

    /// What was last drawn, kept so that an unchanged widget costs no work.
    struct Drawn {
        engine::Mesh local;
        engine::Mesh world;
        engine::Rect bounds;
        engine::Mat4 matrix{0};
        engine::Color tint;
        engine::Material material;
        std::optional<int> renderQueue;
        std::optional<int> sortingOrder;
        std::string sortingLayer;
    };

    std::optional<engine::Vec2> m_WantedSize;
    std::optional<engine::Vec2> m_MeasuredSize;
    engine::Vec2 m_Pivot = Pivot::kCenter;
    engine::Color m_Color;
    std::optional<int> m_Depth;
    engine::MaterialPtr m_Material;
    engine::Material m_DescribedMaterial;
    bool m_NeedsFill = true;
    Drawn m_Drawn;
};

} // namespace widgets
