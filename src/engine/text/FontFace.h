#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// One face of one font file. Its measures are in ems and unhinted, so they hold at every size.
class FontFace {
public:
    /// The glyph that a face shows for characters it lacks.
    static constexpr unsigned MissingGlyph = 0;

    struct Bitmap {
        /// One byte a pixel, in rows from the top.
        std::vector<std::uint8_t> coverage;
        int width = 0;
        int height = 0;
        /// Pixels from the pen to the bitmap's left edge, and from the baseline up to its top edge.
        int left = 0;
        int top = 0;
    };

    /// `index` picks a face of a collection. Throws if the file is not a scalable font.
    FontFace(const std::string& path, int index);

    std::string getFamily() const;
    float getAscent() const;
    float getLineHeight() const;

    unsigned findGlyph(char32_t character) const;
    float getAdvance(unsigned glyph) const;
    float getKerning(unsigned left, unsigned right) const;

    /// Draws a glyph `emPixels` high, `shift` of a pixel to the right of the pen.
    Bitmap draw(unsigned glyph, float emPixels, float shift) const;

private:
    float toEms(long fontUnits) const;

    std::shared_ptr<FT_FaceRec_> face;
};

} // namespace engine
