/*
 * Passes commands and touches from outside on to the CueController of the current table. Commands
 * by which the player handles the cue go through OwnController, which yields nothing during a
 * remote player's turn; the others use cueController and work in any turn. News from the table
 * travels the other way, through the events, a few of which are also handled here to show combos
 * and tips.
 */
#include "table/GameResponse.h"

#include "framework/input/TouchInfo.h"
#include "framework/util/GameUtil.h"
#include "match/score/NumEffWindow.h"
#include "table/cue/CueInit.h"
#include "table/setup/MenuControllerGenerator.h"
#include "table/versus/CueControlPVP.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

Vec3 OnScreen(Vec2 point) {
    return {point, 0};
}

} // namespace

void GameResponse::OnCreated() {
    OnGameUITip.Add(this, &GameResponse::GameTip);
    OnCueCombo.Add(this, &GameResponse::CueCombo);
    // First of all the game's end handlers: the player record and the match's listener come after it.
    OnGameEnd.Add(this, &GameResponse::GameEnd);
}

Ref<CueController> GameResponse::cueController() {
    // The scene is searched only while the cached reference is empty, so without a table each call
    // searches again.
    if (!m_cueController) {
        m_cueController = FindObjectOfType<CueController>();
    }
    return m_cueController;
}

Ref<CueControlPVP> GameResponse::CuePVPController() {
    // Null when the table is not a versus one, which IsOwnDesk relies on.
    return cueController().As<CueControlPVP>();
}

bool GameResponse::IsOwnDesk() {
    const Ref<CueControlPVP> versus = CuePVPController();
    // Outside a versus match the turn is always this device's. That holds without a table too,
    // where OwnController still returns null.
    return !versus || versus->IsOwnDesk();
}

Ref<CueController> GameResponse::OwnController() {
    return IsOwnDesk() ? cueController() : nullptr;
}

void GameResponse::StartRovOdoz(GameMode mode, AIType t) {
    if (const Ref<CueInit> starter = FindObjectOfType<CueInit>()) {
        starter->StartGame(mode, t);
    }
}

void GameResponse::MoveCue(float cueForceValue) {
    const Ref<CueController> table = OwnController();
    // The cue can be pulled back only while all balls are at rest. With a maximum displacement of
    // 2, a force of 0.5 sets it to 1.
    if (table && table->Data().allIsSleeping) {
        table->Data().cueDisplacement = table->Data().cueMaxDisplacement * cueForceValue;
        table->ShowHandEff(false);
    }
}

bool GameResponse::ShotCue() {
    const Ref<CueController> table = OwnController();
    if (!table) {
        return false;
    }
    // Brings back the hand effect that MoveCue hid, whether or not the shot succeeds.
    table->ShowHandEff(true);
    const bool struck = table->CheckShotCue();
    // Listeners hear of failed tries too, but not of a call made without a table or in a remote
    // player's turn, which has returned above.
    OnShot(struck);
    return struck;
}

void GameResponse::ControllBallPivot(float valueX, float valueY, bool /*enter*/) {
    if (const Ref<CueController> table = OwnController()) {
        // Stored as given: nothing here limits the values to their range.
        table->Data().cueBallPivotX = valueX;
        table->Data().cueBallPivotY = valueY;
    }
}

void GameResponse::ControllCueLookAtPrecise(Vec3 lastTouchPos, Vec3 curTouchPos, bool enter) {
    if (const Ref<CueController> table = OwnController()) {
        table->MyDrawLineAndSphere(lastTouchPos, curTouchPos, true);
        table->ShowHandEff(!enter);
    }
}

void GameResponse::SetCueEnabel(bool enabel) {
    // This switch belongs to the MenuController, so it does not depend on a table being present.
    if (const Ref<MenuController> global = MenuControllerGenerator::controller()) {
        global->canControlCue = enabel;
    }
}

// This and the aim setters that follow skip the turn check, so they also turn the cue during a
// remote player's turn.
void GameResponse::SetCueForward(Vec3 dir) {
    if (const Ref<CueController> table = cueController()) {
        table->SetCueForward(dir);
    }
}

void GameResponse::SetCueRotation(Quat q, bool isLocal) {
    if (const Ref<CueController> table = cueController()) {
        table->SetCueRotation(q, isLocal);
    }
}

void GameResponse::SetAutoLookAtBall(bool open) {
    if (const Ref<CueController> table = cueController()) {
        table->Data().controleCueLookAtMinBall = open;
    }
}

