/*
 * Builds the frame's draw list anew from the registered cameras and renderers. For each camera, by
 * rising depth, it collects the items of the renderers whose layer is in the camera's mask, sorts
 * them and adds them under that camera's view; the overlay goes in last. The cameras share one
 * item buffer, which is emptied for each view.
 */
#include "engine/render/Rendering.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

auto DrawOrder(const DrawItem& item) {
    // Negating the distance puts far items first: 5 and 2 become -5 and -2. The sequence settles
    // ties, which the sort would otherwise leave in no set order.
    return std::tuple(item.sortingLayer, item.sortingOrder, item.material->renderQueue, -item.distance,
                      item.sequence);
}

template <class T>
void Forget(std::vector<Ref<T>>& list, const T& leaving) {
    std::erase_if(list, [&](const Ref<T>& each) { return !each || each == &leaving; });
}

} // namespace

Rendering& Rendering::Get() {
    return PerRun<Rendering>();
}

Rendering::Rendering() = default;
Rendering::~Rendering() = default;

const DrawList& Rendering::BuildFrame() {
    // When the glyph texture runs full it starts afresh, which voids the text that is already in the list.
    const int glyphs = Fonts::Get().Generation();
    BuildOnce();
    if (Fonts::Get().Generation() != glyphs) {
        // This collects from the renderers again, so a `Collect` that advanced state would do so
        // twice in a frame.
        BuildOnce();
    }
    return m_List;
}

Image Rendering::Capture() {
    if (!m_Offscreen) {
        m_Offscreen = std::make_unique<Surface>(glm::ivec2(1));
    }
    return m_Offscreen->Capture(BuildFrame(), Screen::Size());
}

void Rendering::Add(Camera& camera) {
    m_Cameras.emplace_back(&camera);
}

void Rendering::Remove(Camera& camera) {
    Forget(m_Cameras, camera);
}

void Rendering::Add(Renderer& renderer) {
    m_Renderers.emplace_back(&renderer);
}

void Rendering::Remove(Renderer& renderer) {
    Forget(m_Renderers, renderer);
}

void Rendering::BuildOnce() {
    m_List.Clear();
    std::ranges::sort(m_Cameras, {}, [](const Ref<Camera>& camera) {
        // The instance id settles equal depths, so such cameras keep a fixed order between them.
        return std::pair(camera->depth, camera->sceneObject()->InstanceId());
    });
    if (!m_Cameras.empty()) {
        m_List.background = m_Cameras.front()->background;
    }
    for (const Ref<Camera>& camera : m_Cameras) {
        AddView(*camera);
    }
    PerRun<Overlay>().AddTo(m_List);
}

void Rendering::AddView(const Camera& camera) {
    const Vec3 eye = camera.transform()->Position();
    const Vec3 forward = camera.transform()->Forward();
    m_Items.clear();
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if ((Layers::Mask(renderer->sceneObject()->Layer()) & camera.cullingMask) == 0) {
            continue;
        }
        const std::size_t first = m_Items.size();
        Guarded([&] { renderer->Collect(m_Items); }, &typeid(Renderer));
        // This is depth along the view direction, not straight-line distance. It is measured to
        // the object's position, so the items of one renderer share it and fall back on their
        // sequence.
        const float distance = glm::dot(renderer->transform()->Position() - eye, forward);
        for (std::size_t index = first; index < m_Items.size(); ++index) {
            m_Items[index].distance = distance;
            m_Items[index].sequence = index;
        }
    }
    std::ranges::sort(m_Items, {}, DrawOrder);
    m_List.SetView(camera.ViewProjection());
    for (const DrawItem& item : m_Items) {
        m_List.Add(*item.mesh, *item.material, item.clip);
    }
}

} // namespace engine
