#pragma once

#include "lib/data/SerializableData.h"

#include <deque>
#include <map>

namespace KorvanLib::DataManagement {

/// Values under text keys, in the order the keys were first added. A value never moves, so references to it last.
template <class T>
class Table {
public:
    struct Entry {
        std::string key;
        T value;
    };

    /// The value under `key`, which is given `def` when it is new.
    T& GetOrAdd(std::string_view key, T def) {
        auto found = places.find(key);
        if (found == places.end()) {
            // Keys are kept as they will be saved. Otherwise two that are not UTF-8 could come back as duplicates.
            found = places.try_emplace(ValidUtf8(key), entries.size()).first;
            if (found->second == entries.size())
                entries.push_back({found->first, std::move(def)});
        }
        return entries[found->second].value;
    }

    void Set(std::string_view key, T value) { GetOrAdd(key, {}) = std::move(value); }
    bool Contains(std::string_view key) const { return places.contains(key); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::deque<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> places;
};

} // namespace KorvanLib::DataManagement
