/*
 * Finds baked sounds among the assets and hands out one shared AudioClip per file, with its length
 * worked out from the header. Load fills a per-run map on first request and returns pointers into
 * it; LoadAll and ParsePath go through Load and so yield the same objects.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

#include <fstream>
#include <map>

namespace engine {
namespace {

constexpr std::string_view kExtension = ".wav";

/// The baker writes the plain 44-byte header.
double ReadDuration(const std::filesystem::path& file) {
    constexpr std::size_t kHeaderSize = 44;
    constexpr std::size_t kBytesPerSecondAt = 28;
    constexpr std::size_t kDataSizeAt = 40;

    std::string header(kHeaderSize, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), kHeaderSize);
    const auto wordAt = [&header](std::size_t offset) {
        double value = 0;
        for (std::size_t byte = 4; byte-- > 0;) {
            // The numbers are stored lowest byte first, so this goes from the top byte down: 44 AC
            // 00 00 in hexadecimal becomes 0xAC44, which is 44100.
            value = value * 256 + static_cast<unsigned char>(header[offset + byte]);
        }
        return value;
    };
    // An unreadable file leaves the buffer all zeros and ends here. The zero test also protects
    // the division below.
    if (!header.starts_with("RIFF") || wordAt(kBytesPerSecondAt) == 0) {
        throw AssetError(file.string() + ": not a sound file");
    }
    // 176400 bytes of samples at 88200 bytes per second last 2 seconds.
    return wordAt(kDataSizeAt) / wordAt(kBytesPerSecondAt);
}

} // namespace

Ref<AudioClip> AudioClip::Load(std::string_view path) {
    auto& loaded = PerRun<std::map<std::string, AudioClip>>();
    const std::string fileName = std::string(path).append(kExtension);
    if (!loaded.contains(fileName)) {
        // A miss is not remembered, so the next Load of the same path looks at the disk again.
        if (!Assets::Exists(fileName)) {
            return nullptr;
        }
        AudioClip clip;
        clip.file = Assets::Locate(fileName);
        clip.name = clip.file.stem();
        clip.seconds = ReadDuration(clip.file);
        loaded.emplace(fileName, clip);
    }
    return &loaded.at(fileName);
}

void AudioClip::ParsePath(std::string_view path, Ref<AudioClip>& clip) {
    clip = Load(path);
    if (!clip) {
        throw std::invalid_argument("there is no such clip");
    }
}

std::vector<Ref<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& path : Assets::List(folder, kExtension)) {
        clips.push_back(Load(path));
    }
    return clips;
}

} // namespace engine
