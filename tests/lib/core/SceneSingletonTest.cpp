/*
 * Checks how a singleton component is found, loaded or created on first use, and how long it then
 * lives. Each small component returns a different attribute, which lists the ways to try, and the
 * tests read the host's log to see which ways complained. Scene loads, steps and restarts drive
 * the lifetimes.
 */
#include "lib/core/SceneSingleton.h"

#include "host/content/Content.h"
#include "support/TestRun.h"

using namespace Host;
using namespace KorvanLib;
using testing::ElementsAre;
using testing::StartsWith;
using Way = SceneSingletonAttribute::Type;

namespace {

struct Lasting final : SceneSingleton<Lasting> {
    // With false the object outlives a scene load; Passing gives true and goes with its scene.
    static SceneSingletonAttribute Attribute() { return {Way::CreateOnNewSceneObject, false}; }
    void OnAwake() override { Log::Info("woke"); }
};

struct Passing final : SceneSingleton<Passing> {
    static SceneSingletonAttribute Attribute() {
        return {{Way::ExistsInScene, Way::LoadedFromResources, Way::CreateOnNewSceneObject}, true};
    }
};

struct Placed final : SceneSingleton<Placed> {
    static SceneSingletonAttribute Attribute() { return {Way::ExistsInScene, true}; }
};

struct Stored final : SceneSingleton<Stored> {
    static SceneSingletonAttribute Attribute() { return {{Way::ExistsInScene, Way::LoadedFromResources}, true, "Kit"}; }
};

struct Unmarked final : SceneSingleton<Unmarked> {};

struct SceneSingletonTest : testing::Test, TestRun {
    // Only these two are named in JSON below, so only they need registering; the others are made
    // from C++.
    SceneSingletonTest() : TestRun([](ComponentTypes& types) { types.Add<Lasting, Stored>(); }) {}
};

} // namespace

TEST_F(SceneSingletonTest, AnInstanceIsMadeOnceAndLivesAsLongAsItsAttributeSays) {
    const Ref<Lasting> lasting = Lasting::Instance();
    EXPECT_EQ(Passing::Instance(), Passing::Instance());
    EXPECT_EQ(Passing::Instance()->GetSceneObject().Name(), "Passing Singleton");

    // A second Lasting arrives with the new scene. After the step its object is gone, and the
    // single "woke" shows that its OnAwake did not run.
    LoadObjects(R"({"name": "Copy", "components": {"Lasting": {}}})");
    Step();
    EXPECT_FALSE(Passing::InstanceExists());
    EXPECT_TRUE(Passing::Instance());
    EXPECT_TRUE(lasting && lasting == Lasting::Instance());
    EXPECT_FALSE(FindObject("Copy"));
    EXPECT_THAT(infos, ElementsAre("woke"));

    Restart();
    EXPECT_FALSE(Lasting::InstanceExists());
}

TEST_F(SceneSingletonTest, OnlyTheLastWayComplainsAndTheNextUseTriesAgain) {
    Content::Current().folder = folder.Path();
    EXPECT_FALSE(Unmarked::Instance());
    EXPECT_FALSE(Placed::Instance());
    EXPECT_FALSE(Stored::Instance());
    // Stored tries two ways but logs one error, for the last of them.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot find SceneSingleton attribute on Unmarked",
                            "Cannot find an object with a Placed .  Please add one to the scene.",
                            StartsWith("Failed to load template with Stored component attached to it from folder "
                                       "Resources/Kit.  Please")));

    // The failure above was not remembered, so the same call succeeds once the template exists.
    folder.Write("resources/Kit.json", R"({"name": "Kit", "components": {"Stored": {}}})");
    EXPECT_TRUE(Stored::Instance()->GetSceneObject().IsInScene());

    // When the first is gone, one that woke as a duplicate in the same frame is still there to be found.
    Placed& first = CreateObject("First").AddComponent<Placed>();
    const Placed& second = CreateObject("Second").AddComponent<Placed>();
    DestroyImmediate(first);
    EXPECT_EQ(Placed::Instance().Get(), &second);
}
