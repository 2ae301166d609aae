#include "game/GameRun.h"
#include "game/constants/PhysicsLayers.h"
#include "host/physics/Colliders.h"
#include "host/render/DrawList.h"
#include "support/Near.h"

#include <set>

using namespace Host;

namespace {

/// What the level shows of itself: yellow asks for a tap, red warns.
struct CuesTest : testing::Test, GameRun {
    void Load(const std::string& objects) {
        ASSERT_TRUE(LoadObjects(R"({"template": "templates/level.json"}, )" + objects));
        Draw();
    }

    void Draw() { engine->Step(frameTime, &frame); }

    /// Draws of a size, in view, whose middle lies in `region`.
    std::vector<const MeshDraw*> DrawnIn(const Bounds& region) const {
        std::vector<const MeshDraw*> draws;
        for (const MeshDraw& draw : frame.meshes) {
            const Vec3 middle = draw.mesh->BoundsAt(draw.matrix).center;
            if (draw.inView && glm::determinant(glm::mat3(draw.matrix)) != 0 && region.ClosestPoint(middle) == middle)
                draws.push_back(&draw);
        }
        return draws;
    }

    /// The yellow of all that can be tapped: the corners of the draw that show it, whatever the light.
    static int TapYellowCorners(const MeshDraw& draw) {
        const Mesh::SubMesh range = draw.mesh->subMeshes[draw.subMesh];
        int count = 0;
        for (int i = range.first; i < range.first + range.count; ++i) {
            const Mesh::Vertex& corner = draw.mesh->vertices[draw.mesh->indices[i]];
            if (corner.slot != Paint::NoSlot && corner.slot != Mesh::MaterialSlot)
                continue;
            const Color own{corner.color[0] / 255.0f, corner.color[1] / 255.0f, corner.color[2] / 255.0f, 1};
            const Color seen = corner.slot == Mesh::MaterialSlot ? own * draw.material.color.color : own;
            count += seen.r > 0.85f && seen.g > 0.6f && seen.b < 0.35f;
        }
        return count;
    }

    int TapYellowCornersIn(const Bounds& region) const {
        int count = 0;
        for (const MeshDraw* draw : DrawnIn(region))
            count += TapYellowCorners(*draw);
        return count;
    }

    DrawList frame;
};

} // namespace

TEST_F(CuesTest, ALeverShowsTheYellowOfATapUntilItIsPulledAndNeverAfter) {
    Load(R"({"template": "templates/gate.json", "name": "Gate", "position": [10, 20, 0]},
            {"template": "templates/lever.json", "name": "Lever", "position": [4, 7, 0],
             "components": {"WebButtonSerialized": {"actionSceneObjectEntities": ["Gate"]}}})");
    // The lever and its handle, which swings down from the knob at its origin.
    const Bounds lever = Bounds::FromCorners({3.2f, 4.8f, -2}, {4.8f, 8, 2});
    EXPECT_GT(TapYellowCornersIn(lever), 0);

    Tap("Lever");
    for (const float seconds : {0.9f, 3.0f}) {
        Wait(seconds);
        Draw();
        EXPECT_EQ(TapYellowCornersIn(lever), 0) << "after " << seconds << " s more";
    }
}

TEST_F(CuesTest, AGuardShowsHisReachWhereHeStrikesUntilHeIsTakenDown) {
    Load(R"({"template": "templates/ledge.json", "position": [3, 9, 0]},
            {"template": "templates/enemy.json", "name": "Guard", "position": [3, 9, 0]})");
    std::set<const Mesh*> reachMeshes;
    std::optional<Bounds> shown;
    for (const MeshDraw& draw : frame.meshes) {
        if (!draw.inView || draw.layer != PhysicsLayers::HazardLayer())
            continue;
        reachMeshes.insert(draw.mesh.get());
        const Bounds bounds = draw.mesh->BoundsAt(draw.matrix);
        if (shown)
            shown->Encapsulate(bounds);
        else
            shown = bounds;
        EXPECT_FALSE(draw.IsOpaque()) << "the wall shows through";
    }
    ASSERT_TRUE(shown) << "nothing shows his reach";
    Bounds strikes = Find("LeftReach").GetComponent<BoxCollider>()->WorldBounds();
    strikes.Encapsulate(Find("RightReach").GetComponent<BoxCollider>()->WorldBounds());
    EXPECT_THAT(Vec2(shown->Min()), Near(Vec2(strikes.Min()), 0.02f));
    EXPECT_THAT(Vec2(shown->Max()), Near(Vec2(strikes.Max()), 0.02f));
    EXPECT_GT(shown->Min().z, 0) << "behind him, not over him";

    Play("tap Guard \n wait 0.8");
    Draw();
    for (const MeshDraw& draw : frame.meshes)
        EXPECT_FALSE(draw.inView && reachMeshes.contains(draw.mesh.get()))
            << "he strikes no more, so his reach must not fall with him";
}

TEST_F(CuesTest, WhatASawKillsWithHidesTheWebsThatCrossIt) {
    Load(R"({"template": "templates/saw.json", "name": "Still", "position": [3, 7, 0], "scale": [1.4, 1.4, 1]},
            {"template": "templates/moving-saw.json", "position": [-2, 9, 0]})");
    for (const auto saw : FindComponents<SphereCollider>()) {
        if (saw->GetSceneObject().Layer() != PhysicsLayers::HazardLayer())
            continue;
        const ColliderShape kills = saw->Shape();
        const std::vector<const MeshDraw*> drawn = DrawnIn(Bounds::FromSize(kills.center, Vec3(2 * kills.radius)));
        EXPECT_FALSE(drawn.empty()) << saw->GetSceneObject().Name() << " shows nothing";
        for (const MeshDraw* draw : drawn)
            EXPECT_TRUE(draw->coversLines) << "a web nearer the camera seems to cross the blade unharmed";
    }
}
