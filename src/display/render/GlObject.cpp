/*
 * Creates, moves and deletes OpenGL objects of several kinds, each bound to the context that was
 * current when it was made. A name of 0 means that nothing is owned.
 */
#include "display/render/GlObject.h"

#include "platform/Window.h"

#include <GLES3/gl3.h>

#include <utility>

namespace display {

GlObject::GlObject(Kind kind) : _kind(kind), _context(platform::Window::contextId()) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    case Kind::Sampler: glGenSamplers(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::VertexShader: _name = glCreateShader(GL_VERTEX_SHADER); break;
    case Kind::FragmentShader: _name = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

// The name is still 0 here, so the release within the assignment deletes nothing.
GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    if (this != &other) {
        release();
        _kind = other._kind;
        // Leaves the other without a name, so that only one of the two deletes the object.
        _name = std::exchange(other._name, 0);
        _context = other._context;
    }
    return *this;
}

bool GlObject::alive() const {
    return _name != 0 && _context == platform::Window::contextId();
}

void GlObject::release() {
    // After a change of context the same number may belong to another object, which deleting it
    // would destroy.
    if (!alive())
        return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    case Kind::Sampler: glDeleteSamplers(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::VertexShader:
    case Kind::FragmentShader: glDeleteShader(_name); break;
    }
}

} // namespace display
