#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/fonts/FontMappingInfo.h"
#include "ui/fonts/IFont.h"

#include <memory>
#include <unordered_map>

/// A bitmap font for single lines. Characters that it lacks are drawn in the system font. Its labels share
/// its ownership.
class ImageFont : public IFont, public std::enable_shared_from_this<ImageFont> {
public:
    static std::shared_ptr<ImageFont> create();

    /// Appends a page.
    void addSprite(engine::Sprite* page);
    /// The first glyph of a code stays.
    void addChar(const FontMappingInfo& glyph);
    /// Adds each "Character" of an XML "FontTable"; throws at the first that is incomplete.
    void addTable(const char* text);

    using IFont::build;
    IFontLabel* build(const std::u16string& text) const override;
    bool contains(char16_t code) const override { return glyphs.contains(code); }

    /// The bare line of glyphs; null for an empty text.
    engine::Node* build_internal(const std::u16string& text) const;

private:
    std::vector<engine::SpriteFrame> pages;
    std::unordered_map<char16_t, FontMappingInfo> glyphs;
};
