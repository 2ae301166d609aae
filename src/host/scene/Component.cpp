#include "host/scene/Component.h"

#include "host/content/SceneLoading.h"
#include "host/core/Log.h"
#include "host/core/RunLocal.h"
#include "host/core/TypeName.h"
#include "host/scene/SceneObject.h"

#include <set>
#include <utility>

namespace Host {
namespace {

/// Each component's errors, by its instance number, which no other object is ever given.
struct ToldFaults : std::set<std::pair<int, std::string>> {};

} // namespace

Transform& Component::GetTransform() const {
    return sceneObject->GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (stage == Stage::Awake)
        Refresh();
}

void Component::Refresh() {
    if (stage == Stage::Asleep && sceneObject->ActiveInHierarchy()) {
        stage = Stage::Awake;
        Guarded([&] { Awake(); });
    }
    const bool shouldRun = stage == Stage::Awake && enabled && sceneObject->ActiveInHierarchy();
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    OnRunningChanged();
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(stage, Stage::Ended) != Stage::Awake)
        return;
    Refresh();
    Guarded([&] { OnDestroy(); });
}

void Component::Complain(const std::string& problem) const {
    // A fault that comes back in every frame is told once, so that it cannot bury what comes after it.
    if (!RunLocal<ToldFaults>().emplace(InstanceId(), problem).second)
        return;
    const std::string scene = OpenScenePath().empty() ? "" : " (in " + OpenScenePath() + ")";
    Log::Error(TypeName(typeid(*this)) + " on \"" + sceneObject->Name() + "\": " + problem + scene);
}

} // namespace Host
