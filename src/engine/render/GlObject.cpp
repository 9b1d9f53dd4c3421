/*
 * Creates and deletes GL names and ties each to the context it was made in. The window's reports
 * set the number of the current context, 0 meaning none, and an object deletes its name only while
 * its own number is current.
 */
#include "engine/render/GlObject.h"

#include "foundation/error.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr unsigned NoContext = 0;
// Counts on when a context is replaced, so that objects of context 1 stay dead in context 2.
unsigned contextsCreated = 0;
unsigned currentContext = NoContext;

GLuint generate(GlObject::Kind kind)
{
    if (currentContext == NoContext)
        throw libp::error("GlObject::GlObject() there is no GL context; start the director first.");

    GLuint name = 0;
    switch (kind) {
    case GlObject::Kind::Texture: glGenTextures(1, &name); break;
    case GlObject::Kind::Buffer: glGenBuffers(1, &name); break;
    case GlObject::Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GlObject::Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GlObject::Kind::Program: return glCreateProgram();
    case GlObject::Kind::VertexShader: return glCreateShader(GL_VERTEX_SHADER);
    case GlObject::Kind::FragmentShader: return glCreateShader(GL_FRAGMENT_SHADER);
    }
    return name;
}

} // namespace

// The name is generated last, from the kind already stored. If generate throws, the destructor
// doesn't run.
GlObject::GlObject(Kind objectKind) : kind(objectKind), context(currentContext), name(generate(kind)) {}

GlObject::~GlObject()
{
    // A new context may give the same name to another object, which a late deletion would destroy.
    if (!isAlive())
        return;
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    case Kind::VertexShader:
    case Kind::FragmentShader: glDeleteShader(name); break;
    }
}

bool GlObject::isAlive() const
{
    // No object carries the number 0, since generate throws without a context; after
    // contextDestroyed they are therefore all dead.
    return context == currentContext;
}

void GlObject::contextCreated()
{
    currentContext = ++contextsCreated;
}

void GlObject::contextDestroyed()
{
    currentContext = NoContext;
}

} // namespace engine
