#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace app {

using Settings = std::map<std::string, std::string, std::less<>>;

/// The folder that holds the save, claimed for this process alone for as long as the object lives.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/cue-and-rail`, or the same under `~/.local/share`.
    static std::filesystem::path Default();

    /// Makes the folder if need be. Throws, with a message for the player, if it cannot be written or
    /// another copy of the game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return m_Path; }

    /// "settings.json" in the folder.
    std::filesystem::path SettingsFile() const { return m_Path / "settings.json"; }

    /// The contents of "settings.json"; none if there is no such file. Throws if it is malformed.
    Settings ReadSettings() const;

private:
    std::filesystem::path m_Path;
    int m_LockFile = -1;
};

/// Reads a JSON object of texts. Throws `std::runtime_error` for anything else.
Settings ParseSettings(std::string_view text);

} // namespace app
