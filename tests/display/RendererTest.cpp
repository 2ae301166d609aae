/*
 * Renders small scenes off screen and checks the colour at chosen points of the world. Each test
 * sets the screen size, loads its objects and passes a list of points to ExpectColors, which steps
 * the engine, draws, saves a PNG and reads it back. The points go through the main camera to find
 * their pixels, so a point tests whatever is visible along its line of sight, not just what stands
 * there.
 */
#include "host/render/gl/Renderer.h"

#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/window/GlSurface.h"
#include "support/Near.h"
#include "support/TestRun.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

using namespace Host;

namespace {

using ColorAt = std::pair<Vec3, Vec3>;

/// Draws the run's next frame off screen, saves it as a PNG file and reads it back: each point of the world must show
/// its colour there.
void ExpectColors(TestRun& run, std::initializer_list<ColorAt> cases) {
    // The step fills the list and brings the camera up to date for the projection below, so it has
    // to come before both.
    DrawList list;
    run.engine->Step(run.frameTime, &list);

    // The renderer needs a GL context, so the surface is made before it and, as locals go in
    // reverse order, destroyed after it.
    const GlSurface surface(GlSurface::Kind::Offscreen, 200, 200);
    Renderer renderer;
    renderer.Draw(list);
    const std::string path = run.folder.Path() + "/picture.png";
    renderer.SavePng(path);
    // The picture is a file by now, so nothing can be created beneath it as if it were a folder.
    EXPECT_THROW(renderer.SavePng(path + "/nowhere.png"), std::runtime_error);

    int width = 0, height = 0;
    // The 3 asks for three bytes a pixel whatever the file holds, which the index below counts on.
    // A failed load gives null, and the assertion stops before a pixel is read.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, nullptr, 3),
                                                           stbi_image_free);
    ASSERT_TRUE(pixels && width == 200 && height == 200);
    for (const auto& [point, color] : cases) {
        const glm::ivec2 at(Camera::Main()->WorldToScreenPoint(point));
        // Screen points count from the bottom and the rows of the image from the top, so y = 0 is
        // row 199 of 200.
        const stbi_uc* pixel = pixels.get() + 3 * ((height - 1 - at.y) * width + at.x);
        EXPECT_THAT(Vec3(pixel[0], pixel[1], pixel[2]), Near(color, 4)) << testing::PrintToString(point);
    }
}

} // namespace

TEST(RendererTest, ThePictureShowsSkyPaintShadowsBonesAndLinesWhereTheyBelong) {
    TestRun run;
    // Has to equal the size of the surface in ExpectColors, or the projected points would miss
    // their pixels.
    Screen::Current() = {200, 200};
    // The bone's world position is (50 - 50, 2, -3), and the skinned part must appear there
    // although its object stands at x = 50. The wall has a negative scale, which mirrors it and
    // reverses the winding of its triangles, yet it must still show its green side.
    run.LoadObjects(R"(
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 60},
            "Lighting": {"sunDirection": [0.6, 0, 1], "shadowRange": [5, 15],
                         "palette": {"sky": "#0000ff", "horizon": "#0000ff", "wall": "#00c800", "shade": "#808080"}}}},
        {"name": "Wall", "scale": [-8, 8, 1], "components": {"MeshRenderer": {},
            "MeshFilter": {"mesh": {"parts": [{"shape": "Panel", "color": "wall"}]}}}},
        {"name": "Body", "position": [50, 0, 0], "children": [{"name": "Bone", "position": [-50, 2, -3]}],
         "components": {"SkinnedMeshRenderer": {"materials": [{"color": "#ff0000"}],
            "mesh": {"bones": [{"name": "Bone"}], "parts": [{"bones": ["Bone"]}]}}}},
        {"name": "Line", "components": {"LineRenderer": {
            "positions": [[-3, -2, -1], [3, -2, -1]], "startWidth": 0.5, "endWidth": 0.5}}})");
    // The sun moves 0.6 to the right for each unit of depth, so the bone's part at z = -3 throws
    // its shadow 1.8 to the right on the wall at z = 0. There the wall's green of 200 is
    // multiplied by the shade, 128 / 255, which leaves about 100.
    ExpectColors(run, {
                          {{5, 5, 0}, {0, 0, 255}},
                          {{-2, 2, 0}, {0, 200, 0}},
                          {{1.8f, 2, 0}, {0, 100, 0}},
                          {{0, 2, -3.5f}, {255, 0, 0}},
                          {{0, -2, -1}, {255, 255, 255}},
                      });
}

