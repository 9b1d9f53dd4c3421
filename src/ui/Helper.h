#pragma once

#include "engine/nodes/Node.h"

#include <set>
#include <string>

struct NodeTransformParam;

/// Small services that the screens share.
class Helper {
public:
    /// Makes and registers the font of a `FontId`, with its outline if it has one, in place of the earlier
    /// one.
    static void loadFont(int id);
    static void unloadFont(int id);

    /// Applies the tweens whose windows hold `param.now`, both ends included.
    static void transform(const NodeTransformParam& param);

    /// Of the `count` children tagged from `base` on, shows only those at `indices`, or all but those.
    static void setActiveChild(engine::Node* node, int base, int count, const std::set<int>& indices);
    static void setInactiveChild(engine::Node* node, int base, int count, const std::set<int>& indices);

    /// Cover a scene in black, with a line of text or with the title picture.
    static void initLoadingScreenSimple(engine::Node* scene);
    static void initLoadingScreenFirst(engine::Node* scene);

    /// Seconds and tenths: "12.3".
    static std::string toElapsedSeconds(long long ms);
    /// "mm:ss" within the hour, and "hh:mm". Both count the running unit as a whole one: 0 ms is "00:01".
    static std::string toRemainingSeconds(long long ms);
    static std::string toRemainingMinutes(long long ms);
    /// "05:09"; the first figure may have more than two digits.
    static std::string toClockText(long long large, long long small);

    /// Adds a grey copy of a frame to `parent`, one frame later.
    static void attachGrayedSprite(const std::string& name, engine::Node* parent, engine::Vec2 position);
};
