/*
 * Checks how a system manager drives its systems through their life: order, switching by flags,
 * filling of fields, events, delayed actions and teardown. Most tests add recorders that append
 * each call to one shared log, run some frames by calling Update, and compare the whole log, so a
 * missing, extra or misplaced call fails alike. World and manager are held by pointers because
 * some tests drop one before the other.
 */
#include "ecs/Ecs.h"
#include "ecs/world/SampleComponents.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Korvan::Ecs {
namespace {

using namespace Samples;
using testing::ElementsAre;

/// Writes each call that it gets to a shared log.
struct Recorder : System {
    Recorder(std::string name, std::string& log) : name(std::move(name)), log(log) {}

    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

    void Update() override {
        // Noted before the callback runs, so the log shows the call even if the manager then
        // raises.
        Note("update");
        onUpdate();
    }

    void Note(const std::string& what) { log += name + "." + what + " "; }

    std::string name;
    std::string& log;
    Action onUpdate = [] {};
};

class SystemManagerTest : public testing::Test {
protected:
    // Every Update counts as one unit of time, which makes the delays given to CallLater count
    // frames.
    SystemManagerTest() { DTime::deltaTime = 1; }

    Recorder& Add(const char* name, int flags = 0) {
        return manager->AddSystem(std::make_unique<Recorder>(name, log), flags);
    }

    // Keeps the pointer and not a copy of the text, so the text must outlive the action; the
    // callers pass literals.
    Action Noting(const char* text) {
        return [this, text] { log += std::string(text) + " "; };
    }

    std::string TakeLog() { return std::exchange(log, ""); }

    // Declared first and so destroyed last, since the recorders hold a reference to it.
    std::string log;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<SystemManager> manager = std::make_unique<SystemManager>(world.get());
};

TEST_F(SystemManagerTest, RunsActiveSystemsInOrderAndTearsDownAll) {
    Add("b");
    Add("off").active = false;
    // Goes in at position 0, ahead of "b", though it is added last.
    manager->InsertSystem(std::make_unique<Recorder>("a", log), 0, 0);
    manager->Awake();
    manager->Start();
    manager->FixedUpdate();
    manager->Update();
    manager->LateUpdate();
    world->Destroy();
    // A second call must not tell the systems again. The switched-off system is told once like the
    // others, though it got none of the earlier calls.
    world->Destroy();
    EXPECT_EQ(log, "a.awake b.awake a.start b.start a.fixed b.fixed a.update b.update a.late b.late "
                   "a.destroy b.destroy off.destroy ");
}

TEST_F(SystemManagerTest, GroupsSwitchByASharedBitAndWithinAPass) {
    // Turns off 2, 3 and 6, which share bit 2. System 4 then turns on those with bit 4, so 6 is
    // back in time for its turn in this same pass, while 2 and 3 stay off.
    Add("0", 0).onUpdate = [&] { manager->DisableSystems(2); };
    Add("1", 1);
    Add("2", 2);
    Add("3", 3);
    Add("4", 4).onUpdate = [&] { manager->EnableSystems(4); };
    Add("6", 6);
    manager->Update();
    EXPECT_EQ(log, "0.update 1.update 4.update 6.update ");
}

TEST_F(SystemManagerTest, RefusesMisuse) {
    A first, second;
    manager->Inject(&first);
    EXPECT_THROW(manager->Inject(&second), DuplicateKeyError);
    EXPECT_THROW(SystemManager(nullptr), NullReferenceError);
    EXPECT_THROW(manager->AddSystem(std::unique_ptr<System>(), 0), NullReferenceError);
    // The manager has no systems yet, so 0 would be the one valid position.
    for (const int idx : {-1, 1})
        EXPECT_THROW(manager->InsertSystem(std::make_unique<Recorder>("x", log), idx, 0), IndexOutOfRangeError);
    Recorder idle("idle", log);
    EXPECT_THROW(idle.CallLater(0, nullptr), ArgumentNullError);
    EXPECT_EQ(idle.callLaterActions.numberOfItems, 0);

    // Adding during the pass raises before "b" gets its turn, yet the added system stays, which
    // makes three.
    Add("a").onUpdate = [&] { Add("late"); };
    Add("b");
    EXPECT_THROW(manager->Update(), ChangedDuringIterationError);
    EXPECT_EQ(log, "a.update ");
    EXPECT_EQ(manager->Systems().size(), 3u);
}

struct Padding {
    int unused = 0;
};
struct Settings {
    int value = 0;
};
// Padding comes first, so the Settings part does not start at the object's own address. A pointer
// to it must be converted and cannot merely be reinterpreted.
struct SpecialSettings : Padding, Settings {};

struct Wired : System {
    void Fields(FieldVisitor& visit) override {
        // The order here fixes the order in which filters are made: withoutB gets index 0 and all
        // gets 1.
        visit(withoutB, all, untyped, settings, special, unmatched);
        visit.Tune("speed", speed);
    }

    void Awake() override { world->NewEntity().AddComponent<A>(); }

    Filter<A>::Exclude<B>* withoutB = nullptr;
    Filter<A>* all = nullptr;
    Filter<>* untyped = nullptr;
    const Settings* settings = nullptr;
    SpecialSettings* special = nullptr;
    A own;
    // Starts as non-null, to tell a field that is left alone from one that is set to null.
    A* unmatched = &own;
    float speed = 1;
};

struct WiredToB final : Wired {
    void Fields(FieldVisitor& visit) override {
        visit(both);
        // Without this call the inherited fields would not be visited.
        Wired::Fields(visit);
    }

