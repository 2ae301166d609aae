#pragma once

#include "host/render/gl/Gl.h"

namespace Host {

/// A multisampled picture off screen. Reading back a multisampled window would give jagged edges.
class Picture {
public:
    explicit Picture(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }

    /// Drawing goes to the picture from `Begin` on, and can be copied or saved after `Resolve`.
    void Begin() const;
    void Resolve() const;

    void CopyToWindow(glm::ivec2 windowSize) const;
    void SavePng(const std::string& path) const;

private:
    void Attach(GLuint buffer, GLenum attachment, GLenum format, int sampleCount) const;

    glm::ivec2 size;
    Gl::Renderbuffer samples, depth, pixels;
    Gl::Framebuffer multisampled, resolved;
};

} // namespace Host
