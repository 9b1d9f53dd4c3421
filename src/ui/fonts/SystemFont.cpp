/*
 * Builds labels from a stored style, which holds a shadow only if the longer create made the font,
 * and turns the text into UTF-8 for libgx.
 */
#include "ui/fonts/SystemFont.h"

#include "services/libgx/nodes.h"
#include "ui/fonts/LabelText.h"

std::shared_ptr<SystemFont> SystemFont::create(int size, engine::Rgb color)
{
    return std::make_shared<SystemFont>(FontStyle{.size = size, .color = color});
}

std::shared_ptr<SystemFont> SystemFont::create(int size, engine::Rgb color, engine::Vec2 shadowOffset,
                                               engine::Rgba shadowColor)
{
    return std::make_shared<SystemFont>(FontStyle{size, color, {{shadowOffset, shadowColor}}});
}

IFontLabel* SystemFont::build(const std::u16string& text) const
{
    // The shadow is tested before it is dereferenced, as the shorter create leaves it unset.
    const auto& [size, color, shadow] = style;
    return IFontLabel::create(
        shadow ? libgx::createTextLabel(toUtf8(text), size, color, shadow->offset, shadow->color)
               : libgx::createTextLabel(toUtf8(text), size, color));
}
