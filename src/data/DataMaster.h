#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/Singleton.h"

#include <filesystem>
#include <future>
#include <list>

namespace Game {

/// Reads the shipped tables, and reads and writes the save file off the main thread.
class DataMaster : public LegacyComponentSingleton<DataMaster> {
public:
    enum class LoadType { Resources, StreamingAsset, Custom };

    /// The values of a scramble flag.
    static constexpr int kScrambled = -1;
    static constexpr int kPlain = 0;

    /// A resource is parsed and returned at once. A `Custom` path is read in the background, always as
    /// scrambled, and its text arrives through `ReadDataComplete` with `readKind`; that gives null here, and
    /// throws if there is no file at the path.
    Json LoadFile(const std::string& path, LoadType type, int readKind, int scrambleFlag);

    /// Null, and logged, for a missing file. Throws `AssetError` for one that is not JSON.
    static Json resourcesLoad(const std::string& path, int scrambleFlag);

    /// Scrambles the text and replaces the file with it, in the background and in order. Whatever happens,
    /// the file holds either the old content or the new; a failure is logged, and `done` hears the outcome on
    /// the writer's thread. Throws if there is nothing to write.
    static void WriteToFile(const std::filesystem::path& path, std::string bytes,
                            engine::Files::WriteDone done = {});

    static std::string Nuke(std::string bytes);
    static std::string GetAssetsPath();

    /// The bytes as text for type 0, else nothing.
    static std::string masterMagic(std::string_view bytes, int type);

    /// Writes queue up, so none is ever refused.
    static bool WriteFlag() { return true; }

    static void OnApplicationResume();

    void OnFrame() override;

    /// The read kind and the text; the text of a file that could not be read is empty. A file that the
    /// system refuses the game is not delivered: it ends the start with the reason.
    Event<int, const std::string&> ReadDataComplete;

    /// While `ReadDataComplete` is raised: why the text is empty, if the file was there but could not be
    /// read.
    const std::string& ReadProblem() const { return mReadProblem; }

    /// Whether there is no file to read at the path: nothing at all, or a link that leads nowhere or round in
    /// a circle. A file that the system will not show, or with something other than a folder on the way to
    /// it, is there, and the read tells what is wrong with it.
    static bool IsMissing(const std::filesystem::path& path);

private:
    struct LocalStruct {
        int mid = 0;
        std::string path;
        std::future<engine::Files::Reading> data;
    };

    void customLoad(const std::string& path, int readKind);

    std::list<LocalStruct> mReadQueue;
    std::string mReadProblem;
};

} // namespace Game
