#pragma once

#include "host/render/ui/UiMesh.h"

namespace Host {

struct DrawList;

/// Draws the UI in at most two calls: the labels in the world, then the canvases.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Comes last, into the framebuffer that holds the scene and its depth.
    void Draw(const DrawList& list);

private:
    void UploadFields();

    UiMesh mesh;
    unsigned program = 0, vertexArray = 0, buffer = 0, atlas = 0;
};

} // namespace Host
