#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

/// Lets a developer set the highest passed level. Nothing in the game opens it.
class DebugSetLevelWindow final : public BaseWindow {
private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void Apply() const;
};

} // namespace Game
