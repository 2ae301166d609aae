#pragma once

#include "host/content/Fields.h"

#include <map>

/// A map that can be an authored field: `{"keyData": ["a", "b"], "valueData": [1, 2]}`. A class derived from it fixes
/// the two types. It is sorted by key, so that a walk over it is the same in every run.
template <class TKey, class TValue>
class KorSerializedDictionary : public std::map<TKey, TValue> {
public:
    /// From the map to the lists.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// From the lists to the map, as far as the shorter one goes. A key that is repeated keeps its later value.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }

    void Fields(Host::FieldVisitor& visit) {
        OnBeforeSerialize();
        visit("keyData", keyData);
        visit("valueData", valueData);
    }

    void OnValidate() { OnAfterDeserialize(); }

protected:
    KorSerializedDictionary() = default;

private:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};
