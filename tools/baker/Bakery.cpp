/*
 * Collects jobs and runs those whose results are out of date. `Run` gives each job a fingerprint
 * of the baker, its inputs and its first output, and skips the job if the ledger of the previous
 * run holds that number and the outputs exist. Afterwards it deletes files that no job claims and
 * writes a new ledger. All jobs must therefore be added before `Run`.
 */
#include "baker/Bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

namespace baker {
namespace {

namespace fs = std::filesystem;

std::size_t Hash(const std::string& bytes) {
    return std::hash<std::string>{}(bytes);
}

// The first output is part of it because several jobs can share the same inputs, such as the
// variants of one picture. Input paths count as well as their bytes, so a renamed source is baked
// again. An input that cannot be read throws.
std::size_t Fingerprint(const Job& job, std::size_t bakerHash) {
    std::string summary = fmt::format("{} {}", bakerHash, job.outputs.front().string());
    for (const Path& input : job.inputs) {
        summary += fmt::format(" {} {}", input.string(), Hash(ReadFile(input)));
    }
    return Hash(summary);
}

bool OutputsExist(const Job& job) {
    return std::ranges::all_of(job.outputs, [](const Path& output) { return fs::exists(output); });
}

// Threads draw the next index from a shared counter until it reaches `count`. `work` must not let
// an exception out, since that would end the program.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0. The threads are declared after `next`, so they are
    // destroyed, and thereby joined, while the counter still exists.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

} // namespace

Bakery::Bakery(Path sourceFolder, Path outputFolder)
    : m_SourceFolder(std::move(sourceFolder)), m_OutputFolder(std::move(outputFolder)) {}

// Compares paths as text, so `source` must start with the source folder spelled as it was given to
// the constructor, as the results of `Find` do.
Path Bakery::OutputFor(const Path& source, std::string_view extension) const {
    return Output(source.lexically_relative(m_SourceFolder)).replace_extension(extension);
}

std::vector<Path> Bakery::Find(const Path& folder, std::string_view extension) const {
    std::vector<Path> found;
    std::error_code missingFolder;
    // A folder that does not exist gives an empty result instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(Source(folder), missingFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order, while the order of inputs enters the fingerprint.
    std::ranges::sort(found);
    return found;
}

void Bakery::Add(Job job) {
    m_Jobs.push_back(std::move(job));
}

void Bakery::AddCopy(const Path& source, const Path& output) {
    Add({{source}, {output}, [source, output] { WriteFile(output, ReadFile(source)); }});
}

std::vector<std::string> Bakery::Run(const Path& ledger) const {
    std::ifstream ledgerFile(ledger);
    // Without a ledger the set is empty and every job runs.
    const std::set<std::size_t> upToDate{std::istream_iterator<std::size_t>(ledgerFile), {}};
    // On Linux this is the running program itself, so a rebuilt baker bakes everything again.
    const std::size_t bakerHash = Hash(ReadFile("/proc/self/exe"));

    // Each job writes only to its own slot, which needs no lock and keeps the messages in the
    // order of the jobs.
    std::vector<std::size_t> finished(m_Jobs.size());
    std::vector<std::string> failures(m_Jobs.size());
    InParallel(m_Jobs.size(), [&](std::size_t index) {
        const Job& job = m_Jobs[index];
        try {
            const std::size_t fingerprint = Fingerprint(job, bakerHash);
            if (!upToDate.contains(fingerprint) || !OutputsExist(job)) {
                for (const Path& output : job.outputs) {
                    fs::create_directories(output.parent_path());
                }
                job.run();
            }
            // Reached only on success. A failed job leaves its fingerprint out of the ledger and
            // is tried again next time.
            finished[index] = fingerprint;
        } catch (const std::exception& error) {
            failures[index] = error.what();
        }
    });

    RemoveStrays();
    // Comes after the clean-up, which would delete a ledger kept in the output folder.
    WriteFile(ledger, fmt::format("{}\n", fmt::join(finished, "\n")));
    std::erase(failures, "");
    return failures;
}

void Bakery::RemoveStrays() const {
    std::set<Path> wanted;
    for (const Job& job : m_Jobs) {
        // Failed jobs count too, so their earlier outputs stay.
        wanted.insert(job.outputs.begin(), job.outputs.end());
    }
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(m_OutputFolder, missingFolder)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path())) {
            fs::remove(entry.path());
        }
    }
}

std::string ReadFile(const Path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings a full disk to light here; the destructor would swallow the
    // error.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

} // namespace baker
