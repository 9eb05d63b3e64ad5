#include "framework/util/GameUtil.h"

#include "engine/core/Assets.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Layers.h"

namespace Game::GameUtil {
namespace {

constexpr int kLevelsPerStage = 8;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

} // namespace

void GetLevelNumberInfo(int levelId, int& stage, int& subIndex) {
    const int index = levelId - 10001;
    stage = static_cast<int>(std::floor(static_cast<float>(index) / kLevelsPerStage)) + 1;
    subIndex = index % kLevelsPerStage + 1;
}

std::string TimeSecondsToString(int totalSeconds, bool includeZeroHour) {
    const int total = std::max(0, totalSeconds);
    const int hours = total / kSecondsPerHour;
    const std::string withinHour =
        fmt::format("{:02}:{:02}", total % kSecondsPerHour / kSecondsPerMinute, total % kSecondsPerMinute);
    return hours > 0 || includeZeroHour ? fmt::format("{:02}:{}", hours, withinHour) : withinHour;
}

std::string GetStreamingAssetsPathForWWW() {
    return "file://" + (Assets::Locate("") / "").string();
}

Color Color255(float r, float g, float b, float a) {
    return {r / 255, g / 255, b / 255, a / 255};
}

void SetLayerDeep(const Ref<SceneObject>& object, int layer) {
    if (!object) {
        return;
    }
    object->SetLayer(layer);
    for (const auto& child : object->Children()) {
        SetLayerDeep(child.get(), layer);
    }
}

void SetLayerDeep(const Ref<SceneObject>& object, std::string_view layerName) {
    if (const int layer = Layers::Find(layerName); layer >= 0) {
        SetLayerDeep(object, layer);
    }
}

std::optional<std::string> ComputeMD5FromFile(const std::filesystem::path& path) {
    std::error_code unreachable;
    if (!std::filesystem::is_regular_file(path, unreachable)) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        throw std::runtime_error(
            fmt::format("ComputeMD5FromFile() failed, error: {} cannot be read", path.string()));
    }
    return Md5Hex(*bytes);
}

std::string ComputeMD5FromBytes(std::string_view bytes) {
    return Md5Hex(bytes);
}

bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace Game::GameUtil
