/*
 * Lays cells and whole sketches on themselves, as a fold or a combination of folds demands.
 */
#include "maps/design/Symmetry.h"

#include <algorithm>

namespace maps {
namespace {

using Cell = Sketch::Cell;

Cell folded(Cell cell, Fold fold)
{
    // Column 0 is its own mirror image, as are column 8 and row 4; column 3 goes to 13. Rows
    // aren't wrapped, so row 8 gives row 0 and the caller has to check.
    const Cell opposite((Sketch::Width - cell.x) % Sketch::Width, Sketch::Height + 1 - cell.y);
    switch (fold) {
    case Fold::LeftRight: return {opposite.x, cell.y};
    case Fold::TopBottom: return {cell.x, opposite.y};
    case Fold::HalfTurn: return opposite;
    case Fold::Repeat: return {(cell.x + Sketch::Width / 2) % Sketch::Width, cell.y};
    }
    return cell;
}

bool keepsLand(const Sketch& sketch, Fold fold)
{
    for (int index = 0; index < Sketch::Width * Sketch::Height; ++index) {
        const Cell cell = Sketch::cellAt(index);
        if (sketch.isLand(cell) != sketch.isLand(folded(cell, fold)))
            return false;
    }
    return true;
}

} // namespace

std::vector<Cell> imagesOf(Cell cell, const Symmetry& symmetry)
{
    std::vector<Cell> images{cell};
    // The list grows while it is walked, so images of images are found too, until no fold yields a
    // new cell. An index survives the growth where an iterator might not.
    for (std::size_t next = 0; next < images.size(); ++next) {
        for (const Fold fold : symmetry) {
            if (const Cell image = folded(images[next], fold); std::ranges::count(images, image) == 0)
                images.push_back(image);
        }
    }
    return images;
}

Symmetry symmetryOf(const Sketch& sketch)
{
    Symmetry symmetry{Fold::LeftRight, Fold::TopBottom, Fold::HalfTurn};
    // Tests each fold by itself and looks at land alone, not at bridges.
    std::erase_if(symmetry, [&](Fold fold) { return !keepsLand(sketch, fold); });
    return symmetry;
}

} // namespace maps
