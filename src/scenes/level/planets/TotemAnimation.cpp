#include "scenes/level/planets/TotemAnimation.h"

#include "builders/effects/Motion.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/tweens/NodeTransformParam.h"

using engine::Node;
using engine::Vec2;
using motion::EaseIn;
using motion::EaseOut;
using motion::Linear;

namespace {

// Times are thousandths of the cycle.
constexpr int HalfCycle = 500;
constexpr int FadeLength = 100;

// Tags in the face, counting up.
constexpr int FirstGlow = 1300000;
constexpr int FirstSpark = 1310000;
constexpr int FirstTrail = 1320000;

constexpr int TrailZ = 10;
constexpr int SparkZ = 20;

struct Glow {
    const char* frame;
    Vec2 offset;
};

constexpr Glow Glows[]{{"level_ani_f4_a0.png", {0, 0}}, {"level_ani_f4_a1.png", {-10, -140}}};

struct Trail {
    const char* frame;
    /// Where it hangs from its spark.
    Vec2 anchor;
    float firstRotation;
    float lastRotation;
};

constexpr Trail FallingTrail{"level_ani_f4_p1.png", {0.1F, 0.8F}, -20, -70};
constexpr Trail RisingTrail{"level_ani_f4_p2.png", {0.1F, 0.7F}, 0, 20};

/// A spark that lights up just before it takes off, and the trail that follows it from then on.
struct Ember {
    Vec2 offset;
    Vec2 travel;
    motion::Curve curveX;
    motion::Curve curveY;
    int takeOff;
    int flightLength;
    int fadeOut;
    const Trail* trail;
};

constexpr Ember Embers[]{
    {{-30, -20}, {-90, -90}, EaseOut, EaseIn, 100, 300, 300, &FallingTrail},
    {{140, -70}, {-90, 70}, Linear, Linear, 300, 300, 600, &RisingTrail},
    {{-70, 110}, {-90, -70}, Linear, EaseIn, 500, 300, 700, &FallingTrail},
    {{160, 50}, {-25, 25}, Linear, Linear, 600, 200, 800, nullptr},
};

NodeTransformUnit fade(int start, int length, float from, float to)
{
    return NodeTransformUnit::make_fade(start, length, from, to, Linear);
}

/// Holds a node at one angle, which the unit reads in radians.
NodeTransformUnit holdTurned(int start, int length, float radians)
{
    return NodeTransformUnit::make_rotate(start, length, radians, radians, Linear);
}

Node* findOrAdd(Node& face, int tag, const char* frame, const Place& where)
{
    if (Node* sprite = face.getChildByTag(tag))
        return sprite;
    Node* sprite = addSprite(face, frame, where.tagged(tag));
    sprite->setOpacity(0);
    return sprite;
}

/// The tweens that a spark and its trail share; they differ in when they fade in and in how they climb.
std::vector<NodeTransformUnit> flightOf(const Ember& ember, Vec2 start, int fadeIn, motion::Curve curveY)
{
    const auto fly = [start, end = start + ember.travel, curveX = ember.curveX, curveY](Node* node,
                                                                                        float ratio) {
        node->setPosition(libp::intpol(start.x, end.x, ratio, curveX),
                          libp::intpol(start.y, end.y, ratio, curveY));
    };
    return {
        fade(fadeIn, FadeLength, 0, 1),
        fade(ember.fadeOut, FadeLength, 1, 0),
        // No frame need fall on the very end of the fade-out.
        fade(ember.fadeOut + FadeLength, FadeLength, 0, 0),
        NodeTransformUnit::make_move(0, FadeLength, start, start, Linear),
        {ember.takeOff, ember.flightLength, fly},
    };
}

void playEmber(Node& face, int index, NodeTransformUnit::Time now)
{
    const Ember& ember = Embers[index];
    const Vec2 start = face.getContentCenter() + ember.offset;
    Node* spark = findOrAdd(face, FirstSpark + index, "level_ani_f4_p0.png", at(start).layered(SparkZ));
    Helper::transform({now, spark, flightOf(ember, start, ember.takeOff - FadeLength, ember.curveY)});

    const Trail* trail = ember.trail;
    if (!trail)
        return;
    Node* sprite =
        findOrAdd(face, FirstTrail + index, trail->frame, at(start).anchored(trail->anchor).layered(TrailZ));
    std::vector<NodeTransformUnit> units = flightOf(ember, start, ember.takeOff, EaseIn);
    // While it is hidden before its flight, the trail is held at the number of its swing's first degrees,
    // taken as radians; the swing alone turns it while it shows.
    units.insert(units.end() - 1, holdTurned(0, FadeLength, trail->firstRotation));
    NodeTransformParam tweens{now, sprite, std::move(units)};
    tweens.append({ember.takeOff, ember.flightLength, [trail](Node* node, float ratio) {
                       node->setRotation(libp::intpold(trail->firstRotation, trail->lastRotation, ratio));
                   }});
    Helper::transform(tweens);
}

} // namespace

void playTotemAnimation(Node& face, float phase)
{
    const NodeTransformUnit::Time now(phase);
    int tag = FirstGlow;
    for (const Glow& glow : Glows) {
        Node* sprite = findOrAdd(face, tag++, glow.frame, centered(glow.offset.x, glow.offset.y));
        Helper::transform({now, sprite, {fade(0, HalfCycle, 0, 1), fade(HalfCycle, HalfCycle, 1, 0)}});
    }
    for (int index = 0; index < std::ssize(Embers); ++index)
        playEmber(face, index, now);
}
