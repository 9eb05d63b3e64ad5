#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

/// One piece of work. It runs when an input or the baker has changed, or an output is missing.
/// Jobs run side by side; one that fails throws, with the file and line in the message.
struct Job {
    std::vector<Path> inputs;
    std::vector<Path> outputs; ///< At least one. Their folders exist when `run` is called.
    std::function<void()> run;
};

/// Turns the text sources of one folder into the files that the game loads.
class Bakery {
public:
    Bakery(Path sourceFolder, Path outputFolder);

    Path Source(const Path& relative) const { return m_SourceFolder / relative; }
    Path Output(const Path& relative) const { return m_OutputFolder / relative; }

    /// Where `source` goes: the same place under the output folder, with another extension.
    Path OutputFor(const Path& source, std::string_view extension) const;

    /// The sources with this extension (".svg") anywhere under `folder`, sorted.
    std::vector<Path> Find(const Path& folder, std::string_view extension) const;

    void Add(Job job);
    void AddCopy(const Path& source, const Path& output);

    /// Runs the jobs that `ledger` shows to be out of date and removes outputs that no job makes any
    /// more. Returns the messages of the jobs that failed.
    std::vector<std::string> Run(const Path& ledger) const;

private:
    void RemoveStrays() const;

    Path m_SourceFolder;
    Path m_OutputFolder;
    std::vector<Job> m_Jobs;
};

/// Both throw when the file cannot be read or written.
std::string ReadFile(const Path& path);
void WriteFile(const Path& path, std::string_view bytes);

} // namespace baker
