/*
 * Keeps one store for the run, loaded at the first use and written only on request. The typed
 * getters and setters and `Dump` all go through `Data`, which loads when needed, so callers need
 * no start-up call. Failures to read, write or delete the file end in the log and are not thrown
 * to the caller. After `Reset` the slot is empty again, and the next use goes back to the file.
 */
#include "lib/data/DataManager.h"

#include "host/core/Log.h"
#include "host/core/Platform.h"
#include "host/core/RunLocal.h"
#include "lib/data/Data.h"
#include "lib/data/SaveFile.h"

#include <optional>

using namespace Host;
namespace fs = std::filesystem;

namespace KorvanLib::DataManagement {
namespace {

// An empty optional means not loaded yet, which differs from a loaded store without values.
std::optional<Data>& Loaded() {
    return RunLocal<std::optional<Data>>();
}

/// Returns what became of the file, for the warning.
std::string KeepDamagedFile(const std::string& path) {
    try {
        return "It is kept as " + SaveFile::SetAside(path).string();
    } catch (const SaveError& error) {
        return std::string("Nor can it be set aside: ") + error.what();
    }
}

Data ReadStore(const std::string& path) {
    // A missing file is an ordinary first start and gives no warning. An empty path, or a check
    // that fails, counts as missing too.
    if (std::error_code ignored; !fs::exists(path, ignored))
        return {};
    try {
        return Data(SerializableData::FromJson(SaveFile::Read(path)));
    } catch (const std::exception& error) {
        // Moving the file aside matters because the store now starts empty, and the next `Save`
        // would otherwise write over the old values.
        Log::Warning("Cannot read " + path + ": " + error.what() + ". " + KeepDamagedFile(path));
        return {};
    }
}

} // namespace

std::string DataManager::FilePath() {
    const fs::path folder = Platform::Current().dataFolder;
    // Joined to an empty folder, the name alone would point into the working directory.
    return folder.empty() ? folder : folder / FILE_NAME;
}

Data& DataManager::Data() {
    Load();
    return *Loaded();
}

void DataManager::Load() {
    if (!Loaded())
        Loaded() = ReadStore(FilePath());
}

void DataManager::Save() {
    if (FilePath().empty())
        return Log::Error("Cannot save: there is no data folder");
    try {
        // `Dump` loads the store if nothing has used it yet, so an early save writes the file's
        // own values back and not an empty store.
        SaveFile::Write(FilePath(), Dump());
    } catch (const SaveError& error) {
        Log::Error("Cannot save " + FilePath() + ": " + error.what());
    }
}

void DataManager::Reset() {
    std::error_code error;
    // A file that does not exist is no error here, so resetting twice logs nothing.
    fs::remove(FilePath(), error);
    if (error)
        Log::Error("Cannot delete " + FilePath() + ": " + error.message());
    // Also ends the references that the list getters and `Data` gave out.
    Loaded().reset();
}

void DataManager::SetInt(std::string_view key, std::int32_t val) {
    Data().intTable.Set(key, val);
}

void DataManager::SetBool(std::string_view key, bool val) {
    Data().boolTable.Set(key, val);
}

void DataManager::SetLong(std::string_view key, std::int64_t val) {
    Data().longTable.Set(key, val);
}

void DataManager::SetString(std::string_view key, std::string val) {
    Data().stringTable.Set(key, std::move(val));
}

void DataManager::SetFloat(std::string_view key, float val) {
    Data().floatTable.Set(key, val);
}

std::int32_t DataManager::GetInt(std::string_view key, std::int32_t defVal) {
    // The first default sticks: on an empty store `GetInt("lives", 3)` adds 3, and a later
    // `GetInt("lives", 5)` still returns 3. The next `Save` writes it like any value that was set.
    return Data().intTable.GetOrAdd(key, defVal);
}

bool DataManager::GetBool(std::string_view key, bool defVal) {
    return Data().boolTable.GetOrAdd(key, defVal);
}

std::int64_t DataManager::GetLong(std::string_view key, std::int64_t defVal) {
    return Data().longTable.GetOrAdd(key, defVal);
}

std::string DataManager::GetString(std::string_view key, std::string defVal) {
    return Data().stringTable.GetOrAdd(key, std::move(defVal));
}

float DataManager::GetFloat(std::string_view key, float defVal) {
    return Data().floatTable.GetOrAdd(key, defVal);
}

std::vector<std::int32_t>& DataManager::GetIntList(std::string_view key) {
    // Lists have no setter: callers change the returned list in place, and the next `Save`
    // includes the change.
    return Data().intListTable.GetOrAdd(key, {});
}

std::vector<std::string>& DataManager::GetStringList(std::string_view key) {
    return Data().stringListTable.GetOrAdd(key, {});
}

std::vector<float>& DataManager::GetFloatList(std::string_view key) {
    return Data().floatListTable.GetOrAdd(key, {});
}

std::string DataManager::Dump() {
    return Data().Serialize().ToJson();
}

} // namespace KorvanLib::DataManagement
