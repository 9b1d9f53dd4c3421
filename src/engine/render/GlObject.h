#pragma once

namespace engine {

/// Owns the name of a GL object. One that outlives its context, say in a singleton, has gone with the context
/// and is not deleted again.
class GlObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program, VertexShader, FragmentShader };

    /// Throws when there is no context.
    explicit GlObject(Kind objectKind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    unsigned getName() const { return name; }
    bool isAlive() const;

    /// The window reports the life of its context.
    static void contextCreated();
    static void contextDestroyed();

private:
    Kind kind;
    unsigned context;
    unsigned name;
};

} // namespace engine
