/*
 * Turns a key's name into its enum value by its place in a string of characters.
 */
#include "host/input/Key.h"

#include <cctype>
#include <string>

namespace Host {

std::optional<Key> KeyNamed(std::string_view name) {
    // Must keep the order of `Key`, since the index is cast to it: "c" is 2, `Key::C`, and "0" is
    // 26, `Key::Digit0`.
    constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string lower;
    for (const unsigned char character : name)
        lower += static_cast<char>(std::tolower(character));
    if (lower == "space")
        return Key::Space;
    // Without the length test, "abc" or an empty name would be found at index 0 and pass for A.
    const std::size_t index = lower.size() == 1 ? Characters.find(lower) : Characters.npos;
    return index != Characters.npos ? std::optional(static_cast<Key>(index)) : std::nullopt;
}

} // namespace Host
