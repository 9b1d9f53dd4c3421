/*
 * Declares a font that pairs a font file and a style with a caller's predicate for the characters
 * it covers.
 */
#pragma once

#include "ui/fonts/FontStyle.h"
#include "ui/fonts/IFont.h"

#include <memory>

/// A font file of the package.
class TrueTypeFont : public IFont {
public:
    /// Answers `contains`.
    using Filter = std::function<bool(char16_t)>;

    static std::shared_ptr<TrueTypeFont> create(std::string file, Filter filter, int size, engine::Rgb color);
    static std::shared_ptr<TrueTypeFont> create(std::string file, Filter filter, int size, engine::Rgb color,
                                                engine::Vec2 shadowOffset, engine::Rgba shadowColor);

    // Public because std::make_shared, which both create overloads rely on, must reach it.
    TrueTypeFont(std::string fontFile, Filter covered, const FontStyle& look);

    using IFont::build;
    IFontLabel* build(const std::u16string& text) const override;
    bool contains(char16_t code) const override { return filter(code); }

private:
    std::string file;
    // Must hold a callable, since contains invokes it unchecked and an empty std::function throws
    // std::bad_function_call.
    Filter filter;
    FontStyle style;
};
