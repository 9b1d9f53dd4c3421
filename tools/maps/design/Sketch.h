#pragma once

#include "foundation/geometry/Point.h"
#include "game/map/MapFormat.h"

#include <array>
#include <string>
#include <vector>

namespace maps {

/// A maze as a picture of land and space, whose coasts are the paths. Every coast is a loop, so a sketch has
/// no dead ends. Columns 0 and 16 are one and the same, and the coasts that cross them are the tunnels.
///
///     .###.###.     #  land      O  a bridge on land
///     .#.#o###.     .  space     o  a bridge in space
///     .#O#.###.
///
/// Cells and vertices have the board's coordinates, with y up; a cell goes by its lower left vertex.
class Sketch {
public:
    using Cell = libp::Point<int>;

    static constexpr int Width = map_format::Cols - 1;
    static constexpr int Height = map_format::Rows - 2;
    static constexpr int VertexCount = Width * (Height + 1);

    /// The bits of `exits`.
    enum Exit : unsigned { Right = 1, Up = 2, Left = 4, Down = 8 };

    /// From seven lines of 17 marks, the top one first. Throws `libp::error` for anything else.
    static Sketch parse(const std::vector<std::string>& lines);
    std::string text() const;

    bool isLand(Cell cell) const { return cell.y >= 1 && cell.y <= Height && land[indexOf(cell)]; }
    void setLand(Cell cell, bool on) { land[indexOf(cell)] = on; }

    bool hasPathBelow(Cell cell) const { return isLand(cell) != isLand({cell.x, cell.y - 1}); }
    bool hasPathLeftOf(Cell cell) const { return isLand(cell) != isLand({cell.x - 1, cell.y}); }

    /// The ways in which paths leave the vertex; all four where two lands touch by their corners.
    unsigned exits(Cell vertex) const;

    /// Whether paths run along two opposite sides of the cell and along no other.
    bool canHoldBridge(Cell cell) const;
    bool isArmBelow(Cell cell) const;
    bool isArmLeftOf(Cell cell) const;

    /// The midpoints of the paths that are no arms, in reading order.
    std::vector<libp::Point<float>> plainPieces() const;

    /// Numbers the cells and the vertices from 0, going round through the tunnels.
    static int indexOf(Cell cell) { return (cell.y - 1) * Width + (cell.x + Width) % Width; }
    static Cell cellAt(int index) { return {index % Width, index / Width + 1}; }

    std::vector<Cell> bridges;

private:
    bool isBridge(Cell cell) const;

    std::array<bool, Width * Height> land{};
};

} // namespace maps
