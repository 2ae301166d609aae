/*
 * Draws the UI from one vertex buffer and one atlas of distance fields. Each frame the mesh is
 * built from the list, new fields go into the atlas texture, and the vertices are uploaded. Labels
 * in the world come first in the buffer and are tested against the scene's depth; the rest is
 * drawn in screen coordinates over everything. One fragment shader computes a distance for glyphs
 * and boxes alike and turns it into coverage.
 */
#include "host/render/gl/UiPass.h"

#include "host/render/DrawList.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Host {
namespace {

// Shape and colour are flat, so a triangle takes them from a single corner, and its corners should
// agree on them.
constexpr const char* VertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerPoint;
layout(location = 2) in vec4 cornerShape;
layout(location = 3) in vec4 cornerColor;
out vec2 point;
flat out vec4 shape;
flat out vec4 color;

void main() {
    point = cornerPoint;
    shape = cornerShape;
    color = cornerColor;
    gl_Position = toClip * vec4(position, 1);
})";

// The fragment shader has these numbers as literals, so a change to one of them must be made there
// as well.
static_assert(DistanceField::Edge == 128 && DistanceField::Spread == 10 && UiAtlas::Size == 1024,
              "the shader repeats these");

// A negative half width marks a glyph, whose point is in atlas texels: a byte of 128 is the edge,
// and 0 is 10 texels outside. Otherwise the distance is that to a box around the origin. Growth
// moves the edge outward, and there coverage is one half. With a softness of 4 it falls from 1 to
// 0 between 4 units inside and 4 outside; without softness the ramp is one pixel wide.
constexpr const char* FragmentShader = R"(
uniform sampler2D atlas;
in vec2 point;
flat in vec4 shape;
flat in vec4 color;
out vec4 result;

void main() {
    vec2 halfSize = shape.xy;
    float growth = shape.z;
    float softness = shape.w;
    float pixel = 0.5 * (length(dFdx(point)) + length(dFdy(point)));

    vec2 outside = abs(point) - halfSize;
    float away = halfSize.x < 0.0 ? (128.0 - 255.0 * textureLod(atlas, point / 1024.0, 0.0).r) * (10.0 / 128.0)
                                  : length(max(outside, 0.0)) + min(max(outside.x, outside.y), 0.0);
    float coverage = clamp(0.5 - (away - growth) / max(pixel, 2.0 * softness), 0.0, 1.0);
    result = vec4(color.rgb, color.a * (softness > 0.0 ? smoothstep(0.0, 1.0, coverage) : coverage));
})";

} // namespace

UiPass::UiPass()
    : program(VertexShader, FragmentShader), vertices(sizeof(UiVertex), {{3, offsetof(UiVertex, position)},
                                                                         {2, offsetof(UiVertex, point)},
                                                                         {4, offsetof(UiVertex, halfSize)},
                                                                         {4, offsetof(UiVertex, color)}}) {
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, UiAtlas::Size, UiAtlas::Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void UiPass::Draw(const DrawList& list) {
    // Building comes first, as it yields both the vertices and the fields that are uploaded below.
    mesh.Build(list.ui);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Writes to the texture bound just above.
    UploadFields();
    vertices.Upload(std::as_bytes(std::span(mesh.vertices)));

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    const auto draw = [&](const Mat4& toClip, int first, int end) {
        // Either part of the buffer may be empty.
        if (first == end)
            return;
        program.Set("toClip", toClip);
        glDrawArrays(GL_TRIANGLES, first, end - first);
    };
    glEnable(GL_DEPTH_TEST);
    // Without a camera there is no view to place the labels by, so they are left out.
    if (list.hasCamera)
        draw(list.cameraView.worldToClip, 0, mesh.worldVertexCount);
    glDisable(GL_DEPTH_TEST);
    // An object that is turned about x or y sticks out of the screen, and must not be clipped for that.
    Mat4 screenToClip = glm::ortho(0.0f, list.screenSize.x, 0.0f, list.screenSize.y);
    // Every corner now gets depth 0, whatever its own z.
    screenToClip[2][2] = 0;
    draw(screenToClip, mesh.worldVertexCount, static_cast<int>(mesh.vertices.size()));
    // Depth writes go back on, as a clear of the depth buffer depends on them.
    glDepthMask(GL_TRUE);
}

void UiPass::UploadFields() {
    // Rows are single bytes without padding. At the default alignment of 4, a field 13 wide would
    // be read as if its rows were 16 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [x, y, field] : mesh.atlas.uploads)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                        field.values.data());
    // The texture keeps the fields, so each upload is sent only once.
    mesh.atlas.uploads.clear();
}

} // namespace Host
