#pragma once

#include "engine/core/Random.h"
#include "framework/Prelude.h"

#include <filesystem>

namespace Game::GameUtil {

/// Levels come eight to a stage; both numbers count from 1.
void GetLevelNumberInfo(int levelId, int& stage, int& subIndex);

/// "01:15", or "01:02:05" from an hour on. A negative time counts as 0.
std::string TimeSecondsToString(int totalSeconds, bool includeZeroHour = false);

/// The stars, 0 to 3, that a score shows during play; 0 for an unknown level.
int CalculateStarCount(int levelId, int score);

/// True if a touch at this point would hit the interface.
bool IsScreenPointInUI(Vec2 screenPoint);

/// Where a point of the table shows in the interface's world, at z = 0. Zero while a camera is missing.
Vec3 TransformWorldPos_To_UIWorldPos(Vec3 worldPos);

/// The same for one unit of the table along `worldDir`.
Vec3 TransformWorldVector_To_UIWorldVector(Vec3 worldDir);

/// From table units to design units, and from design units to the interface's world. Without an interface
/// the length comes back unchanged.
float WorldLength_To_UILength(float length);
float UILength_To_WorldLength(float length);

/// The "file://" address of the shipped assets, with a slash at the end.
std::string GetStreamingAssetsPathForWWW();

Color Color255(float r, float g, float b, float a);

/// Of the object and all under it. A null object or an unknown name changes nothing.
void SetLayerDeep(const Ref<SceneObject>& object, int layer);
void SetLayerDeep(const Ref<SceneObject>& object, std::string_view layerName);

/// Lower-case hexadecimal. Nothing for a missing file; one that cannot be read throws.
std::optional<std::string> ComputeMD5FromFile(const std::filesystem::path& path);
std::string ComputeMD5FromBytes(std::string_view bytes);

/// One or more digits and nothing else.
bool IsNumber(std::string_view text);

/// Nothing if the list is shorter than `count`. Without `includeSame` each pick leaves the list.
template <class T>
std::optional<std::vector<T>> RandomFromList(std::vector<T>& list, int count, bool includeSame) {
    if (std::ssize(list) < count) {
        return std::nullopt;
    }
    std::vector<T> picks;
    while (std::ssize(picks) < count) {
        const auto pick = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        picks.push_back(*pick);
        if (!includeSame) {
            list.erase(pick);
        }
    }
    return picks;
}

/// The same, leaving the items as they are.
template <class T>
std::optional<std::vector<T>> RandomFromList(std::span<const T> items, int count, bool includeSame) {
    std::vector<T> copy(items.begin(), items.end());
    return RandomFromList(copy, count, includeSame);
}

} // namespace Game::GameUtil
