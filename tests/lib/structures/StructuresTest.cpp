/*
 * Checks the library's small data types: integer vectors, fields read from content, view pools,
 * the weighted bucket and the state machine. The tests that need scene objects, content or random
 * picks make their own TestRun. Several calls build on the state left by those before them, so
 * their order within a test matters.
 */
#include "host/content/ComponentTypes.h"
#include "host/content/Instantiate.h"
#include "host/scene/Layers.h"
#include "lib/core/Markers.h"
#include "lib/structures/KorBucket.h"
#include "lib/structures/KorSerializedDictionary.h"
#include "lib/structures/SimpleStateMachine.h"
#include "lib/structures/Vector2i.h"
#include "lib/structures/ViewPool.h"
#include "lib/utils/SceneReference.h"
#include "support/TestRun.h"

#include <set>

using namespace Host;
using namespace KorvanLib;
using namespace KorvanLib::DataStructures;
using testing::ElementsAre;
using testing::Pair;

namespace {

struct Sockets : KorSerializedDictionary<std::string, Ref<Transform>> {};

struct Rack final : Behaviour {
    Sockets sockets;
    Vector2i cell;
    LayerAttribute layer;
    Utils::SceneReference scene;

    void Fields(FieldVisitor& visit) override {
        // The names given here are the keys under which the JSON below supplies the values.
        visit("sockets", sockets);
        visit("cell", cell);
        visit("layer", layer);
        visit("scene", scene);
    }
};

} // namespace

TEST(Vector2iTest, FloatArithmeticTruncatesTowardZero) {
    // -3.5 becomes -3 and 1.5 becomes 1; rounding down would give -4.
    EXPECT_EQ((Vector2i(-7, 3) * 0.5f).ToString(), "(-3,1)");
    EXPECT_EQ(Vector2i(-7, 3) / 2.0f, Vector2i(-3, 1));
    EXPECT_EQ(Vector2i::Lerp({0, 0}, {3, -3}, 0.5f), Vector2i(1, -1));
    // A fraction of 2 is held at 1, so the result stops at the end point.
    EXPECT_EQ(Vector2i::Lerp({0, 0}, {3, 3}, 2), Vector2i(3, 3));
    // The squares add up to 10^10, too much for a 32-bit int.
    EXPECT_EQ(Vector2i(60'000, 80'000).Magnitude(), 100'000);
    // 2 * 397 = 794, and xor with 1 gives 795. In the next case the product wraps round in 32 bits
    // to 2^31 - 397.
    EXPECT_EQ(Vector2i(2, 1).GetHashCode(), 795);
    EXPECT_EQ(Vector2i(INT32_MAX, 0).GetHashCode(), 2147483251);
}

TEST(AuthoredFieldsTest, TheLibrarysTypesAreReadFromContentAndCopied) {
    TestRun run([](ComponentTypes& types) { types.Add<Rack>(); });
    // The second "a" replaces the first, and "surplus" has no value and is dropped. A "." means
    // the object itself, "Top" its child.
    run.LoadObjects(R"({"name": "Rack", "children": [{"name": "Top"}], "components": {"Rack": {
        "sockets": {"keyData": ["a", "b", "a", "surplus"], "valueData": [".", ".", "Top"]},
        "cell": [3, -2], "layer": "Enemy", "scene": "levels/01.json"}}})");
    // The references must lead into the copy's own objects, not back to those of the original.
    const Rack& copy = *Instantiate(run.Find("Rack")).GetComponent<Rack>();
    EXPECT_THAT(copy.sockets, ElementsAre(Pair("a", Ref<Transform>(copy.GetTransform().Child(0))),
                                          Pair("b", Ref<Transform>(copy.GetTransform()))));
    EXPECT_EQ(copy.cell, Vector2i(3, -2));
    EXPECT_EQ(copy.layer, Layers::NameToLayer("Enemy"));
    EXPECT_EQ(std::string(copy.scene), "levels/01.json");

    // Or the game would find out only when it came to play that level, and blame the level.
    EXPECT_FALSE(run.LoadObjects(R"({"name": "Rack", "components": {"Rack": {"scene": "levels/01.jsn"}}})"));
    EXPECT_THAT(run.TakeErrors(),
                ElementsAre(testing::HasSubstr(
                    "scene.json: objects[\"Rack\"].components.Rack.scene: levels/01.jsn: the file is missing")));
}

