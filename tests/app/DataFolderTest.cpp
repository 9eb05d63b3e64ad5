#include "app/DataFolder.h"
#include "support/TemporaryFolder.h"

#include <array>
#include <latch>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

/// Each start is a race of its own, won or lost in a few microseconds; enough of them to lose it often.
constexpr int kStarts = 300;

TEST(DataFolder, OfTwoCopiesThatStartAtOnceWithALinkAsTheLockOnlyOneRuns) {
    const TemporaryFolder folder;
    for (int start = 0; start < kStarts; ++start) {
        const fs::path path = folder.Path() / std::to_string(start);
        fs::create_directories(path);
        fs::create_symlink(path / "absent", path / "lock");
        std::array<std::optional<app::DataFolder>, 2> running;
        std::array<std::string, 2> refused;
        {
            std::latch ready(running.size());
            std::array<std::jthread, 2> copies;
            for (std::size_t copy = 0; copy < copies.size(); ++copy) {
                copies[copy] = std::jthread([&, copy] {
                    ready.arrive_and_wait();
                    try {
                        running[copy].emplace(path);
                    } catch (const std::runtime_error& error) {
                        refused[copy] = error.what();
                    }
                });
            }
        }
        ASSERT_EQ(std::ranges::count(running, true, &std::optional<app::DataFolder>::has_value), 1)
            << "start " << start << ": " << refused[0] << refused[1];
        ASSERT_THAT(refused,
                    testing::Contains(testing::HasSubstr("another copy of the game is already running")));
    }
}

} // namespace
