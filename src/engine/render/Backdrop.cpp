/*
 * Draws one quad across the whole screen, midway between the camera's near and far planes.
 */
#include "engine/render/Backdrop.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_COMPONENT(Backdrop);

void Backdrop::Fill(Mesh& mesh) {
    const Ref<Camera> camera = Require<Camera>();
    const Vec2 screen = Screen::Size();
    const Vec2 shown = material()->texture ? material()->texture->ShareCovering(screen) : Vec2(1);
    const float distance = (camera->nearPlane + camera->farPlane) / 2;
    const auto corner = [&](float x, float y) {
        // Cropping is centred: a shown share of 0.5 runs from 0.25 to 0.75. The y is flipped
        // because v grows downwards.
        return Vertex{camera->ScreenToWorldPoint(Vec3(screen * Vec2(x, y), distance)),
                      0.5F + Vec2(x - 0.5F, 0.5F - y) * shown};
    };
    mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

} // namespace engine
