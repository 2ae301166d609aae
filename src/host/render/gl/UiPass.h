#pragma once

#include "host/render/gl/Gl.h"
#include "host/render/ui/UiMesh.h"

namespace Host {

struct DrawList;

/// Draws the UI in at most two calls: the labels in the world, then the canvases.
class UiPass {
public:
    UiPass();

    /// Comes last, into the framebuffer that holds the scene and its depth.
    void Draw(const DrawList& list);

private:
    void UploadFields();

    UiMesh mesh;
    Gl::Program program;
    Gl::Vertices vertices;
    Gl::Texture atlas;
};

} // namespace Host
