// The save file: any bytes as the file that a start finds, then some play, a save and a second start.
// A file that is read is never set aside, and its store comes back whole after the save; a file that is not read is
// always set aside, byte for byte, with one warning. Either way the progress made in play survives the second start.

#include "FuzzRun.h"
#include "lib/data/DataManager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

using KorvanLib::DataManagement::DataManager;
namespace fs = std::filesystem;

namespace {

/// The key under which the game keeps the furthest level reached.
constexpr std::string_view ProgressKey = "last_unlocked_level";

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The store as the file gives it, when it is read; empty when it is not.
std::string StartWith(FuzzRun& run, const std::string& bytes) {
    const fs::path file = DataManager::FilePath(), aside = fs::path(file) += ".bad";
    std::ofstream(file, std::ios::binary) << bytes;
    run.Restart();
    DataManager::Load();
    const std::vector<std::string> warnings = run.TakeWarnings();
    const bool setAside = fs::exists(aside);
    if (warnings.size() > 1)
        run.Fail("more than one warning for one file");
    if (warnings.empty() == setAside)
        run.Fail(setAside ? "the file was set aside without a warning" : "the file was refused but not set aside");
    if (setAside && (fs::exists(file) || Bytes(aside) != bytes))
        run.Fail("the file set aside is not the file that was found");
    if (!setAside && Bytes(file) != bytes)
        run.Fail("a file that was read has changed");
    fs::remove(aside);
    return DataManager::Dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzRun run;
    StartWith(run, std::string(reinterpret_cast<const char*>(data), size));

    // Play: what the game reads at a start, and a level won.
    DataManager::GetBool("SoundOn", true);
    const std::int32_t level = DataManager::GetInt(ProgressKey, 0);
    const std::int32_t reached = level < INT32_MAX ? level + 1 : level;
    DataManager::SetInt(ProgressKey, reached);
    const std::string played = DataManager::Dump();
    DataManager::Save();

    const std::string saved = Bytes(DataManager::FilePath());
    if (StartWith(run, saved) != played)
        run.Fail("the second start does not find the store that was saved");
    if (DataManager::GetInt(ProgressKey, 0) != reached)
        run.Fail("the progress was lost");
    if (!run.TakeErrors().empty())
        run.Fail("an error was logged");
    return 0;
}
