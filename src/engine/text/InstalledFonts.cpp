/*
 * Asks fontconfig once, at construction, for the installed fonts sorted by closeness to a family
 * and a language, and keeps that list. Each search then walks the list from the best match down
 * and returns the first font able to draw the character.
 */
#include "engine/text/InstalledFonts.h"

#include <fontconfig/fontconfig.h>

#include <span>

namespace engine {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Loaded on the first call and then shared by every object; a function-local static is initialised
// once, even when threads race for it.
FcConfig* systemConfig()
{
    static const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return config.get();
}

void addText(FcPattern& pattern, const char* property, const std::string& text)
{
    FcPatternAddString(&pattern, property, reinterpret_cast<const FcChar8*>(text.c_str()));
}

// A property that the pattern lacks leaves its variable as set here, so a font without a character
// set is refused and one without a colour flag counts as uncoloured.
bool canDraw(const FcPattern* font, char32_t character)
{
    FcBool outline = FcFalse;
    FcBool color = FcFalse;
    FcCharSet* characters = nullptr;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    FcPatternGetBool(font, FC_COLOR, 0, &color);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    return outline && !color && characters && FcCharSetHasChar(characters, character);
}

} // namespace

struct InstalledFonts::Ranking {
    Owned<FcFontSet> fonts;
};

InstalledFonts::InstalledFonts(const std::string& family, const std::string& language)
{
    const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    addText(*wanted, FC_FAMILY, family);
    addText(*wanted, FC_LANG, language);
    // The configured rules go first and the defaults fill what is left open; fontconfig expects
    // both before a sort.
    FcConfigSubstitute(systemConfig(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    // Trimming is off, so fonts stay listed even if earlier ones cover their characters. Without a
    // result `ranking` stays null and searches find nothing.
    if (FcFontSet* fonts = FcFontSort(systemConfig(), wanted.get(), FcFalse, nullptr, &result))
        ranking = std::make_unique<Ranking>(Ranking{{fonts, FcFontSetDestroy}});
}

// Defined here because `unique_ptr` can only delete a `Ranking` whose definition is visible.
InstalledFonts::~InstalledFonts() = default;

std::optional<InstalledFonts::File> InstalledFonts::findFirstWith(char32_t character) const
{
    if (!ranking)
        return std::nullopt;
    for (const FcPattern* font : std::span(ranking->fonts->fonts, ranking->fonts->nfont)) {
        FcChar8* path = nullptr;
        if (!canDraw(font, character) || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
            continue;
        // The path belongs to the pattern, so it is copied. A pattern without an index leaves the
        // default 0.
        File file{.path = reinterpret_cast<const char*>(path)};
        FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
        return file;
    }
    return std::nullopt;
}

} // namespace engine