void GameResponse::SetTouchCueLookDir(bool needLockDir, bool clockwise) {
    if (const Ref<CueController> table = cueController()) {
        table->SetTouchCueLookDir(needLockDir, clockwise);
    }
}

void GameResponse::ReStartGame(const LevelInfo& /*gpInfo*/) {
    if (const Ref<CueController> table = cueController()) {
        table->RestartGame();
    }
}

std::optional<LevelInfo> GameResponse::SaveProgress() {
    const Ref<CueController> table = cueController();
    if (!table || !table->Data().canSaveProgress) {
        Log::Info("非法保存");
        return std::nullopt;
    }
    return table->SaveProgress(table->Data().roundNumber);
}

bool GameResponse::GoBakLastCueState() {
    const Ref<CueController> table = cueController();
    if (!table) {
        return false;
    }
    CueControllerData& data = table->Data();
    if (!data.CanGoBackLstCueState()) {
        Log::Info("非法撤回");
        return false;
    }
    // Drops the state of the round in progress, then restores the one before: in round 3, state 3
    // is erased and state 2 comes back. `data` refers to the live table, so roundNumber must be
    // read before the table goes back.
    data.CueRoundStates.erase(data.roundNumber);
    table->GoBackLastCueState(data.roundNumber - 1, false);
    return true;
}

bool GameResponse::CanGoBackLastCueState() {
    const Ref<CueController> table = cueController();
    return table && table->Data().CanGoBackLstCueState();
}

void GameResponse::ForceGameEnd(bool isWin) {
    if (const Ref<CueController> table = cueController()) {
        table->ForceGameEnd(isWin);
    }
}

Ref<SceneObject> GameResponse::GetDoubleGoldHolle() {
    const Ref<CueController> table = cueController();
    return table ? table->GetDoubleGoldHolle() : nullptr;
}

Ref<SceneObject> GameResponse::GetHoleById(int holeId) {
    const Ref<CueController> table = cueController();
    // Null both without a table and for an id that the table does not find, so the next line has
    // to check it.
    const Ref<HolleController> pocket = table ? table->GetHoleById(holeId) : nullptr;
    return pocket ? pocket->transform() : nullptr;
}

Vec3 GameResponse::GetTargetBallDir(int targetID, int targetHoleID) {
    const Ref<CueController> table = cueController();
    return table ? table->GetTargetBallDir(targetID, targetHoleID) : Vec3(0);
}

const GameRuntimeInfo* GameResponse::GetGameRuntimeInfo() {
    const Ref<CueController> table = cueController();
    // Points into the table's own data, so callers must not keep it beyond the life of that table.
    return table ? &table->Data().GameRuntime() : nullptr;
}

void GameResponse::OnTouchBegin(const TouchInfo& touch) {
    const Ref<CueController> table = cueController();
    // A touch that begins over the UI is kept from the table, so pressing a button does not also
    // aim the cue.
    if (table && !GameUtil::IsScreenPointInUI(touch.currentPoint)) {
        table->TouchBeginDispatcher(OnScreen(touch.currentPoint));
    }
}

void GameResponse::OnTouchMove(const TouchInfo& touch) {
    const Ref<CueController> table = cueController();
    // Tests the current point only, so a drag is ignored for as long as it is over the UI.
    if (table && touch.isMoved && !GameUtil::IsScreenPointInUI(touch.currentPoint)) {
        table->TouchMoveDispatcher(OnScreen(touch.previousPoint), OnScreen(touch.currentPoint));
    }
}

void GameResponse::OnTouchEnd(const TouchInfo& touch) {
    // Has no UI test, unlike the two above: a drag that began on the table must be ended even if
    // the finger lifts over a button.
    if (const Ref<CueController> table = cueController()) {
        table->TouchEndDispatcher(OnScreen(touch.currentPoint));
    }
}

void GameResponse::CueCombo(ComboEffType type, int combo, int percent) {
    UIManager::Instance()->GetWindow<NumEffWindow>(true)->ShowCombo(type, combo, percent);
}

void GameResponse::GameEnd(const LevelEndInfo& /*levelEndInfo*/) {
    cueController();
}

void GameResponse::GameTip(const std::string& tip) {
    constexpr float kShownSeconds = 4;
    constexpr float kFadeSeconds = 1;
    MessageTips::Show(tip, MessageTipStyle::Middle, kShownSeconds, kFadeSeconds, kFadeSeconds);
}

} // namespace Game
