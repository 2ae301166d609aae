#include "host/render/gl/UiPass.h"

#include "host/render/DrawList.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace Host {
namespace {

constexpr const char* VertexShader = R"(#version 300 es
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

static_assert(DistanceField::Edge == 128 && DistanceField::Spread == 10 && UiAtlas::Size == 1024,
              "the shader repeats these");

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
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

UiPass::UiPass() {
    program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint location, int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, point));
    attribute(2, 4, offsetof(UiVertex, halfSize));
    attribute(3, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);

    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, UiAtlas::Size, UiAtlas::Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

UiPass::~UiPass() {
    glDeleteTextures(1, &atlas);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void UiPass::Draw(const DrawList& list) {
    mesh.Build(list.ui);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    UploadFields();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(UiVertex), mesh.vertices.data(), GL_STREAM_DRAW);

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    const auto draw = [&](const Mat4& toClip, int first, int end) {
        if (first == end)
            return;
        glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, GL_FALSE, &toClip[0][0]);
        glDrawArrays(GL_TRIANGLES, first, end - first);
    };
    glEnable(GL_DEPTH_TEST);
    if (list.hasCamera)
        draw(list.cameraView.worldToClip, 0, mesh.worldVertexCount);
    glDisable(GL_DEPTH_TEST);
    // An object that is turned about x or y sticks out of the screen, and must not be clipped for that.
    Mat4 screenToClip = glm::ortho(0.0f, list.screenSize.x, 0.0f, list.screenSize.y);
    screenToClip[2][2] = 0;
    draw(screenToClip, mesh.worldVertexCount, static_cast<int>(mesh.vertices.size()));
    glDepthMask(GL_TRUE);
}

void UiPass::UploadFields() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [x, y, field] : mesh.atlas.uploads)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                        field.values.data());
    mesh.atlas.uploads.clear();
}

} // namespace Host
