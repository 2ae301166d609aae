/*
 * Finds replay files by the time of their last write, listing the folder afresh for each query and
 * leaving its subfolders unopened.
 */
#include "bridge/replay/ReplaySystem.h"

#include <algorithm>
#include <stdexcept>

namespace Korvan::KorvanEcsEngineIntegration {
namespace {

namespace fs = std::filesystem;

using DatedFile = std::pair<fs::file_time_type, fs::path>;

// Tests the name alone, so a subfolder counts as an entry too.
std::vector<DatedFile> FilesIn(const fs::path& folder) {
    std::vector<DatedFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!entry.path().string().ends_with(".meta"))
            files.emplace_back(entry.last_write_time(), entry.path());
    return files;
}

std::ranges::minmax_result<DatedFile> OldestAndNewestIn(const fs::path& folder) {
    const std::vector<DatedFile> files = FilesIn(folder);
    if (files.empty())
        throw std::out_of_range(folder.string() + " holds no replay");
    // Pairs compare by time and then by path: of (10, a) and (10, b), a is the oldest and b the
    // newest. The result holds copies, so it outlives the list.
    return std::ranges::minmax(files);
}

} // namespace

fs::path ReplaySystem::GetNewestFile(const fs::path& directoryPath) {
    return OldestAndNewestIn(directoryPath).max.second;
}

fs::path ReplaySystem::GetOldestFile(const fs::path& directoryPath) {
    return OldestAndNewestIn(directoryPath).min.second;
}

int ReplaySystem::GetNumberOfFiles(const fs::path& directoryPath) {
    return static_cast<int>(FilesIn(directoryPath).size());
}

} // namespace Korvan::KorvanEcsEngineIntegration
