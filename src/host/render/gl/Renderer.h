#pragma once

#include <memory>
#include <string>

namespace Host {

struct DrawList;

/// Turns draw lists into pictures. An OpenGL ES 3.0 context must be current for as long as it lives; the context needs
/// no depth buffer and must not be multisampled. Every failure is a `std::runtime_error`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws an anti-aliased picture of the list's `screenSize`, off screen.
    void Draw(const DrawList& list);
    /// Copies the last picture to the middle of a window of that many pixels: as large as fits, with bars beside it.
    void Present(int windowWidth, int windowHeight) const;
    /// Writes the last picture to a file.
    void SavePng(const std::string& path) const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace Host
