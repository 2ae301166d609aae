#pragma once

#include "lib/data/Table.h"

namespace KorvanLib::DataManagement {

/// The store in memory. Its tables are independent: one key may be in several.
struct Data {
    Data() = default;
    /// Raises a `SaveError` for a key that a table has twice, or a value without a key. Surplus keys are dropped.
    explicit Data(const SerializableData& data);

    SerializableData Serialize() const;

    Table<std::int32_t> intTable;
    Table<std::int64_t> longTable;
    Table<bool> boolTable;
    Table<std::string> stringTable;
    Table<float> floatTable;
    Table<std::vector<std::int32_t>> intListTable;
    Table<std::vector<std::string>> stringListTable;
    Table<std::vector<float>> floatListTable;
};

} // namespace KorvanLib::DataManagement
