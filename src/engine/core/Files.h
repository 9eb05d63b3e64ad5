#pragma once

#include "engine/core/Descriptor.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::Files {

/// The most that is read of a file in the data folder: far above any real save, preferences or settings.
inline constexpr std::size_t kLargestDataFile = std::size_t{16} << 20;

/// What reading a file came to.
struct Reading {
    std::optional<std::string> bytes;
    /// Why there are no bytes, in words for the player: "not a plain file", "larger than 16 MB" or the
    /// system's own. Empty when there is no file at all.
    std::string problem;
    /// Whether the system refused the game the file (permission denied, a read error that is not about its
    /// bytes): what it holds is then unknown, not damaged, and nothing may be set aside or written over.
    bool isRefused = false;
};

/// Reads a plain file of at most `largest` bytes; a link to one is followed. A pipe, a device or a folder is
/// refused without waiting on it. Below the data folder it is found from the folder held for the run.
Reading ReadPlain(const std::filesystem::path& path, std::size_t largest = kLargestDataFile);

/// `ReadPlain` of the file `name` in the open folder.
Reading ReadPlain(const Descriptor& folder, const std::filesystem::path& name,
                  std::size_t largest = kLargestDataFile);

/// What is at a path, as `std::filesystem::status` tells it, or `symlink_status` if `followLink` is false.
/// Below the data folder it is found from the folder held for the run.
struct Found {
    std::filesystem::file_status status;
    std::uintmax_t size = 0;
    std::error_code problem; ///< Why it could not be looked at: "no such file" where nothing is there.
};
Found Look(const std::filesystem::path& path, bool followLink = true);

/// How `SetAside` keeps a damaged file.
enum class Aside {
    /// Under both names, so that the file stays in its place until a write replaces it and a run cut short
    /// meanwhile still finds it; moved where the system refuses it a second name (a folder, say).
    Beside,
    /// Under the new name only, for what has to make way for a folder.
    Moved,
};

/// Keeps a damaged file as the same name with ".damaged" added, in place of any older copy: through the data
/// folder's own folders as a write goes, never through a link below it. Logs what became of it, with `why`
/// where that is known: as an error if it could not be kept, and as a warning if it is not in the data
/// folder's own folder (where a link in the way led, say) and so is left as it is. A link that cannot be
/// kept, since something else stands at the new name, holds nothing and is removed, with a warning; a name
/// that still stands after a move, as a second name of what was kept, goes too. True if it was kept.
bool SetAside(const std::filesystem::path& path, std::string_view why = {}, Aside how = Aside::Beside);

/// Whether anything lies beside the path under the name that `SetAside` gives: the same with ".damaged"
/// added. Only a look: the folders on the way are opened if they are there, never made, and a link in the
/// place of one is neither followed nor replaced.
bool IsSetAside(const std::filesystem::path& path);

/// The whole plain file, of any size, or nothing if it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a crash at any moment leaves either the old content or the new: through a
/// temporary file that is made anew, synced and renamed. Nothing is written through a link: a link in the
/// temporary file's place is removed, one in the file's place is replaced, and one in the place of a folder
/// of the data folder is kept aside as the same name with ".damaged" added (removed, where a folder stands
/// there already), and a folder made in its place.
/// Makes the folder if needed. Throws `std::system_error`.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Adds the bytes at the end of the file, which is made if need be: never through a link, and only to a
/// plain file. False if they could not all be added.
bool Append(const std::filesystem::path& path, std::string_view bytes);

/// Makes the file, empty, unless a plain file is there already: through the data folder's own folders as a
/// write goes. A link in its place is removed, never followed. False if there is no plain file there after.
bool CreateEmpty(const std::filesystem::path& path);

/// The folder, found as the system finds it, opened to be held for a run as its data folder: what becomes of
/// its path after changes nothing of what is reached from it. It is made if need be, with those above it that
/// are missing, each synced in the folder above it so that it outlasts a power cut. Null, with `errno` set,
/// if it cannot be had.
std::shared_ptr<const Descriptor> HoldFolder(const std::filesystem::path& path);

/// A file held open for `Append`, made and checked in the same way.
class AppendFile {
public:
    AppendFile() = default;
    /// Not open if the file cannot be made, is a link or is not a plain file.
    explicit AppendFile(const std::filesystem::path& path);

    bool IsOpen() const { return m_File.IsOpen(); }
    /// False if the bytes could not all be added, on a full disk say; a later call tries again.
    bool Append(std::string_view bytes) const;

private:
    Descriptor m_File;
};

/// The text with the home folder written as "~", for what is sent or recorded for others.
std::string WithoutHome(std::string_view text);

/// What became of a write in the background: no error if it was made.
using WriteDone = std::function<void(std::error_code)>;

/// `Replace` on the writer thread, in order; a write still waiting is overtaken by a newer one of the same
/// file, and only the newer one reports. A failure is logged. `done`, if any, hears the outcome on the writer
/// thread. The run does not end before the last write has.
void ReplaceInBackground(std::filesystem::path path, std::string bytes, WriteDone done = {});

/// Waits until the writer thread has nothing left to do.
void FinishWrites();

} // namespace engine::Files
