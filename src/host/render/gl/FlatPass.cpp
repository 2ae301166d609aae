/*
 * Streams coloured triangles and lines to the screen through one vertex buffer, which is filled
 * anew for each draw call. It relies on the state that MeshPass leaves: blending on, depth writes
 * off, and the stencil marks of the opaque meshes.
 */
#include "host/render/gl/FlatPass.h"

#include "host/render/gl/Shaders.h"

namespace Host {

FlatPass::FlatPass()
    : program(Shaders::FlatVertex(), Shaders::FlatFragment()),
      vertices(sizeof(FlatVertex), {{3, offsetof(FlatVertex, position)}, {4, offsetof(FlatVertex, color)}}) {}

void FlatPass::DrawTriangles(const DrawList& list) {
    program.Use();
    program.Set("worldToClip", list.cameraView.worldToClip);
    Draw(GL_TRIANGLES, list.flatTriangles);
    if (!list.HasUnderLines())
        return;
    // Again where they were hidden, but by a surface that they pass in front of.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, Gl::UnderLinesMark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // The first draw passed at less or equal depth and this one passes at greater. With depth
    // writes off the two never overlap, so no triangle is blended twice on the same sample.
    glDepthFunc(GL_GREATER);
    Draw(GL_TRIANGLES, list.flatTriangles);
    // The covering meshes and the labels in the world are drawn later with this depth test.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
}

void FlatPass::DrawDebugLines(const DrawList& list) {
    program.Use();
    program.Set("worldToClip", list.cameraView.worldToClip);
    // The vector is a member so that its storage is used again from frame to frame.
    lineEnds.clear();
    for (const DebugLine& line : list.debugLines)
        lineEnds.insert(lineEnds.end(), {{line.from, line.color}, {line.to, line.color}});
    glDisable(GL_DEPTH_TEST);
    Draw(GL_LINES, lineEnds);
    glEnable(GL_DEPTH_TEST);
}

void FlatPass::Draw(GLenum mode, std::span<const FlatVertex> corners) const {
    if (corners.empty())
        return;
    vertices.Upload(std::as_bytes(corners));
    glDrawArrays(mode, 0, static_cast<GLsizei>(corners.size()));
}

} // namespace Host
