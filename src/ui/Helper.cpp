/*
 * Steps tweens, switches tagged children, covers scenes while they load, formats times and makes
 * grey sprite copies. The functions keep no state between calls. Both child switches go through
 * showChildren(), both covers through addBlackCover(), and both remaining times through
 * toClockText().
 */
#include "ui/Helper.h"

#include "engine/app/Director.h"
#include "engine/images/Image.h"
#include "engine/nodes/RenderTexture.h"
#include "foundation/text/make_str.h"
#include "foundation/time/TimeSpan.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/tweens/NodeTransformParam.h"

using engine::Node;

namespace {

constexpr int LoadingScreenZ = 10000;
constexpr long long SecondsPerMinute = libp::MillisPerMinute / libp::MillisPerSecond;
constexpr long long MinutesPerHour = libp::MillisPerHour / libp::MillisPerMinute;

void showChildren(Node& node, int base, int count, const std::set<int>& indices, bool listedAreVisible)
{
    for (int i = 0; i < count; ++i) {
        // A tag without a child is skipped, so the range may have gaps. With indices {1} and a
        // count of 3, child 1 is shown and 0 and 2 are hidden; when listedAreVisible is false it
        // is the reverse.
        if (Node* child = node.getChildByTag(base + i))
            child->setVisible(indices.contains(i) == listedAreVisible);
    }
}

Node& addBlackCover(Node& scene)
{
    Node* screen = addGroup(scene, at(0, 0).layered(LoadingScreenZ));
    const engine::Size size = engine::visibleSize();
    // Returns the black rectangle, not the group around it, so callers dock their content to a
    // node as large as the visible area.
    return *place(*screen, libgx::createRectangle(size, engine::colors::Black), at(size.center()));
}

std::string twoDigits(long long value)
{
    // Negative values become zero: 7 gives "07", -5 gives "00", and 125 stays "125".
    return (value < 10 ? "0" : "") + std::to_string(std::max(value, 0LL));
}

} // namespace

void Helper::transform(const NodeTransformParam& param)
{
    for (const NodeTransformUnit& unit : param.units) {
        if (unit.start > param.now || unit.start + unit.length < param.now || !unit.apply)
            continue;
        // A unit without length passes the window test only when now equals its start. It goes
        // straight to 1, as the division would be by zero.
        const bool instant = unit.length.value() == 0;
        unit.apply(param.node, instant ? 1 : (param.now - unit.start).ratio() / unit.length.ratio());
    }
}

void Helper::setActiveChild(Node* node, int base, int count, const std::set<int>& indices)
{
    showChildren(*node, base, count, indices, true);
}

void Helper::setInactiveChild(Node* node, int base, int count, const std::set<int>& indices)
{
    showChildren(*node, base, count, indices, false);
}

void Helper::initLoadingScreenSimple(Node* scene)
{
    place(addBlackCover(*scene), libgx::createTextLabel("Now Loading...", 48, engine::colors::White),
          docked(Dock::Right | Dock::Bottom, -40, 40));
}

void Helper::initLoadingScreenFirst(Node* scene)
{
    Node* background = addSprite(addBlackCover(*scene), "bg_loading.png");
    addSprite(*background, "text_loading.png", centered(15, -145));
}

std::string Helper::toElapsedSeconds(long long ms)
{
    // Tenths are cut, not rounded: 12399 ms leaves 399, and 399 / 100 is 3, so the text is "12.3".
    return libp::make_str("%0.%1", ms / libp::MillisPerSecond, ms % libp::MillisPerSecond / 100);
}

std::string Helper::toRemainingSeconds(long long ms)
{
    // One is added after the division: 61500 ms counts as 62 seconds and reads "01:02". Whole
    // hours drop out of the minutes.
    const long long seconds = ms / libp::MillisPerSecond + 1;
    return toClockText(seconds / SecondsPerMinute % MinutesPerHour, seconds % SecondsPerMinute);
}

std::string Helper::toRemainingMinutes(long long ms)
{
    // Hours are not reduced: 360000000 ms is 6001 minutes with the running one, and reads
    // "100:01".
    const long long minutes = ms / libp::MillisPerMinute + 1;
    return toClockText(minutes / MinutesPerHour, minutes % MinutesPerHour);
}

std::string Helper::toClockText(long long large, long long small)
{
    return twoDigits(large) + ":" + twoDigits(small);
}

void Helper::attachGrayedSprite(const std::string& name, Node* parent, engine::Vec2 position)
{
    engine::Sprite* original = createSprite(name);
    // With its lower left corner as anchor, the sprite fills a canvas of its own size from the
    // origin.
    original->setAnchor(engine::anchor::BottomLeft);
    const engine::Size size = original->getContentSize();
    const float density = original->getTexture()->getDensity();
    auto* canvas = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                 static_cast<int>(density));
    canvas->paint(*original);

    const auto grey = engine::Texture::create(canvas->toImage(), engine::PixelFormat::GreyAlpha);
    // The new texture takes over the source's density, so that the copy comes out as large as the
    // original.
    grey->setDensity(density);
    // The lambda holds the parent as a plain pointer. That works because the task is the parent's
    // child and dies with it.
    after(parent, 0,
          [parent, grey, position] { place(*parent, engine::Sprite::create(grey), at(position)); });
}
