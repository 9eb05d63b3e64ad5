#include "prover/Pots.h"

#include "table/VectorOperator.h"

namespace prover {
namespace {

using namespace Game;

constexpr float kWidestCut = 80;
/// The mouth of a pocket is sounded in steps of this many degrees, this many each way.
constexpr float kSoundingStep = 0.75F;
constexpr int kSoundings = 24;

/// Whether a ball sent this way meets a pocket before anything else.
bool Drops(const CueControllerData& data, Vec3 ball, Vec3 path) {
    const std::optional<RaycastHit> hit =
        Physics::SphereCast({ball, path}, data.ballRadius, kCastReach, data.wallAndBallMask);
    return hit && hit->collider->FindComponent<HolleController>();
}

std::optional<Pot> FindPot(const CueControllerData& data, const BallController& ball, Vec3 aimPoint) {
    const Vec3 from = data.ballController->Position();
    const Vec3 at = ball.Position();
    const Vec3 straight = Normalized(aimPoint - at);

    // Of the paths that drop, those that the cue ball can get to.
    std::vector<float> headings;
    float cut = 0;
    for (int step = -kSoundings; step <= kSoundings; ++step) {
        const Vec3 path = VectorOperator::Turned(straight, kSoundingStep * static_cast<float>(step));
        const Vec3 aim = Normalized(at - path * data.hitDistance - from);
        if (Angle(aim, path) < kWidestCut && Drops(data, at, path) &&
            BallController::Of(Physics::SphereCast({from, aim}, data.ballRadius, kCastReach,
                                                   data.wallAndBallMask)) == &ball) {
            headings.push_back(rig::Heading(aim));
            cut = Angle(aim, path);
        }
    }
    if (headings.empty()) {
        return std::nullopt;
    }

    // A thin cut passes on little of the speed.
    const float toPocket = glm::distance(at, aimPoint) / std::cos(glm::radians(cut));
    const float force = 0.1F + 0.006F * glm::distance(from, at) + 0.009F * toPocket;
    return Pot{headings[headings.size() / 2], std::min(force, 1.0F),
               std::abs(DeltaAngle(headings.front(), headings.back())) / 2};
}

} // namespace

BallList Targets(const rig::TableRig& table) {
    BallList balls = table.Data().ballControllers;
    std::erase_if(balls, [&](const auto& ball) { return !table.Table().IsTargetBall(ball->id); });
    std::ranges::sort(balls, {}, [](const auto& ball) { return ball->id; });
    return balls;
}

std::vector<Pot> FindPots(const rig::TableRig& table) {
    const CueControllerData& data = table.Data();
    std::vector<Pot> pots;
    for (const Ref<BallController>& ball : Targets(table)) {
        for (const Ref<Target>& aimPoint : data.targetsAI) {
            if (const std::optional<Pot> pot = FindPot(data, *ball, aimPoint->Position())) {
                pots.push_back(*pot);
            }
        }
    }
    std::ranges::stable_sort(pots, std::greater(), &Pot::margin);
    return pots;
}

} // namespace prover
