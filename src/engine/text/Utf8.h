#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes the first character from a text that is not empty. Broken UTF-8 gives `ReplacementCharacter`.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

} // namespace engine
