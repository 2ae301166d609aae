/*
 * Registers the utility library's components and then the bridge's own in the table of types it is
 * given.
 */
#include "bridge/BridgeComponents.h"

#include "bridge/DebugEntityMono.h"
#include "bridge/PoolManager.h"
#include "bridge/authoring/AnimatorSerialized.h"
#include "bridge/authoring/BodySerialized.h"
#include "bridge/authoring/LifetimeSerialized.h"
#include "bridge/authoring/RelaySerialized.h"
#include "bridge/relays/CollisionListenerMono.h"
#include "bridge/relays/TriggerMono.h"
#include "host/content/ComponentTypes.h"
#include "lib/LibComponents.h"

namespace Korvan::KorvanEcsEngineIntegration {

void RegisterBridgeComponents(Host::ComponentTypes& types) {
    KorvanLib::RegisterLibComponents(types);
    types.Add<SceneObjectEntity, PoolManager, RagdollMono, EcsEngineDebug::DebugEntityMono>();
    types.Add<TriggerMono, TriggerChildMono, CollisionListenerMono, CollisionListenerChildMono, IKListenerMono>();
    // These types come from the authoring headers and are registered beside the behaviours above,
    // so content may name `TriggerSerialized` as well as `TriggerMono`.
    types.Add<AnimatorSerialized, RigidBodySerialized, RagdollSerialized, TriggerSerialized,
              CollisionListenerSerialized, DestroyLaterSerialized, DestroyOutOfScreenSerialized>();
}

} // namespace Korvan::KorvanEcsEngineIntegration
