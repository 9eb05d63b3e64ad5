#pragma once

#include "engine/core/Math.h"
#include "game/menus/MenuTest.h"
#include "widgets/UIRoot.h"

/// The whole game, with the touches that a match is played by.
class MatchTest : public MenuTest {
protected:
    /// The cue ball in the middle, ball 1 before the top side pocket and the black before the bottom one.
    static constexpr std::string_view kTwoEasyBalls = "[[0,0,0],[1,0,5],[8,0,-5]]";

    engine::Json Table() { return State()["table"]; }
    int Count(std::string_view key) { return Table()[key].Get<int>().value(); }
    float Aim() { return Table()["aim"].Get<float>().value(); }
    bool IsPaused() { return State()["paused"] == engine::Json(true); }

    engine::Vec2 BallOnScreen(int id) {
        const engine::Json table = Table();
        for (const engine::Json& ball : table["balls"].Items()) {
            if (ball["id"] == engine::Json(id)) {
                const engine::Json::Array point = ball["screen"].Items();
                return {point.at(0).Get<float>().value(), point.at(1).Get<float>().value()};
            }
        }
        throw std::runtime_error(fmt::format("ball {} is not on the table", id));
    }

    static engine::Ref<engine::SceneObject> Part(std::string_view name) {
        return engine::FindSceneObject(name);
    }

    static engine::Vec2 OnScreen(std::string_view name) {
        return widgets::UIRoot::WorldToScreen(Part(name)->Position());
    }

    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Do(fmt::format("down {} {}; move {} {}; up", from.x, from.y, to.x, to.y));
    }

    void PullArm(float force) {
        Drag(OnScreen("pos_top"), glm::mix(OnScreen("pos_top"), OnScreen("pos_bottom"), force));
    }

    /// Taps the ball, which swings the cue to it, and strikes.
    void ShootAt(int ballId, float force) {
        Do("wait 0.6");
        const engine::Vec2 ball = BallOnScreen(ballId);
        Do(fmt::format("down {} {}; up; wait 0.5", ball.x, ball.y));
        PullArm(force);
    }

    /// Strokes too soft to reach anything, until no miss is left.
    void LoseLevel() {
        while (Table()["ended"] == engine::Json(false)) {
            ShootAt(8, 0.02F);
            Do("rest");
        }
    }
};
