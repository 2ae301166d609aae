/*
 * Drives tween chains on a real engine and checks the poses they give and the order in which their
 * callbacks run. The fixture loads a level with `TweenSystem`; a test makes an entity, builds a
 * chain on it and calls `Start`, and then `Wait` or `Step` lets the system play it. Callbacks made
 * by `Say` write to `said`, which shows what ran and in what order. The later tests change
 * entities, chains and the world itself while chains are under way.
 */
#include "bridge/EntityExtensions.h"
#include "support/TestLevel.h"
#include "tween/TweenComponents.h"
#include "tween/TweenFactory.h"
#include "tween/TweenSystem.h"
#include "tween/steps/ShakeTweens.h"

using namespace Host;
using namespace Korvan::Tween;
using namespace Korvan::Tween::Easing;
using Korvan::Ecs::Entity;
using testing::ElementsAre;

namespace {

// Does not commute with a roll, so `Roll(90) * Tilt` differs from `Tilt * Roll(90)` and a turn
// applied on the other side would show.
const Quat Tilt = Euler({90, 0, 0});

Quat Roll(float degrees) {
    return AngleAxis(degrees, Axis::Forward);
}

struct TweenTest : TestLevel {
    TweenTest() : TestLevel(RegisterTweenComponents) {
        // Exact in binary, so that the clock lands on the steps' ends.
        frameTime = 1.0f / 16;
        LoadLevel<TweenSystem>();
    }

    static Entity NewEntity() { return Bridge::SceneObjectEntity::CreateEntity(GameWorld()); }
    // False builds the chain in world space; the tests that want one relative to the parent pass
    // true themselves.
    static TweenFactory Chain(Entity entity) { return TweenExtensions::Tween(entity, false); }

    // The word is captured by value, since the callback runs long after the argument is gone.
    auto Say(std::string word) {
        return [this, word](Entity) { said.push_back(word); };
    }

    std::vector<std::string> said;
};

} // namespace

TEST_F(TweenTest, EachBuilderPassesThroughItsMiddleToItsEnd) {
    // Away from the origin, turned and scaled, so that relative and absolute steps end apart:
    // `MoveTo` x = 3 ends at 3 and is at (1 + 3) / 2 = 2 halfway, while `Move` would end at 4.
    const Pose start{{1, 0, 0}, Tilt, Vec3(2)};
    const auto at = [&](Vec3 pos) { return Pose{pos, start.rot, start.scale}; };
    const auto turned = [&](Quat rot) { return Pose{start.pos, rot, start.scale}; };
    const auto scaled = [&](Vec3 scale) { return Pose{start.pos, start.rot, scale}; };
    // `SmoothStart2` squares the time, so halfway through a move of 4 the height is 0.25 * 4 = 1.
    // `Scale` multiplies: 2 by (1, 2, 3) ends at (2, 4, 6). In the last case the jump has reached
    // the origin by 0.25 s, the wait holds it there at 0.5 s, and the move then goes on from
    // there.
    const struct {
        void (*build)(TweenFactory&);
        Pose middle, end;
    } cases[] = {
        {[](auto& f) { f.Move(1, Vec3(0, 4, 0), SmoothStart2); }, at({1, 1, 0}), at({1, 4, 0})},
        {[](auto& f) { f.MoveTo(1, Vec3(3, 0, 0), Linear); }, at({2, 0, 0}), at({3, 0, 0})},
        {[](auto& f) { f.PunchMove(1, Vec3(0, 2, 0), Linear); }, at({1, 1, 0}), start},
        {[](auto& f) { f.Jump(1, Vec3(0, 2, 0)); }, at({1, 2, 0}), start},
        {[](auto& f) { f.JumpTo(1, Vec3(3, 0, 0), Vec3(0, 2, 0)); }, at({2, 2, 0}), at({3, 0, 0})},
        {[](auto& f) { f.Rotate(1, Roll(90), Linear); }, turned(Roll(45) * Tilt), turned(Roll(90) * Tilt)},
        {[](auto& f) { f.RotateTo(1, NoRotation, Linear); }, turned(Euler({45, 0, 0})), turned(NoRotation)},
        {[](auto& f) { f.RotateSwing(2, Roll(48), 1); }, turned(Roll(-27) * Tilt), start},
        {[](auto& f) { f.Scale(1, Vec3(1, 2, 3), Linear); }, scaled({2, 3, 4}), scaled({2, 4, 6})},
        {[](auto& f) { f.ScaleTo(1, Vec3(4), Linear); }, scaled(Vec3(3)), scaled(Vec3(4))},
        {[](auto& f) { f.PunchScale(1, Vec3(2), Linear); }, scaled(Vec3(3)), start},
        {[](auto& f) { f.ShakeScale(1, 0.5f, 0.5f, 3); }, scaled(Vec3(3)), start},
        {[](auto& f) { f.JumpTo(0.25f, Vec3(0), Axis::Up).Wait(0.25f).Move(0.25f, Axis::Up, Linear); }, at(Vec3(0)),
         at(Axis::Up)},
    };
    for (const auto& each : cases) {
        // The index of the case, which a failure then names.
        SCOPED_TRACE(&each - cases);
        const Entity entity = NewEntity();
        start.ApplyTo(Bridge::GetTransform(entity), false);
        TweenFactory chain = Chain(entity);
        each.build(chain);
        chain.Start();
        // The waits add up: the poses are read at 0.5 s and 2.5 s, the second past the end of even
        // the swing of 2 s.
        for (const auto& [seconds, expected] : {std::pair(0.5f, each.middle), std::pair(2.0f, each.end)}) {
            Wait(seconds);
            const Pose pose = Pose::Of(Bridge::GetTransform(entity), false);
            EXPECT_THAT(pose.pos, Near(expected.pos));
            EXPECT_THAT(pose.rot, Near(expected.rot, 0.1f));
            EXPECT_THAT(pose.scale, Near(expected.scale));
        }
    }
}

