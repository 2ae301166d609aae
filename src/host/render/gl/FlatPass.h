#pragma once

#include "host/render/DrawList.h"
#include "host/render/gl/Gl.h"

namespace Host {

/// Draws what takes no light: line renderers, particles and debug lines.
class FlatPass {
public:
    FlatPass();

    /// Line renderers and particles, with the depth test.
    void DrawTriangles(const DrawList& list);
    /// Over everything.
    void DrawDebugLines(const DrawList& list);

private:
    void Draw(GLenum mode, std::span<const FlatVertex> corners) const;

    Gl::Program program;
    Gl::Vertices vertices;
    std::vector<FlatVertex> lineEnds;
};

} // namespace Host
