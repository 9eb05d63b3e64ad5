/*
 * Holds the logic of a few independent components: one turns its object every frame, one adjusts a
 * camera once at creation, and one shifts an object by the bounds of its sprites when asked.
 */
#include "framework/components/SmallComponents.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/components/PathMark.h"

namespace Game {

ENGINE_COMPONENT(PathMark);
ENGINE_COMPONENT(SimpleRotate);
ENGINE_COMPONENT(ScreenAdaptor);
ENGINE_COMPONENT(CorrectPos);
ENGINE_COMPONENT(ReflactionChecker);

void SimpleRotate::OnFrame() {
    const Quat turn = FromEuler(rotateSpeed * Time::Delta());
    // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding
    // errors from building up over many frames.
    transform()->SetLocalRotation(glm::normalize(transform()->LocalRotation() * turn));
}

void ScreenAdaptor::Describe(Fields& fields) {
    fields("Camera2D", Camera2D);
    fields("Design_width", Design_width);
    fields("Design_height", Design_height);
    // OnCreated divides by the height, so a bad value is refused while the fields are read.
    if (fields.IsReading() && Design_height <= 0) {
        fields.Fail("Design_height", "it must be above 0");
    }
}

void ScreenAdaptor::OnCreated() {
    if (Camera2D) {
        const float designShape = static_cast<float>(Design_width) / static_cast<float>(Design_height);
        const float screenShape = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        // A 1920x1080 design is 1.78 wide per unit of height and a 1024x768 screen 1.33, so the
        // size grows by 1.33 and the full design width stays in view. A wider screen gives a ratio
        // below 1, which the maximum turns into no change.
        Camera2D->orthographicSize *= std::max(1.0F, designShape / screenShape);
    }
}

void CorrectPos::Reposition() {
    Vec3 low(0);
    Vec3 high(0);
    for (const Ref<SpriteRenderer>& sprite : sceneObject()->FindComponentsInChildren<SpriteRenderer>()) {
        // Only the sprite's own object is compared, so sprites on children of an ignored object
        // still count.
        if (std::ranges::count(ignoreObjects, sprite->sceneObject()) == 0) {
            const auto [spriteLow, spriteHigh] = sprite->Bounds();
            low = glm::min(low, spriteLow);
            high = glm::max(high, spriteHigh);
        }
    }
    const Vec3 position = transform()->Position();
    const Vec3 offCentre = (low + high) / 2.0F - position;
    // With the object at x = 0 and sprites from -2 to 6, the centre is 2; the object moves to -2
    // and the sprites then span -4 to 4. Height is left alone.
    transform()->SetPosition(position - Vec3(offCentre.x, 0, offCentre.z));
}

void CorrectPos::RepositionTarget(const Ref<SceneObject>& target, std::vector<Ref<SceneObject>> ignoreObjs) {
    if (!target) {
        return;
    }
    const Ref<CorrectPos> corrector = target->FindOrAddComponent<CorrectPos>();
    if (!ignoreObjs.empty()) {
        corrector->ignoreObjects = std::move(ignoreObjs);
    }
    corrector->Reposition();
}

} // namespace Game
