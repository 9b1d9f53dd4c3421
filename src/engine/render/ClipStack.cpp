/*
 * Tracks nested scissor rectangles and stencil masks and brings the GL state in line after each
 * change. A mask goes through beginMask, endMask, beginUnmask and endUnmask, and inner masks must
 * finish before outer ones. Nothing is flushed here, so the caller must first draw what it has
 * gathered under the old state.
 */
#include "engine/render/ClipStack.h"

#include "foundation/error.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {
namespace {

constexpr int StencilBits = 8;
constexpr GLuint AllBits = (1U << StencilBits) - 1;

void writeColors(GLboolean enabled)
{
    glColorMask(enabled, enabled, enabled, enabled);
}

} // namespace

void ClipStack::reset()
{
    rects.clear();
    maskDepth = 0;
    wantedBits = 0;
    stencilCleared = false;
    applyRects();
    applyMasks();
}

void ClipStack::pushRect(PixelRect pixels)
{
    // Each entry is already cut to the one below it, so popping needs no recalculation.
    rects.push_back(rects.empty() ? pixels : intersection(pixels, rects.back()));
    applyRects();
}

void ClipStack::popRect()
{
    rects.pop_back();
    applyRects();
}

void ClipStack::beginMask()
{
    if (maskDepth == StencilBits)
        throw libp::error("ClipStack::beginMask() stencils are nested too deep.");
    clearStencilOnce();
    ++maskDepth;
    writeTopBit(true);
}

void ClipStack::endMask(bool inverted)
{
    if (!inverted)
        wantedBits |= topBit();
    applyMasks();
}

void ClipStack::beginUnmask()
{
    writeTopBit(false);
}

void ClipStack::endUnmask()
{
    // The bit must be cleared before the depth drops, because topBit depends on the depth.
    wantedBits &= ~topBit();
    --maskDepth;
    applyMasks();
}

void ClipStack::applyRects() const
{
    if (rects.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& top = rects.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(top.x, top.y, top.width, top.height);
}

void ClipStack::applyMasks() const
{
    writeColors(GL_TRUE);
    if (maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Only the levels in use are compared. With a normal mask inside which an inverted one lies,
    // wantedBits is 01 and the compared bits are 11, so a pixel passes when it holds 01.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wantedBits), (1U << maskDepth) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

/// Most frames have no mask and need no clearing.
void ClipStack::clearStencilOnce()
{
    if (std::exchange(stencilCleared, true))
        return;
    // glClear obeys the scissor and the stencil mask, so both are opened first; applyRects then
    // restores the scissor.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(AllBits);
    glClear(GL_STENCIL_BUFFER_BIT);
    applyRects();
}

void ClipStack::writeTopBit(bool value) const
{
    writeColors(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // The write mask confines the change to this level's bit, so the bits of outer levels survive.
    glStencilMask(topBit());
    glStencilFunc(GL_ALWAYS, value ? AllBits : 0, AllBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

} // namespace engine
