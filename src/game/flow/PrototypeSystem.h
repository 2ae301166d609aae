#pragma once

#include "game/SharedData.h"

namespace KorvanGame::Systems {

/// Reports the level's start, and concludes it once: when the countdown of its outcome has run out, it saves and
/// reports a win, and shows the popup. While both outcomes are pending, only the win counts.
class PrototypeSystem final : public Ecs::System {
public:
    struct LevelCompleteComp {
        /// Seconds left.
        float delay = 0;
    };
    struct LevelFailedComp {
        float delay = 0;
    };

    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    void ConcludeCompletion();
    void ConcludeFailure();

    Filter<LevelCompleteComp>* levelCompleteFilter = nullptr;
    Filter<LevelFailedComp>* levelFailedFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;
};

} // namespace KorvanGame::Systems
