#pragma once

#include "driver/Driver.h"
#include "engine/core/Random.h"
#include "monkey/Invariants.h"

#include <map>

namespace monkey {

/// Plays the game like a restless child, from a seed, and checks after every event that nothing broke.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// One event. Throws if the game is at fault after it.
    void Act();

    /// The driver commands since the game was last started, after a line with the driver's options.
    const std::vector<std::string>& Script() const { return m_Script; }

    /// After how many events each window was on the screen.
    const std::map<std::string, int>& Visits() const { return m_Visits; }

private:
    struct Whim {
        void (Monkey::*act)();
        int weight;
    };

    void TapAButton();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void Shoot();
    void PlayOn();
    void Wait();
    void PressBack();
    void GoAway();
    void FlipNetwork();
    void Resize();
    void JumpIntoAGame();
    void Restart();

    template <class... Args>
    engine::Json Do(fmt::format_string<Args...> command, Args&&... arguments) {
        return m_Game->Execute(m_Script.emplace_back(fmt::format(command, std::forward<Args>(arguments)...)));
    }

    void Touch(engine::Vec2 from, engine::Vec2 to, int moves);
    engine::Vec2 AnyPoint();
    engine::Vec2 AnyButton();
    bool OneIn(int chances) { return m_Chance.Range(0, chances) == 0; }

    engine::RandomSequence m_Chance;
    driver::TemporaryFolder m_DataFolder;
    app::Options m_Options;
    std::optional<driver::Driver> m_Game;
    engine::Json m_State;
    Invariants m_Invariants;
    std::vector<std::string> m_Script;
    std::map<std::string, int> m_Visits;
};

} // namespace monkey
