#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Keeps drawing inside a rectangle of the world's XY plane, fading over `softness` at its edges.
struct Clip {
    Rect area;
    Vec2 softness{0};

    friend bool operator==(const Clip&, const Clip&) = default;
};

struct DrawCall {
    const Material* material = nullptr;
    std::optional<Clip> clip;
    Mat4 viewProjection{1};
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// Everything that one frame draws, in order, with no reference to a graphics device. It points at
/// materials, so it must be drawn before the game runs on.
class DrawList {
public:
    void Clear();

    /// What is added from now on is seen through this matrix.
    void SetView(const Mat4& viewProjection) { m_ViewProjection = viewProjection; }

    /// Adds a mesh given in world space; it joins the last draw call when it can.
    void Add(const Mesh& mesh, const Material& material, const std::optional<Clip>& clip = std::nullopt);

    std::span<const DrawCall> Calls() const { return m_Calls; }
    const Mesh& Geometry() const { return m_Geometry; }

    Color background = kBlack;

private:
    bool Continues(const Material& material, const std::optional<Clip>& clip) const;

    std::vector<DrawCall> m_Calls;
    Mesh m_Geometry;
    Mat4 m_ViewProjection{1};
};

} // namespace engine
