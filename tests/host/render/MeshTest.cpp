/*
 * Builds meshes from JSON parts and bones and checks their volume, size, submeshes and colours, or
 * the message of the ContentError thrown. MeshOf turns the text into a Mesh, and Volume sums
 * signed tetrahedra over its triangles, so that a hole or a face turned inward shows in the sum.
 */
#include "host/render/Mesh.h"

#include "host/content/Fields.h"
#include "host/core/Errors.h"
#include "support/Near.h"

using namespace Host;

namespace {

Mesh MeshOf(const std::string& parts, const std::string& bones = "") {
    return FieldReader::Value<Mesh>(
        *ContentValue::Parse(R"({"bones": [)" + bones + R"(], "parts": [)" + parts + "]}", "mesh.json"));
}

/// Only right for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
    // Without the shift a missing face whose plane runs through the origin would add nothing to
    // the sum and go unnoticed.
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(1, 2, 3); };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

} // namespace

TEST(MeshTest, EveryShapeIsClosedFacesOutwardAndHasItsSize) {
    // A rounding of 9 is cut to half the thickness, which leaves a capsule: a ball of Pi / 6 and a
    // cylinder of Pi / 2. The scale of -2 mirrors the sphere, yet its faces must still point
    // outward. The group makes 2 * 3 boxes and their mirror images, 12 in all.
    const std::tuple<std::string, float, Vec3> cases[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6, {1, 2, 3}},
        {R"("shape": "Box", "size": [1, 1, 3], "round": 9)", Pi / 6 + Pi / 2, {1, 1, 3}},
        {R"("shape": "Box", "size": 2, "round": 0.5)", 1 + 3 + 3 * Pi / 4 + Pi / 6, Vec3(2)},
        {R"("shape": "Sphere", "radius": 1, "scale": [1, -2, 1])", 8 * Pi / 3, {2, 4, 2}},
        {R"("shape": "Capsule", "from": [1, 0, 0], "to": [3, 0, 0])", Pi / 6 + Pi / 2, {3, 1, 1}},
        {R"("shape": "Cylinder", "radius": 1, "endRadius": 0, "from": 0, "to": [0, -3, 0])", Pi, {2, 3, 2}},
        {R"("shape": "Torus", "radius": 1, "thickness": 1)", Pi * Pi / 2, {3, 3, 1}},
        {R"("shape": "Prism", "outline": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "thickness": 1)", 3, {2, 2, 1}},
        {R"("shape": "Box", "position": [2, 0, 0], "radial": 4)", 4, {5, 5, 1}},
        {R"("shape": "Group", "parts": [{"position": [1, 0, 0], "repeat": [2, 3, 1], "step": 2}], "mirror": true)",
         12,
         {7, 5, 1}},
    };
    for (const auto& [part, volume, size] : cases) {
        const Mesh mesh = MeshOf("{" + part + R"(, "detail": 16})");
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << part;
        EXPECT_THAT(mesh.bounds.extents * 2.0f, Near(size, 0.01f)) << part;
    }
}

TEST(MeshTest, PartsAreSortedIntoSubMeshesAndTakeTheirGroupsColour) {
    const Mesh mesh = MeshOf(R"({"subMesh": 1}, {"shape": "Group", "color": "trim", "shade": 0.5,
        "parts": [{"shape": "Panel"}, {"shape": "Panel", "color": "#ff0000"}]})");
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    // Two panels of two triangles come first although the box of 12 was listed before them, since
    // indices are ordered by submesh.
    EXPECT_EQ(mesh.subMeshes[0].count, 4 * 3);
    EXPECT_EQ(mesh.subMeshes[1].count, 12 * 3);
    EXPECT_EQ(mesh.vertices[mesh.indices[mesh.subMeshes[1].first]].slot, Mesh::MaterialSlot);
    EXPECT_STREQ(Palette::Names.at(mesh.vertices[mesh.indices[0]].slot), "trim");
    EXPECT_EQ(mesh.vertices.back().slot, Paint::NoSlot);
    // Its own red wins over the group's colour, but the group's shade still halves it: 255 * 0.5
    // rounds to 128.
    EXPECT_THAT(mesh.vertices.back().color, testing::ElementsAre(128, 0, 0));
}

TEST(MeshTest, RefusesWhatItCannotBuild) {
    const std::string hips = R"({"name": "Hips"})";
    // The group multiplies to 16 million copies though each `radial` of 4000 is within the limit
    // of 4096, so the vertex count must stop it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "", "needs parts"},
        {R"({"radius": -1})", "", "parts[0]: sizes must be positive"},
        {R"({"color": "walls"})", "", "expected a colour"},
        {R"({"repeat": [100000, 100000, 100000]})", "", "4096 copies"},
        {R"({"shape": "Group", "radial": 4000, "parts": [{"radial": 4000}]})", "", "65535 vertices"},
        {R"({"shape": "Prism", "outline": [[0, 0], [1, 1]]})", "", "encloses nothing"},
        {R"({"bones": ["Tail"]})", hips, R"(no bone "Tail")"},
        {"{}", hips, "for every part"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { MeshOf(std::get<0>(test), std::get<1>(test)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(std::get<2>(test))));
}
