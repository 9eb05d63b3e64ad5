/*
 * Finds the function for a command's name and holds the simpler commands themselves. A command
 * gets the driver, the arguments that are left and the answer to fill in. Those defined here read
 * and check their whole argument list before they act, so a refused line changes nothing. State is
 * the one among them that writes to the answer; the others report only by returning or throwing.
 */
#include "driver/Commands.h"

#include "data/DataMgr.h"
#include "driver/Interface.h"
#include "driver/TableCommands.h"
#include "engine/core/Scenes.h"
#include "engine/net/Network.h"
#include "engine/render/Rendering.h"
#include "framework/loop/GameSystem.h"

namespace driver {
namespace {

using namespace Game;

Vec2 TakePoint(Arguments& arguments) {
    // The braces guarantee that x is taken before y; as function arguments, the two calls could
    // run in either order.
    const Vec2 point{arguments.Take<float>(), arguments.Take<float>()};
    arguments.ExpectEnd();
    return point;
}

void Wait(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const auto seconds = arguments.Take<double>();
    arguments.ExpectEnd();
    // Zero is allowed, and Take has already refused infinities and NaN, which this comparison
    // alone would not catch.
    if (seconds < 0) {
        throw std::invalid_argument("time does not run backwards");
    }
    driver.Wait(seconds);
}

void Down(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.Down(TakePoint(arguments));
}

void Move(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.Move(TakePoint(arguments));
}

void Up(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    arguments.ExpectEnd();
    driver.Up();
}

void Back(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    arguments.ExpectEnd();
    driver.Back();
}

// A template parameter in place of an argument gives "pause" and "resume" each a function with the
// signature the table needs.
template <bool kMinimised>
void SetMinimised(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    arguments.ExpectEnd();
    driver.Application().SetMinimised(kMinimised);
}

void SwitchNetwork(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const std::string state(arguments.TakeRest());
    if (state != "on" && state != "off") {
        throw std::invalid_argument("the network is either on or off");
    }
    Network::SetReachable(state == "on");
}

void Resize(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    Screen::Resize(app::ParseSize(arguments.TakeRest()));
    // Runs a frame at the new size before the command returns, so that the next command does not
    // meet a game that has yet to run with it.
    driver.RunFrame();
}

void Quit(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    arguments.ExpectEnd();
    World::RequestQuit();
}

void Screenshot(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    // Takes the rest of the line as one piece, so a path may contain blanks.
    Rendering::Get().SaveScreenshot(arguments.TakeRest());
}

Json PlayerState() {
    const PlayerInfo& player = Player();
    return Json::Members{{"coins", player.PlayerHealth()},
                         {"energy", player.PlayerEnergy()},
                         {"passed", player.PlayerPassLvMax()},
                         {"language", player.GameLanguage()}};
}

void State(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.ExpectEnd();
    // The reference may be empty, which is why `paused` tests it before asking; without a system
    // only the minimised state counts.
    const Ref<GameSystem> system = GameSystem::InstanceNotAutoCreate();
    // Rounds to milliseconds, so 12.34567 becomes 12.346.
    answer.Set("time", std::round(Time::RealNow() * 1000) / 1000);
    answer.Set("scene", Scenes::ActiveName());
    answer.Set("paused", driver.Application().IsMinimised() || (system && system->IsPause()));
    answer.Set("windows", ShownWindows());
    answer.Set("errors", Log::Errors());
    answer.Set("player", PlayerState());
    answer.Set("table", TableState());
}

} // namespace

Command FindCommand(std::string_view name) {
    // Built on the first call and kept. The keys are views of string literals, which live as long
    // as the program; a key made from a temporary string would dangle.
    static const std::map<std::string_view, Command> kCommands{
        {"wait", Wait},
        {"until", Until},
        {"tap", Tap},
        {"widgets", Widgets},
        {"down", Down},
        {"move", Move},
        {"up", Up},
        {"back", Back},
        {"pause", SetMinimised<true>},
        {"resume", SetMinimised<false>},
        {"network", SwitchNetwork},
        {"resize", Resize},
        {"quit", Quit},
        {"screenshot", Screenshot},
        {"level", EnterLevel},
        {"match", EnterMatch},
        {"aim", Aim},
        {"shoot", Shoot},
        {"rest", Rest},
        {"state", State},
    };
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) {
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    }
    return found->second;
}

} // namespace driver
