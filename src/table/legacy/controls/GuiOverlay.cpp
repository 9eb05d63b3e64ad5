/*
 * Fits overlay objects to the running game when they are created, and does nothing without a menu
 * controller.
 */
#include "table/legacy/controls/GuiOverlay.h"

#include "engine/core/World.h"
#include "framework/util/GameUtil.h"
#include "table/setup/MenuControllerGenerator.h"
#include "table/setup/TableLayers.h"

namespace Game {

ENGINE_COMPONENT(GuiCamera);
ENGINE_COMPONENT(GuiObjects);
ENGINE_COMPONENT(GuiBall);

void GuiCamera::OnCreated() {
    if (const Ref<MenuController>& controller = MenuControllerGenerator::controller()) {
        controller->guiCamera = FindComponent<Camera>();
    }
}

void GuiObjects::Describe(Fields& fields) {
    fields("editorScreenWidth", editorScreenWidth);
    fields("editorScreenHeight", editorScreenHeight);
}

void GuiObjects::OnCreated() {
    if (!MenuControllerGenerator::controller()) {
        return;
    }
    const Vec2 screen = Screen::Size();
    // Compares the two aspect ratios. A 960 by 640 layout is 1.5; on 1920 by 1080 the stretch is
    // about 1.185, so a child at x 100 moves to 118.5 while its height stays.
    const float stretch = (screen.x / screen.y) / (editorScreenWidth / editorScreenHeight);
    for (const Ref<SceneObject>& child : transform()->ChildList()) {
        child->SetLocalPosition(child->LocalPosition() * Vec3(stretch, 1, 1));
    }
    GameUtil::SetLayerDeep(sceneObject(), kGuiLayer);
}

} // namespace Game
