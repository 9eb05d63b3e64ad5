/*
 * Works out paths and addresses anew at each call from the world's options and settings, and keeps
 * one AppConst for each run.
 */
#include "framework/startup/AppConst.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"

namespace Game {

using engine::World;

std::filesystem::path AppConst::DataPath() {
    return World::Options().dataFolder / "brivso";
}

std::string AppConst::HttpAddress() {
    return World::Setting("server_url", "http://127.0.0.1:7208");
}

std::string AppConst::SimulateVersionHttpAddr() {
    return HttpAddress() + "/createbugrecord";
}

std::string AppConst::SimulateVersionDefaultAddr() {
    // A file URL has no working folder to start from, so the path is made absolute first.
    const std::filesystem::path shipped = std::filesystem::absolute(engine::Assets::Locate("Data/Globaldata"));
    return World::Setting("probe_url", engine::FileUrl(shipped));
}

AppConst& AppConst::Get() {
    return engine::PerRun<AppConst>();
}

} // namespace Game
