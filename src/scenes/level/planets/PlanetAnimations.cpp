/*
 * Sets the look of a planet's page anew from the time it is given, keeping no state but the nodes
 * themselves. playPlanetAnimation lets the planet float whether it is open or not; for an open one
 * it also sets the glow and passes a Moment to the planet's own loop. The loops describe timed
 * sprites as tables of cues, which series() and play() turn into PlanetAnimationInfo records, or
 * they change the page's nodes directly. Sprites are found again by tag, so a cue must get the
 * same tag on every frame.
 */
#include "scenes/level/planets/PlanetAnimations.h"

#include "builders/effects/Motion.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "scenes/level/planets/PlanetAnimationInfo.h"
#include "scenes/level/planets/PlanetPage.h"
#include "scenes/level/planets/TotemAnimation.h"
#include "ui/widgets/Controls.h"

#include <array>
#include <span>

using engine::Node;
using engine::Opaque;
using engine::Vec2;
using motion::EaseIn;
using motion::EaseOut;

namespace {

// A face has at most two series of timed sprites, each tagged upwards from one of these.
constexpr int FirstSeries = 1300000;
// Sprites of both series are children of the same face, so the ranges must stay apart.
constexpr int SecondSeries = 1310000;

// Runs from 0 up to, but not including, 1: time 7000 with period 3000 gives 1000 / 3000, about
// 0.33. The remainder is taken in whole numbers, so a long running time costs no precision. The
// period must not be 0.
float phaseOf(long long time, long long period)
{
    return static_cast<float>(time % period) / static_cast<float>(period);
}

/// An open planet at one instant.
struct Moment {
    Node& face() const { return marked(page, planet_page::Face); }
    // Looks among the direct children of the planet's node; the tag must exist there, since the
    // result is dereferenced.
    Node& decoration(int tag) const { return *marked(page, planet_page::PlanetNode).getChildByTag(tag); }

