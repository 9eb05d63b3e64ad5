/*
 * Drives the game with random events and checks it after each one. Act draws a weighted whim,
 * which becomes driver commands through Do; Do adds each command to m_Script before running it, so
 * one that throws is on record too. The state read afterwards feeds the visit counts and the
 * invariants, and stays in m_State for Shoot to aim by. The choices come from m_Chance, so adding
 * or reordering a draw changes what a given seed plays.
 */
#include "monkey/Monkey.h"

#include "driver/Interface.h"
#include "engine/core/Time.h"

namespace monkey {

using namespace engine;

// Restart finds no game yet, so the first start keeps the fixed clock set here. The folder is set
// once and serves later restarts too.
Monkey::Monkey(std::uint64_t seed) : m_Chance(seed) {
    constexpr double kNewYearsEve = 1893455000;
    m_Options.dataFolder = m_DataFolder.Path();
    m_Options.now = kNewYearsEve;
    Restart();
}

void Monkey::Act() {
    static constexpr std::array<Whim, 13> kWhims{{
        {&Monkey::TapAButton, 380},
        {&Monkey::TapTwice, 80},
        {&Monkey::TapAnywhere, 60},
        {&Monkey::Drag, 80},
        {&Monkey::Shoot, 135},
        {&Monkey::PlayOn, 15},
        {&Monkey::Wait, 170},
        {&Monkey::PressBack, 45},
        {&Monkey::GoAway, 10},
        {&Monkey::FlipNetwork, 10},
        {&Monkey::Resize, 3},
        {&Monkey::JumpIntoAGame, 10},
        {&Monkey::Restart, 2},
    }};
    constexpr int kTotalWeight = 1000;
    // Each weight is taken off the roll until it falls below zero: a roll of 500 goes to 120, 40
    // and then -20, which picks TapAnywhere. The weights must add up to kTotalWeight, or a high
    // roll could run past the end of the table.
    int roll = m_Chance.Range(0, kTotalWeight);
    const auto* whim =
        std::ranges::find_if(kWhims, [&](const Whim& each) { return (roll -= each.weight) < 0; });
    (this->*whim->act)();

    // Asked of the game directly rather than through Do, so that the query stays out of the
    // script.
    m_State = m_Game->Execute("state");
    for (const Json& window : m_State["windows"].Items()) {
        ++m_Visits[window.Get<std::string>().value()];
    }
    m_Invariants.Check(m_State);
}

void Monkey::TapAButton() {
    const Vec2 button = AnyButton();
    Touch(button, button, 0);
    // Mostly the game gets a moment to answer; the rest of the time the next event lands in an animation.
    if (!OneIn(3)) {
        Do("wait {:.2f}", m_Chance.Range(0.0F, 0.5F));
    }
}

void Monkey::TapTwice() {
    const Vec2 first = AnyButton();
    const Vec2 second = OneIn(2) ? first : AnyButton();
    Touch(first, first, 0);
    Touch(second, second, 0);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Touch(point, point, 0);
}

void Monkey::Drag() {
    const Vec2 from = OneIn(2) ? AnyButton() : AnyPoint();
    const Vec2 to = AnyPoint();
    Touch(from, to, m_Chance.Range(1, 8));
}

void Monkey::Shoot() {
    const Json::Array balls = m_State["table"]["balls"].Items();
    if (balls.empty()) {
        TapAButton();
        return;
    }
    const Json::Array& target = balls.at(m_Chance.Next() % balls.size())["screen"].Items();
    const Vec2 ball(*target.at(0).Get<float>(), *target.at(1).Get<float>());
    Touch(ball, ball, 0);
    Do("wait 0.4");
    for (const widgets::VisibleWidget& widget : driver::VisibleWidgets()) {
        if (widget.object->Name() == "bg_ball_arm") {
            const Vec2 top(widget.rect.Center().x, widget.rect.Max().y - widget.rect.height / 8);
            Touch(top, top - Vec2(0, widget.rect.height * m_Chance.Value()), 2);
            Do("wait {:.2f}", m_Chance.Range(0.0F, 4.0F));
            return;
        }
    }
}

// Several shots in a row, which is how games get lost.
void Monkey::PlayOn() {
    for (int shots = m_Chance.Range(1, 6); shots > 0; --shots) {
        Do("aim {:.1f}", m_Chance.Range(0.0F, 360.0F));
        if (Do("shoot {:.2f}", m_Chance.Value())["ok"] != true) {
            return;
        }
        Do("rest 15");
    }
}

void Monkey::Wait() {
    const float longest = OneIn(20) ? 15 : 1;
    Do("wait {:.2f}", m_Chance.Range(0.0F, longest));
}

void Monkey::PressBack() {
    Do("back");
}

void Monkey::GoAway() {
    Do("pause");
    Do("wait {:.2f}", m_Chance.Range(0.0F, 8.0F));
    Do("resume");
    // Forgets the stays timed so far, so that the time away does not count towards them.
    m_Invariants = {};
}

void Monkey::FlipNetwork() {
    Do("network {}", OneIn(3) ? "off" : "on");
}

void Monkey::Resize() {
    Do("resize {}x720", m_Chance.Range(960, 1680));
}

// Left to itself the monkey would hardly ever win a game, or get far into the levels.
void Monkey::JumpIntoAGame() {
    const std::string_view blackOverAPocket = OneIn(2) ? "[[0,0,3],[8,0,6.5]]" : "";
    if (OneIn(2)) {
        const int levels = OneIn(2) ? 17 : 96;
        Do("level {} {}", 10001 + m_Chance.Range(0, levels), blackOverAPocket);
    } else {
        Do("match {} {}", m_Chance.Range(1, 5), blackOverAPocket);
    }
}

void Monkey::Restart() {
    constexpr float kDay = 86400;
    // The draw runs from 2.4 hours back to a day ahead, so about one restart in eleven sets the
    // clock back.
    if (m_Game) {
        // Now and then the device's clock has been set back.
        m_Options.now = std::round(Time::UnixNow() + m_Chance.Range(-kDay / 10, kDay));
        // The old game is torn down before the log is checked, so errors logged while it shuts
        // down count too, and before a new one gets the same data folder.
        m_Game.reset();
        Invariants::CheckLog();
    }
    m_Options.seed = m_Chance.Next() % 1000000;
    m_Options.guides = OneIn(2);
    m_Options.settings["adverts"] = std::array{"rewarded", "all", "none"}.at(m_Chance.Next() % 3);
    m_Script = {fmt::format("# --seed {} --now {} --set adverts={} {}", m_Options.seed, *m_Options.now,
                            m_Options.settings["adverts"], m_Options.guides ? "" : "--no-guides")};
    m_Game.emplace(m_Options, LogType::Error);
    m_Invariants = {};
}

// Zero moves make a tap, and `to` is then ignored. Otherwise the last move lands on `to`: four
// moves from x 0 to 100 go through 25, 50, 75 and 100.
void Monkey::Touch(Vec2 from, Vec2 to, int moves) {
    Do("down {:.0f} {:.0f}", from.x, from.y);
    for (int move = 1; move <= moves; ++move) {
        const Vec2 point = Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves));
        Do("move {:.0f} {:.0f}", point.x, point.y);
    }
    // Back is pressed after the last move but before the finger lifts.
    if (moves > 0 && OneIn(30)) {
        PressBack();
    }
    Do("up");
}

Vec2 Monkey::AnyPoint() {
    return Vec2{m_Chance.Value(), m_Chance.Value()} * Vec2(Screen::Size());
}

Vec2 Monkey::AnyButton() {
    const std::vector<Vec2> buttons = ReachableButtons();
    return buttons.empty() ? AnyPoint() : buttons.at(m_Chance.Next() % buttons.size());
}

} // namespace monkey
