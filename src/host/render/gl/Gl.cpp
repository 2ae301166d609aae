/*
 * Builds shader programs and vertex buffers for the passes, and checks framebuffers. A program is
 * compiled and linked in its constructor, so one that exists can be used. Vertices ties a buffer
 * to a vertex array once; after that, binding the array is enough to draw from it.
 */
#include "host/render/gl/Gl.h"

#include <stdexcept>

namespace Host::Gl {

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id(glCreateProgram()) {
    // Compile status is not asked for, since a stage that failed makes the link fail too. The logs
    // of both stages are kept until then for the message.
    std::string complaints;
    char log[1024] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* texts[] = {"#version 300 es\nprecision highp float;\n",
                               (stage == GL_VERTEX_SHADER ? vertexSource : fragmentSource).c_str()};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, texts, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        complaints += log;
        glAttachShader(id, shader);
        // An attached shader is only marked here; OpenGL frees it together with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        // A constructor that throws gets no destructor call, so the program is deleted by hand.
        glDeleteProgram(id);
        throw std::runtime_error("a shader does not compile: " + complaints + log);
    }
}

void Program::Set(const char* name, std::span<const Color> values) const {
    // The values are read through the first one, so the span must not be empty. OpenGL silently
    // ignores a name that the program does not have.
    glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().r);
}

void Program::Set(const char* name, std::span<const Mat4> values) const {
    glUniformMatrix4fv(Find(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

Vertices::Vertices(std::size_t stride, std::initializer_list<Attribute> attributes) {
    Bind();
    // Each attribute pointer remembers the buffer bound at the time of its call, so this must come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Vertices::Upload(std::span<const std::byte> bytes, GLenum usage) const {
    // The array buffer binding is not part of the vertex array. The array is bound for the caller,
    // who can draw straight after.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void RequireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot make a picture of this size or kind");
}

} // namespace Host::Gl
