/*
 * Runs the passes of a frame in a fixed order into a picture off screen, which can then be shown
 * or saved any number of times.
 */
#include "host/render/gl/Renderer.h"

#include "host/render/gl/FlatPass.h"
#include "host/render/gl/MeshPass.h"
#include "host/render/gl/Picture.h"
#include "host/render/gl/UiPass.h"

#include <optional>
#include <stdexcept>

namespace Host {

struct Renderer::Passes {
    MeshPass meshes;
    FlatPass flat;
    UiPass ui;
    // Empty until the first draw, since only a draw list tells the size.
    std::optional<Picture> picture;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

// Defined here because the header knows Passes only by name, and deleting it needs the whole type.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
    const glm::ivec2 size(list.screenSize);
    // The buffers are made again only when the size changes; the old ones are freed first.
    if (!passes->picture || passes->picture->Size() != size)
        passes->picture.emplace(size);

    passes->meshes.DrawShadows(list);
    // DrawShadows has bound its own framebuffer and viewport, so the picture is selected after it.
    passes->picture->Begin();
    passes->meshes.Draw(list);
    passes->flat.DrawTriangles(list);
    passes->meshes.DrawCovering(list);
    passes->flat.DrawDebugLines(list);
    passes->ui.Draw(list);
    passes->picture->Resolve();
}

void Renderer::Present(int windowWidth, int windowHeight) const {
    if (passes->picture)
        passes->picture->CopyToWindow({windowWidth, windowHeight});
}

void Renderer::SavePng(const std::string& path) const {
    if (!passes->picture)
        throw std::runtime_error("nothing has been drawn to write to " + path);
    passes->picture->SavePng(path);
}

} // namespace Host
