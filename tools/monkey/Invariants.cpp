#include "monkey/Invariants.h"

#include "driver/Interface.h"
#include "engine/core/World.h"
#include "ui/core/windows/UIManager.h"

namespace monkey {
namespace {

using namespace Game;

void Require(bool holds, std::string_view fault) {
    if (!holds) {
        throw std::runtime_error(std::string(fault));
    }
}

Vec2 Place(const Json& ball) {
    return {*ball["x"].Get<float>(), *ball["z"].Get<float>()};
}

bool Overlap(const Json& ball, const Json& other) {
    constexpr float kLeastDistance = 0.7F - 0.005F;
    return glm::distance(Place(ball), Place(other)) < kLeastDistance;
}

bool IsCueBall(const Json& ball) {
    return ball["id"] == 0;
}

/// Two balls in each other, leaving out the cue ball if `withCueBall` is false.
bool BallsOverlap(const Json::Array& balls, bool withCueBall) {
    for (auto ball = balls.begin(); ball != balls.end(); ++ball) {
        if (std::any_of(balls.begin(), ball, [&](const Json& other) {
                return (withCueBall || (!IsCueBall(*ball) && !IsCueBall(other))) && Overlap(*ball, other);
            })) {
            return true;
        }
    }
    return false;
}

/// Where the cue ball lies in another ball, or nothing.
std::string CueBallInAnother(const Json::Array& balls) {
    const auto cueBall = std::ranges::find_if(balls, IsCueBall);
    if (cueBall == balls.end() || std::ranges::none_of(balls, [&](const Json& other) {
            return &other != &*cueBall && Overlap(*cueBall, other);
        })) {
        return {};
    }
    return fmt::format("at {:.3f} {:.3f}", Place(*cueBall).x, Place(*cueBall).y);
}

/// A window that asks something of the player, unlike those that only accompany the table.
bool HasDialog(const Json& state) {
    return std::ranges::any_of(state["windows"].Items(), [](const Json& window) {
        const std::string name = window.Get<std::string>().value();
        return !name.starts_with("GamePlay") && !name.starts_with("Guide") && name != "NumEffWindow" &&
               name != "GenericMessageTipsWindow";
    });
}

/// By the instance, so that a window that is opened again and again is not taken for a stuck one.
std::string LockedWindows() {
    std::string locked;
    for (const Ref<BaseWindow>& window : UIManager::Instance()->GetAllShownWindows()) {
        if (window->IsLock()) {
            locked += fmt::format("{} {} ", window->ClassName(), window->sceneObject()->InstanceId());
        }
    }
    return locked;
}

} // namespace

std::vector<Vec2> ReachableButtons() {
    std::vector<Vec2> buttons;
    for (const VisibleWidget& widget : driver::VisibleWidgets()) {
        const Vec2 middle = widget.rect.Center();
        const Ref<HitBox> top = widget.clickable ? UIRoot::Current()->TopHitBoxAt(middle) : nullptr;
        if (top && top->sceneObject() == widget.object) {
            buttons.push_back(middle);
        }
    }
    return buttons;
}

void Invariants::CheckLog() {
    const std::vector<std::string> errors = Log::Errors();
    Require(errors.empty(), fmt::format("logged: {}", fmt::join(errors, "; ")));
}

void Invariants::Check(const Json& state) {
    CheckLog();
    Require(state["player"]["coins"].Get<int>() >= 0, "the coins are below 0");
    Require(state["player"]["energy"].Get<int>() >= 0, "the energy is below 0");

    const Json& table = state["table"];
    const bool isPaused = state["paused"] == true;
    const bool isPlaying = !table.IsNull() && table["ended"] == false;
    const bool isResting = table["resting"] == true;
    const Json::Array balls = table["balls"].Items();
    // The computer carries the cue ball in hand over the others, and may set it down on a decoy spot for
    // a moment before the last one. Only a spot where it stays must be clear.
    const bool isInHand = table["ballInHand"] == true;
    Require(!isPlaying || !isResting || !BallsOverlap(balls, !isInHand), "two balls rest in each other");
    const std::string cueBallSpot = isPlaying && isResting && isInHand ? CueBallInAnother(balls) : "";
    NotForLong("the cue ball in hand stays in another ball", !cueBallSpot.empty(), 3, cueBallSpot);

    const std::string locked = LockedWindows();
    const std::string round = table["round"].Dump() + table["level"].Dump();
    NotForLong("a window stays locked", !locked.empty(), 20, locked);
    NotForLong("the game stays paused with no dialog", isPaused && !HasDialog(state), 3, round);
    NotForLong("nothing can be tapped", ReachableButtons().empty(), 40, state["windows"].Dump());
    NotForLong("the balls do not come to rest", isPlaying && !isResting && !isPaused, 60, round);
    NotForLong("no result follows the end", table["ended"] == true && !HasDialog(state), 30, round);
}

void Invariants::NotForLong(const std::string& fault, bool holds, double seconds,
                            const std::string& situation) {
    if (!holds) {
        m_Stays.erase(fault);
        return;
    }
    Stay& stay = m_Stays.try_emplace(fault, Stay{situation, Time::RealNow()}).first->second;
    if (stay.situation != situation) {
        stay = {situation, Time::RealNow()};
    }
    Require(Time::RealNow() - stay.since < seconds, fmt::format("{}: {}", fault, situation));
}

} // namespace monkey
