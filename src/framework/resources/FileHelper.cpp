/*
 * Reads whole files from the shipped assets or the device, and writes text back to the device.
 * Both readers share one helper that picks the source by load type, and the text reader then works
 * on the bytes it got.
 */
#include "framework/resources/FileHelper.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "framework/Prelude.h"

namespace Game::FileHelper {
namespace {

std::optional<std::string> Read(std::string_view operation, const std::string& filePath, LoadType loadType) {
    if (filePath.empty()) {
        return std::nullopt;
    }
    if (loadType == LoadType::Resource) {
        return Assets::Read(filePath);
    }
    std::optional<std::string> bytes = Files::Read(filePath);
    if (!bytes) {
        Log::Warning("FileLoader : {}() failed! filePath = {}, loadType = IO", operation, filePath);
    }
    return bytes;
}

} // namespace

std::optional<std::string> ReadBytes(const std::string& filePath, LoadType loadType) {
    return Read("ReadBytes", filePath, loadType);
}

std::optional<std::string> ReadText(const std::string& filePath, LoadType loadType) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = Read("ReadText", filePath, loadType);
    // Just a mark at the very start is cut: the bytes EF BB BF 41 come back as "A".
    if (text && text->starts_with(kByteOrderMark)) {
        text->erase(0, kByteOrderMark.size());
    }
    return text;
}

bool WriteText(const std::string& text, const std::string& path) {
    // Empty text is refused before the disk is touched, so a file cannot be emptied through this
    // call.
    if (text.empty() || path.empty()) {
        return false;
    }
    try {
        Files::Replace(path, text);
        return true;
    } catch (const std::system_error&) {
        Log::Warning("FileLoader : WriteText() failed! filePath = {0}", path);
        return false;
    }
}

} // namespace Game::FileHelper
