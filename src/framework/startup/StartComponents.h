#pragma once

#include "framework/Prelude.h"

namespace Game {

struct LevelInfo;

/// Starts the application from a scene other than "Enter".
class StartGame final : public EngineComponent {
public:
    void OnFirstFrame() override;
};

/// For developers: starts the application without the tutorial and goes straight into the level that the
/// preference "RunEditLevel" names. A versus layout is played in "Editor_PlayMode" against "Editor_AIType".
class LoadData final : public EngineComponent {
public:
    void OnFirstFrame() override;

private:
    static Routine EnterWhenReady();
    static void EnterLevel(const LevelInfo& level);
};

/// Markers without behaviour.
class GameManager final : public EngineComponent {};
class GameMenu final : public EngineComponent {};

} // namespace Game
