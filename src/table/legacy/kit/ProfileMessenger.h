#pragma once

#include "engine/render/TextRenderer.h"
#include "framework/Prelude.h"

namespace Game {

/// Shows what this player, or the other one, has said. Each message hides its text after `visibleTime`, even
/// if a newer one has taken its place.
class ProfileMessenger final : public EngineComponent {
public:
    void ShowAndSendMessage(std::string message) { StartRoutine(Show(myMessage, std::move(message))); }
    void ShowOtherMessage(std::string message) { StartRoutine(Show(otherMessage, std::move(message))); }

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Routine Show(Ref<TextRenderer> text, std::string message) const;

    Ref<TextRenderer> myMessage;
    Ref<TextRenderer> otherMessage;
    float visibleTime = 1.5F;
};

} // namespace Game
