#pragma once

#include "engine/core/EngineComponent.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace engine {

/// A mesh waiting for its turn. Nothing is depth-tested: a camera draws its items by rising sorting
/// layer, sorting order and render queue, then from far to near, then in the order they were handed in.
struct DrawItem {
    const Mesh* mesh = nullptr; ///< In world space. Like the material, it must last until it is drawn.
    const Material* material = nullptr;
    std::optional<Clip> clip;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float distance = 0;
    std::size_t sequence = 0;
};

/// The rank of "Background", "Default" or "Foreground"; any other name counts as "Default".
int SortingLayerRank(std::string_view name);

/// Something that the cameras of its object's layer draw while it is active and enabled.
/// A subclass that overrides the activation hooks must call these.
class Renderer : public EngineComponent {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    /// Each renderer, and each copy of one, has a material of its own.
    const MaterialPtr& material() const { return m_Material; }

    /// Hands in what is to be drawn; by default the mesh that `Fill` makes.
    virtual void Collect(std::vector<DrawItem>& items);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    /// Adds this frame's triangles, in world space, to an empty mesh.
    virtual void Fill(Mesh& /*mesh*/) {}

private:
    MaterialPtr m_Material = std::make_shared<Material>();
    Mesh m_Mesh;
};

/// The plane of its object in which something flat lies.
enum class Plane {
    XY,
    XZ, ///< Flat on the table: the picture's top points along +z.
};

inline Vec3 InPlane(Plane plane, Vec2 point) {
    return plane == Plane::XY ? Vec3(point, 0) : Vec3(point.x, 0, point.y);
}

void ParseField(std::string_view text, Plane& plane);

/// A rectangle that shows an atlas sprite, or else the whole of its material's texture.
class SpriteRenderer : public Renderer {
public:
    const AtlasSprite* sprite = nullptr;
    Vec2 size{1};
    Vec2 pivot{0.5F}; ///< The point that lies at the object's origin, from (0, 0) at the bottom left.
    Plane plane = Plane::XY;
    Vec4 data{0}; ///< The shader's `v_data`.

    /// The smallest and the largest corner of the upright box round it, in the world.
    std::pair<Vec3, Vec3> Bounds() const;

    void Describe(Fields& fields) override;

protected:
    void Fill(Mesh& mesh) override;

private:
    Vertex Corner(Vec2 fraction) const;
};

/// Triangles in its object's space, set by code.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;

protected:
    void Fill(Mesh& target) override;
};

} // namespace engine
