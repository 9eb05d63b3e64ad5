#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::Files {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a crash at any moment leaves either the old content or the new: through a
/// temporary file that is synced and renamed. Makes the folder if needed. Throws `std::system_error`.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// What became of a write in the background: no error if it was made.
using WriteDone = std::function<void(std::error_code)>;

/// `Replace` on the writer thread, in order; a write still waiting is overtaken by a newer one of the same
/// file, and only the newer one reports. A failure is logged. `done`, if any, hears the outcome on the writer
/// thread. The run does not end before the last write has.
void ReplaceInBackground(std::filesystem::path path, std::string bytes, WriteDone done = {});

/// Waits until the writer thread has nothing left to do.
void FinishWrites();

} // namespace engine::Files
