#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace KorvanLib::DataManagement {

/// Saved data is damaged, or cannot be read or written. The message says why.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The store in the form that is saved: for each table, a list of values and the list of their keys.
struct SerializableData {
    template <class T>
    struct List {
        std::vector<T> list;
    };
    using IntList = List<std::int32_t>;
    using StringList = List<std::string>;
    using FloatList = List<float>;

    std::vector<std::int32_t> intValues;
    std::vector<std::string> intKeys;
    std::vector<bool> boolValues;
    std::vector<std::string> boolKeys;
    std::vector<std::int64_t> longValues;
    std::vector<std::string> longKeys;
    std::vector<std::string> stringValues;
    std::vector<std::string> stringKeys;
    std::vector<float> floatValues;
    std::vector<std::string> floatKeys;
    std::vector<IntList> intListValues;
    std::vector<std::string> intListKeys;
    std::vector<StringList> stringListValues;
    std::vector<std::string> stringListKeys;
    std::vector<FloatList> floatListValues;
    std::vector<std::string> floatListKeys;

    /// Compact JSON, with the members in the order above. Floats that are not finite become the texts "NaN",
    /// "Infinity" and "-Infinity", and texts are made `ValidUtf8`.
    std::string ToJson() const;
    /// Members that the text lacks stay empty, and unknown ones are passed over. Any other fault is a `SaveError`.
    static SerializableData FromJson(std::string_view json);
};

/// The text with the replacement character in place of whatever is not UTF-8.
std::string ValidUtf8(std::string_view text);

} // namespace KorvanLib::DataManagement
