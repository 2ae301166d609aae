/*
 * Guards the calls that need an element, since `back` and `pop_back` on an empty vector are
 * undefined behaviour.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace KorvanLib::ListExtensions {

/// Raises `std::out_of_range` for an empty list, as does `KorRemoveLast`.
template <class T>
T KorLast(const std::vector<T>& list) {
    if (list.empty())
        throw std::out_of_range("an empty list has no last element");
    return list.back();
}

template <class T>
void KorRemoveLast(std::vector<T>& list) {
    if (list.empty())
        throw std::out_of_range("an empty list has no last element to remove");
    list.pop_back();
}

// A separate vector: adding to it or removing from it leaves `list` as it was.
template <class T>
std::vector<T> KorCopy(const std::vector<T>& list) {
    return list;
}

} // namespace KorvanLib::ListExtensions
