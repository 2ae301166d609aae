/*
 * Keeps two framebuffers of the same size: one with four samples per pixel that the passes draw
 * into, and one with plain pixels. Begin selects and clears the first, and Resolve averages it
 * into the second. Copying to the window and saving read only the second, so they show the state
 * of the last Resolve.
 */
#include "host/render/gl/Picture.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Host {
namespace {

/// Every OpenGL ES 3.0 driver can do this many.
constexpr int SampleCount = 4;

} // namespace

Picture::Picture(glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    Attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, SampleCount);
    // The stencil marks what lines pass in front of.
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, SampleCount);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    // Zero samples make an ordinary buffer, which can be read back and scaled. It has the format
    // of the multisampled one, as resolving requires.
    Attach(pixels, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void Picture::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    glViewport(0, 0, size.x, size.y);
    // The clear obeys the stencil mask, so all bits are opened first. It obeys the depth mask too,
    // which DrawShadows has left on.
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Picture::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // A multisampled source must be copied between equal rectangles, so any scaling waits for
    // CopyToWindow.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Picture::CopyToWindow(glm::ivec2 windowSize) const {
    const Vec2 room = Vec2(windowSize) / Vec2(size);
    // The smaller ratio fits the whole picture in. One of 800 by 600 in a window of 1920 by 1080
    // has ratios 2.4 and 1.8, so it is shown at 1440 by 1080, with 240 pixels free on each side.
    // The half rounds to the nearest pixel, as the conversion cuts off fractions.
    const glm::ivec2 shown(Vec2(size) * std::min(room.x, room.y) + 0.5f);
    const glm::ivec2 low = (windowSize - shown) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0.07f, 0.1f, 0.2f, 1);
    // The bars are what remains of this clear, so it must precede the copy.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, low.x + shown.x, low.y + shown.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

void Picture::SavePng(const std::string& path) const {
    const int rowSize = size.x * 4;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(rowSize) * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    // Rows of four-byte pixels always meet the default pack alignment of 4, so they follow each
    // other without gaps.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The file is made opaque whatever alpha the passes have left.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        rgba[alpha] = 255;

    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    // OpenGL gives the bottom row first, and a PNG starts at the top.
    stbi_flip_vertically_on_write(true);
    // The callback cannot report a failed write to stb. The stream remembers it, also when the
    // file did not open, and the flush brings it out.
    if (!stbi_write_png_to_func(write, &file, size.x, size.y, 4, rgba.data(), rowSize) || !file.flush())
        throw std::runtime_error("cannot write " + path);
}

// Works on the framebuffer that is bound, so the constructor binds one before each group of calls.
void Picture::Attach(GLuint buffer, GLenum attachment, GLenum format, int sampleCount) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    Gl::RequireCompleteFramebuffer();
}

} // namespace Host
