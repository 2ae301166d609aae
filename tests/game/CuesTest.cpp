/*
 * Checks the colours and shapes by which a level tells the player what to tap and what to avoid,
 * read from the list of draws instead of from pixels. Load and Draw fill `frame`; the helpers pick
 * draws from it by place or by mesh and work out their colours from corners, materials and
 * palette. The list tells of the last Draw only, so a test that taps or waits must draw again
 * before it looks.
 */
#include "game/GameRun.h"
#include "game/constants/PhysicsLayers.h"
#include "host/physics/Colliders.h"
#include "host/render/DrawList.h"
#include "support/Near.h"

#include <map>
#include <set>

using namespace Host;

namespace {

/// What the level shows of itself: yellow asks for a tap, red warns.
struct CuesTest : testing::Test, GameRun {
    // `objects` must not be empty, since the comma before it is always there.
    void Load(const std::string& objects) {
        ASSERT_TRUE(LoadObjects(R"({"template": "templates/level.json"}, )" + objects));
        Draw();
    }

    // Drawing runs the game on by one frame too.
    void Draw() { engine->Step(frameTime, &frame); }

    /// Draws of a size, in view, whose middle lies in `region`.
    std::vector<const MeshDraw*> DrawnIn(const Bounds& region) const {
        // These point into `frame`, so they serve only until the next Draw.
        std::vector<const MeshDraw*> draws;
        for (const MeshDraw& draw : frame.meshes) {
            const Vec3 middle = draw.mesh->BoundsAt(draw.matrix).center;
            // A zero determinant is a draw shrunk to nothing along some axis. A point inside the
            // region is its own closest point; a large mesh that reaches in with its middle
            // outside is left out.
            if (draw.inView && glm::determinant(glm::mat3(draw.matrix)) != 0 && region.ClosestPoint(middle) == middle)
                draws.push_back(&draw);
        }
        return draws;
    }

    /// The yellow of all that can be tapped: the corners of the draw that show it, whatever the light.
    static int TapYellowCorners(const MeshDraw& draw) {
        // The range counts indices, not vertices, so a shared corner counts once for each
        // triangle: a square of four vertices gives six.
        const Mesh::SubMesh range = draw.mesh->subMeshes[draw.subMesh];
        int count = 0;
        for (int i = range.first; i < range.first + range.count; ++i) {
            const Mesh::Vertex& corner = draw.mesh->vertices[draw.mesh->indices[i]];
            // Corners painted from a palette slot are left out, because the atmosphere sets their
            // colour.
            if (corner.slot != Paint::NoSlot && corner.slot != Mesh::MaterialSlot)
                continue;
            const Color own{corner.color[0] / 255.0f, corner.color[1] / 255.0f, corner.color[2] / 255.0f, 1};
            const Color seen = corner.slot == Mesh::MaterialSlot ? own * draw.material.color.color : own;
            // A corner of 255, 200, 40 gives 1, 0.78, 0.16 and counts; white fails on its blue.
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

    /// The colour, unlit, that covers the most of what the draws of `object`'s mesh turn toward the camera.
    Color MainColorOf(const SceneObject& object) const {
        // Draws are matched by mesh, not by object, so others that share the mesh add their areas
        // too.
        const Mesh* mesh = object.GetComponent<MeshFilter>()->mesh.get();
        std::map<std::array<std::uint8_t, 3>, float> areas;
        for (const MeshDraw& draw : frame.meshes) {
            if (!draw.inView || draw.mesh.get() != mesh)
                continue;
            const Mesh::SubMesh range = mesh->subMeshes[draw.subMesh];
            for (int i = range.first; i < range.first + range.count; i += 3) {
                const Mesh::Vertex* corners[3];
                for (int k = 0; k < 3; ++k)
                    corners[k] = &mesh->vertices[mesh->indices[i + k]];
                const Vec3 a = MultiplyPoint(draw.matrix, corners[0]->position);
                // The z of this product is twice the triangle's area as seen along z: corners (0,
                // 0), (2, 0) and (0, 1) give 2 for an area of 1. The factor is the same for all,
                // so the ranking holds.
                const Vec3 across = Cross(MultiplyPoint(draw.matrix, corners[1]->position) - a,
                                          MultiplyPoint(draw.matrix, corners[2]->position) - a);
                // Only the sign of z is used, so the sum needs no scaling; negative z faces the
                // camera.
                const Vec3 normal =
                    glm::mat3(draw.matrix) * (corners[0]->normal + corners[1]->normal + corners[2]->normal);
                if (normal.z < 0)
                    areas[SeenColor(draw, *corners[0])] += std::abs(across.z);
            }
        }
        // The callers tell this from a found colour by its alpha, which is 1 below.
        if (areas.empty())
            return {};
        const auto main = std::ranges::max_element(areas, {}, [](const auto& entry) { return entry.second; })->first;
        return {main[0] / 255.0f, main[1] / 255.0f, main[2] / 255.0f, 1};
    }

    std::array<std::uint8_t, 3> SeenColor(const MeshDraw& draw, const Mesh::Vertex& corner) const {
        const Color paint = corner.slot == Mesh::MaterialSlot ? draw.material.color.In(frame.atmosphere.palette)
                            : corner.slot == Paint::NoSlot    ? Colors::White
                                                              : frame.atmosphere.palette.colors[corner.slot];
        const float channels[] = {paint.r, paint.g, paint.b};
        std::array<std::uint8_t, 3> seen;
        // The cast drops the fraction: 255 at half strength gives 127. Channels must stay within 0
        // to 1 to fit a byte.
        for (int c = 0; c < 3; ++c)
            seen[c] = static_cast<std::uint8_t>(corner.color[c] * channels[c]);
        return seen;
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
    // Without this, the zeros after the tap could come from a region that misses the lever.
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
    // Kept for the end of the test, to know the same meshes again once he is down.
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
    // Vec2 drops z: the picture must match the strike zone across the play plane, while its depth
    // is checked apart.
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
        // With no draws the loop below would check nothing and pass.
        EXPECT_FALSE(drawn.empty()) << saw->GetSceneObject().Name() << " shows nothing";
        for (const MeshDraw* draw : drawn)
            EXPECT_TRUE(draw->coversLines) << "a web nearer the camera seems to cross the blade unharmed";
    }
}

TEST_F(CuesTest, ARailThatWebsPassIsPaintedApartFromAWallThatStopsThem) {
    Load(R"({"template": "templates/wall.json", "position": [-1.5, 6, 0]},
            {"template": "templates/moving-saw.json", "position": [1.5, 10, 0]})");
    // The weights sum to 1, so white gives 1, black 0 and an even grey its own value.
    const auto lightness = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const Color wall = MainColorOf(Find("Bar"));
    const Color rail = MainColorOf(Find("Rail"));
    ASSERT_GT(wall.a, 0) << "the wall shows nothing";
    ASSERT_GT(rail.a, 0) << "the rail shows nothing";
    // About a third of the way from black to white: nearer, the two read as the same grey steel.
    EXPECT_GT(std::abs(lightness(rail) - lightness(wall)), 0.3f)
        << "the rail, " << lightness(rail) << " light, reads as the wall, " << lightness(wall);
}
