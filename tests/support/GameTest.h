#pragma once

#include "driver/Driver.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A test of the whole game through the driver, on a data folder of its own, with the tutorial off unless
/// `options` says otherwise. An error that the game logs and the test does not take fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game, or quits it and starts it again `secondsAway` later.
    void Launch(double secondsAway = 0);

    /// The same, and on into the lobby.
    void Start(double secondsAway = 0);
    void Quit();

    /// Runs driver commands, separated by semicolons, and gives the last answer. One that fails ends the
    /// test.
    engine::Json Do(std::string_view commands);

    /// Whether the driver answers this command with an error.
    bool Refuses(std::string_view command);

    engine::Json State() { return Do("state"); }
    bool IsShown(std::string_view windowClass);

    static std::vector<std::string> TakeErrors();

    TemporaryFolder dataFolder;
    app::Options options;
    std::optional<driver::Driver> game;
};
