#pragma once

#include "ecs/storage/Errors.h"

#include <utility>

namespace Korvan::Ecs {

/// A growable array that hands out its slots by reference and never clears one, so what a slot owns is reused.
/// A reference lasts until the array next grows. Removal moves the last element into the gap.
template <class T>
class DynamicArray {
public:
    /// Has no room until the first Add.
    DynamicArray() = default;

    explicit DynamicArray(int initSize) {
        if (initSize < 0)
            RaiseIndexOutOfRange(initSize, 0);
        Reallocate(initSize);
    }

    DynamicArray(DynamicArray&& other) noexcept { *this = std::move(other); }

    DynamicArray& operator=(DynamicArray&& other) noexcept {
        std::swap(items, other.items);
        std::swap(capacity, other.capacity);
        std::swap(numberOfItems, other.numberOfItems);
        return *this;
    }

    ~DynamicArray() { delete[] items; }

    /// Appends a slot, doubling the capacity when full. The slot holds whatever it held last.
    T& Add() {
        if (numberOfItems >= capacity) [[unlikely]]
            Reallocate(capacity > 0 ? capacity * 2 : 1);
        return items[numberOfItems++];
    }

    T& Push() { return Add(); }

    /// Raises IndexOutOfRangeError when empty.
    void RemoveLast() { RemoveAt(numberOfItems - 1); }

    void Pop() { RemoveLast(); }

    void RemoveAt(int i) {
        CheckIndex(i, numberOfItems);
        if (i != --numberOfItems)
            items[i] = std::move(items[numberOfItems]);
    }

    /// Tests every element exactly once, as `bool condition(T&)`.
    template <class Condition>
    void RemoveIfAll(Condition condition) {
        for (int i = 0; i < numberOfItems;) {
            if (condition(items[i]))
                RemoveAt(i);
            else
                ++i;
        }
    }

    template <class Condition>
    void RemoveIfFirst(Condition condition) {
        for (int i = 0; i < numberOfItems; ++i) {
            if (condition(items[i]))
                return RemoveAt(i);
        }
    }

    /// Checked against the capacity, not against numberOfItems.
    T& operator[](int i) {
        CheckIndex(i, capacity);
        return items[i];
    }

    const T& operator[](int i) const {
        CheckIndex(i, capacity);
        return items[i];
    }

    int Capacity() const { return capacity; }
    T* Data() { return items; }
    const T* Data() const { return items; }
    const T* begin() const { return items; }
    const T* end() const { return items + numberOfItems; }

private:
    [[gnu::noinline]] void Reallocate(int newCapacity) {
        T* newItems = new T[newCapacity]();
        for (int i = 0; i < numberOfItems; ++i)
            newItems[i] = std::move(items[i]);
        delete[] items;
        items = newItems;
        capacity = newCapacity;
    }

    // A plain pointer: this is compiled for every component type in every file that uses the type, and a standard
    // owner would multiply that cost.
    T* items = nullptr;
    int capacity = 0;

public:
    /// The owner may lower this to drop elements; only Add raises it.
    int numberOfItems = 0;
};

} // namespace Korvan::Ecs
