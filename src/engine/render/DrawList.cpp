/*
 * Gathers a frame's meshes into one vertex and index buffer and cuts it into draw calls, each a
 * run of consecutive indices. Add opens a new call only when Continues finds that the material,
 * clip or view differs from the last call's.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    m_Calls.clear();
    m_Geometry.Clear();
    background = kBlack;
}

void DrawList::Add(const Mesh& mesh, const Material& material, const std::optional<Clip>& clip) {
    if (mesh.Empty()) {
        return;
    }
    if (!Continues(material, clip)) {
        m_Calls.push_back({&material, clip, m_ViewProjection, m_Geometry.indices.size()});
    }
    m_Calls.back().indexCount += mesh.indices.size();
    m_Geometry.Append(mesh);
    // The colour goes into the vertices because BatchesWith ignores it and a call keeps only the
    // material that opened it.
    if (material.color != kWhite) {
        for (Vertex& vertex : std::span(m_Geometry.vertices).last(mesh.vertices.size())) {
            vertex.color = vertex.color * material.color;
        }
    }
}

bool DrawList::Continues(const Material& material, const std::optional<Clip>& clip) const {
    if (m_Calls.empty()) {
        return false;
    }
    const DrawCall& last = m_Calls.back();
    return last.material->BatchesWith(material) && last.clip == clip &&
           last.viewProjection == m_ViewProjection;
}

} // namespace engine
