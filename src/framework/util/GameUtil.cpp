/*
 * Small helpers without state of their own, for level numbers and stars, time texts, conversion
 * between world and UI space, layers and file digests. The space conversions all depend on the
 * current UIRoot, and those that project also on the main camera; each has a fallback for when
 * these are absent.
 */
#include "framework/util/GameUtil.h"

#include "data/DataMgr.h"
#include "engine/core/Assets.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Layers.h"
#include "widgets/UIRoot.h"

namespace Game::GameUtil {
namespace {

constexpr int kLevelsPerStage = 8;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

} // namespace

// Both results count from 1, with eight levels to a stage: index 7 is stage 1, level 8, and index
// 8 is stage 2, level 1.
void GetLevelNumberInfo(int levelId, int& stage, int& subIndex) {
    const int index = levelId - kFirstLevelId;
    stage = static_cast<int>(std::floor(static_cast<float>(index) / kLevelsPerStage)) + 1;
    subIndex = index % kLevelsPerStage + 1;
}

// 3725 gives "01:02:05". 125 gives "02:05", or "00:02:05" with `includeZeroHour`. Negative times
// count as 0.
std::string TimeSecondsToString(int totalSeconds, bool includeZeroHour) {
    const int total = std::max(0, totalSeconds);
    const int hours = total / kSecondsPerHour;
    const std::string withinHour =
        fmt::format("{:02}:{:02}", total % kSecondsPerHour / kSecondsPerMinute, total % kSecondsPerMinute);
    return hours > 0 || includeZeroHour ? fmt::format("{:02}:{}", hours, withinHour) : withinHour;
}

int CalculateStarCount(int levelId, int score) {
    const Ref<DataMgr> data = DataMgr::Instance();
    const LevelSetInfoDetail* level =
        data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) : nullptr;
    if (level == nullptr) {
        return 0;
    }
    // The highest threshold is tried first, and reaching it exactly is enough.
    if (score >= level->LevelStar3Point()) {
        return 3;
    }
    if (score >= level->LevelStar2Point()) {
        return 2;
    }
    return score >= level->LevelStar1Point() ? 1 : 0;
}

bool IsScreenPointInUI(Vec2 screenPoint) {
    const Ref<UIRoot> root = UIRoot::Current();
    return root && root->TopHitBoxAt(screenPoint);
}

Vec3 TransformWorldPos_To_UIWorldPos(Vec3 worldPos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !UIRoot::Current()) {
        return Vec3(0);
    }
    return {UIRoot::ScreenToWorld(camera->WorldToScreenPoint(worldPos)), 0};
}

// Subtracting the projected origin leaves only the direction's share. The input is normalised
// first, so its length has no effect on the result.
Vec3 TransformWorldVector_To_UIWorldVector(Vec3 worldDir) {
    return TransformWorldPos_To_UIWorldPos(Normalized(worldDir)) - TransformWorldPos_To_UIWorldPos(Vec3(0));
}

float WorldLength_To_UILength(float length) {
    const Ref<UIRoot> root = UIRoot::Current();
    // Without this check both points would come back as zero, and so would every length.
    if (!root || !Camera::Main()) {
        return length;
    }
    // Measuring in the root's own space takes its scale out of the result.
    const auto inRoot = [&](Vec3 point) {
        return root->transform()->InverseTransformPoint(TransformWorldPos_To_UIWorldPos(point));
    };
    return glm::distance(inRoot(Vec3(0)), inRoot(kRight * length));
}

// Only the root's x scale counts here, not the camera: 200 at a scale of 0.01 gives 2.
float UILength_To_WorldLength(float length) {
    const Ref<UIRoot> root = UIRoot::Current();
    return root ? std::abs(length) * root->transform()->Scale().x : length;
}

std::string GetStreamingAssetsPathForWWW() {
    // Appending an empty name ends the path with a separator, so a file name can follow directly.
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

// An unknown layer name leaves the whole tree as it is.
void SetLayerDeep(const Ref<SceneObject>& object, std::string_view layerName) {
    if (const int layer = Layers::Find(layerName); layer >= 0) {
        SetLayerDeep(object, layer);
    }
}

// Nothing comes back if no regular file is there; one that is there but cannot be read throws.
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

// Only plain digits pass: "007" does, "-5" and "1.5" do not. Length is not limited, so a text that
// passes can still be too large for an int.
bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace Game::GameUtil
