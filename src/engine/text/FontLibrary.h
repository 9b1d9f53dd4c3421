#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/InstalledFonts.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

/// Opens font files and the system's fonts, and finds a glyph for every character that any of them has.
/// Faces stay open, at the same address, until the process ends.
class FontLibrary {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        unsigned index = FontFace::MissingGlyph;
    };

    static FontLibrary& instance();

    /// The installed font closest to `family`; throws if the system has no fonts at all.
    const FontFace& getSystemFace(const std::string& family);
    /// A font file of the package.
    const FontFace& getFileFace(const std::string& name);

    /// The glyph of `preferred`, or else of the best system font that has the character.
    Glyph findGlyph(const FontFace& preferred, char32_t character);

    /// Chinese, Japanese and Korean share characters but draw them differently. A language tag such as "ja",
    /// "ko" or "zh-cn" picks the forms for texts that are set from now on.
    void setLanguage(const std::string& tag);

    /// Characters that were asked for but that no font has; they are drawn as a box.
    const std::set<char32_t>& getMissingCharacters() const { return missingCharacters; }

private:
    const FontFace& open(const std::string& path, int index);
    Glyph findFallback(char32_t character);

    std::string language = "en";
    std::map<std::pair<std::string, int>, FontFace> faces;
    std::unordered_map<std::string, const FontFace*> systemFaces;
    std::optional<InstalledFonts> fallbackFonts;
    std::unordered_map<char32_t, Glyph> fallbacks;
    std::set<char32_t> missingCharacters;
};

} // namespace engine
