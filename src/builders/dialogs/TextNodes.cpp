/*
 * Turns texts, text keys and numbers into font labels and places them in a parent. Every path ends
 * in the UTF-16 `buildTextNode`, which alone picks the fonts and joins a text with its outline.
 */
#include "builders/dialogs/TextNodes.h"

#include "foundation/text/utf.h"
#include "ui/fonts/FontBank.h"
#include "ui/fonts/LabelText.h"

using engine::Node;

IFontLabel* NodeBuilder::buildTextNode(int font, const std::string& text)
{
    return buildTextNode(font, toUtf16(text));
}

IFontLabel* NodeBuilder::buildTextNode(int font, const std::u16string& text)
{
    const FontBank& fonts = *FontBank::instance();
    IFontLabel* front = fonts.get(font)->build(text);
    const int outlineFont = FontId::outlineOf(font);
    if (outlineFont == FontId::None)
        return front;
    IFontLabel* outline = fonts.get(outlineFont)->build(text);
    // The outline becomes the root and carries the front label, so a caller that places or scales
    // the returned label handles both. A font without an outline returns its own label.
    outline->addFront(front);
    return outline;
}

IFontLabel* NodeBuilder::buildLocalizedTextNode(int font, const std::string& key, float scale,
                                                bool applyScale)
{
    // Unlike a player's name, a text of the package is ours: a broken one is reported, not patched up.
    IFontLabel* label = buildTextNode(font, libp::conv_to_u16(localized(key)));
    if (applyScale)
        label->setScale(scale);
    return label;
}

IFontLabel* addText(Node& parent, int font, const std::string& text, const Place& where)
{
    return place(parent, NodeBuilder::buildTextNode(font, text), where);
}

IFontLabel* addLocalizedText(Node& parent, int font, const std::string& key, const Place& where)
{
    return place(parent, NodeBuilder::buildLocalizedTextNode(font, key), where);
}

IFontLabel* createNumber(long long number)
{
    // The figure has no grouping: 12500 becomes "12500", and a negative number starts with a minus
    // sign.
    return NodeBuilder::buildTextNode(FontId::Digits, std::to_string(number));
}

IFontLabel* addNumber(Node& parent, long long number, const Place& where)
{
    return place(parent, createNumber(number), where);
}
