#pragma once

/// One glyph of a bitmap font: a rectangle from the top left of a page, drawn in the middle of its box.
struct FontMappingInfo {
    char16_t code = 0;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int advance = 0; ///< The box's width.
    int boxHeight = 0;
};
