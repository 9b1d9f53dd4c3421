#pragma once

#include "engine/render/SpriteFrame.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The frames of the loaded sheets, by name. Sprites keep their textures when frames are removed.
///
/// A sheet's table is a property list. Its "frames" maps each name to integers in pixels from the top left:
/// "x", "y", "width" and "height" in the texture; "left" and "top" in the untrimmed picture, which measures
/// "sourceWidth" by "sourceHeight". Its "metadata" holds the "density" in pixels per point.
class SpriteFrameCache {
public:
    /// The current director's.
    static SpriteFrameCache& instance();

    /// Gives the texture the table's density and replaces frames of the same names. A malformed table throws
    /// and changes nothing.
    void addSheet(std::string_view table, Texture& texture);
    /// Removes the frames that the table lists.
    void removeSheet(std::string_view table);
    void clear() { frames.clear(); }

    /// Null when no loaded sheet has the frame.
    const SpriteFrame* find(const std::string& name) const;

private:
    std::unordered_map<std::string, SpriteFrame> frames;
};

} // namespace engine
