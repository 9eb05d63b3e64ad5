#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color = kWhite;
    Vec4 data{0}; ///< Handed to the shader as `v_data`; lets unlike things share one draw call.
};

/// Triangles. Clearing keeps the memory, so a mesh that is refilled every frame stops allocating.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool Empty() const { return indices.empty(); }
    void Clear();

    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// An upright rectangle in the XY plane, shaded from `bottom` to `top`.
    void AddRect(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color bottom, Color top);
    void AddRect(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color = kWhite) {
        AddRect(rect, uvBottomLeft, uvTopRight, color, color);
    }

    void Append(const Mesh& other);
    void Append(const Mesh& other, const Mat4& transform, Color tint = kWhite);
};

} // namespace engine
