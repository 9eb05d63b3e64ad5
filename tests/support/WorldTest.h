#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A test in an empty world with the shipped assets, a data folder of its own and a virtual clock.
/// An error that is logged and not taken with `TakeErrors` fails the test.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Quits and starts a new world on the same data folder, with `options` as they are now.
    void Restart();

    /// The template that `xml` describes.
    engine::Ref<engine::SceneObject> Template(std::string_view xml);

    /// Adds or replaces an asset, for this test only.
    void WriteAsset(const std::filesystem::path& path, std::string_view bytes);

    /// Frames of 1/60 s.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    static std::vector<std::string> TakeErrors();

    TemporaryFolder dataFolder;
    TemporaryFolder assetFolder;
    engine::WorldOptions options;
    std::optional<engine::World> world;

private:
    int m_TemplateCount = 0;
};
