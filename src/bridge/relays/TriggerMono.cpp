/*
 * Hands trigger reports to the relay in `triggerMono`, which stores them beside its own until they
 * are collected.
 */
#include "bridge/relays/TriggerMono.h"

#include "host/content/Fields.h"

namespace Korvan::KorvanEcsEngineIntegration {

void TriggerChildMono::OnTriggerEnter(Host::Collider& other) {
    if (triggerMono)
        triggerMono->OnTriggerEnter(other);
}

// An exit is dropped if the relay went after the enter.
void TriggerChildMono::OnTriggerExit(Host::Collider& other) {
    if (triggerMono)
        triggerMono->OnTriggerExit(other);
}

void TriggerChildMono::Fields(Host::FieldVisitor& visit) {
    visit("triggerMono", triggerMono);
}

} // namespace Korvan::KorvanEcsEngineIntegration
