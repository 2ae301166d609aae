/*
 * Sets up the content, swaps scenes and drives each frame through scripts, physics, animation and
 * drawing in a fixed order. Scene changes requested through `SceneLoading` wait until the next
 * step begins, so no frame changes scene halfway.
 */
#include "host/Engine.h"

#include "host/HostComponents.h"
#include "host/animation/Animator.h"
#include "host/content/Content.h"
#include "host/content/LayerReader.h"
#include "host/content/SceneLoading.h"
#include "host/core/Errors.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/Physics.h"
#include "host/render/Graphics.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Scene.h"
#include "host/ui/EventSystem.h"

namespace Host {

Engine::Engine(const EngineSettings& settings) {
    RunLocal<Platform>() = settings.platform;
    Content& content = Content::Current();
    content.folder = settings.contentFolder;
    RegisterHostComponents(content.types);
    if (settings.registerComponents)
        settings.registerComponents(content.types);
    ReadLayerTable(*content.ReadFile("layers.json"));
}

Engine::~Engine() {
    // This body runs before the member `state` is destroyed, so components can still reach
    // run-local state while they are torn down.
    Scene::Current().Clear();
    Scene::Current().FreeDestroyed();
}

bool Engine::LoadScene(const std::string& path) {
    // The new objects are read in full before the old scene is unloaded; that is what keeps the
    // open scene intact on failure.
    SceneObject::List objects;
    try {
        objects = Content::Current().ReadScene(path);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return false;
    } catch (const std::exception& error) {
        // A fault of the reader or of a component's own, such as running out of memory: still the file's.
        Log::Error(path + ": " + error.what());
        return false;
    }
    Scene::Current().Unload();
    RunLocal<SceneLoading>().openScene = path;
    // Code of the previous scene may have switched this off, and the setting must not carry over.
    Physics::SetAutoSimulation(true);
    Scene::Current().Add(std::move(objects));
    return true;
}

void Engine::Step(float seconds, DrawList* drawList) {
    Scene& scene = Scene::Current();
    scene.FreeDestroyed();
    LoadRequestedScene();
    const int physicsSteps = Time::Advance(seconds);

    Input::BeginFrame();
    EventSystem::DeliverClicks();

    Behaviours::Start();

    Physics::BeginFrame(physicsSteps);
    for (int step = 0; step < physicsSteps; ++step) {
        Behaviours::FixedUpdate();
        // Asked anew in each step, so a script's `FixedUpdate` can switch the simulation with
        // effect in that same step.
        if (Physics::AutoSimulation())
            Physics::Simulate(Time::FixedDeltaTime);
    }

    Behaviours::Update();
    Behaviours::ResumeRoutines();
    NavAgent::UpdateAll();
    // A state played in `Update` or a routine shows in this frame, and `LateUpdate` sees the
    // finished pose.
    Animator::UpdateAll();

    Behaviours::LateUpdate();
    Physics::EndFrame();
    ParticleSystem::AdvanceAll();
    Graphics::FinishFrame(drawList);

    scene.DestroyDue();
}

void Engine::LoadRequestedScene() {
    SceneLoading& loading = RunLocal<SceneLoading>();
    if (loading.requests.empty())
        return;
    // The request is popped only afterwards, because the path is passed by reference. It is popped
    // and counted even when the load fails, so a bad file is not tried again every frame.
    LoadScene(loading.requests.front());
    loading.requests.pop_front();
    ++loading.completed;
}

} // namespace Host
