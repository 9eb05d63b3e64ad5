/*
 * Gives each test a world on temporary folders, with a fixed start time and frames that run only
 * when asked for. The asset folder starts as one link to the shipped assets. `WriteAsset` replaces
 * links by real folders along the path it needs, so the shipped files are shared until a test adds
 * its own.
 */
#include "support/WorldTest.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kNoonOnNewYear2030 = 1893499200;

/// Replaces the link to a shipped folder by a real folder of links, so that files can be added to it.
void Unshare(const fs::path& folder) {
    // A folder that is already real is left alone, so earlier additions survive a second write.
    if (fs::is_symlink(folder)) {
        const fs::path shipped = fs::read_symlink(folder);
        fs::remove(folder);
        fs::create_directory(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            fs::create_symlink(entry.path(), folder / entry.path().filename());
        }
    }
}

} // namespace

WorldTest::WorldTest() {
    options.dataFolder = dataFolder.Path();
    options.assetFolder = assetFolder.Path() / "assets";
    options.virtualCalendar = kNoonOnNewYear2030;
    fs::create_directory_symlink(engine::World::ShippedAssets(), options.assetFolder);
    Restart();
}

WorldTest::~WorldTest() {
    // The world goes first, so that errors logged while it shuts down are checked too.
    world.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void WorldTest::Restart() {
    world.reset();
    world.emplace(options);
}

engine::Ref<engine::SceneObject> WorldTest::Template(std::string_view xml) {
    // The counter gives each template a path of its own, so none replaces an earlier one.
    const std::string path = fmt::format("Test{}", ++m_TemplateCount);
    WriteAsset(path + ".xml", xml);
    return engine::SceneObject::Load(path);
}

void WorldTest::WriteAsset(const fs::path& path, std::string_view bytes) {
    fs::path place = options.assetFolder;
    for (const fs::path& step : path) {
        // For "UI/A.xml" this opens up the asset folder and then its "UI"; everything beside them
        // stays a link.
        Unshare(place);
        place /= step;
    }
    engine::Files::Replace(place, bytes);
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world->RunFrame(1.0 / kFramesPerSecond);
    }
}

void WorldTest::RunSeconds(double seconds) {
    // Rounded, since a product just below a whole number would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

std::vector<std::string> WorldTest::TakeErrors() {
    std::vector<std::string> errors = engine::Log::Errors();
    engine::Log::ClearErrors();
    return errors;
}
