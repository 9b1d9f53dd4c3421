/*
 * Collects quads as device-space vertices with premultiplied colours and sends them to GL in one
 * indexed call. A change of texture or a full buffer makes add flush by itself; whoever changes
 * other GL state that waiting quads depend on must flush first. Each pass has to start with begin,
 * since flush relies on the buffers and attributes bound there.
 */
#include "engine/render/Batch.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t CornersPerQuad = 4;
constexpr std::array<GLushort, 6> QuadIndices{0, 1, 2, 0, 2, 3};
/// As many as 16-bit indices reach.
constexpr std::size_t MostVertices = 65536;

// 65536 vertices make 16384 quads and 98304 indices. The second quad gets 4, 5, 6, 4, 6, 7, and
// the last one ends at 65535, the greatest value that a GLushort holds.
std::vector<GLushort> allQuadIndices()
{
    std::vector<GLushort> indices;
    indices.reserve(MostVertices / CornersPerQuad * QuadIndices.size());
    for (std::size_t first = 0; first < MostVertices; first += CornersPerQuad) {
        for (const GLushort corner : QuadIndices)
            indices.push_back(static_cast<GLushort>(first + corner));
    }
    return indices;
}

} // namespace

Rgba premultiplied(Rgba color, Blend blend)
{
    // With alpha 0 the factor GL_ONE_MINUS_SRC_ALPHA is 1, so an additive colour is added to an
    // untouched background.
    const std::uint8_t coverage = blend == Blend::Additive ? 0 : color.a;
    return {modulate(color.r, color.a), modulate(color.g, color.a), modulate(color.b, color.a), coverage};
}

Batch::Batch()
    : textured("gl_FragColor = texture2D(picture, uv) * color;"), plain("gl_FragColor = color;"),
      alphaTested("gl_FragColor = texture2D(picture, uv) * color; if (gl_FragColor.a <= threshold) discard;")
{
    vertices.reserve(MostVertices);
    // The index pattern is the same for every batch, so it is uploaded once and flush merely
    // chooses how much of it to use.
    const std::vector<GLushort> indices = allQuadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.getName());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Batch::begin()
{
    vertices.clear();
    alphaThreshold.reset();
    stats = {};

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.getName());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.getName());
    const auto describe = [](Shader::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Only the colour bytes are normalised, from 0 to 255 into 0 to 1; floats go through as
        // they are.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DeviceVertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(Shader::Position, 2, GL_FLOAT, offsetof(DeviceVertex, position));
    describe(Shader::Uv, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    describe(Shader::Color, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
}

void Batch::add(const Paint& paint, const Quad& quad, const Transform& toDevice)
{
    // Plain white counts as no texture, so that rectangles share a batch with untextured quads.
    Texture* wanted = paint.texture && !paint.texture->isPlainWhite() ? paint.texture : nullptr;
    if (wanted != texture || vertices.size() == MostVertices)
        flush();
    // The first quad after a flush sets the batch's texture and starts the translucency anew,
    // which also replaces whatever an interrupted pass left in them.
    if (vertices.empty()) {
        if (wanted)
            wanted->prepare();
        texture = wanted;
        translucent = wanted && !wanted->isOpaque();
    }

    Rgba color;
    for (std::size_t index = 0; index < CornersPerQuad; ++index) {
        const Vertex& corner = quad[index];
        // Neighbouring corners mostly share a colour; a quad of one colour is converted once.
        if (index == 0 || corner.color != quad[index - 1].color)
            color = premultiplied(modulate(corner.color, paint.tint), paint.blend);
        // One such corner turns blending on for the whole batch. Additive colours have alpha 0 and
        // so count as translucent too.
        translucent = translucent || color.a != Opaque;
        vertices.push_back({toDevice.apply(corner.position), corner.uv, color});
    }
}

void Batch::flush()
{
    if (vertices.empty())
        return;

    selectShader();
    if (translucent)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // Two quads are 8 vertices, which gives 12 indices and 4 triangles.
    const auto indexCount = static_cast<GLsizei>(vertices.size() / CornersPerQuad * QuadIndices.size());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);

    ++stats.drawCalls;
    stats.triangles += indexCount / 3;
    vertices.clear();
    texture = nullptr;
}

void Batch::setAlphaThreshold(std::optional<float> threshold)
{
    // The waiting quads belong to the old threshold and must be drawn before it changes.
    flush();
    alphaThreshold = threshold;
    if (threshold)
        white = Texture::white();
}

void Batch::selectShader() const
{
    // The alpha test always samples a texture, so plain quads get the white one. The program must
    // be in use before its threshold is set.
    if (alphaThreshold) {
        (texture ? texture : white)->bind();
        alphaTested.use();
        alphaTested.setThreshold(*alphaThreshold);
    } else if (texture) {
        texture->bind();
        textured.use();
    } else {
        plain.use();
    }
}

} // namespace engine
