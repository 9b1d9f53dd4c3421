/*
 * Wraps a FreeType face to look up glyphs, measure them and render them to coverage bitmaps.
 * Measures are read in unscaled font units and divided by the units per em, so the size that
 * `draw` sets on the shared face doesn't affect them. `draw` loads an outline, shifts it, renders
 * it and copies the result out.
 */
#include "engine/text/FontFace.h"

#include "foundation/error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

using Library = std::shared_ptr<FT_LibraryRec_>;

Library startFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw libp::error("FontFace::FontFace() cannot start FreeType");
    return {library, FT_Done_FreeType};
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels)
{
    return std::lround(pixels * 64);
}

FontFace::Bitmap copyBitmap(const FT_GlyphSlotRec& slot)
{
    FontFace::Bitmap bitmap{.width = static_cast<int>(slot.bitmap.width),
                            .height = static_cast<int>(slot.bitmap.rows),
                            .left = slot.bitmap_left,
                            .top = slot.bitmap_top};
    // `pitch` is the distance between rows in bytes and may exceed the width; copying row by row
    // drops the padding.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, bitmap.width,
                    std::back_inserter(bitmap.coverage));
    return bitmap;
}

} // namespace

FontFace::FontFace(const std::string& path, int index)
{
    // Started once, by the first face that is constructed, and shared by later ones.
    static const Library freeType = startFreeType();
    FT_Face opened = nullptr;
    // Each face keeps the library alive, whatever the order of destruction at exit.
    if (FT_New_Face(freeType.get(), path.c_str(), index, &opened) == 0)
        face.reset(opened, [library = freeType](FT_Face done) { FT_Done_Face(done); });
    // Outlines and `units_per_EM`, on which the other methods rely, are there only in a scalable
    // face.
    if (!face || !FT_IS_SCALABLE(face))
        throw libp::error("FontFace::FontFace() " + path + " is not a scalable font");
}

std::string FontFace::getFamily() const
{
    return face->family_name ? face->family_name : "";
}

float FontFace::getAscent() const
{
    // The descender is negative. With ascender 800, descender -200 and height 1200 the gap is 200,
    // and half of it goes above the letters: the ascent is 900 units.
    const long lineGap = face->height - (face->ascender - face->descender);
    return toEms(face->ascender + lineGap / 2);
}

float FontFace::getLineHeight() const
{
    return toEms(face->height);
}

unsigned FontFace::findGlyph(char32_t character) const
{
    return FT_Get_Char_Index(face.get(), character);
}

float FontFace::getAdvance(unsigned glyph) const
{
    FT_Fixed advance = 0;
    FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return toEms(advance);
}

float FontFace::getKerning(unsigned left, unsigned right) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return toEms(kerning.x);
}

FontFace::Bitmap FontFace::draw(unsigned glyph, float emPixels, float shift) const
{
    // Hinting would make letters change shape while a label grows or shrinks.
    if (FT_Set_Char_Size(face.get(), 0, toFixed(emPixels), 0, 0) != 0 ||
        FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The slot belongs to the face and is reused by the next load, so its bitmap has to be copied
    // before returning.
    FT_GlyphSlot slot = face->glyph;
    // Moves the outline before rendering, so the shift shows in the edge pixels: 0.25 becomes 16
    // 64ths.
    FT_Outline_Translate(&slot->outline, toFixed(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    return copyBitmap(*slot);
}

float FontFace::toEms(long fontUnits) const
{
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

} // namespace engine
