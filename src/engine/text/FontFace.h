#pragma once

#include "engine/images/Image.h"

#include <memory>
#include <string>

struct FT_FaceRec_;

namespace engine {

/// One face of one font file. Its measures are in ems and unhinted, so they hold at every size.
class FontFace {
public:
    /// The glyph that a face shows for characters it lacks.
    static constexpr unsigned MissingGlyph = 0;

    struct Bitmap {
        /// Premultiplied white.
        Image image;
        /// Pixels from the pen to the image's left edge, and from the baseline up to its top edge.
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
