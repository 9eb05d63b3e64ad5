#pragma once

#include "framework/Singleton.h"

namespace engine {
class Overlay;
} // namespace engine

namespace Game {

/// Shows, in the top left of the screen, whatever a developer hands to `DebugOnScreen`.
class Debuger final : public EngineComponent {
public:
    static void DebugOnScreen(std::string_view line);

    void OnCreated() override;
};

/// Shows the log hub's `cacheError` over the game.
class CueLogGUI final : public ComponentSingleton<CueLogGUI> {
private:
    void OnInit() override;
    void Draw(Overlay& overlay);
};

} // namespace Game
