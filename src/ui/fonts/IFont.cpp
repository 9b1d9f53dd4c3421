/*
 * Converts the text to UTF-16 and passes it to the font's own build().
 */
#include "ui/fonts/IFont.h"

#include "ui/fonts/LabelText.h"

IFontLabel* IFont::build(const std::string& text) const
{
    return build(toUtf16(text));
}
