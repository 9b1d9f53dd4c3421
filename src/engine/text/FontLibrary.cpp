/*
 * Opens each face once and keeps it in `faces`, then hands out references to it. A glyph is sought
 * in the preferred face first and then among the installed fonts for the current language.
 * Fallback answers are remembered per character, failures included, until the language changes.
 */
#include "engine/text/FontLibrary.h"

#include "engine/files/Files.h"
#include "foundation/error.h"

namespace engine {
namespace {

/// Asked for by name, as a system's own choice for a language may be a serif face or another region's forms.
std::string fallbackFamily(const std::string& language)
{
    // Matches the start of the tag, so "ja-JP" counts too. Tags that are neither Japanese nor
    // Korean, including the initial "en", get the last family.
    if (language.starts_with("ja"))
        return "Noto Sans CJK JP";
    if (language.starts_with("ko"))
        return "Noto Sans CJK KR";
    return "Noto Sans CJK SC";
}

} // namespace

FontLibrary& FontLibrary::instance()
{
    static FontLibrary library;
    return library;
}

const FontFace& FontLibrary::getSystemFace(const std::string& family)
{
    const FontFace*& face = systemFaces[family];
    if (!face) {
        const auto file = InstalledFonts(family, "en").findFirstWith(U' ');
        if (!file)
            throw libp::error("FontLibrary::getSystemFace() no font is installed that can stand for " +
                              family);
        face = &open(file->path, file->index);
    }
    return *face;
}

const FontFace& FontLibrary::getFileFace(const std::string& name)
{
    return open(Files::instance().locate(name), 0);
}

FontLibrary::Glyph FontLibrary::findGlyph(const FontFace& preferred, char32_t character)
{
    if (const unsigned index = preferred.findGlyph(character); index != FontFace::MissingGlyph)
        return {&preferred, index};

    // The entry is made before the search. An entry without a face records that no font has the
    // character, which spares another search.
    const auto [fallback, isNew] = fallbacks.try_emplace(character);
    if (isNew)
        fallback->second = findFallback(character);
    if (fallback->second.face)
        return fallback->second;

    missingCharacters.insert(character);
    return {&preferred, FontFace::MissingGlyph};
}

void FontLibrary::setLanguage(const std::string& tag)
{
    if (tag == language)
        return;
    language = tag;
    // Both depend on the language: the list of fonts and the glyphs chosen from it. Opened faces
    // are kept, since references to them may be in use.
    fallbackFonts.reset();
    fallbacks.clear();
}

const FontFace& FontLibrary::open(const std::string& path, int index)
{
    // Constructs the face only if the pair is new. A map never moves its elements, so references
    // stay valid as it grows.
    return faces.try_emplace({path, index}, path, index).first->second;
}

FontLibrary::Glyph FontLibrary::findFallback(char32_t character)
{
    if (!fallbackFonts)
        fallbackFonts.emplace(fallbackFamily(language), language);
    const auto file = fallbackFonts->findFirstWith(character);
    if (!file)
        return {};
    const FontFace& face = open(file->path, file->index);
    return {&face, face.findGlyph(character)};
}

} // namespace engine
