#include "host/physics/PhysicsFixture.h"

#include <algorithm>
#include <numeric>

using namespace Host;
using testing::ElementsAreArray;
using testing::IsEmpty;
using CrowdTest = PhysicsFixture;

namespace {

/// Spheres of 1 across in a row shorter than that, held in place, each with a witness: each touches all of the others.
std::string Clump(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += (i > 0 ? ",\n" : "") + std::string(R"({"name": "S)") + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(i * 0.9f / count) + R"(, 0, 0], "components": {"SphereCollider": {}, "Witness": {},
                    "RigidBody": {"freezePosition": "xyz", "freezeRotation": "xyz"}}})";
    return objects;
}

/// What the spheres hear of the touches of `sphere` with the others, or of all when it is negative: pair by pair, in
/// the order in which the spheres' colliders were switched on.
std::vector<std::string> NotesOf(const std::vector<int>& order, int sphere, const std::string& what) {
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const std::string first = "S" + std::to_string(order[i]), second = "S" + std::to_string(order[j]);
            if (sphere < 0 || order[i] == sphere || order[j] == sphere) {
                notes.push_back(first + " " + what + " " + second);
                notes.push_back(second + " " + what + " " + first);
            }
        }
    return notes;
}

} // namespace

TEST_F(CrowdTest, AClumpHearsOfEachTouchOnceInTheOrderOfItsCollidersWhateverTheSearchFoundFirst) {
    // A few are walked over, and many are looked for in a tree.
    for (const int count : {6, 80}) {
        SCOPED_TRACE(count);
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        ASSERT_TRUE(LoadObjects(Clump(count)));
        Wait(0.1f);
        EXPECT_THAT(TakeNotes(), ElementsAreArray(NotesOf(order, -1, "begin")));

        // A collider that is switched off leaves without a word, and comes back as the last, also at once.
        On<SphereCollider>("S2").SetEnabled(false);
        Wait(0.1f);
        EXPECT_THAT(TakeNotes(), IsEmpty());
        On<SphereCollider>("S2").SetEnabled(true);
        std::rotate(order.begin() + 2, order.begin() + 3, order.end());
        Wait(0.1f);
        EXPECT_THAT(TakeNotes(), ElementsAreArray(NotesOf(order, 2, "begin")));
        On<SphereCollider>("S3").SetEnabled(false);
        On<SphereCollider>("S3").SetEnabled(true);
        std::rotate(order.begin() + 2, order.begin() + 3, order.end());
        Wait(0.1f);
        EXPECT_THAT(TakeNotes(), ElementsAreArray(NotesOf(order, 3, "begin")));

        TransformOf("S4").SetPosition({0, 50, 0});
        Wait(0.1f);
        EXPECT_THAT(TakeNotes(), ElementsAreArray(NotesOf(order, 4, "end")));
    }
}

TEST_F(CrowdTest, AColliderBelongsToTheNearestBodyAboveItAlsoAmongManyOnOneObject) {
    // A crate over the floor, which comes to rest on its colliders if they are its own, and otherwise falls through.
    const struct {
        const char* what;
        std::string children;
        bool rests;
    } cases[] = {
        {"on a child", R"({"name": "Part", "components": {"BoxCollider": {}}})", true},
        {"two objects down", R"({"name": "Middle", "children": [{"name": "Part", "components": {"BoxCollider": {}}}]})",
         true},
        {"many on a child", R"({"name": "Part", "components": {"BoxCollider": [{}, {}, {}, {}, {}, {}, {}, {}]}})",
         true},
        {"on a child with a body of its own", R"({"name": "Part", "position": [9, 0, 0],
            "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}})",
         false},
        {"on a child whose body is switched off",
         R"({"name": "Part", "components": {"RigidBody": {"enabled": false}, "BoxCollider": {}}})", false},
    };
    for (const auto& [what, children, rests] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(LoadObjects(Floor + R"({"name": "Crate", "position": [0, 1, 0], "components": {"RigidBody": {}},
                                            "children": [)" +
                                children + "]}"));
        Wait(1);
        EXPECT_EQ(TransformOf("Crate").Position().y > 0, rests) << TransformOf("Crate").Position().y;
    }
}
