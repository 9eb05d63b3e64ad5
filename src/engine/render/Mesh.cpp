/*
 * Builds indexed triangle lists by adding vertices at the end and shifting the new indices past
 * those already there. AddRect goes through AddQuad, and the transforming Append through the plain
 * one.
 */
#include "engine/render/Mesh.h"

#include <span>

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c: with 8 vertices already present, the indices
    // are 8, 9, 10 and 8, 10, 11.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color bottom, Color top) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    AddQuad({{min, 0}, uvBottomLeft, bottom}, {{max.x, min.y, 0}, {uvTopRight.x, uvBottomLeft.y}, bottom},
            {{max, 0}, uvTopRight, top}, {{min.x, max.y, 0}, {uvBottomLeft.x, uvTopRight.y}, top});
}

void Mesh::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    Append(other);
    // The last vertices are the copies just appended, so earlier geometry keeps its place and
    // colour.
    for (Vertex& vertex : std::span(vertices).last(other.vertices.size())) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.color = vertex.color * tint;
    }
}

} // namespace engine
