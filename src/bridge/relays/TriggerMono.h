#pragma once

#include "bridge/relays/Reports.h"
#include "host/physics/PhysicsListener.h"
#include "host/scene/Behaviour.h"

namespace Korvan::KorvanEcsEngineIntegration {

/// Records what enters and leaves the triggers of its object, until `TriggerSystem` collects it.
class TriggerMono final : public Host::Behaviour, public Host::TriggerListener {
public:
    void OnTriggerEnter(Host::Collider& other) override { enteredColliders.push_back(other); }
    void OnTriggerExit(Host::Collider& other) override { exitedColliders.push_back(other); }

    std::vector<Host::Ref<Host::Collider>> enteredColliders = NewReportList<Host::Ref<Host::Collider>>();
    std::vector<Host::Ref<Host::Collider>> exitedColliders = NewReportList<Host::Ref<Host::Collider>>();
};

/// Passes the reports of its own object on to a relay elsewhere, or drops them once that is gone.
class TriggerChildMono final : public Host::Behaviour, public Host::TriggerListener {
public:
    void OnTriggerEnter(Host::Collider& other) override;
    void OnTriggerExit(Host::Collider& other) override;
    void Fields(Host::FieldVisitor& visit) override;

    Host::Ref<TriggerMono> triggerMono;
};

} // namespace Korvan::KorvanEcsEngineIntegration
