#pragma once

#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "rig/Records.h"

/// The clears that `billiards-prove record` found for one page of levels, counted from 1.
inline rig::Records RecordedClears(int page) {
    const std::filesystem::path build = engine::World::ShippedAssets().parent_path().parent_path();
    return rig::ParseRecords(
        engine::Files::Read(build / fmt::format("records/page{:02}.shots", page)).value());
}
