/*
 * Derives the game's server addresses and data path from the run's settings and options, falling
 * back on a local server and a shipped file, and hands out the values kept for the run.
 */
#include "framework/AppConst.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "framework/Prelude.h"

#include <cctype>

namespace Game {
namespace {

std::string FileAddress(const std::filesystem::path& path) {
    std::string address = "file://";
    // Unsigned because `isalnum` is undefined for negative values. Bytes outside the plain set are
    // written in hexadecimal, so a space becomes %20.
    for (const unsigned char byte : std::filesystem::absolute(path).string()) {
        const bool plain =
            std::isalnum(byte) != 0 || std::string_view("/-._").find(byte) != std::string::npos;
        address += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return address;
}

} // namespace

std::string AppConst::HttpAddress() {
    return World::Setting("server_url", "http://127.0.0.1:7208");
}

std::string AppConst::SimulateVersionHttpAddr() {
    return HttpAddress() + "/createbugrecord";
}

std::string AppConst::SimulateVersionDefaultAddr() {
    return World::Setting("probe_url", FileAddress(Assets::Locate("Probe.xml")));
}

std::string AppConst::DataPath() {
    return World::Options().dataFolder.string() + "/brivso/";
}

AppConst& AppConst::Get() {
    return PerRun<AppConst>();
}

} // namespace Game
