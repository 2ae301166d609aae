#pragma once

#include "host/core/Random.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

/// Hands out elements at random, each a fixed number of times in a cycle. A draw is uniform among the elements that
/// are left, whatever their counts.
template <class T>
class KorBucket {
public:
    /// A `number` of 0 adds nothing, and a negative one counts as 1.
    void Add(T element, int number) {
        if (number == 0)
            return;
        list.push_back({std::move(element), number});
        pickList.push_back(list.back());
    }

    /// Raises `std::out_of_range` when nothing was ever added.
    T PickRandom() {
        if (buffer)
            return *std::exchange(buffer, std::nullopt);
        if (pickList.empty())
            Reset();
        if (pickList.empty())
            throw std::out_of_range("an empty bucket has nothing to pick");
        const auto picked = pickList.begin() + Host::Random::Shared().Range(0, static_cast<int>(pickList.size()));
        T element = picked->element;
        if (picked->number > 1)
            --picked->number;
        else
            pickList.erase(picked);
        return element;
    }

    /// What `PickRandom` will give next.
    T Peek() {
        if (!buffer)
            buffer = PickRandom();
        return *buffer;
    }

    /// Begins a new cycle. An element that was peeked at still comes first.
    void Reset() { pickList = list; }

private:
    struct Element {
        T element;
        int number;
    };

    /// What is left of this cycle.
    std::vector<Element> pickList;
    std::vector<Element> list;
    std::optional<T> buffer;
};
