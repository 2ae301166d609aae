#pragma once

#include "host/render/DrawList.h"
#include "host/render/gl/Gl.h"

#include <map>

namespace Host {

/// Draws the sky, the meshes and their shadows.
class MeshPass {
public:
    MeshPass();

    /// Comes first in a frame, and leaves its own framebuffer bound.
    void DrawShadows(const DrawList& list);
    /// All but what covers lines. Leaves blending and the depth test on, and culling and depth writes off, as the
    /// later passes want them.
    void Draw(const DrawList& list);
    /// What covers lines, after `Draw` and the flat triangles; it leaves the same state.
    void DrawCovering(const DrawList& list);

private:
    struct UploadedMesh {
        explicit UploadedMesh(const Mesh& mesh);

        Gl::Vertices vertices;
        Gl::Buffer indices;
    };

    void DrawSky(const DrawList& list) const;
    /// The draws in view that are opaque, or not, and that cover lines, or not.
    void DrawLit(const DrawList& list, bool opaque, bool covering);
    void DrawMesh(const Gl::Program& program, const DrawList& list, const MeshDraw& draw);

    Gl::Program shadowProgram;
    Gl::Program litProgram;
    Gl::Program skyProgram;
    Gl::Texture shadowMap;
    Gl::Framebuffer shadowTarget;
    Gl::VertexArray noVertices;
    std::map<std::weak_ptr<const Mesh>, UploadedMesh, std::owner_less<>> uploaded;
};

} // namespace Host
