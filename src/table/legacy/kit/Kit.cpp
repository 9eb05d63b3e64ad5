/*
 * Small helpers for widgets: preference keys, the check for stored states, optional sounds and
 * texture scaling.
 */
#include "table/legacy/kit/Kit.h"

#include "table/setup/MenuControllerGenerator.h"

namespace Game::Kit {

// One decimal is kept, so (1.24, 0, -3) gives "Widget(1.2, 0.0, -3.0)". Moving a widget changes
// its key, and values stored under the old one are no longer found.
std::string PositionKey(const SceneObject& widget) {
    const Vec3 place = widget.Position();
    return fmt::format("Widget({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

bool RestoresState() {
    const Ref<MenuController>& controller = MenuControllerGenerator::controller();
    return controller && !controller->IsFirstTimeStarted;
}

Ref<AudioSource> AddSound(const Ref<SceneObject>& object, const Ref<AudioClip>& clip) {
    if (!clip) {
        return nullptr;
    }
    Ref<AudioSource> source = object->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
}

void PlaySound(const Ref<AudioSource>& source) {
    if (source && !source->IsPlaying()) {
        source->Play();
    }
}

void SetTextureScale(const Renderer& bar, std::string_view texture, Vec2 scale) {
    // The property is the texture's name plus "Scale": "_MainTex" sets "_MainTexScale".
    bar.material()->SetVector(fmt::format("{}Scale", texture), Vec4(scale, 0, 0));
}

} // namespace Game::Kit
