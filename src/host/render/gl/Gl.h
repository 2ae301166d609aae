#pragma once

#include "host/math/Color.h"
#include "host/math/Matrix.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>

/// Owners of OpenGL's objects, for the passes alone.
namespace Host::Gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id); }
    ~Name() { Delete(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The stencil of a pixel whose surface lines pass in front of (`MeshDraw::underLines`); 0 elsewhere.
constexpr GLint UnderLinesMark = 1;

class Program {
public:
    /// The sources come without their version and precision lines. Raises an error with the compiler's complaint.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }

    /// These set a uniform of the program, which must be in use.
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Color value) const { Set(name, std::span(&value, 1)); }
    void Set(const char* name, const Mat4& value) const { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Color> values) const;
    void Set(const char* name, std::span<const Mat4> values) const;

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id;
};

/// A buffer of vertices, and how to read it.
class Vertices {
public:
    struct Attribute {
        GLint count;
        std::size_t offset;
        /// Whole numbers reach the shader as floats of the same value.
        GLenum type = GL_FLOAT;
    };

    /// The attributes take the locations 0, 1, 2 and so on. It leaves the vertices bound.
    Vertices(std::size_t stride, std::initializer_list<Attribute> attributes);

    void Bind() const { glBindVertexArray(array); }
    /// Replaces the vertices, and binds them.
    void Upload(std::span<const std::byte> bytes, GLenum usage = GL_STREAM_DRAW) const;

private:
    VertexArray array;
    Buffer buffer;
};

/// Raises an error unless the bound framebuffer can be drawn to.
void RequireCompleteFramebuffer();

} // namespace Host::Gl
