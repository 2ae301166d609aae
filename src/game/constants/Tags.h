/*
 * Names the tags as compile-time strings, so that code shares one spelling and a mistyped constant
 * fails to compile.
 */
#pragma once

#include <string_view>

namespace Tags {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";

} // namespace Tags
