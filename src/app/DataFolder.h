#pragma once

#include "engine/core/Descriptor.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace app {

using Settings = std::map<std::string, std::string, std::less<>>;

/// The folder that holds the save, opened once and claimed for this process alone for as long as the object
/// lives: what becomes of its path, or of its lock file, meanwhile changes neither.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/cue-and-rail`, or the same under `~/.local/share`.
    static std::filesystem::path Default();

    /// Makes the folder if need be. Throws, with a message for the player, if it cannot be written, another
    /// copy of the game is using it, or its lock file cannot be had.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(DataFolder&& other) noexcept = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    /// The folder itself, for the run to reach its files from.
    const std::shared_ptr<const engine::Files::Descriptor>& Folder() const { return m_Folder; }

    /// "settings.json" in the folder.
    std::filesystem::path SettingsFile() const { return m_Path / "settings.json"; }

    /// The contents of "settings.json"; none if there is no such file. Throws if it is malformed.
    Settings ReadSettings() const;

private:
    std::filesystem::path m_Path;
    std::shared_ptr<const engine::Files::Descriptor> m_Folder; ///< Locked for the run.
    engine::Files::Descriptor m_LockFile;
};

/// Reads a JSON object of texts. Throws `std::runtime_error` for anything else.
Settings ParseSettings(std::string_view text);

} // namespace app
