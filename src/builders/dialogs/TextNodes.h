#pragma once

#include "services/files/TextData.h"
#include "ui/Layout.h"
#include "ui/fonts/FontId.h"
#include "ui/fonts/IFontLabel.h"

namespace NodeBuilder {

/// A label in the font of a `FontId`, with the font's outline behind it if it has one. `setText` changes
/// both.
IFontLabel* buildTextNode(int font, const std::string& text);
IFontLabel* buildTextNode(int font, const std::u16string& text);

/// The same for the text of a key. The scale counts only with `applyScale`. A text that is not UTF-8 throws.
IFontLabel* buildLocalizedTextNode(int font, const std::string& key, float scale = 1,
                                   bool applyScale = false);

} // namespace NodeBuilder

IFontLabel* addText(engine::Node& parent, int font, const std::string& text, const Place& where = centered());
IFontLabel* addLocalizedText(engine::Node& parent, int font, const std::string& key,
                             const Place& where = centered());

/// A plain decimal number in `FontId::Digits`.
IFontLabel* createNumber(long long number);
IFontLabel* addNumber(engine::Node& parent, long long number, const Place& where = centered());
