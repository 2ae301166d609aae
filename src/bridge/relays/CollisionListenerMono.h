#pragma once

#include "bridge/relays/Reports.h"
#include "host/physics/PhysicsListener.h"
#include "host/scene/Behaviour.h"

namespace Korvan::KorvanEcsEngineIntegration {

/// Records the contacts that begin and end on its object, until `CollisionSystem` collects them.
class CollisionListenerMono final : public Host::Behaviour, public Host::CollisionListener {
public:
    void OnCollisionEnter(const Host::Collision& collision) override { onCollisionEnter.push_back(collision); }
    void OnCollisionExit(const Host::Collision& collision) override { onCollisionExit.push_back(collision); }

    std::vector<Host::Collision> onCollisionEnter = NewReportList<Host::Collision>();
    std::vector<Host::Collision> onCollisionExit = NewReportList<Host::Collision>();
};

/// Passes the contacts of its own object on to a relay elsewhere, or drops them once that is gone.
class CollisionListenerChildMono final : public Host::Behaviour, public Host::CollisionListener {
public:
    void OnCollisionEnter(const Host::Collision& collision) override;
    void OnCollisionExit(const Host::Collision& collision) override;
    void Fields(Host::FieldVisitor& visit) override;

    Host::Ref<CollisionListenerMono> triggerMono;
};

} // namespace Korvan::KorvanEcsEngineIntegration
