#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run, in "preferences.json" in the data folder. A value of another kind
/// than the one asked for reads as the fallback. Main thread only.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Reads the file, unless that is done already. The world does so as it begins, so that a file the system
/// refuses ends the run before anything is written.
void Load();

/// Writes what has changed, atomically and in the background. The engine does so at a pause and at quit.
/// Nothing is written once the run has failed, as it is when the system refuses the file.
void Save();

} // namespace engine::Preferences