TEST_F(TweenTest, AShakeVisitsRandomPointsWithinItsRange) {
    const ShakePosTween shake = ShakePosTween::Shake(Axis::Up, 1, 2, 5);
    EXPECT_THAT(shake.positions, testing::SizeIs(5));
    EXPECT_TRUE(shake.positions[0] == Axis::Up && shake.positions[4] == Axis::Up);
    for (int i = 1; i < 4; ++i) {
        Pose pose;
        // Five points leave four equal gaps, so quarter times fall exactly on the points: i = 2
        // asks for 0.5 and gets `positions[2]`.
        shake.Interpolate(pose, 0.25f * i);
        EXPECT_EQ(pose.pos, shake.positions[i]);
        // That is a distance from 1 to 2, the range given to `Shake`.
        EXPECT_NEAR(Distance(pose.pos, Axis::Up), 1.5f, 0.5f);
        EXPECT_NE(pose.pos, shake.positions[i - 1]);
    }
    // A single point is both the first and the last, so it is the centre; with none there is no
    // place for either, and the call throws.
    EXPECT_THAT(ShakePosTween::Shake(Axis::Up, 1, 2, 1).positions, ElementsAre(Axis::Up));
    EXPECT_THROW(ShakePosTween::Shake(Axis::Up, 1, 2, 0), std::out_of_range);
}

TEST_F(TweenTest, TheComponentLeavesOnceTheClockIsPastTheLongestChain) {
    const Entity entity = NewEntity();
    Chain(entity).Move(0.25f, Axis::Up, Linear).Wait(0.75f).Start();
    // A null callback is allowed, and the steps after it still run.
    Chain(entity).AddCallback(nullptr).ScaleTo(0.5f, Vec3(3), Linear).Start();
    Wait(0.5f);
    // The move ended at 0.25 s and its chain is only waiting, so nothing may write over this
    // position.
    Bridge::GetTransform(entity).SetPosition(Axis::Left);
    Wait(0.5f);
    // Sixteen frames of 1/16 s bring the clock to 1 s, the very length of the first chain. The
    // component is still there, and leaves in the next frame.
    EXPECT_TRUE(entity.HasComponent<TweenComp>());
    Step();
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
    EXPECT_EQ(Bridge::GetTransform(entity).Position(), Axis::Left);
    EXPECT_EQ(Bridge::GetTransform(entity).LocalScale(), Vec3(3));
}

