/*
 * Builds labels from a font file and a stored style, turning the UTF-16 text into UTF-8 for libgx.
 * The style's shadow is optional, and its presence picks the libgx call.
 */
#include "ui/fonts/TrueTypeFont.h"

#include "services/libgx/nodes.h"
#include "ui/fonts/LabelText.h"

std::shared_ptr<TrueTypeFont> TrueTypeFont::create(std::string file, Filter filter, int size,
                                                   engine::Rgb color)
{
    return std::make_shared<TrueTypeFont>(std::move(file), std::move(filter),
                                          FontStyle{.size = size, .color = color});
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::create(std::string file, Filter filter, int size,
                                                   engine::Rgb color, engine::Vec2 shadowOffset,
                                                   engine::Rgba shadowColor)
{
    // The shorter create leaves the shadow unset; it is filled in here, before anyone else holds
    // the font.
    auto font = create(std::move(file), std::move(filter), size, color);
    font->style.shadow = FontStyle::Shadow{shadowOffset, shadowColor};
    return font;
}

TrueTypeFont::TrueTypeFont(std::string fontFile, Filter covered, const FontStyle& look)
    : file(std::move(fontFile)), filter(std::move(covered)), style(look)
{
}

// Does not consult the filter: a caller that cares whether a character is covered asks contains
// beforehand.
IFontLabel* TrueTypeFont::build(const std::u16string& text) const
{
    const auto& [size, color, shadow] = style;
    return IFontLabel::create(
        shadow ? libgx::createTextLabel(file, toUtf8(text), size, color, shadow->offset, shadow->color)
               : libgx::createTextLabel(file, toUtf8(text), size, color));
}
