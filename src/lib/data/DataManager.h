#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KorvanLib::DataManagement {

struct Data;

/// The values that outlast a run, under text keys. The first use loads them, and only `Save` writes them.
/// Each type has keys of its own. In a key or a saved text, whatever is not UTF-8 becomes the replacement character.
class DataManager {
public:
    static constexpr std::string_view FILE_NAME = "korvan.data";

    /// Empty when there is no data folder: the store then starts empty, and cannot be saved.
    static std::string FilePath();
    static DataManagement::Data& Data();

    /// Does nothing once the store is loaded. A file that cannot be read is kept as "korvan.data.bad", with a warning,
    /// and the store starts empty.
    static void Load();
    /// When the file cannot be written, this logs an error and the old file stays whole.
    static void Save();
    /// Deletes the file and forgets the store.
    static void Reset();

    static void SetInt(std::string_view key, std::int32_t val);
    static void SetBool(std::string_view key, bool val);
    static void SetLong(std::string_view key, std::int64_t val);
    static void SetString(std::string_view key, std::string val);
    static void SetFloat(std::string_view key, float val);

    /// Reading a missing key adds it, with the default.
    static std::int32_t GetInt(std::string_view key, std::int32_t defVal);
    static bool GetBool(std::string_view key, bool defVal);
    static std::int64_t GetLong(std::string_view key, std::int64_t defVal);
    static std::string GetString(std::string_view key, std::string defVal);
    static float GetFloat(std::string_view key, float defVal);

    /// The stored list itself, empty at first. The reference lasts until `Reset` or the end of the run.
    static std::vector<std::int32_t>& GetIntList(std::string_view key);
    static std::vector<std::string>& GetStringList(std::string_view key);
    static std::vector<float>& GetFloatList(std::string_view key);

    /// The JSON text that `Save` puts in the file.
    static std::string Dump();
};

} // namespace KorvanLib::DataManagement