TEST_F(TweenTest, StepsThatStartTogetherKeepTheirBuildOrder) {
    const Entity entity = NewEntity();
    std::vector<std::string> expected;
    // These chains all have the same start time and no length, so ordering by time alone, without
    // a stable sort, could shuffle them.
    for (int i = 0; i < 40; ++i)
        Chain(entity).AddCallback(Say(expected.emplace_back(std::to_string(i)))).Start();
    Step();
    EXPECT_EQ(said, expected);
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenTest, AChainOnARunningComponentIsTimedFromNowAndRestartsNothing) {
    const Entity entity = NewEntity();
    Chain(entity).Wait(0.25f).AddCallback(Say("early")).Wait(0.75f).AddCallback(Say("late")).Start();
    // On the clock from the first start, "early" comes at 0.25 s and "late" at 1 s. The joined
    // chain starts at 0.5 s, so its move is a quarter done at 0.75 s and ends at 1.5 s.
    Wait(0.5f);
    Chain(entity).AddCallback(Say("joined")).Move(1, Axis::Up, Linear).Start();
    Wait(0.25f);
    EXPECT_THAT(Bridge::GetTransform(entity).Position(), Near(Vec3(0, 0.25f, 0)));
    Wait(1);
    EXPECT_EQ(Bridge::GetTransform(entity).Position(), Axis::Up);
    EXPECT_THAT(said, ElementsAre("early", "joined", "late"));
}

TEST_F(TweenTest, ALocalChainRidesOnItsParentAndItsTagLeavesWithIt) {
    Transform& parent = CreateObject("Parent").GetTransform();
    const Entity entity = NewEntity();
    Transform& child = Bridge::GetTransform(entity);
    child.SetParent(parent);
    TweenExtensions::Tween(entity, true).Move(1, Axis::Up, Linear).Start();
    // Moved after the start: the local chain must add its rise to wherever the parent is now.
    parent.SetPosition({5, 0, 0});
    Wait(1.25f);
    EXPECT_THAT(child.Position(), Near(Vec3(5, 1, 0)));
    // This chain is in world space. Were its target still read relative to the parent, the child
    // would end at (5, 0, 0).
    Chain(entity).MoveTo(0.5f, Vec3(0), Linear).Start();
    Wait(1);
    EXPECT_THAT(child.Position(), Near(Vec3(0)));

    // The tag is removed from within the entity's own stripping.
    TweenExtensions::Tween(entity, true).Wait(1).Start();
    entity.RemoveAllComponents();
    EXPECT_FALSE(entity.HasComponent<LocalTweenComp>() || entity.HasComponent<Bridge::TransformComp>());
}

TEST_F(TweenTest, DestroyingAndUnbindingEndTheChainAtItsLastPose) {
    const Entity destroyed = NewEntity();
    // The reference turns false once the object is destroyed, which is how the test sees that it
    // went with its entity.
    const Ref<SceneObject> gone = Bridge::GetSceneObject(destroyed);
    SceneObject& kept = CreateObject("Kept");
    Chain(destroyed).DestroyEntity().AddCallback(Say("too late")).Start();
    TweenExtensions::Tween(kept, GameWorld(), false).Move(0.1f, Axis::Up, Linear).UnbindEntity().Start();
    // Two frames make 0.125 s, just past the move of 0.1 s, which must still end exactly on its
    // target before the object is unbound.
    Step(2);
    EXPECT_FALSE(gone || destroyed.IsAlive());
    EXPECT_TRUE(said.empty() && kept.Components().empty());
    EXPECT_EQ(kept.GetTransform().Position(), Axis::Up);
}

TEST_F(TweenTest, ACompletionMayDestroyEntitiesAndStartOtherChains) {
    const Entity first = NewEntity();
    const Entity victim = NewEntity();
    std::vector<Entity> others;
    Chain(first)
        .AddCallback([&, word = std::string(100, 'x')](Entity self) {
            // The callback destroys the entity whose chain is running it, yet goes on to use its
            // captures. The word of 100 letters is too long to be held inside a string object in
            // the common libraries, so a callback freed too early would be noticed.
            self.Destroy();
            // The victim's own callback is due in this same frame and must not run any more.
            victim.Destroy();
            for (int i = 0; i < 200; ++i)
                Chain(others.emplace_back(NewEntity())).Move(1, Axis::Up, Linear).Start();
            said.push_back(word);
        })
        .Start();
    Chain(victim).AddCallback(Say("victim")).Start();
    // The first frame runs the callback, which starts the new chains; the other eight give them
    // 8/16 = 0.5 s of their move.
    Step(9);
    EXPECT_THAT(said, ElementsAre(std::string(100, 'x')));
    for (const Entity other : others)
        EXPECT_EQ(Bridge::GetTransform(other).Position().y, 0.5f);
}

