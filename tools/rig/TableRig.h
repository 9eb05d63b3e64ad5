#pragma once

#include "engine/core/World.h"
#include "rig/Shot.h"
#include "table/GameResponse.h"
#include "table/versus/CueControlPVP.h"

namespace rig {

struct Place {
    int id = 0;
    float x = 0;
    float z = 0;
};

/// The real table, with its scene and its rules, but no windows, music or saving. A shot takes a few
/// milliseconds here, and ends exactly as it does in the whole game.
class TableRig {
public:
    explicit TableRig(engine::World& world);

    /// A shipped layout with its limits, or a table without settings.
    static Game::LevelInfo Level(int id);
    static Game::LevelInfo Layout(const std::vector<Place>& balls);

    /// Builds a fresh table. `Start` goes on until the first round has begun.
    void SetUp(const Game::LevelInfo& level, Game::GameMode mode = Game::GameMode::PlayAlone,
               Game::AIType strength = Game::AIType::Low);
    void Start(const Game::LevelInfo& level, Game::GameMode mode = Game::GameMode::PlayAlone,
               Game::AIType strength = Game::AIType::Low);

    void RunFrame() { m_World.RunFrame(frameSeconds); }
    void RunSeconds(double seconds);
    /// False if it has not come true after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 120);

    /// Plays the shot until the next round starts or the game ends. False if it was refused or never rests.
    bool Play(const Shot& shot);

    Game::GameResponse& Facade() const { return *Game::GameResponse::Instance(); }
    Game::CueController& Table() const { return *Facade().cueController(); }
    Game::CueControlPVP& Versus() const { return *Facade().CuePVPController(); }
    Game::CueControllerData& Data() const { return Table().Data(); }
    /// Pocketed or not. Throws if the layout had no such ball.
    Game::BallController& Ball(int id) const;

    /// The heading that sends this ball to this pocket's aim point.
    float HeadingToPot(int ballId, int pocketId) const;

    double frameSeconds = 1.0 / 60;

private:
    engine::World& m_World;
};

} // namespace rig
