#pragma once

#include "ecs/storage/DynamicArray.h"

namespace Korvan::Ecs {

/// A table from a small non-negative key to a value, held as one array. A removed key, or one beyond the length,
/// reads as the empty value; a key inside the length that was never written reads as `T()`.
/// A negative key raises IndexOutOfRangeError.
template <class T>
class UniqueIdDic {
public:
    UniqueIdDic(T emptyValue, int initSize) : values(initSize), emptyValue(std::move(emptyValue)) { GrowTo(initSize); }

    /// The key's slot, valid until the table next grows. The length becomes key + 1 if it was less.
    T& Set(int key) {
        // One unsigned comparison sends both a negative key and one beyond the length to the checked path.
        if (static_cast<unsigned>(key) >= static_cast<unsigned>(Length())) [[unlikely]]
            return SetOutside(key);
        return values.Data()[key];
    }

    /// The key must lie inside the length.
    void Remove(int key) {
        CheckIndex(key, Length());
        values.Data()[key] = emptyValue;
    }

    const T& Get(int key) const {
        if (static_cast<unsigned>(key) >= static_cast<unsigned>(Length())) [[unlikely]]
            return GetOutside(key);
        return values.Data()[key];
    }

    int Length() const { return values.numberOfItems; }

private:
    // Out of line, so that the common path needs few registers.
    [[gnu::noinline]] T& SetOutside(int key) {
        if (key >= Length())
            GrowTo(key + 1);
        return values[key];
    }

    [[gnu::noinline]] const T& GetOutside(int key) const { return key < Length() ? values[key] : emptyValue; }

    void GrowTo(int length) {
        while (Length() < length)
            values.Add();
    }

    DynamicArray<T> values;
    T emptyValue;
};

} // namespace Korvan::Ecs
