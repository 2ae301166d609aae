#pragma once

namespace KorvanGame {

/// The systems that keep running while a popup pauses the game. No switch reaches a flag of 0.
inline constexpr int GenericSystemGroup = 0;
/// The systems that a popup pauses.
inline constexpr int GameSystemGroup = 2;

} // namespace KorvanGame
