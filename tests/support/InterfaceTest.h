#pragma once

#include "engine/core/Input.h"
#include "support/WorldTest.h"
#include "widgets/UIRoot.h"

/// A world with the interface's root and nothing else. Points are in design units from the middle.
class InterfaceTest : public WorldTest {
protected:
    /// Puts a copy of the template that `xml` describes under the root.
    engine::Ref<engine::SceneObject> Show(std::string_view xml) {
        return engine::Instantiate(Template(xml), root->sceneObject());
    }

    void Press(engine::Vec2 point) {
        engine::Input::Press(widgets::UIRoot::WorldToScreen(point));
        RunFrames();
    }

    void Release() {
        engine::Input::Release();
        RunFrames();
    }

    void Tap(engine::Vec2 point) {
        Press(point);
        Release();
    }

    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            const float share = static_cast<float>(frame) / static_cast<float>(frames);
            engine::Input::Move(widgets::UIRoot::WorldToScreen(engine::Lerp(from, to, share)));
            RunFrames();
        }
        Release();
    }

    engine::Ref<widgets::UIRoot> root =
        engine::Instantiate(engine::SceneObject::Load("UI/Prefabs/_Generic/UI Root"))
            ->Require<widgets::UIRoot>();
};
