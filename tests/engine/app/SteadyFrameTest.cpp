/*
 * Builds a scene that mixes sprites, text, clipping, particles, a streak and endless actions, and
 * checks that its frames stop allocating once they have warmed up. The count comes from the
 * replaced operator new at the end, which adds to a counter before it calls malloc.
 */
#include "engine/actions/Actions.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RectClipNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/StencilClipNode.h"
#include "engine/text/Label.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <new>

using namespace engine;

namespace {

// One counter for each thread, so that allocations made by other threads don't disturb the
// measurement.
thread_local int allocations = 0;

TEST_F(EngineFixture, ASteadyFrameAllocatesNothing)
{
    const Ref<Texture> texture = Texture::createBlank({8, 8});
    DrawNode* disc = DrawNode::create();
    disc->drawCircle({}, 50, 20);
    Node* parent =
        scene().addChild(RectClipNode::create({0, 0, 99, 99}))->addChild(StencilClipNode::create(disc));
    // The durations are short so that the loop starts over within the measured frames, which puts
    // restarting under test as well.
    const Action pulse =
        repeatForever(sequence(spawn(moveBy(0.05F, {1, 1}), fadeTo(0.03F, 99)), fadeIn(0), call([] {})));
    for (int index = 0; index < 100; ++index) {
        Node* sprite = parent->addChild(Sprite::create(texture));
        sprite->scheduleUpdate();
        sprite->run(pulse);
    }
    parent->addChild(Label::createWithSystemFont("Steady", "Arial", 24))->run(pulse);
    parent->addChild(
        ParticleSystem::create(SpriteFrame::of(texture), {.count = 40, .life = {0.1F}, .size = {9}}));
    parent->addChild(MotionStreak::create({.fadeSeconds = 0.04F, .shortestSegment = 0.1F}))->run(pulse);
    parent->addChild(ProgressTimer::create(SpriteFrame::of(texture), 70));
    const auto allocationsOfFrames = [this](int frames) {
        const int before = allocations;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            director.draw();
        }
        return allocations - before;
    };

    // The warm-up must come first. It lets buffers grow to their lasting size, and a count above
    // zero proves that the counter works.
    EXPECT_GT(allocationsOfFrames(5), 0);
    EXPECT_EQ(allocationsOfFrames(20), 0);
}

} // namespace

// These count for the whole test program.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // malloc(0) may return null, which the throwing form would take for a lack of memory.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size)
{
    // Going through the form above counts the allocation once. The array forms end up here too, by
    // default.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    // Memory from malloc has to go back through free, so these are replaced together with operator
    // new.
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
