/*
 * Binds the table's tuning values, scene references and effect paths to named fields, and runs the
 * fade of the cue's sprite. OnCreated must have fetched the sprite's material before a fade can
 * show; without a sprite the fade methods leave the picture alone. SetCueAction and
 * ShowCueUISprite both write the material's alpha and are kept apart by a shared tween id.
 */
#include "table/cue/CueControllerData.h"

#include "table/cue/CueFSMController.h"

namespace Game {
namespace {

constexpr const char* kCueFade = "CueUISprite_actionID";
constexpr float kCueFadeSeconds = 0.5F;

} // namespace

ENGINE_COMPONENT(CueControllerData);

std::string_view ClipForLevel(const ClipLadder& clips, float level) {
    const int count = static_cast<int>(clips.size());
    // With six clips, level 0 is raised to rung 1, 0.5 gives rung 3, and 0.99 still gives rung 5;
    // only a full 1 reaches the last. The clamp also keeps levels outside 0 to 1 within the array.
    const int rung = std::clamp(static_cast<int>(level * static_cast<float>(count)), 1, count);
    return clips[static_cast<std::size_t>(rung - 1)];
}

// The strings are the keys that the fields are known by, so renaming a member must leave its
// string unchanged.
void CueControllerData::Describe(Fields& fields) {
    fields("cueMaxDisplacement", cueMaxDisplacement);
    fields("ballMaxVelocity", ballMaxVelocity);
    fields("ballLineLength", ballLineLength);
    fields("ballAngularVelocityCurve", ballAngularVelocityCurve);
    fields("ballVelocityCurve", ballVelocityCurve);
    fields("ballRadius", ballRadius);
    fields("球体的空气阻力", 球体的空气阻力);
    fields("球体的角速度阻力", 球体的角速度阻力);
    fields("瞄准线瞄准球转速衰减系数", 瞄准线瞄准球转速衰减系数);
    fields("瞄准线微调衰减系数", 瞄准线微调衰减系数);
    fields("瞄准线微调固定离白球的距离", 瞄准线微调固定离白球的距离);
    fields("手指触摸离主球的最小距离", 手指触摸离主球的最小距离);

    fields("camera2D", camera2D);
    fields("cueFSMController", cueFSMController);
    fields("mainBallPoint", mainBallPoint);
    fields("centerPoint", centerPoint);
    fields("ballsParent", ballsParent);
    fields("ballsShadowParent", ballsShadowParent);
    fields("ballControllerPrefab", ballControllerPrefab);
    fields("ballTextures", ballTextures);
    fields("collisionBall", collisionBall);
    fields("collisionSphere", collisionSphere);
    fields("cuePivot", cuePivot);
    fields("cueRotation", cueRotation);
    fields("CueUI", CueUI);
    fields("CueUISprite", CueUISprite);
    fields("HolleControllers", HolleControllers);
    fields("targetsAI", targetsAI);
    fields("StartCube", StartCube);
    fields("MoveCube", MoveCube);
    fields("StartCube_UI", StartCube_UI);
    fields("MoveCube_UI", MoveCube_UI);
    fields("Hand_UI", Hand_UI);

    fields("dbBallEff", dbBallEff);
    fields("dbHoleEff", dbHoleEff);
    fields("dbHoleEff2", dbHoleEff2);
    fields("targetBallEff", targetBallEff);
    fields("ballInHoleEff", ballInHoleEff);
}

void CueControllerData::OnCreated() {
    if (CueUISprite) {
        CueUISpriteMat = CueUISprite->Require<Renderer>()->material();
    }
}

void CueControllerData::SetCueAction() {
    if (!CueUI || !CueUISpriteMat) {
        return;
    }
    Log::Info("球杆动画开始");
    // The id lets ShowCueUISprite stop this fade before it ends.
    tween::Value(this, 1.0F, 0.0F, kCueFadeSeconds,
                 [this](float alpha) { CueUISpriteMat->SetFloat(material_Alpha, alpha); })
        .SetId(kCueFade)
        .OnComplete(this, [] { Log::Info("球杆动画结束"); });
}

void CueControllerData::ShowCueUISprite(bool show) {
    // A fade still running would overwrite the alpha set below on its next step, so it is ended
    // first.
    tween::Kill(kCueFade);
    if (CueUISpriteMat) {
        CueUISpriteMat->SetFloat(material_Alpha, show ? 1 : 0);
    }
}

const GameRuntimeInfo& CueControllerData::GameRuntime() {
    // Refilled on every call, so it carries the present pivot. The ball list is shared, not
    // copied, and the returned reference stays tied to this component.
    gameRuntimeInfo = {m_BallsInPlay, cuePivot};
    return gameRuntimeInfo;
}

} // namespace Game