    const InteractiveNode& page;
    // Not reduced to the cycle, for parts whose period differs from the planet's, such as the
    // moons of planet 5.
    long long gameTime;
    /// Within the planet's cycle, in milliseconds and as a fraction.
    long long cycleTime;
    float phase;
};

/// One sprite of a series, which fades in and out between two times of the cycle.
struct Cue {
    // The order of the fields matters: some tables below fill them by position, as start, end,
    // place, scale and travel.
    long long start = 0;
    long long end = 0;
    Vec2 place{};
    float scale = 1;
    Vec2 travel{};
    float rotation = 0;
    /// The height's scale, for a sprite that is squashed.
    std::optional<float> scaleY{};
    /// Without one, the series' frame.
    const char* frame = nullptr;
};

/// What the sprites of a series share. Its `from` is the point from which their places count.
PlanetAnimationInfo series(const Moment& moment, int firstTag, const char* frame = nullptr)
{
    // `now` is the time within the cycle, so the cues repeat with it. Places count from the middle
    // of the face unless the caller changes `from`.
    return {.parent = &moment.face(),
            .now = moment.cycleTime,
            .from = moment.face().getContentCenter(),
            .tag = firstTag,
            .fadeIn = true,
            .fadeOut = true,
            .texture = frame};
}

// The cue at position i gets the tag firstTag + i, whether or not its sprite exists at the moment.
// A table must therefore keep its order from frame to frame, or sprites would take over each
// other's cues.
void play(const PlanetAnimationInfo& shared, std::span<const Cue> cues)
{
    PlanetAnimationInfo info = shared;
    for (const Cue& cue : cues) {
        info.start = cue.start;
        info.end = cue.end;
        info.from = shared.from + cue.place;
        // `travel` is relative: a cue placed at (80, -130) that travels (0, 80) ends at (80, -50)
        // from the shared point.
        info.to = info.from + cue.travel;
        // Without travel the sprite keeps the position it was created with.
        info.move = cue.travel != Vec2{};
        info.rotation = cue.rotation;
        info.scaleX = cue.scale;
        info.scaleY = cue.scaleY.value_or(cue.scale);
        info.texture = cue.frame ? cue.frame : shared.texture;
        info.play();
        ++info.tag;
    }
}

// The user data holds the decoration's full scale in percent, so 80 means 0.8. It can't be read
// back from the node's own scale, which the loops overwrite on each frame.
float fullScale(const Node& decoration)
{
    return static_cast<float>(decoration.getUserData()) / 100;
}

// The loop of each planet, numbered as in `Planet`.

void playAnimationPlanet0(const Moment& moment)
{
    static constexpr Cue Butterflies[]{
        {.start = 300, .end = 1500, .place = {230, 250}, .travel = {20, 50}},
        {.start = 700, .end = 1900, .place = {220, 250}, .travel = {-10, 40}},
        {.start = 900, .end = 2100, .place = {145, 200}, .travel = {-10, 40}},
        {.start = 1500, .end = 2700, .place = {100, 270}, .travel = {-25, 20}},
        {.start = 1800, .end = 3000, .place = {85, 100}, .travel = {-25, -30}},
    };
    static constexpr Cue Clouds[]{
        {.start = 0, .end = 2000, .place = {230, 250}, .scale = 1.1F},
        {.start = 600, .end = 2600, .place = {145, 200}, .scale = 0.5F},
        {.start = 1200, .end = 3100, .place = {100, 270}, .scale = 0.6F, .rotation = -45, .scaleY = 0.3F},
        {.start = 1800, .end = 3800, .place = {85, 100}, .scale = 0.6F, .scaleY = 0.7F},
        {.start = 2400, .end = 4400, .place = {310, 75}, .scale = 0.6F, .rotation = -45, .scaleY = 0.2F},
    };
    const auto playFromCorner = [&moment](int firstTag, const char* frame, int z, std::span<const Cue> cues) {
        PlanetAnimationInfo shared = series(moment, firstTag, frame);
        // These places count from the face's corner, not from its middle.
        shared.from = {};
        // Shortens the tables to fit the cycle: the last cloud, which ends at 4400, is gone by
        // 3520 of 4000 milliseconds.
        shared.timeScale = 0.8F;
        shared.zOrder = z;
        play(shared, cues);
    };
    playFromCorner(SecondSeries, "level_ani_f7_p1.png", 0, Butterflies);
    playFromCorner(FirstSeries, "level_ani_f7_p0.png", 1, Clouds);
}

void playAnimationPlanet1(const Moment& moment)
{
    static constexpr Cue RingFlashes[]{
        {.start = 0, .end = 150, .place = {270, 20}, .frame = "level_ani_f3_a4.png"},
        {.start = 150, .end = 300, .place = {0, -70}, .frame = "level_ani_f3_a5.png"},
        {.start = 300, .end = 450, .place = {-250, -50}, .frame = "level_ani_f3_a6.png"},
    };
    // Every bolt starts 100 milliseconds before the previous one ends, so one fades in while the
    // other fades out.
    static constexpr Cue Lightning[]{
        {.start = 1000, .end = 1400, .scale = 2, .frame = "level_ani_f3_a1.png"},
        {.start = 1300, .end = 1700, .scale = 2, .frame = "level_ani_f3_a2.png"},
        {.start = 1600, .end = 2000, .scale = 2, .frame = "level_ani_f3_a3.png"},
        {.start = 1900, .end = 2300, .scale = 2, .frame = "level_ani_f3_a2.png"},
        {.start = 2200, .end = 2600, .scale = 2, .frame = "level_ani_f3_a3.png"},
        {.start = 2500, .end = 2900, .scale = 2, .frame = "level_ani_f3_a1.png"},
    };
    play(series(moment, FirstSeries), RingFlashes);
    play(series(moment, SecondSeries), Lightning);

    Node& aurora = moment.decoration(planet_page::HaloAurora);
    // Opacity and scale follow the same curve, so the aurora grows out of nothing, is full at half
    // the cycle and shrinks away again.
    aurora.setOpacity(motion::opacity(swell(moment.phase) * Opaque));
    aurora.setScale(swell(moment.phase) * fullScale(aurora));
}

void playAnimationPlanet2(const Moment& moment)
{
    // The last frame lasts into the next cycle. It is played first, so that it lies under the first frame
    // when both appear on one frame.
    const long long lastStart = moment.cycleTime > 400 ? 2000 : -1000;
    // At 2500 the last frame has run 500 of its 1400 milliseconds. When the cycle wraps from 3000
    // to 0 its start changes from 2000 to -1000, so it has run 1000 either way and goes on without
    // a jump until 400.
    const Cue racers[]{
        {.start = lastStart, .end = lastStart + 1400, .place = {0, 10}, .frame = "level_ani_f0_a2.png"},
        {.start = 0, .end = 1400, .place = {0, 10}, .frame = "level_ani_f0_a0.png"},
        {.start = 1000, .end = 2400, .place = {0, 10}, .frame = "level_ani_f0_a1.png"},
    };
    constexpr int LastFrame = 2;
    // The last frame gets the tag FirstSeries + 2 and the other two +0 and +1, so the separate
    // calls don't share a tag.
    play(series(moment, FirstSeries + LastFrame), std::span(racers).first(1));
    play(series(moment, FirstSeries), std::span(racers).subspan(1));
}

void playAnimationPlanet3(const Moment& moment)
{
    static constexpr Cue Shield[]{{500, 4500, {-48, 48}, 2}};
    play(series(moment, SecondSeries, "level_ani_f8_a0.png"), Shield);

    // Red falls to 187.5 at half the cycle, cut to 187 by the cast, which tints the face towards
    // cyan.
    const float red = motion::thereAndBack(moment.phase, 255, 187.5F);
    moment.face().setColor({static_cast<std::uint8_t>(red), 255, 255});
}

/// A flip-book on a cycle of its own.
void playGlaciaSheen(const Moment& moment)
{
    constexpr int Frames = 10;
    constexpr long long FrameStep = 200;
    constexpr long long FrameLength = 340;

    PlanetAnimationInfo info = series(moment, SecondSeries);
    // The cycle ends with the last frame: 9 * 200 + 340 = 2140 milliseconds. Neighbouring frames
    // overlap by 140, so they blend.
    info.now = moment.gameTime % ((Frames - 1) * FrameStep + FrameLength);
    info.scaleX = info.scaleY = 2.8F;
    for (int index = 0; index < Frames; ++index, ++info.tag) {
        // The record holds a plain pointer into this string, which must live until play() has
        // returned.
        const std::string frame = libp::make_str("level_ani_f6_a%0.png", index);
        info.texture = frame.c_str();
        info.start = index * FrameStep;
        info.end = info.start + FrameLength;
        info.play();
    }
}

void playAnimationPlanet4(const Moment& moment)
{
    // Cues with equal times form clusters. The last ends at 5900, just inside the cycle of 6000.
    static constexpr Cue Frost[]{
        {0, 400, {-100, 50}, 2},         {300, 700, {20, -20}, 1.5F},   {700, 1100, {70, -40}, 1},
        {1200, 1600, {-70, 20}, 2},      {1200, 1600, {-30, 40}, 1.4F}, {1500, 1900, {30, -40}, 1.7F},
        {2200, 2700, {-50, 120}, 2.5F},  {2200, 2700, {-20, 90}, 1.5F}, {2600, 3200, {50, 140}, 2},
        {3300, 3800, {-90, -160}, 2.7F}, {3600, 4100, {20, 110}, 1.2F}, {3600, 4100, {-20, 70}, 1.2F},
        {4100, 4700, {15, -60}, 2},      {4500, 5000, {40, -120}, 2},   {5200, 5600, {-20, 40}, 1.5F},
        {5400, 5900, {-120, 20}, 1.5F},
    };
    play(series(moment, FirstSeries, "ani_freeze_p0.png"), Frost);
    playGlaciaSheen(moment);
}

/// Seen edge-on: the moon passes in front of the planet from `farLeft` to the opposite point, and returns
/// behind.
struct Orbit {
    int moonTag;
    long long period;
    Vec2 farLeft;
    // In front, moon A lies above moon B, 31 over 30; behind, it lies below, 10 under 11.
    int frontZ;
    int backZ;
};

void playAnimationPlanet5(const Moment& moment)
{
    static constexpr Orbit Orbits[]{
        {planet_page::VortexMoonA, 8000, {-120, 40}, 31, 10},
        {planet_page::VortexMoonB, 6500, {-120, -40}, 30, 11},
    };
    for (const Orbit& orbit : Orbits) {
        // Taken from the game time, as these periods differ from the planet's 5000; the cycle time
        // would make the moons jump at each wrap.
        const float phase = phaseOf(moment.gameTime, orbit.period);
        // The moon is largest, 1.4, at a quarter of its orbit, in the middle of the front pass,
        // and smallest, 0.6, at three quarters, behind the planet.
        const float nearness = motion::follow(
            phase, 1, {{0.25F, 1.4F, EaseOut}, {0.5F, 1, EaseIn}, {0.75F, 0.6F, EaseOut}, {1, 1, EaseIn}});
        Node& moon = moment.decoration(orbit.moonTag);
        // The order changes at phases 0 and 0.5, when the moon is at an end of its path.
        moon.setZOrder(phase < 0.5F ? orbit.frontZ : orbit.backZ);
        // The factor goes from 1 to -1 and back, so moon A moves from (-120, 40) to (120, -40) and
        // returns.
        moon.setPosition(orbit.farLeft * motion::thereAndBack(phase, 1, -1, motion::EaseInOut));
        moon.setScale(nearness * fullScale(moon));
    }
}

void playAnimationPlanet6(const Moment& moment)
{
    playTotemAnimation(moment.face(), moment.phase);
}

void playAnimationPlanet7(const Moment& moment)
{
    static constexpr Cue Bits[]{
        {0, 2400, {-100, -150}, 1, {0, 140}},
        {1500, 3200, {80, -130}, 1.5F, {0, 80}},
        {2700, 4800, {-130, 20}, 1.2F, {0, 70}},
        {3500, 4400, {40, 70}, 0.8F, {0, 60}},
    };
    // One full turn per cycle, so the wrap from 360 to 0 degrees doesn't show.
    marked(moment.page, planet_page::Gear).setRotation(moment.phase * 360);
    play(series(moment, FirstSeries, "level_ani_f2_p0.png"), Bits);
}

void playAnimationPlanet8(const Moment& moment)
{
    constexpr float InnerShare = 0.3F;

    // The inner light uses the first 0.3 of the bloom and the outer one the rest: at 0.65 the
    // outer light is at (0.65 - 0.3) / 0.7, or half. On the way back the outer light fades first.
    const float bloom = motion::thereAndBack(moment.phase, 0, 1);
    moment.decoration(planet_page::MandalaInnerLight)
        .setOpacity(motion::opacity(motion::within(bloom, 0, InnerShare) * Opaque));
    moment.decoration(planet_page::MandalaOuterLight)
        .setOpacity(motion::opacity(motion::within(bloom, InnerShare, 1) * Opaque));
}

/// Up by 30 points and back down once a cycle, slowing at the top and at the bottom.
void playAnimationFloat(Node& planet, float phase, float restingY)
{
    constexpr float FloatHeight = 30;
    // Computed from the resting height, not from the current position, so errors don't add up.
    planet.setPositionY(motion::thereAndBack(phase, restingY, restingY + FloatHeight, motion::EaseInOut));
}

/// The glow behind the face is brightest half-way through the cycle.
void playAnimationPulse(Node& back, float phase)
{
    back.setOpacity(motion::opacity(swell(phase) * Opaque));
}

struct Loop {
    long long period;
    void (*play)(const Moment&);
};

// An entry's position is its planet's number. A period has to outlast the planet's cues, or they
// would be cut off at the wrap. A planet without an entry would get a period of 0, by which
// phaseOf can't divide.
constexpr std::array<Loop, AppConst::PlanetCount> Loops{{
    {4000, playAnimationPlanet0},
    {3000, playAnimationPlanet1},
    {3000, playAnimationPlanet2},
    {5000, playAnimationPlanet3},
    {6000, playAnimationPlanet4},
    {5000, playAnimationPlanet5},
    {3500, playAnimationPlanet6},
    {8000, playAnimationPlanet7},
    {5000, playAnimationPlanet8},
}};

} // namespace

void playPlanetAnimation(int planet, InteractiveNode& page, long long time, bool unlocked)
{
    const Loop& loop = Loops.at(planet);
    const float phase = phaseOf(time, loop.period);
    // The page's extra must already hold the planet's resting position; its y is the lowest point
    // of the float.
    playAnimationFloat(marked(page, planet_page::PlanetNode), phase, page.getExtra<Vec2>().y);
    if (!unlocked)
        return;
    playAnimationPulse(marked(page, planet_page::Back), phase);
    loop.play({page, time, time % loop.period, phase});
}
