#pragma once

#include "framework/Prelude.h"
#include "table/GameMode.h"

namespace Game {

struct BallInHoleInfo;
struct GameRoundInfo;
struct GameRuntimeInfo;
struct IBallAimData;
struct LevelEndInfo;
struct LevelInfo;

/// Follows one game: turns the table's events into what the player sees, and knows the ways out of it.
class GameListener : public EngineComponent {
public:
    enum class GameState { Playing, Win, Lose, Exit };

    /// Adds the listener of that mode to `object`.
    static Ref<GameListener> Create(const Ref<SceneObject>& object, GameMode playMode);

    GameState CurrentGameState() const { return m_CurrentGameState; }

    /// The heads-up window must be shown first.
    void StartGame();

    /// For the guides.
    static const GameRuntimeInfo* GetGameRuntimeInfo();
    static void SetAutoLookAtBall(bool enable);
    static void SetCueControlEnabel(bool enable);
    static Ref<SceneObject> GetCurrentAwardHole();
    static Ref<SceneObject> GetBallHole(int holdId);

    virtual bool CanGoBackLastCueState() const { return false; }
    virtual bool GoBakLastCueState() { return false; }
    virtual bool Relive() { return false; }

    /// With `pauseGame` the game stands still for as long as the question is open.
    virtual void AskLeaveGame(bool /*animate*/, bool /*pauseGame*/) {}
    virtual void AskResetGame(bool /*animate*/, bool /*pauseGame*/) {}
    virtual void ExitLevel() {}
    virtual void ResetLevel() {}

    virtual bool HasAlreadyRelived() const { return false; }
    virtual int GetCurrentLevelId() const { return -1; }

    void OnCreated() override;

protected:
    /// Seconds from the end of a game to whatever follows it.
    static constexpr float kEndDelay = 1;

    virtual void OnGameInit() {}

    /// Sends "OnGameEnd"; an override calls this first.
    virtual void OnGameEnd(const LevelEndInfo& info);
    virtual void OnChangeQueue() {}
    virtual void OnsetParams() {}
    virtual void OnEnableMoveCue();
    virtual void OnDisableMoveCue();
    virtual void OnStartRound(const GameRoundInfo& /*roundInfo*/) {}
    virtual void OnTimeUpdate(int /*remainSeconds*/, int /*passSeconds*/) {}
    virtual void OnGameRound(const GameRoundInfo& /*roundInfo*/) {}
    virtual void OnBallInHole(const BallInHoleInfo& /*info*/) {}
    virtual void OnGameRefreshFallBack(const LevelInfo& /*table*/) {}
    virtual void OnShowAimLine(bool /*isShow*/) {}
    virtual void OnDrawAimLine(const IBallAimData& /*data*/) {}
    virtual bool IsCurrentPlayerWin(const LevelEndInfo& endInfo) const;

    /// Centres the hit point and sounds the end of a round.
    static void AnnounceRoundEnd();

    /// Ticks in the first three and the last ten seconds.
    static void PlayCountdownSound(int remainSeconds, int passSeconds);

    /// Lifts the pause that a question asked for, unless the pause menu is open beneath it.
    static void EndQuestionPause(bool pauseGame);

    /// The leave question of every mode but the arcade's.
    void AskLeaveWithMessageBox(bool pauseGame);

    GameState m_CurrentGameState = GameState::Playing;
};

} // namespace Game
