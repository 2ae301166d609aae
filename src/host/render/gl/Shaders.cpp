/*
 * Holds the GLSL for the meshes, their shadows, the sky and the flat triangles and lines, as text
 * without version and precision lines, which Gl::Program puts in front. The mesh vertex shader
 * serves the shadow map as well as the lit picture, so both place a vertex alike. The sky's colour
 * function is pasted into both the sky and the mesh fragment shader, so haze on a mesh draws on
 * the colour of the sky at that pixel. Names of uniforms and attribute locations must match what
 * MeshPass and FlatPass set.
 */
#include "host/render/gl/Shaders.h"

#include "host/render/Mesh.h"

namespace Host {
namespace {

// The colour depends only on the height on the screen. The lowest 30 percent is pure horizon, the
// middle is about 18 percent sky, and the top edge about 99 percent.
const char* const SkyColor = R"(
    uniform vec4 sky, horizon;
    uniform vec2 screenSize;
    vec3 SkyColor() {
        return mix(horizon.rgb, sky.rgb, smoothstep(0.3, 1.05, gl_FragCoord.y / screenSize.y));
    })";

// Carries a C++ constant into the shader, so that array sizes there follow those in Mesh.
std::string Constant(const std::string& name, std::size_t value) {
    return "const int " + name + " = " + std::to_string(value) + ";\n";
}

} // namespace

// Each vertex blends two bones, with the second one's weight in 255ths: a third skin value of 51
// gives 0.8 of the first and 0.2 of the second. The second index is read even at weight 0, so it
// must be valid too. A slot equal to MaterialSlot is one past the palette's end and takes the
// material's colour instead. The sign factor turns normals back that the cofactors flip under a
// mirroring matrix.
std::string Shaders::MeshVertex() {
    return Constant("MaxBones", Mesh::MaxBones) + Constant("MaterialSlot", Mesh::MaterialSlot) + R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec4 colorAndSlot;
    layout(location = 3) in vec3 skin;
    uniform mat4 worldToClip, bones[MaxBones];
    uniform vec4 palette[MaterialSlot], materialColor;
    out vec3 worldPosition, worldNormal;
    out vec4 color;

    void main() {
        float weight = skin.z / 255.0;
        mat4 matrix = bones[int(skin.x)] * (1.0 - weight) + bones[int(skin.y)] * weight;
        vec3 x = matrix[0].xyz, y = matrix[1].xyz, z = matrix[2].xyz;
        // The cofactors keep a normal upright under an uneven scale.
        worldNormal = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal) * sign(dot(cross(x, y), z));
        worldPosition = (matrix * vec4(position, 1.0)).xyz;
        int slot = int(colorAndSlot.w);
        vec3 paint = slot == MaterialSlot ? materialColor.rgb : palette[slot].rgb;
        color = vec4(paint * colorAndSlot.rgb / 255.0, materialColor.a);
        gl_Position = worldToClip * vec4(worldPosition, 1.0);
    })";
}

std::string Shaders::MeshFragment() {
    return std::string(SkyColor) + R"(
    uniform highp sampler2DShadow shadowMap;
    uniform mat4 worldToSun;
    uniform vec3 eye, toSun;
    uniform vec4 sunlight, shade;
    uniform vec2 haze, glossAndGlow;
    in vec3 worldPosition, worldNormal;
    in vec4 color;
    out vec4 result;

    float Unshadowed(vec3 normal) {
        // The filter reaches across texels, so the point is lifted off its own surface by a few of them.
        float texel = 1.0 / float(textureSize(shadowMap, 0).x);
        float lift = 6.0 * texel / length(vec3(worldToSun[0].y, worldToSun[1].y, worldToSun[2].y));
        vec3 point = (worldToSun * vec4(worldPosition + normal * lift, 1.0)).xyz;
        vec3 inside = 1.0 - smoothstep(0.94, 1.0, abs(point));
        float reach = inside.x * inside.y * inside.z;
        if (reach == 0.0)
            return 1.0;
        float sum = 0.0;
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                sum += texture(shadowMap, point * 0.5 + 0.5 + vec3(vec2(x, y) * texel * 1.4, -texel));
        return mix(1.0, sum / 9.0, reach);
    }

    void main() {
        vec3 normal = normalize(worldNormal);
        vec3 toEye = normalize(eye - worldPosition);
        float facing = dot(normal, toSun);
        float sun = smoothstep(-0.15, 0.72, facing) * Unshadowed(normal);
        // The sky lights the shade from above, so shapes stay round there too.
        vec3 ambient = shade.rgb * (1.0 + 0.1 * normal.y + 0.12 * min(facing, 0.0));
        vec3 lit = color.rgb * mix(ambient, sunlight.rgb, sun);
        float highlight = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 48.0) * sun;
        float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0) * 0.3;
        lit = mix(lit + glossAndGlow.x * (highlight + rim), color.rgb, glossAndGlow.y);
        float far = clamp((distance(eye, worldPosition) - haze.x) / (haze.y - haze.x), 0.0, 1.0);
        // Haze of just the sky's colour would make a far building look like glass.
        result = vec4(mix(lit, mix(SkyColor(), horizon.rgb, 0.55), far * (2.0 - far)), color.a);
    })";
}

// Depth is written without any help from the fragment shader, and the shadow framebuffer has no
// colour to write.
std::string Shaders::ShadowFragment() {
    return "void main() {}";
}

// One triangle that reaches past the screen on two sides covers all of it. With z equal to w its
// depth is 1, the farthest there is.
std::string Shaders::SkyVertex() {
    return R"(
    void main() {
        gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 1.0, 1.0);
    })";
}

std::string Shaders::SkyFragment() {
    return std::string(SkyColor) + R"(
    out vec4 result;
    void main() {
        result = vec4(SkyColor(), 1.0);
    })";
}

std::string Shaders::FlatVertex() {
    return R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec4 vertexColor;
    uniform mat4 worldToClip;
    out vec4 color;
    void main() {
        color = vertexColor;
        gl_Position = worldToClip * vec4(position, 1.0);
    })";
}

// The alpha goes out unchanged, and the blending that MeshPass has set up applies it.
std::string Shaders::FlatFragment() {
    return R"(
    in vec4 color;
    out vec4 result;
    void main() {
        result = color;
    })";
}

} // namespace Host
