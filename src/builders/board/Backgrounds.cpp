/*
 * Builds a background as one root node with a nebula strip and, over it, strips of stars. A strip
 * is two halves wide, moves left by one half per period and then jumps back. The jump stays hidden
 * only while both halves look alike, so whatever is put into a strip is added twice, one half
 * apart.
 */
#include "builders/board/Backgrounds.h"

#include "builders/board/TrackSet.h"
#include "builders/effects/Motion.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "foundation/geometry/random.h"
#include "services/libgx/nodes.h"
#include "ui/Layout.h"

#include <array>
#include <span>

using namespace engine;

namespace {

constexpr int SkyWidth = 2048;
constexpr int SkyHeight = 1002;
constexpr long long NebulaDriftMs = 100'000;
constexpr long long TwinkleMs = 6000;

enum class Starlight {
    Steady,    ///< Each star has a brightness of its own.
    Blinking,  ///< Each star goes out for a moment now and then.
    Twinkling, ///< The whole strip lights up and fades, then stays dark for as long.
};

struct StarStrip {
    const char* frame;
    int stars;
    // Time to move by one half, so a smaller value is faster: 2048 units in 40 seconds is about 51
    // per second, in 80 seconds about 26.
    long long driftMs;
    Starlight light;
    // Read only for Twinkling.
    long long twinkleDelay = 0;
};

// The three twinkling strips start a third of the 6000 ms period apart. Each is lit for 3000 ms,
// so once all have started, the next lights up before the last is dark.
constexpr std::array PlayStars{
    StarStrip{"bg_star0.png", 30, 40'000, Starlight::Blinking},
    StarStrip{"bg_star1.png", 40, 60'000, Starlight::Steady},
    StarStrip{"bg_star3.png", 80, 80'000, Starlight::Twinkling, 0},
    StarStrip{"bg_star3.png", 80, 80'000, Starlight::Twinkling, 2000},
    StarStrip{"bg_star3.png", 80, 80'000, Starlight::Twinkling, 4000},
};

constexpr std::array DefaultStars{
    StarStrip{"bg_star1.png", 40, 60'000, Starlight::Steady},
    StarStrip{"bg_star0.png", 30, 40'000, Starlight::Steady},
};

/// A strip of two halves. Fill them alike, and its jump back at the end of each period cannot be seen.
Node* addStrip(Node* root, Size half, long long driftMs)
{
    Node* strip = addGroup(*root, at(0, visibleSize().height / 2).anchored(anchor::Left));
    strip->setContentSize({2 * half.width, half.height});
    // A quarter of the way through, a star strip stands at -0.25 * 2048 = -512.
    loopMotion(strip, 0, driftMs, [strip, half](float ratio) { strip->setPositionX(-ratio * half.width); });
    return strip;
}

void addNebula(Node* root, int set)
{
    Sprite* left = createSprite(track_set::backgroundFile(set));
    const Size size = left->getContentSize();
    Node* strip = addStrip(root, size, NebulaDriftMs);
    place(*strip, left, centered(-size.width / 2).tagged(background::LeftImage));
    place(*strip, libgx::makeCloneSprite(left), centered(size.width / 2).tagged(background::RightImage));
}

// One round lasts 4 seconds whatever the phase. With a phase of 1, the star is lit for 1 second,
// fades out and in within 1 second, and stays lit for 2 more.
Action blinkAtRandom()
{
    constexpr float LitSeconds = 3;
    const float phase = libp::randf(LitSeconds);
    return repeatForever(sequence(delay(phase), fadeOut(0.5F), fadeIn(0.5F), delay(LitSeconds - phase)));
}

void addStarAndTwin(Node* strip, const StarStrip& kind)
{
    const Vec2 spot{static_cast<float>(libp::rand(SkyWidth)), static_cast<float>(libp::rand(SkyHeight))};
    const float scale = static_cast<float>(libp::rand(70) + 30) / 100;
    const int brightness = kind.light == Starlight::Steady ? libp::rand(150) + 105 : Opaque;
    const std::array pair{addSprite(*strip, kind.frame, at(spot)),
                          addSprite(*strip, kind.frame, at(spot + Vec2{SkyWidth, 0}))};
    for (Sprite* star : pair) {
        star->setScale(scale);
        star->setOpacity(brightness);
    }
    if (kind.light == Starlight::Blinking) {
        // Made once for the pair: with a phase each, star and twin would differ, and the jump back
        // would show.
        const Action blink = blinkAtRandom();
        for (Sprite* star : pair)
            star->run(blink);
    }
}

void twinkle(Node* strip, long long firstDelay)
{
    // Keeps the strip dark until its first delay is over.
    libgx::setOpacityRecursively(strip, 0);
    loopMotion(strip, firstDelay, TwinkleMs, [strip](float ratio) {
        // The second half of the period is dark: the strip keeps what the fade out left it.
        if (ratio > 0.5F)
            return;
        // Brightest at 1500 ms and dark again at 3000 ms of the 6000 ms period.
        const int light = motion::opacity(motion::follow(ratio, 0, {{0.25F, Opaque}, {0.5F, 0}}));
        // Skips needless walks over the strip's 160 sprites.
        if (light != strip->getOpacity())
            libgx::setOpacityRecursively(strip, light);
    });
}

Node* createBackground(int set, std::span<const StarStrip> starStrips)
{
    Node* root = Node::create();
    addNebula(root, set);
    for (const StarStrip& kind : starStrips) {
        Node* strip = addStrip(root, {SkyWidth, SkyHeight}, kind.driftMs);
        for (int i = 0; i < kind.stars; ++i)
            addStarAndTwin(strip, kind);
        // Comes after the stars, since the opacity reaches only children that are there already.
        if (kind.light == Starlight::Twinkling)
            twinkle(strip, kind.twinkleDelay);
    }
    return root;
}

} // namespace

Node* NodeBuilder::createPlayBackground(int set)
{
    return createBackground(set, PlayStars);
}

Node* NodeBuilder::createDefaultBackground(int set)
{
    return createBackground(set, DefaultStars);
}
