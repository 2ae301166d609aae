#include "game/Playthrough.h"

#include "game/GameComponents.h"
#include "game/LevelController.h"
#include "host/scene/Scene.h"
#include "play/Levels.h"

using namespace Host;

namespace Korvan::Bench {
namespace {

const KorvanGame::LevelState& State() {
    return FindComponent<KorvanGame::LevelController>()->State();
}

} // namespace

Playthrough::Playthrough(int level, DrawList& firstFrame, Screen screen)
    : level(level), redirection([this](Log::Level kind, std::string_view message) {
          if (kind == Log::Level::Error && firstError.empty())
              firstError = message;
      }),
      engine({.registerComponents = KorvanGame::RegisterGameComponents, .platform = {.dataFolder = dataFolder.Path()}}),
      player(Levels::WinningScript(level)) {
    Screen::Current() = screen;
    if (!engine.LoadScene(Levels::Scene(level)))
        throw std::runtime_error(firstError);
    Step(&firstFrame);
}

bool Playthrough::Advance() {
    const bool more = player.Advance();
    if (!firstError.empty())
        throw std::runtime_error(firstError);
    if (!more && !State().levelCompleted)
        throw std::runtime_error("the script does not win " + Levels::Scene(level));
    return more;
}

bool Playthrough::IsLevelOver() const {
    return State().IsLevelOver();
}

} // namespace Korvan::Bench
