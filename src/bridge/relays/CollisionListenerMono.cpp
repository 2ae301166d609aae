/*
 * Forwards contacts to the relay in `triggerMono`, whose lists then mix them with its own.
 */
#include "bridge/relays/CollisionListenerMono.h"

#include "host/content/Fields.h"

namespace Korvan::KorvanEcsEngineIntegration {

void CollisionListenerChildMono::OnCollisionEnter(const Host::Collision& collision) {
    // The relay may be gone before this object, so each report tests the reference.
    if (triggerMono)
        triggerMono->OnCollisionEnter(collision);
}

void CollisionListenerChildMono::OnCollisionExit(const Host::Collision& collision) {
    if (triggerMono)
        triggerMono->OnCollisionExit(collision);
}

void CollisionListenerChildMono::Fields(Host::FieldVisitor& visit) {
    visit("triggerMono", triggerMono);
}

} // namespace Korvan::KorvanEcsEngineIntegration
