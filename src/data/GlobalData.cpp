/*
 * Keeps the player's on/off switches in the preferences as the integers 1 and 0, an encoding that
 * only two local helpers know, and hands out the one per-run object for the remaining state.
 */
#include "data/GlobalData.h"

#include "engine/core/PerRun.h"
#include "engine/core/Preferences.h"

namespace Game {
namespace {

constexpr std::string_view kGuideKey = "guide_ShouldPlayGuideWhenPvP";

bool IsOn(std::string_view key) {
    // A switch that was never saved reads as 1, so it starts on.
    return engine::Preferences::GetInt(key, 1) == 1;
}

void Switch(std::string_view key, bool on) {
    engine::Preferences::SetInt(key, on ? 1 : 0);
}

} // namespace

GlobalData& GlobalData::Get() {
    return engine::PerRun<GlobalData>();
}

bool GlobalData::ShouldPlayGuideWhenPvP() {
    return IsOn(kGuideKey);
}

void GlobalData::SetShouldPlayGuideWhenPvP(bool should) {
    Switch(kGuideKey, should);
}

bool GlobalData::IsBGMEnable() {
    return IsOn(SaveKey_BGM);
}

void GlobalData::SetIsBGMEnable(bool enable) {
    Switch(SaveKey_BGM, enable);
}

bool GlobalData::IsSoundEnable() {
    return IsOn(SaveKey_Sound);
}

void GlobalData::SetIsSoundEnable(bool enable) {
    Switch(SaveKey_Sound, enable);
}

} // namespace Game
