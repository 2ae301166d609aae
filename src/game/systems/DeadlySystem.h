#pragma once

#include "game/SharedData.h"

namespace KorvanGame::Systems {

/// The base of the systems that can kill the player.
class DeadlySystem : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(levelState, templateReferences); }

protected:
    /// The player loses its webs and goes limp in a burst of the given scale, and the level fails.
    /// This system switches itself off.
    void Kill(Entity player, float hitEffectScale);

    LevelState* levelState = nullptr;

private:
    TemplateReferences* templateReferences = nullptr;
};

} // namespace KorvanGame::Systems
