/*
 * Turns scene components into meshes in world space. `Collect` empties the renderer's own mesh,
 * has the subclass refill it through `Fill`, and hands in an item that points to it and to the
 * material. Activation enters a renderer in `Rendering`, and deactivation takes it out again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Rendering.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);
ENGINE_COMPONENT(MeshRenderer);

int SortingLayerRank(std::string_view name) {
    if (name == "Background") {
        return -1;
    }
    return name == "Foreground" ? 1 : 0;
}

void ParseField(std::string_view text, Plane& plane) {
    if (text != "XY" && text != "XZ") {
        throw std::invalid_argument("expected XY or XZ");
    }
    plane = text == "XY" ? Plane::XY : Plane::XZ;
}

void Renderer::Collect(std::vector<DrawItem>& items) {
    m_Mesh.Clear();
    Fill(m_Mesh);
    // The item holds pointers into this renderer, so the next `Collect` overwrites the mesh of an
    // earlier item.
    items.push_back(
        {&m_Mesh, m_Material.get(), std::nullopt, SortingLayerRank(sortingLayerName), sortingOrder});
}

void Renderer::Describe(Fields& fields) {
    fields("order", sortingOrder);
    fields("sortingLayer", sortingLayerName);
    fields("color", m_Material->color);
    m_Material->Describe(fields);
}

void Renderer::OnActivated() {
    Rendering::Get().Add(*this);
}

void Renderer::OnDeactivated() {
    Rendering::Get().Remove(*this);
}

std::pair<Vec3, Vec3> SpriteRenderer::Bounds() const {
    Vec3 min = Corner({0, 0}).position;
    Vec3 max = min;
    // A turned object can have its extremes at any corner, so all four are compared.
    for (const Vec2 fraction : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        min = glm::min(min, Corner(fraction).position);
        max = glm::max(max, Corner(fraction).position);
    }
    return {min, max};
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields("pivot", pivot);
    fields("plane", plane);
    fields("data", data);
}

void SpriteRenderer::Fill(Mesh& mesh) {
    if (sprite != nullptr) {
        material()->texture = sprite->texture;
    }
    mesh.AddQuad(Corner({0, 0}), Corner({1, 0}), Corner({1, 1}), Corner({0, 1}));
}

Vertex SpriteRenderer::Corner(Vec2 fraction) const {
    // The pivot lands on the object's origin: size (2, 1) with a central pivot puts corner (1, 0)
    // at (1, -0.5). Without a sprite v is flipped, because texture coordinates start at the top.
    return {transform()->TransformPoint(InPlane(plane, (fraction - pivot) * size)),
            sprite != nullptr ? sprite->Uv(fraction) : Vec2(fraction.x, 1 - fraction.y), kWhite, data};
}

void MeshRenderer::Fill(Mesh& target) {
    target.Append(mesh, transform()->LocalToWorld());
}

} // namespace engine