TEST(ViewPoolTest, ViewsAreReusedLastFreedFirst) {
    TestRun run;
    SceneObject original("View");
    original.AddComponent<CharacterMono>();
    Transform& container = CreateObject("Container").GetTransform();
    Transform& elsewhere = CreateObject("Elsewhere").GetTransform();
    elsewhere.SetPosition({5, 0, 0});

    MonoPool<CharacterMono> pool(original, container);
    // The pool makes one inactive view in advance. Two GetView calls then leave two children, so
    // the first of them used it.
    EXPECT_FALSE(container.Child(0).GetSceneObject().ActiveSelf());
    CharacterMono& first = pool.GetView();
    CharacterMono& second = pool.GetView();
    EXPECT_TRUE(container.ChildCount() == 2 && first.IsActiveAndEnabled());

    second.GetTransform().SetParent(elsewhere, false);
    // Frees both views without moving them: the second comes back first and is still under its
    // other parent.
    pool.ResetViews();
    EXPECT_FALSE(first.IsActiveAndEnabled());
    EXPECT_EQ(&pool.GetView(), &second);
    EXPECT_EQ(elsewhere.ChildCount(), 1);
    pool.ReleaseView(second);
    // Unlike ResetViews, ReleaseView returns the view to the container, and its position follows.
    EXPECT_TRUE(container.ChildCount() == 2 && second.GetTransform().Position() == Vec3(0));
    pool.ResetViews();
    EXPECT_EQ(&pool.GetView(), &second);
    EXPECT_EQ(&pool.GetView(), &first);

    EXPECT_EQ(SceneObjectPool(original, elsewhere).GetView().Parent(), &elsewhere.GetSceneObject());
}

TEST(KorBucketTest, EachCycleHoldsEveryElementItsNumberOfTimes) {
    TestRun run;
    KorBucket<char> bucket;
    // An element with a count of 0 is not added, so the bucket is still empty and has nothing to
    // pick.
    bucket.Add('x', 0);
    EXPECT_THROW(bucket.PickRandom(), std::out_of_range);
    bucket.Add('a', 2);
    // A count of -4 puts in one b, as the three-letter cycles below show.
    bucket.Add('b', -4);
    // A set keeps one of each order seen. Braces evaluate the picks from left to right, so each
    // string is a cycle in order.
    std::set<std::string> cycles;
    for (int i = 0; i < 50; ++i)
        cycles.insert(std::string{bucket.PickRandom(), bucket.PickRandom(), bucket.PickRandom()});
    EXPECT_THAT(cycles, ElementsAre("aab", "aba", "baa"));

    for (int i = 0; i < 20; ++i) {
        const char peeked = bucket.Peek();
        // An element already shown by Peek stays next even when Reset starts the cycle again.
        bucket.Reset();
        EXPECT_EQ(bucket.Peek(), peeked);
        EXPECT_EQ(bucket.PickRandom(), peeked);
    }
}

TEST(SimpleStateMachineTest, ActionsFollowTheTable) {
    SimpleStateMachine<char, std::string> machine;
    for (const char state : {'P', 'Q', 'R'})
        machine.AddState(state);
    std::string seen;
    // Records the current state during the callback. The expected "PQP" shows that it runs before
    // the machine moves to Q.
    machine.AddTransition('P', 'Q', "go", [&](char from, char to) { seen = {from, to, machine.currentState}; });
    machine.AddTransitionFromAnyState('R', "reset");
    // The current state has not been set yet and is none of the three, which is an error rather
    // than a refused action.
    EXPECT_THROW(machine.Action("go"), Korvan::Ecs::MissingKeyError);
    EXPECT_THROW(machine.AddState('P'), Korvan::Ecs::DuplicateKeyError);
    EXPECT_THROW(machine.AddTransition('P', 'R', "go"), Korvan::Ecs::DuplicateKeyError);

    machine.currentState = 'P';
    EXPECT_TRUE(machine.Action("go"));
    EXPECT_EQ(seen, "PQP");
    // Q is a known state without a "go", so the action just returns false.
    EXPECT_FALSE(machine.Action("go"));
    EXPECT_TRUE(machine.Action("reset"));
    // The transition from any state leaves out its own target, so R does not go to R.
    EXPECT_FALSE(machine.Action("reset"));
    EXPECT_EQ(machine.currentState, 'R');
}
