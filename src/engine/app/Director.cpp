/*
 * Drives the running scene a frame at a time and owns what it needs. `step` runs posted work,
 * swaps in the scene asked for, advances the scheduler and drains the release pool; `draw` then
 * renders the scene with the overlay on top. Drawing and input both go through `getScreen`, so
 * touches match the picture. `current` is cleared only after the teardown, so destructors that run
 * in it can still reach the director.
 */
#include "engine/app/Director.h"

#include "engine/app/Window.h"
#include "engine/core/PostQueue.h"
#include "engine/images/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/error.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Director* current = nullptr;

std::unique_ptr<Window> openOnlyWindow(const WindowOptions& options)
{
    // Checked before the window is made, so a second director throws without opening one and
    // leaves `current` as it was.
    if (current)
        throw libp::error("Director::Director() another director is running.");
    return std::make_unique<Window>(options);
}

} // namespace

Director& Director::instance()
{
    if (!current)
        throw libp::error("Director::instance() the engine has not been started.");
    return *current;
}

bool Director::exists()
{
    return current != nullptr;
}

Director::Director(const WindowOptions& options)
    : window(openOnlyWindow(options)), renderer(std::make_unique<Renderer>()),
      scheduler(std::make_unique<Scheduler>()), overlay(makeRef<Node>()),
      dispatcher(std::make_unique<EventDispatcher>(*overlay)), requestedSize(options.size)
{
    current = this;
    setDesignSize({static_cast<float>(options.size.width), static_cast<float>(options.size.height)});
    scheduler->start(*overlay);
}

Director::~Director()
{
    releaseEverything();
    current = nullptr;
}

/// Nodes go first, because their destructors may use everything else.
void Director::releaseEverything()
{
    nextScene = nullptr;
    changeScene();
    overlay->removeAllChildren();
    scheduler->stop(*overlay);
    ReleasePool::drain();
    PostQueue::discardPending();
    while (!sharedObjects.empty()) {
        // Newest first, and taken off the list before it is destroyed at the end of this pass, so
        // its destructor finds the list in order.
        const auto newest = std::move(sharedObjects.back());
        sharedObjects.pop_back();
    }
    ReleasePool::drain();
}

void Director::purgeCaches()
{
    SpriteFrameCache::instance().clear();
    Texture::forgetLoaded();
}

void Director::setDesignSize(Size design, Fit fit)
{
    visibleSize = design;
    // The width stays and the height follows the requested window: a design 800 wide in a window
    // of 1000 by 600 becomes 480 high.
    if (fit == Fit::FixedWidth)
        visibleSize.height = std::round(design.width * requestedSize.height / requestedSize.width);
    overlay->setContentSize(visibleSize);
}

Surface Director::getScreen() const
{
    const PixelSize pixels = window->getPixelSize();
    // The smaller scale fits the whole picture in. A visible size of 800 by 600 in 1000 by 600
    // pixels gives scale 1 and a bar of 100 pixels on each side. The lower limit of 1 keeps the
    // viewport from being empty in a tiny window.
    const float scale = std::min(pixels.width / visibleSize.width, pixels.height / visibleSize.height);
    const int width = std::max(static_cast<int>(std::lround(visibleSize.width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(visibleSize.height * scale)), 1);
    return {.viewport = {(pixels.width - width) / 2, (pixels.height - height) / 2, width, height},
            .size = visibleSize};
}

float Director::getPixelsPerPoint() const
{
    return getScreen().viewport.width / visibleSize.width;
}

Vec2 Director::toWorld(Vec2 pixel) const
{
    return getScreen().toPixels().inverse().apply(pixel);
}

void Director::runScene(Scene* scene)
{
    if (!scene)
        throw libp::error("Director::runScene() scene is null.");
    // Asking for the scene that already runs cancels a change still pending.
    nextScene = scene == runningScene ? nullptr : scene;
}

void Director::changeScene()
{
    if (runningScene)
        scheduler->stop(*runningScene);
    runningScene = std::move(nextScene);
    if (runningScene)
        scheduler->start(*runningScene);
}

void Director::step(float seconds)
{
    // Runs even while animation is stopped, and before the change of scene, so a scene that posted
    // work asks for can start in this same step.
    PostQueue::runPending();
    if (animating) {
        if (nextScene)
            changeScene();
        scheduler->runFrame(std::clamp(seconds, 0.F, LongestFrameSeconds));
    }
    ReleasePool::drain();
}

void Director::draw()
{
    renderer->beginPass(getScreen(), withAlpha(colors::Black));
    if (runningScene)
        runningScene->visit(*renderer, {});
    overlay->visit(*renderer, {});
    renderer->endPass();
    drawStats = renderer->getStats();
}

Image Director::capture()
{
    draw();
    return readPixels(getScreen(), window->getPixelSize());
}

std::uint64_t Director::getFrameCount() const
{
    return scheduler->getFrameCount();
}

Size visibleSize()
{
    return Director::instance().getVisibleSize();
}

} // namespace engine
