#pragma once

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "support/GameTest.h"
#include "table/GameEvents.h"

/// The whole game, with short ways to give the player a past and to read the screen.
class MenuTest : public GameTest {
protected:
    /// Starts in the lobby, for a player who has three stars in each of the first `count` levels.
    void StartWithLevelsPassed(int count) {
        constexpr int kScoreForAllStars = 1'000'000;
        Start();
        for (int id = Game::kFirstLevelId; id < Game::kFirstLevelId + count; ++id) {
            Game::DataMgr::Instance()->SetGameLevelInfo(
                Game::DataInfoManager::Instance()->GetLevelData(id, true));
            Game::LevelEndInfo result;
            result.isWin = true;
            result.Score = kScoreForAllStars;
            Game::Player().onLevelComplete(result);
        }
        Start();
        Do("wait 0.7");
    }

    void OpenLevelList() { Do("tap btn_Arcade; until LevelListWindow"); }

    /// What the driver sees of the topmost visible widget whose path ends in `name`; null if there is none.
    engine::Json Seen(std::string_view name) {
        const engine::Json answer = Do("widgets");
        engine::Json found;
        for (const engine::Json& widget : answer["widgets"].Items()) {
            if (widget["path"].Get<std::string>()->ends_with(name)) {
                found = widget;
            }
        }
        return found;
    }

    bool IsVisible(std::string_view name) { return !Seen(name).IsNull(); }
    std::string TextOf(std::string_view name) {
        return Seen(name)["text"].Get<std::string>().value_or("(hidden)");
    }
    static int Coins() { return Game::Player().PlayerHealth(); }
    static int Energy() { return Game::Player().PlayerEnergy(); }
};
