/*
 * Chooses and starts the controller for a table. StartGame activates the two scene objects, has
 * AddController build the controller for the mode, and then connects the scene's touches to
 * GameResponse unless OpenTest is set. Later calls work through the cueController it leaves
 * behind.
 */
#include "table/cue/CueInit.h"

#include "framework/scenes/SceneMgr.h"
#include "table/GameResponse.h"
#include "table/versus/CueControlPVP.h"

namespace Game {
namespace {

Ref<CueController> AddController(SceneObject& object, GameMode mode) {
    const Ref<CueControllerData> data = object.Require<CueControllerData>();
    // These two modes get the plain controller; the others share CueControlPVP and differ in the
    // second Init call, which follows the common one.
    if (mode == GameMode::PlayAlone || mode == GameMode::PlayForGuid) {
        const Ref<CueController> single = object.AddComponent<CueController>();
        single->Init(*data);
        return single;
    }
    const Ref<CueControlPVP> versus = object.AddComponent<CueControlPVP>();
    versus->Init(*data);
    if (mode == GameMode::PlayWithAI) {
        versus->InitWithAIPlayer();
    } else if (mode == GameMode::PlayWithPlayer) {
        versus->InitWithPlayer();
    } else {
        // Any mode not named above ends here, so a new mode needs its own branch.
        versus->InitWithNetPlayer();
    }
    return versus;
}

void ListenToTouches() {
    const auto scene = SceneMgr::Instance()->currentScene();
    if (!scene) {
        return;
    }
    GameResponse* facade = GameResponse::Instance().Get();
    scene->onTouchStayCallback.Add(facade, &GameResponse::OnTouchMove);
    scene->onTouchBeginCallback.Add(facade, &GameResponse::OnTouchBegin);
    scene->onTouchEndCallback.Add(facade, &GameResponse::OnTouchEnd);
}

} // namespace

ENGINE_COMPONENT(CueInit);

void CueInit::Describe(Fields& fields) {
    fields("CueController", m_ControllerObject);
    fields("TablePhysics", TablePhysics);
    fields("OpenTest", OpenTest);
}

void CueInit::OnCreated() {
    Log::SetEnabled(false);
    if (OpenTest) {
        StartGame(GameMode::PlayAlone, AIType::Low);
    }
}

void CueInit::StartGame(GameMode mode, AIType t) {
    // Without both objects nothing starts and cueController is left as it was.
    if (!m_ControllerObject || !TablePhysics) {
        return;
    }
    m_ControllerObject->SetActive(true);
    TablePhysics->SetActive(true);
    cueController = AddController(*m_ControllerObject, mode);
    cueController->aiType = t;
    if (!OpenTest) {
        ListenToTouches();
    }
}

// Needs a StartGame that went through, since cueController is used unchecked.
void CueInit::OnclickShot() {
    constexpr float kBeyondFullPull = 75;
    cueController->Data().cueDisplacement = kBeyondFullPull;
    cueController->CheckShotCue();
}

} // namespace Game
