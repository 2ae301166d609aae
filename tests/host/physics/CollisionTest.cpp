/*
 * Runs small physics scenes and checks what the colliders report and where bodies end up. A scene
 * is loaded from JSON, Wait lets it run, and TakeNotes hands over what the Witness components have
 * noted since it was last called, in order. Casts are tested without waiting, so they must see
 * changes to a collider or its transform at once.
 */
#include "host/physics/PhysicsFixture.h"

using namespace Host;
using testing::ElementsAre;
using testing::IsEmpty;
using CollisionTest = PhysicsFixture;

TEST_F(CollisionTest, AtFullSpeedEveryShapeIsSeenByAThinTriggerAndComesToRestOnAThinFloor) {
    // The second value is the height of the centre at rest: half of the box's 0.4, and the radius
    // for the sphere and for the capsule, which lies along X.
    const std::pair<std::string, float> shapes[] = {
        {R"("SphereCollider": {"radius": 0.1})", 0.1f},
        {R"("BoxCollider": {"size": [1, 0.4, 1]})", 0.2f},
        {R"("CapsuleCollider": {"radius": 0.15, "direction": "X"})", 0.15f}};
    for (const auto& [collider, restHeight] : shapes) {
        SCOPED_TRACE(collider);
        ASSERT_TRUE(LoadObjects(Floor + R"(
            {"name": "Saw", "layer": "Hazard", "position": [3, 5.7, 0],
             "components": {"BoxCollider": {"isTrigger": true, "size": [1, 0.01, 1]}, "Witness": {}}},
            {"name": "Body", "position": [3, 10.5, 0], "components": {"RigidBody": {}, "Witness": {}},
             "children": [{"name": "Shape", "layer": "Player", "components": {)" +
                                collider + "}}]}"));
        // At this speed a body covers 1.67 units in a sixtieth of a second, far more than the 0.01
        // of the trigger, so testing only where it is after each step could miss it.
        BodyOf("Body").SetVelocity({0, -100, 0});
        Wait(2);
        // The collider sits on the child, the body and its Witness on the parent. So Body hears of
        // what its child touches, while Saw is told of the collider itself, Shape.
        EXPECT_THAT(TakeNotes(), ElementsAre("Body enter Saw", "Saw enter Shape", "Body exit Saw", "Saw exit Shape",
                                             "Body begin Floor"));
        EXPECT_THAT(On<Witness>("Body").lastBegun.normal, Near(Axis::Up, 0.01f));
        EXPECT_NEAR(TransformOf("Body").Position().y, restHeight, 0.01f);
        EXPECT_THAT(BodyOf("Body").Velocity(), Near(Vec3(), 0.01f));

        // A change of layer has to end a contact that already exists, even for a body at rest,
        // which then falls through the floor.
        Find("Shape").SetLayer(Layers::NameToLayer("Platform"));
        Wait(0.5f);
        EXPECT_THAT(TakeNotes(), ElementsAre("Body end Floor"));
        EXPECT_LT(TransformOf("Body").Position().y, -0.5f);
    }
}

TEST_F(CollisionTest, ATriggerFollowsItsObjectAndItsSizeAndAColliderItsNewBody) {
    ASSERT_TRUE(LoadObjects(R"(
        {"name": "Zone", "position": [5, 0, 0], "components": {"BoxCollider": {"isTrigger": true}}},
        {"name": "Shape", "components": {"BoxCollider": {}}},
        {"name": "Body", "components": {"RigidBody": {"freezePosition": "xyz"}, "Witness": {}}})"));
    // Takes the notes after every change, so each expectation covers that change alone.
    const auto notesAfter = [&](auto change) {
        change();
        Wait(0.1f);
        return TakeNotes();
    };
    // The unit boxes now overlap, as 0.9 is less than 0.5 + 0.5, but Shape does not belong to Body
    // yet, so the Witness there has nothing to note.
    EXPECT_THAT(notesAfter([] { TransformOf("Zone").SetPosition({0.9f, 0, 0}); }), IsEmpty());
    EXPECT_THAT(notesAfter([] { TransformOf("Shape").SetParent(TransformOf("Body")); }),
                ElementsAre("Body enter Zone"));
    // Half of 0.6 and 0.5 make 0.8, which no longer spans the 0.9. Doubling the scale in x makes
    // it 0.6 + 0.5 = 1.1, and they touch again.
    EXPECT_THAT(notesAfter([] { On<BoxCollider>("Zone").SetSize(Vec3(0.6f)); }), ElementsAre("Body exit Zone"));
    EXPECT_THAT(notesAfter([] { TransformOf("Zone").SetLocalScale({2, 1, 1}); }), ElementsAre("Body enter Zone"));
    // Destroying a trigger with a body inside it brings no exit.
    EXPECT_THAT(notesAfter([] { Destroy(Find("Zone")); }), IsEmpty());
}

TEST_F(CollisionTest, ACallbackMayDestroyAnything) {
    for (const char* victim : {"A", "B", "Body"}) {
        ASSERT_TRUE(LoadObjects(R"(
            {"name": "A", "components": {"SphereCollider": {"isTrigger": true}, "Witness": {}}},
            {"name": "B", "components": {"SphereCollider": {"isTrigger": true}, "Witness": {}}},
            {"name": "Body", "components": {"RigidBody": {}, "SphereCollider": {}, "SpringJoint": {}}})"));
        // Destroys at once, while the events of the same step are still being handed out. B comes
        // after A, so it is told of Body only if both of them are still there. A and B overlap
        // too, but neither has a body and they do not report each other.
        On<Witness>("A").onEnter = [&](Collider&) { DestroyImmediate(Find(victim)); };
        Wait(0.1f);
        // Made a std::string because == on two char pointers would compare addresses.
        if (victim == std::string("A"))
            EXPECT_THAT(TakeNotes(), ElementsAre("A enter Body", "B enter Body"));
        else
            EXPECT_THAT(TakeNotes(), ElementsAre("A enter Body"));
    }
}

TEST_F(CollisionTest, ARoundColliderThatWasSeenAlreadyTakesItsNewSize) {
    ASSERT_TRUE(LoadObjects(R"({"name": "Ball", "components": {"SphereCollider": {}}},
                               {"name": "Pill", "position": [5, 0, 0], "components": {"CapsuleCollider": {}}})"));
    // The ray starts at y = 9 and ends at 0. If it hits nothing, value() throws.
    const auto topAt = [](float x) { return Physics::Raycast({x, 9, 0}, Axis::Down, 9).value().point.y; };
    EXPECT_NEAR(topAt(0), 0.5f, 0.001f);
    EXPECT_NEAR(topAt(5), 1, 0.001f);
    On<SphereCollider>("Ball").SetRadius(2);
    On<CapsuleCollider>("Pill").SetSize(1, 6);
    EXPECT_NEAR(topAt(0), 2, 0.001f);
    // The round end is centred at y = 3 - 1 = 2, so 0.6 off the axis its surface is at 2 + sqrt(1
    // - 0.36) = 2.8. This depends on the new radius as well as the new height.
    EXPECT_NEAR(topAt(5.6f), 2.8f, 0.001f);
}

TEST_F(CollisionTest, CastsFindTheNearestColliderOnTheirLayersWhereItIsNow) {
    ASSERT_TRUE(LoadObjects(R"(
        {"name": "Far", "layer": "Platform", "position": [0, 0, 9], "components": {"SphereCollider": {}}},
        {"name": "Near", "layer": "Enemy", "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [4, 1, 1],
         "components": {"BoxCollider": {"isTrigger": true}}},
        {"name": "Around", "components": {"CapsuleCollider": {}, "RigidBody": {}}})"));
    // The box is stretched along its own x, which the rotation lays along z, so it reaches from 3
    // to 7. The direction need not have length 1, a trigger counts as a hit, and the capsule
    // around the start does not.
    const auto box = Physics::Raycast(Vec3(), {0, 0, 7}, 20);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->collider->GetSceneObject().Name(), "Near");
    EXPECT_THAT(box->point, Near(Vec3(0, 0, 3)));
    EXPECT_THAT(box->normal, Near(Axis::Back));
    EXPECT_FALSE(Physics::Raycast(Vec3(), Axis::Forward, 2.9f));
    // Without a direction there is no hit.
    EXPECT_FALSE(Physics::Raycast(Vec3(), Vec3(), 20));
    EXPECT_THAT(On<BoxCollider>("Near").ClosestPointOnBounds({9, 0, 9}), Near(Vec3(0.5f, 0, 7)));

    const LayerMask platforms = LayerMask::Of({"Platform"});
    TransformOf("Far").SetPosition({0.6f, 0, 9});
    // The centre is 0.6 to the side and the radius is 0.5, so a bare ray passes by.
    EXPECT_FALSE(Physics::Raycast(Vec3(), Axis::Forward, 20, platforms));
    const auto ball = Physics::SphereCast(Vec3(), 0.5f, Axis::Forward, 20, platforms);
    ASSERT_TRUE(ball);
    // The spheres touch when their centres are 1 apart: 9 - sqrt(1 - 0.36) = 8.2. The contact is
    // halfway between the centres.
    EXPECT_NEAR(ball->distance, 8.2f, 0.001f);
    EXPECT_THAT(ball->point, Near(Vec3(0.3f, 0, 8.6f), 0.001f));
}

TEST_F(CollisionTest, ABoxStaysOnASlopeUnlessOneOfTheTwoHasNoFriction) {
    // The slope rises at 20 degrees, less steeply than the friction of 0.6 holds.
    const struct {
        const char *slope, *box;
        bool slides;
    } cases[] = {{"", "", false}, {R"(, "friction": 0)", "", true}, {"", R"(, "friction": 0)", true}};
    for (const auto& [slope, box, slides] : cases) {
        SCOPED_TRACE(std::string(slope) + box);
        // Along the slope's normal the centres are 1 apart when the boxes touch, which is 1 / cos
        // 20° = 1.064 straight up. At 1.1 the box starts just clear of the slope.
        ASSERT_TRUE(LoadObjects(R"(
            {"name": "Slope", "rotation": [0, 0, 20], "components": {"BoxCollider": {"size": [20, 1, 2])" +
                                std::string(slope) + R"(}}},
            {"name": "Box", "position": [0, 1.1, 0], "rotation": [0, 0, 20],
             "components": {"RigidBody": {}, "BoxCollider": {"size": [1, 1, 1])" +
                                box + "}}}"));
        Wait(1);
        // The slope falls towards negative x. Zero friction on either side must be enough to let
        // the box slide.
        EXPECT_EQ(TransformOf("Box").Position().x < -0.5f, slides) << TransformOf("Box").Position().x;
    }
}