TEST_F(TweenTest, ACompletionMayCarryItsOwnEntityOnFromWhereItArrived) {
    const Entity entity = NewEntity();
    const auto carryOn = [](Entity self) {
        // So many new components can make their storage grow and move while this entity's steps
        // are still being completed.
        for (int i = 0; i < 200; ++i)
            Chain(NewEntity()).Wait(1).Start();
        // Starts from where the first move arrived, (0, 1, 0), and so ends at (1, 1, 0). The old
        // chain's "after" must run all the same.
        Chain(self).Move(0.5f, Axis::Right, Linear).Start();
    };
    Chain(entity).Move(0.1f, Axis::Up, Linear).AddCallback(carryOn).AddCallback(Say("after")).Start();
    Wait(1);
    EXPECT_THAT(Bridge::GetTransform(entity).Position(), Near(Vec3(1, 1, 0)));
    EXPECT_THAT(said, ElementsAre("after"));
}

TEST_F(TweenTest, ForceCompleteRunsTheWaitingCompletionsWhileTheEntityLives) {
    const Entity entity = NewEntity();
    Chain(entity)
        .AddCallback(Say("ran"))
        .Wait(1)
        .AddCallback(Say("forced"))
        .DestroyEntity()
        .AddCallback(Say("never"))
        .Start();
    Step();
    // "ran" is already done and must not come again. Of the waiting steps "forced" runs without
    // its second of delay, then the entity is destroyed, and that cuts off "never".
    entity.GetComponent<TweenComp>().ForceComplete(entity);
    EXPECT_THAT(said, ElementsAre("ran", "forced"));
    EXPECT_FALSE(entity.IsAlive());
}

TEST_F(TweenTest, AFactoryThatOutlivesItsWorldStartsNothing) {
    TweenFactory orphan = Chain(NewEntity()).AddCallback(Say("orphan"));
    Chain(NewEntity()).Wait(1).AddCallback(Say("cut short")).Start();
    // Loading again replaces the world while one chain is unstarted and another is waiting;
    // neither may be heard from afterwards.
    LoadLevel<TweenSystem>();
    Step();
    Chain(NewEntity()).AddCallback(Say("fresh")).Start();
    // Comes after the fresh chain, so the new world already has a running tween that it could
    // disturb.
    orphan.Start();
    Wait(2);
    EXPECT_THAT(said, ElementsAre("fresh"));
}

TEST_F(TweenTest, TheDemoLogsItsThreeLinesAndComesHome) {
    ASSERT_TRUE(engine->LoadScene("scenes/test-tween.json"));
    Wait(2);
    EXPECT_THAT(TransformOf("Cube").Position(), Near(Vec3(-2, 2, 0)));
    // `Flag` is bound to two entities while the demo plays, and to one again by 11 s.
    EXPECT_EQ(Find("Flag").GetComponents<Bridge::SceneObjectEntity>().size(), 2u);
    Wait(9);
    EXPECT_THAT(infos, ElementsAre("Movement Complete", "Start Jump", "Shake Start"));
    EXPECT_THAT(TransformOf("Cube").Position(), Near(Vec3(0)));
    EXPECT_THAT(TransformOf("Cube").Rotation(), Near(Roll(180), 0.1f));
    EXPECT_EQ(Find("Flag").GetComponents<Bridge::SceneObjectEntity>().size(), 1u);
}

TEST_F(TweenTest, TheDemoMovesAnObjectWithABodyToo) {
    LoadObjects(R"({"name": "Controller", "components": {"TweenTestController": {}}},
        {"name": "Cube", "components": {"SceneObjectEntity": {}, "RigidBody": {}, "RigidBodySerialized": {}}})");
    // Two seconds reach just the first of the demo's three lines.
    Wait(2);
    EXPECT_THAT(TransformOf("Cube").Position(), Near(Vec3(-5, 5, 0)));
    EXPECT_THAT(infos, ElementsAre("Movement Complete"));
}
