/*
 * Reads and writes sketches as text and works out the paths from the land. Paths are not stored:
 * one runs wherever two neighbouring cells differ, so changing a cell moves the coasts at once.
 * Bridges are kept apart as a list of cells, and the pieces beside them count as arms, which
 * plainPieces leaves out.
 */
#include "maps/design/Sketch.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"

#include <algorithm>
#include <string_view>

namespace maps {
namespace {

/// By land + 2 * bridge.
constexpr std::string_view Marks = ".#oO";

} // namespace

Sketch Sketch::parse(const std::vector<std::string>& lines)
{
    const auto isRow = [](const std::string& line) {
        return line.size() == Width + 1 && line.front() == line.back() &&
               line.find_first_not_of(Marks) == std::string::npos;
    };
    if (lines.size() != Height || !std::ranges::all_of(lines, isRow))
        throw libp::error("Sketch::parse() a sketch is 7 lines of 17 marks, each ending as it begins.");

    Sketch sketch;
    for (int index = 0; index < Width * Height; ++index) {
        const Cell cell = cellAt(index);
        const auto mark = Marks.find(lines[Height - cell.y][cell.x]);
        sketch.setLand(cell, mark % 2 == 1);
        if (mark >= 2)
            sketch.bridges.push_back(cell);
    }
    // Waits for the whole picture, because canHoldBridge compares the cell with its neighbours on
    // four sides.
    for (const Cell cell : sketch.bridges) {
        if (!sketch.canHoldBridge(cell))
            throw libp::error(libp::make_str("Sketch::parse() no bridge fits at %0,%1.", cell.x, cell.y));
    }
    return sketch;
}

std::string Sketch::text() const
{
    std::string lines;
    for (int y = Height; y >= 1; --y) {
        for (int x = 0; x <= Width; ++x)
            lines += Marks[(isLand({x, y}) ? 1 : 0) + (isBridge({x, y}) ? 2 : 0)];
        lines += '\n';
    }
    return lines;
}

// Goes round the four cells at the vertex and sets a bit where two neighbours differ, so the
// number of exits is 0, 2 or 4. Land at the upper right alone gives Right and Up.
unsigned Sketch::exits(Cell vertex) const
{
    const bool upperRight = isLand(vertex);
    const bool upperLeft = isLand({vertex.x - 1, vertex.y});
    const bool lowerLeft = isLand({vertex.x - 1, vertex.y - 1});
    const bool lowerRight = isLand({vertex.x, vertex.y - 1});
    return (upperRight != lowerRight ? Right : 0U) | (upperRight != upperLeft ? Up : 0U) |
           (upperLeft != lowerLeft ? Left : 0U) | (lowerLeft != lowerRight ? Down : 0U);
}

// Column 0 is ruled out because its cells lie across the seam of the board.
bool Sketch::canHoldBridge(Cell cell) const
{
    const bool horizontal = hasPathBelow(cell);
    return cell.x % Width != 0 && hasPathBelow({cell.x, cell.y + 1}) == horizontal &&
           hasPathLeftOf(cell) != horizontal && hasPathLeftOf({cell.x + 1, cell.y}) != horizontal;
}

bool Sketch::isArmBelow(Cell cell) const
{
    return isBridge(cell) || isBridge({cell.x, cell.y - 1});
}

// Compares columns without wrapping: for the seam, pass column 16, whose left neighbour is 15,
// rather than column 0.
bool Sketch::isArmLeftOf(Cell cell) const
{
    return isBridge(cell) || isBridge({cell.x - 1, cell.y});
}

std::vector<libp::Point<float>> Sketch::plainPieces() const
{
    std::vector<libp::Point<float>> pieces;
    for (int y = Height + 1; y >= 1; --y) {
        // Column 16 repeats column 0. The vertical piece there is listed just once, at 16, but a
        // tunnel comes out at both ends, at 0.5 and 16.5.
        for (int x = 0; x <= Width; ++x) {
            const libp::Point<float> vertex(static_cast<float>(x), static_cast<float>(y));
            if (x > 0 && hasPathLeftOf({x, y}) && !isArmLeftOf({x, y}))
                pieces.emplace_back(vertex.x, vertex.y + 0.5F);
            if (hasPathBelow({x, y}) && !isArmBelow({x, y}))
                pieces.emplace_back(vertex.x + 0.5F, vertex.y);
        }
    }
    return pieces;
}

bool Sketch::isBridge(Cell cell) const
{
    return std::ranges::find(bridges, cell) != bridges.end();
}

} // namespace maps
