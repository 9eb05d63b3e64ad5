#include "data/DataMaster.h"

#include "data/Scrambling.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "framework/startup/GameMgr.h"

namespace Game {

Json DataMaster::LoadFile(const std::string& path, LoadType type, int readKind, int scrambleFlag) {
    if (type == LoadType::Resources) {
        return resourcesLoad(path, scrambleFlag);
    }
    if (type == LoadType::Custom) {
        customLoad(path, readKind);
    }
    return nullptr;
}

Json DataMaster::resourcesLoad(const std::string& path, int scrambleFlag) {
    const std::optional<std::string> bytes = Assets::Read(path);
    if (!bytes) {
        Log::Info("load file {}  failed", path);
        return nullptr;
    }
    try {
        // The reader skips a byte-order mark by itself.
        return Json::Parse(scrambleFlag == kScrambled ? Nuke(*bytes) : *bytes);
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", Assets::Locate(path).string(), error.what()));
    }
}

bool DataMaster::IsMissing(const std::filesystem::path& path) {
    const std::error_code problem = Files::Look(path).problem;
    return problem == std::errc::no_such_file_or_directory ||
           problem == std::errc::too_many_symbolic_link_levels;
}

void DataMaster::customLoad(const std::string& path, int readKind) {
    // The start has just found it there, so something else has removed it since.
    if (IsMissing(path)) {
        throw std::runtime_error(path + " was removed as the game went to read it");
    }
    const auto read = [path] {
        Files::Reading reading = Files::ReadPlain(path);
        if (reading.bytes) {
            reading.bytes = Nuke(std::move(*reading.bytes));
        }
        return reading;
    };
    mReadQueue.push_back({readKind, path, std::async(std::launch::async, read)});
}

void DataMaster::OnFrame() {
    if (mReadQueue.empty()) {
        return;
    }
    // A headless run waits, so that the text arrives in the same frame every time.
    const bool arrived =
        mReadQueue.front().data.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!arrived && !World::Options().headless) {
        return;
    }
    LocalStruct read = std::move(mReadQueue.front());
    mReadQueue.pop_front();
    const Files::Reading reading = read.data.get();
    // What such a file holds is unknown, not damaged: nothing may take its place.
    if (reading.isRefused) {
        World::Fail(fmt::format("{}: {}", read.path, reading.problem));
        return;
    }
    if (ReadDataComplete.HasHandlers()) {
        Log::Info("read file: {}", read.path);
        // Anything but a plain file of a sane size reads as empty, and so as damaged.
        mReadProblem = reading.problem;
        ReadDataComplete(read.mid, reading.bytes.value_or(""));
        mReadProblem.clear();
    }
}

void DataMaster::WriteToFile(const std::filesystem::path& path, std::string bytes, Files::WriteDone done) {
    if (bytes.empty()) {
        throw std::runtime_error("file not exit or data is null " + path.string());
    }
    Files::ReplaceInBackground(path, Nuke(std::move(bytes)), std::move(done));
}

std::string DataMaster::Nuke(std::string bytes) {
    return Scramble(std::move(bytes));
}

std::string DataMaster::GetAssetsPath() {
    return FileUrl(Assets::Locate(""));
}

std::string DataMaster::masterMagic(std::string_view bytes, int type) {
    return std::string(type == 0 ? bytes : "");
}

void DataMaster::OnApplicationResume() {
    GameMgr::Instance()->GetNetState();
}

} // namespace Game
