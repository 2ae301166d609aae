/*
 * Plays a level by its winning script, and raises an exception for a logged error or a script that
 * ends without a win. The constructor has run the first frame; after it, a caller takes turns
 * between `Advance` and `Step` until `Advance` returns false.
 */
#include "game/Playthrough.h"

#include "game/GameComponents.h"
#include "game/LevelController.h"
#include "host/scene/Scene.h"
#include "play/Levels.h"

using namespace Host;

namespace Korvan::Bench {
namespace {

// Needs a loaded scene with a `LevelController`, as the result of the search is not checked.
const KorvanGame::LevelState& State() {
    return FindComponent<KorvanGame::LevelController>()->State();
}

} // namespace

Playthrough::Playthrough(int level, DrawList& firstFrame, Screen screen)
    : level(level),
      engine({.registerComponents = KorvanGame::RegisterGameComponents, .platform = {.dataFolder = dataFolder.Path()}}),
      player(Levels::WinningScript(level)) {
    Screen::Current() = screen;
    if (!engine.LoadScene(Levels::Scene(level)))
        throw std::runtime_error(errors.Text());
    Step(&firstFrame);
}

bool Playthrough::Advance() {
    const bool more = player.Advance();
    // Comes before the check for a win, so that a logged error is reported and not the lost level
    // it may have led to.
    errors.Raise();
    if (!more && !State().levelCompleted)
        throw std::runtime_error("the script does not win " + Levels::Scene(level));
    return more;
}

bool Playthrough::IsLevelOver() const {
    return State().IsLevelOver();
}

} // namespace Korvan::Bench
