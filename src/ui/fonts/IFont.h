#pragma once

#include "ui/fonts/IFontLabel.h"

/// Turns texts into labels. A label goes on working when its font has left the FontBank.
class IFont {
public:
    virtual ~IFont() = default;

    /// Takes any bytes; what is not UTF-8 shows as replacement characters.
    IFontLabel* build(const std::string& text) const;
    virtual IFontLabel* build(const std::u16string& text) const = 0;

    /// Whether the font has its own glyph for a code unit.
    virtual bool contains(char16_t code) const = 0;

    /// Null when the font is no T.
    template <class T>
    T* cast()
    {
        return dynamic_cast<T*>(this);
    }
};
