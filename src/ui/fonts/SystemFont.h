#pragma once

#include "ui/fonts/FontStyle.h"
#include "ui/fonts/IFont.h"

#include <memory>

/// The platform's font, which draws every script and breaks lines at "\n".
class SystemFont : public IFont {
public:
    static std::shared_ptr<SystemFont> create(int size, engine::Rgb color);
    static std::shared_ptr<SystemFont> create(int size, engine::Rgb color, engine::Vec2 shadowOffset,
                                              engine::Rgba shadowColor);

    explicit SystemFont(const FontStyle& look) : style(look) {}

    using IFont::build;
    IFontLabel* build(const std::u16string& text) const override;
    bool contains(char16_t /*code*/) const override { return true; }

private:
    FontStyle style;
};