    Filter<A, B>* both = nullptr;
};

TEST_F(SystemManagerTest, FillsEverySystemBeforeAnyWakes) {
    Wired& first = manager->AddSystem<Wired>(0);
    WiredToB& second = manager->AddSystem<WiredToB>(0);
    // A switched-off system still gets its fields filled, but does not wake, so one entity is made
    // and not two.
    second.active = false;
    SpecialSettings special;
    Settings plain;
    manager->Inject(&special);
    manager->Inject(&plain);
    manager->Awake();

    EXPECT_EQ(second.all, first.all);
    EXPECT_THAT((std::vector{first.withoutB->filterIdx, first.all->filterIdx, second.both->filterIdx}),
                ElementsAre(0, 1, 2));
    EXPECT_EQ(second.all->NumberOfEntities(), 1);
    EXPECT_EQ(first.untyped, nullptr);
    EXPECT_EQ(first.settings, static_cast<Settings*>(&special)) << "the earlier registration wins";
    EXPECT_EQ(second.special, &special);
    EXPECT_EQ(first.unmatched, &first.own);
}

TEST_F(SystemManagerTest, AnotherVisitorReachesTunedValuesAndLeavesTheRest) {
    struct Doubler final : FieldVisitor {
        using FieldVisitor::Tune;
        void Tune(const char*, float& value) override { value *= 2; }
    } doubler;
    Wired& system = manager->AddSystem<Wired>(0);
    manager->Awake();
    system.Fields(doubler);
    // 1 doubled once, which also shows that the filling done by Awake left the tuned value as it
    // was.
    EXPECT_EQ(system.speed, 2);
    EXPECT_EQ(system.all, &world->GetFilter<Filter<A>>());
}

TEST_F(SystemManagerTest, AnEventLivesForTheFrameAfterItIsSent) {
    auto& events = world->GetFilter<Filter<A>>();
    std::vector<std::vector<int>> seen;
    Recorder& system = Add("s");
    system.onUpdate = [&] {
        // True in the first frame alone. The 3 sent there is missing from that frame's own list
        // and appears in the next.
        if (seen.empty())
            system.SendEvent(A{3});
        seen.emplace_back();
        for (int i : events)
            seen.back().push_back(events.Get1(i).value);
    };
    manager->SendEvent(A{1});
    manager->SendEvent(A{2});
    for (int frame = 0; frame < 3; ++frame)
        manager->Update();
    EXPECT_THAT(seen, ElementsAre(ElementsAre(1, 2), ElementsAre(3), ElementsAre()));
}

TEST_F(SystemManagerTest, ActionsCountDownOncePerFrameEvenWhenSwitchedOff) {
    Recorder& system = Add("s");
    system.CallLater(0, Noting("x"));
    system.CallLater(2, Noting("y"));
    system.CallLater(NAN, Noting("never"));
    system.CallLater(1, Noting("z"));
    manager->Update();
    // x falls from 0 to -1 and z from 1 to 0, so both are due, ahead of the system's own update. y
    // falls from 2 to 1 and comes a frame later. NaN compares as false with any limit and so does
    // not come due.
    EXPECT_EQ(TakeLog(), "x z s.update ");
    system.active = false;
    manager->Update();
    manager->Update();
    EXPECT_EQ(TakeLog(), "y ");
}

TEST_F(SystemManagerTest, AnActionMayOutgrowItsOwnArray) {
    struct Tally {
        System& system;
        int runs = 0;
    } tally{Add("s")};
    // Small enough to be stored inside the array's entry, so its capture would move with the array.
    tally.system.CallLater(0, [&tally] {
        // These are queued while the pass over the actions is under way, and all 100 must still
        // run within the same Update.
        for (int i = 0; i < 100; ++i)
            tally.system.CallLater(0, [&tally] { ++tally.runs; });
    });
    manager->Update();
    EXPECT_EQ(tally.runs, 100);
    EXPECT_EQ(tally.system.callLaterActions.numberOfItems, 0);
}

TEST_F(SystemManagerTest, AnActionThatRaisesEndsThePassAndRunsAgain) {
    int runs = 0;
    Add("a").CallLater(0, [&] {
        if (++runs == 1)
            throw std::runtime_error("once");
    });
    Add("b");
    EXPECT_THROW(manager->Update(), std::runtime_error);
    // The exception comes before either system's update. The action stays queued, succeeds in the
    // second Update, and is gone by the third.
    EXPECT_EQ(log, "");
    manager->Update();
    manager->Update();
    EXPECT_EQ(runs, 2);
}

TEST_F(SystemManagerTest, MayBeDroppedBeforeItsWorld) {
    Add("s");
    manager.reset();
    world->Destroy();
    // Without its manager the system gets no "destroy", so the world must no longer call into the
    // dropped manager.
    EXPECT_EQ(log, "");
}

TEST_F(SystemManagerTest, MayOutliveItsWorld) {
    Add("s");
    manager->SendEvent(A{});
    manager->Update();
    world.reset();
    // Dropping the world, unlike calling Destroy on it, tells the systems nothing. The manager has
    // to notice that its world is gone.
    EXPECT_THROW(manager->Update(), NullReferenceError);
    manager.reset();
    EXPECT_EQ(log, "s.update ");
}

} // namespace
} // namespace Korvan::Ecs
