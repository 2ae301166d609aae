/*
 * Keeps the run's helper in a `RunLocal` reference and creates it on demand.
 */
#include "lib/debug/KorvanDebugHelper.h"

#include "host/core/RunLocal.h"
#include "host/scene/Scene.h"

using namespace Host;

namespace KorvanLib::DebugUtils::KorDebug {

KorvanDebugHelper& Helper() {
    // Bound by reference, so that the assignment below lasts until the next call.
    auto& helper = RunLocal<Ref<KorvanDebugHelper>>();
    if (!helper) {
        SceneObject& object = CreateObject("Korvan Debug Helper");
        helper = object.AddComponent<KorvanDebugHelper>();
        Scene::Current().KeepAcrossLoads(object);
    }
    return *helper;
}

} // namespace KorvanLib::DebugUtils::KorDebug
