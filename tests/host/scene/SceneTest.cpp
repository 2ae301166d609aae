/*
 * Checks the life of objects, components, routines and scenes by logging the callbacks the engine
 * makes. A Probe writes each callback to the log, where the fixture's `infos` collects it, and can
 * then run code of the test's own from within the callback. Tests load or create objects, advance
 * with Step and compare the log or the state left behind. TakeCalls empties the log, so a later
 * comparison sees only what came since.
 */
#include "host/content/ComponentTypes.h"
#include "host/content/SceneLoading.h"
#include "host/core/Errors.h"
#include "host/core/Time.h"
#include "host/scene/Behaviour.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Logs its callbacks, and runs `on` in each.
struct Probe : Behaviour {
    std::function<void(std::string_view)> on = [](std::string_view) {};

    // Logs before it calls `on`, so the call is on record even when `on` throws or destroys the
    // object.
    void Note(std::string_view callback) {
        Log::Info(GetSceneObject().Name() + "." + std::string(callback));
        on(callback);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct SceneTest : testing::Test, TestRun {
    // With a frame as long as one fixed step, a Step makes one FixedUpdate.
    SceneTest() : TestRun([](ComponentTypes& types) { types.Add<Probe>(); }) { frameTime = Time::FixedDeltaTime; }

    std::vector<std::string> TakeCalls() { return std::exchange(infos, {}); }
};

// The last NextFrame is awaited too, so the caller goes on one frame after the final count.
Routine Count(int* counter, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ++*counter;
        co_await NextFrame();
    }
}

// Gives 1 and 2 in the first two frames. In the third the inner routine ends, 10 is added and the
// next count starts at once, which gives 13.
Routine CountTwice(int* counter) {
    co_await Count(counter, 2);
    *counter += 10;
    co_await Count(counter, 100);
}

} // namespace

TEST_F(SceneTest, CallbacksComeInFrameOrderAndFileOrder) {
    LoadObjects(R"({"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"Probe": {}}},
                   {"name": "Asleep", "active": false, "components": {"Probe": {}}})");
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    // Destruction waits for the end of the frame, so B still gets its Start and all its updates.
    Destroy(Find("B"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                         "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"));
    engine.reset();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(SceneTest, AStallIsCappedAndNotCaughtUp) {
    CreateObject("A").AddComponent<Probe>();
    engine->Step(30);
    EXPECT_EQ(std::ranges::count(infos, "A.FixedUpdate"), 5);
}

TEST_F(SceneTest, AReferenceWorksUntilTheFrameOfItsDestructionEnds) {
    const Ref<SceneObject> object = CreateObject("A");
    const Ref<Transform> transform = object->GetTransform();
    Destroy(object, 0.05f);
    Step(2);
    EXPECT_EQ(object->Name(), "A");
    Step();
    // The new object may reuse the storage, and the old references must not come to life with it.
    CreateObject("Takes the slot");
    EXPECT_FALSE(object || transform);
    EXPECT_THROW(object->Name(), NullReferenceError);
}

TEST_F(SceneTest, ACallbackMayFailOrDestroyItsOwnObject) {
    CreateObject("Fails").AddComponent<Probe>().on = [](std::string_view callback) {
        if (callback == "Update")
            Ref<Transform>()->Position();
    };
    Probe& quitter = CreateObject("Quits").AddComponent<Probe>();
    quitter.on = [&](std::string_view callback) {
        // OnDestroy destroys the object again while it is being destroyed, which must not call
        // OnDestroy a second time.
        if (callback == "Update" || callback == "OnDestroy")
            DestroyImmediate(quitter.GetSceneObject());
    };
    CreateObject("Last").AddComponent<Probe>();
    Step(3); // a fault that comes back in every frame is told once
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on \"Fails\": null reference: the Transform")));
    EXPECT_EQ(std::ranges::count(infos, "Quits.OnDestroy"), 1);
    EXPECT_EQ(std::ranges::count(infos, "Quits.LateUpdate"), 0);
    EXPECT_EQ(infos.back(), "Last.LateUpdate");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndFollowsActivity) {
    LoadObjects(R"({"name": "Parent", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
                   {"name": "Child", "position": [1, 2, 7], "components": {"Probe": {}}})");
    Transform& parent = Find("Parent").GetTransform();
    Transform& child = Find("Child").GetTransform();
    parent.GetSceneObject().SetActive(false);
    child.SetParent(parent);
    EXPECT_EQ(infos.back(), "Child.OnDisable");
    EXPECT_FALSE(FindComponent<Probe>());
    // The child is 4 along the world's z from the parent. Undoing the turn of 90 degrees and the
    // scale of 2 gives (-2, 0, 0).
    EXPECT_THAT(child.LocalPosition(), Near(Vec3(-2, 0, 0)));
    EXPECT_THAT(child.Rotation(), Near(NoRotation));
    EXPECT_THAT(child.LossyScale(), Near(Vec3(1)));
    parent.SetPosition({0, 0, 0});
    EXPECT_THAT(child.Position(), Near(Vec3(0, 0, 4)));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, RoutinesRunOnceAFrameAndEndWithTheirOwner) {
    int counter = 0;
    Probe& probe = CreateObject("A").AddComponent<Probe>();
    probe.on = [&](std::string_view callback) {
        if (callback == "Start")
            probe.StartRoutine(CountTwice(&counter));
    };
    for (const int expected : {1, 2, 13, 14}) {
        Step();
        EXPECT_EQ(counter, expected);
    }
    DestroyImmediate(probe);
    Step();
    EXPECT_EQ(counter, 14);
}

TEST_F(SceneTest, ALoadReplacesAllButKeptObjects) {
    const Ref<SceneObject> old = CreateObject("Old");
    Probe& loader = CreateObject("Kept").AddComponent<Probe>();
    // The routine started below belongs to the loader, so the loader's object is kept; a routine
    // ends with its owner.
    Scene::Current().KeepAcrossLoads(loader.GetSceneObject());
    const std::string path = folder.Write("next.json", R"({"objects": [{"name": "New"}]})");
    loader.StartRoutine(LoadSceneAsync(path));
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(FindObject("Kept") && FindObject("New"));
    EXPECT_EQ(OpenScenePath(), path);
}