TEST(RendererTest, ASurfaceThatCoversLinesHidesThemAlsoWhereTheyAreNearer) {
    TestRun run;
    Screen::Current() = {200, 200};
    // Seen from z = -10, the line's point (2, 0, -3) falls on the panels' plane at x = 2 * 10 / 7,
    // about 2.86, which is on the covering panel. The point at 3.8 falls at about 5.43, past its
    // edge, so the line shows again there.
    run.LoadObjects(R"(
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 60},
            "Lighting": {"palette": {"sky": "#0000ff", "horizon": "#0000ff"}}}},
        {"name": "Plain", "position": [-2, 0, 0], "scale": [3, 3, 1], "components": {
            "MeshFilter": {"mesh": {"parts": [{"shape": "Panel"}]}},
            "MeshRenderer": {"materials": [{"color": "#ff0000", "glow": 1}], "castsShadows": false}}},
        {"name": "Covering", "position": [2, 0, 0], "scale": [3, 3, 1], "components": {
            "MeshFilter": {"mesh": {"parts": [{"shape": "Panel"}]}},
            "MeshRenderer": {"materials": [{"color": "#ff0000", "glow": 1}], "castsShadows": false,
                             "coversLines": true}}},
        {"name": "Line", "components": {"LineRenderer": {
            "positions": [[-4, 0, -3], [4, 0, -3]], "startWidth": 0.3, "endWidth": 0.3}}})");
    // The line is nearer than both panels, but shows only across the plain one, and beyond the other.
    ExpectColors(run, {
                          {{-2, 0, -3}, {255, 255, 255}},
                          {{2, 0, -3}, {255, 0, 0}},
                          {{2, 1, 0}, {255, 0, 0}},
                          {{3.8f, 0, -3}, {255, 255, 255}},
                      });
}

TEST(RendererTest, LinesPassInFrontOfASurfaceUnderThemButNotOfWhatStandsBeforeIt) {
    TestRun run;
    Screen::Current() = {200, 200};
    // The line's point at x = -2 crosses the plane z = 0 at about -1.67, on the panel under it,
    // and must show all the same. The point at 5.5 crosses at about 4.58, beside both panels. At
    // 2.5 the nearer green panel, which has no such mark, hides the line as usual.
    run.LoadObjects(R"(
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 60},
            "Lighting": {"palette": {"sky": "#0000ff", "horizon": "#0000ff"}}}},
        {"name": "Under", "scale": [8, 3, 1], "components": {
            "MeshFilter": {"mesh": {"parts": [{"shape": "Panel"}]}},
            "MeshRenderer": {"materials": [{"color": "#ff0000", "glow": 1}], "castsShadows": false,
                             "underLines": true}}},
        {"name": "Before", "position": [2.5, 0, -1], "scale": 2, "components": {
            "MeshFilter": {"mesh": {"parts": [{"shape": "Panel"}]}},
            "MeshRenderer": {"materials": [{"color": "#00ff00", "glow": 1}], "castsShadows": false}}},
        {"name": "Line", "components": {"LineRenderer": {
            "positions": [[-6, 0, 2], [6, 0, 2]], "startWidth": 0.3, "endWidth": 0.3}}})");
    // The line is behind both panels, but shows across the one under it, and beside them.
    ExpectColors(run, {
                          {{-2, 0, 2}, {255, 255, 255}},
                          {{-2, 1, 0}, {255, 0, 0}},
                          {{2.5f, 0, -1}, {0, 255, 0}},
                          {{5.5f, 0, 2}, {255, 255, 255}},
                      });
}
