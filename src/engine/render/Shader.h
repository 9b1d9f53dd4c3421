#pragma once

#include "engine/render/GlObject.h"

namespace engine {

/// A GL program that takes vertices in device coordinates and differs only in how it colours them.
class Shader {
public:
    enum Attribute : unsigned { Position, Uv, Color };

    /// `fragmentBody` may use the varyings `uv` and `color` and the uniforms `picture` and `threshold`.
    explicit Shader(const char* fragmentBody);

    void use() const;
    /// The shader must be in use.
    void setThreshold(float value) const;

private:
    GlObject program{GlObject::Kind::Program};
    int thresholdLocation;
};

} // namespace engine
