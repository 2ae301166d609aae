#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "game/Namespace.h"
#include "host/math/Geometry.h"

namespace KorvanGame::CameraSystems {

/// On a camera that may back away, by up to `maxOffset` in `nSteps` equal steps, to see all its targets.
struct CamPosAdjustComp {
    int nSteps = 0;
    float maxOffset = 0;
};

struct CamPosAdjustTargetComp {
    Host::Bounds bounds;
};

/// It belongs beside a `Camera`.
class CamPosAdjustSerialized final : public Bridge::SerializedComponent {
public:
    int nSteps = 50;
    float maxOffset = 10;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

/// A box to keep in view, centred where the object is when it is bound.
class CamPosAdjustTargetSerialized final : public Bridge::SerializedComponent {
public:
    Vec3 boxSize{10, 3, 10};

    void Fields(Host::FieldVisitor& visit) override;
    void OnDrawGizmos() override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::CameraSystems
