#pragma once

#include <string_view>

/// The names of the files in `content/resources`.
namespace ResourcesPath {

inline constexpr std::string_view LoadingPopup = "LoadingPopup";
inline constexpr std::string_view DefLevelList = "DefLevelList";

} // namespace ResourcesPath
