/*
 * Makes frames of whole textures, rectangles and pieces of other frames, and places the trimmed
 * picture within the untrimmed one.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame SpriteFrame::of(Texture* texture, const Rect& rect)
{
    return {.texture = texture ? texture : Texture::white(), .rect = rect, .size = {rect.width, rect.height}};
}

SpriteFrame SpriteFrame::of(Texture* texture)
{
    const Size size = texture ? texture->getSize() : Size{};
    return of(texture, {0, 0, size.width, size.height});
}

SpriteFrame SpriteFrame::part(const Rect& area) const
{
    // With a margin of (2, 3) and a 30 by 40 rect at (10, 20), the area (0, 0, 16, 16) keeps (2,
    // 3, 14, 13). The piece's rect is then 14 by 13 at (10, 20), with the margin (2, 3).
    const Rect kept = intersection(area, Rect(margin.x, margin.y, rect.width, rect.height));
    return {.texture = texture,
            .rect = {rect.x + kept.x - margin.x, rect.y + kept.y - margin.y, kept.width, kept.height},
            .margin = {kept.x - area.x, kept.y - area.y},
            .size = {area.width, area.height}};
}

Rect SpriteFrame::getTrimmedArea() const
{
    // Turns the top margin into a distance from the bottom: height 50, margin 3 and rect height 40
    // give 7.
    return {margin.x, size.height - margin.y - rect.height, rect.width, rect.height};
}

} // namespace engine
