/*
 * Converts between the tables in memory and the saved record, in which each table is a pair of
 * parallel lists of keys and values. `ForEachTable` holds the pairing once for both directions, so
 * a new table needs one line there to be both read and written.
 */
#include "lib/data/Data.h"

namespace KorvanLib::DataManagement {
namespace {

void ForEachTable(auto& data, auto& record, auto visit) {
    visit(data.intTable, record.intKeys, record.intValues);
    visit(data.longTable, record.longKeys, record.longValues);
    visit(data.boolTable, record.boolKeys, record.boolValues);
    visit(data.stringTable, record.stringKeys, record.stringValues);
    visit(data.floatTable, record.floatKeys, record.floatValues);
    visit(data.intListTable, record.intListKeys, record.intListValues);
    visit(data.stringListTable, record.stringListKeys, record.stringListValues);
    visit(data.floatListTable, record.floatListKeys, record.floatListValues);
}

constexpr auto DeserializeDic = [](auto& dic, const auto& keys, const auto& values) {
    // Three keys with two values pass, and the third key is ignored; two keys with three values
    // throw.
    if (keys.size() < values.size())
        throw SaveError("a value has no key");
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (dic.Contains(keys[i]))
            throw SaveError("a key is given twice");
        // In the record, a list value sits in a wrapper with a `list` member, which is taken off
        // here.
        if constexpr (requires { values[i].list; })
            dic.Set(keys[i], values[i].list);
        else
            dic.Set(keys[i], values[i]);
    }
};

constexpr auto SerializeDic = [](const auto& dic, auto& keys, auto& values) {
    for (const auto& [key, value] : dic) {
        keys.push_back(key);
        // The braces build either the plain value or that wrapper.
        values.push_back({value});
    }
};

} // namespace

// The tables start empty, so a key that is already present can only come from this record.
Data::Data(const SerializableData& data) {
    ForEachTable(*this, data, DeserializeDic);
}

SerializableData Data::Serialize() const {
    SerializableData record;
    ForEachTable(*this, record, SerializeDic);
    return record;
}

} // namespace KorvanLib::DataManagement
