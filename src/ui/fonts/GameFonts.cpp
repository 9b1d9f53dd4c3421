/*
 * Loads and unloads fonts by id from two constant tables, one of bitmap fonts and one of system
 * fonts. loadFont() asks findImageFont() first, falls back to the system table, and registers the
 * result in the FontBank. outlineOf() uses the same lookup, so both choose alike while the locale
 * stays the same.
 */
#include "foundation/error.h"
#include "services/files/ResourceBank.h"
#include "services/session/AppConf.h"
#include "ui/Helper.h"
#include "ui/fonts/FontBank.h"
#include "ui/fonts/FontId.h"
#include "ui/fonts/ImageFont.h"
#include "ui/fonts/SystemFont.h"
#include "ui/textures/TextureBank.h"

#include <algorithm>

namespace {

using namespace engine::colors;

struct SystemFontEntry {
    int id;
    int size;
    engine::Rgb color;
    engine::Rgba shadow;
};

struct ImageFontEntry {
    int id;
    int outline;
    const char* name; ///< Of the glyph table, and the stem of the pages.
};

constexpr engine::Vec2 ShadowOffset{3, -3};
constexpr engine::Rgba BlueShadow{0, 38, 121, 128};

// Title stands in both tables; its row here is used when findImageFont() turns the id down.
constexpr SystemFontEntry SystemFonts[]{
    {FontId::Body, 48, White, BlueShadow},
    {FontId::Small, 24, White, BlueShadow},
    {FontId::SmallBlack, 24, Black, {160, 160, 160, 128}},
    {FontId::SmallRed, 24, Red, {160, 0, 0, 128}},
    {FontId::Caption, 26, White, BlueShadow},
    {FontId::Title, 64, White, {69, 201, 245, 255}},
};

constexpr ImageFontEntry ImageFonts[]{
    {FontId::PlayDigits, FontId::None, "font_play_digit"},
    {FontId::Button, FontId::ButtonOutline, "font_btn"},
    {FontId::Title, FontId::TitleOutline, "font_planet"},
    {FontId::Digits, FontId::DigitsOutline, "font_level_digit"},
};

/// Null if the id is no bitmap font in the current language.
const ImageFontEntry* findImageFont(int id)
{
    // Null sends loadFont() to the system table and makes outlineOf() answer `None`.
    if (id == FontId::Title && AppConf::instance()->locale() != "en")
        return nullptr;
    const auto* entry = std::ranges::find(ImageFonts, id, &ImageFontEntry::id);
    return entry == std::end(ImageFonts) ? nullptr : entry;
}

void addImageFont(int id, const char* table, const std::string& page)
{
    const auto font = ImageFont::create();
    // The font gets this one page, so the table's glyphs must all have page index 0; for another
    // index, pages.at() throws when a text is built.
    font->addSprite(TextureBank::instance()->make(page));
    font->addTable(table);
    FontBank::instance()->add(id, font);
}

void addSystemFont(int id)
{
    const auto* entry = std::ranges::find(SystemFonts, id, &SystemFontEntry::id);
    // Outline ids fail here too, because findImageFont() searches the `id` column only. An outline
    // is loaded along with its front font.
    if (entry == std::end(SystemFonts))
        throw libp::error("Helper::loadFont() key is not valid.");
    FontBank::instance()->add(id, SystemFont::create(entry->size, entry->color, ShadowOffset, entry->shadow));
}

} // namespace

int FontId::outlineOf(int id)
{
    const ImageFontEntry* entry = findImageFont(id);
    return entry ? entry->outline : None;
}

void Helper::loadFont(int id)
{
    // FontBank::add() keeps a font that is already there, so without this removal a second load
    // would change nothing.
    unloadFont(id);
    const ImageFontEntry* entry = findImageFont(id);
    if (!entry) {
        addSystemFont(id);
        return;
    }
    const std::string name = entry->name;
    // One table serves both pictures, so a glyph must lie at the same place in the front page and
    // in the outline page.
    const libp::shared_buf table = ResourceBank::instance()->load(name + ".xml");
    addImageFont(id, table.get(), name + "_front.png");
    if (entry->outline != FontId::None)
        addImageFont(entry->outline, table.get(), name + "_brel.png");
}

void Helper::unloadFont(int id)
{
    FontBank::instance()->remove(id);
}
