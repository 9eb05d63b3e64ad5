#pragma once

#include "framework/Singleton.h"
#include "match/ComboEffType.h"
#include "match/IBallAimData.h"
#include "table/GameEvents.h"
#include "table/GameMode.h"

#include <optional>

namespace Game {

class CueController;
class CueControlPVP;
struct TouchInfo;

/// The one doorway between the table and everything outside it. It lasts for the run; while no table is
/// being played its commands do nothing and answer false, null or zero.
class GameResponse : public LegacyComponentSingleton<GameResponse> {
public:
    void OnCreated() override;

    Ref<CueController> cueController();
    Ref<CueControlPVP> CuePVPController();

    /// False while the turn belongs to a player who is not at this device.
    bool IsOwnDesk();

    /// Starts the table of the loaded scene.
    void StartRovOdoz(GameMode mode, AIType t);

    /// Pulls the cue back by a share of its travel, from 0 to 1.
    void MoveCue(float cueForceValue);
    /// Strikes with the present pull-back. False if that is too slight or no shot can be played now.
    bool ShotCue();
    void ControllcueVertical(float /*cueForceValue*/) {}
    /// The hit point on the cue ball, from -1 to 1 of its radius: x to the right, y up.
    void ControllBallPivot(float valueX, float valueY, bool enter);
    /// Fine aim, by a drag between two screen points. `enter` is true while the finger is down.
    void ControllCueLookAtPrecise(Vec3 lastTouchPos, Vec3 curTouchPos, bool enter);

    /// Whether dragging on the table turns the cue.
    void SetCueEnabel(bool enabel);
    void SetCueForward(Vec3 dir);
    void SetCueRotation(Quat q, bool isLocal);
    /// Whether the cue swings towards a ball by itself when a round starts.
    void SetAutoLookAtBall(bool open);
    /// While locked, only drags that circle the cue ball the given way turn the cue.
    void SetTouchCueLookDir(bool needLockDir, bool clockwise);

    /// Relive: play goes on after a lost game.
    void ReStartGame(const LevelInfo& gpInfo = {});
    /// The table as this round began, if a level is running.
    std::optional<LevelInfo> SaveProgress();
    /// Takes the last shot back.
    bool GoBakLastCueState();
    bool CanGoBackLastCueState();
    void ForceGameEnd(bool isWin);

    /// The pocket that scores double in this round.
    Ref<SceneObject> GetDoubleGoldHolle();
    Ref<SceneObject> GetHoleById(int holeId);
    /// From the cue ball to where it must be to send that ball into that pocket.
    Vec3 GetTargetBallDir(int targetID, int targetHoleID);
    const GameRuntimeInfo* GetGameRuntimeInfo();

    void OnTouchBegin(const TouchInfo& touch);
    void OnTouchMove(const TouchInfo& touch);
    void OnTouchEnd(const TouchInfo& touch);

    Event<> OnGameInit; ///< Before the balls exist.
    Event<const LevelEndInfo&> OnGameEnd;
    Event<const BallInHoleInfo&> OnBallInHole;
    Event<const GameRoundInfo&> OnGameRound; ///< A round has closed and the game goes on.
    Event<const GameRoundInfo&> OnStartRound;
    Event<const LevelInfo&> OnGameSaveProgress;
    Event<int, int> OnTimeUpdate; ///< Seconds left and seconds used.
    Event<> OnChangeQueue;
    Event<> OnsetParams;
    Event<> EnableMoveCue;
    Event<> DisableMoveCue;
    Event<bool> OnShot; ///< After each of the player's tries: whether the ball was struck.
    Event<const std::string&> OnGameUITip;
    Event<ComboEffType, int, int> OnCueCombo; ///< With the length of the run and the score in percent.
    Event<int, const Ref<SceneObject>&> OnDoubleScoreHole;
    Event<const LevelInfo&> OnGameFallBack; ///< The table has changed other than by a shot.
    Event<const IBallAimData&> OnDrawLineAndSphere;
    Event<bool> OnShowLineAndSphere;

private:
    /// The controller, if the turn is this device's.
    Ref<CueController> OwnController();

    void CueCombo(ComboEffType type, int combo, int percent);
    void GameTip(const std::string& tip);
    void GameEnd(const LevelEndInfo& levelEndInfo);

    Ref<CueController> m_cueController;
};

} // namespace Game
