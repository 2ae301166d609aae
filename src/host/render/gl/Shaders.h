#pragma once

#include <string>

/// The sources of the scene's shaders. Colours stay in sRGB throughout, so a surface in the sun shows the very colour
/// that it was given.
namespace Host::Shaders {

std::string MeshVertex();
std::string MeshFragment();
std::string ShadowFragment();
std::string SkyVertex();
std::string SkyFragment();
std::string FlatVertex();
std::string FlatFragment();

} // namespace Host::Shaders
