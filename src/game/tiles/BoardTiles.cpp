/*
 * Turns the midpoints of path pieces into the tiles of the path and of the halo beside it. A first
 * pass records, for both ends of each piece and for the cells on its two sides, where pieces
 * adjoin. The tiles are then chosen from those sets of sides: vertices first, then pieces, then
 * cells. This order matters, because the lists are drawn as they stand and a piece looks up the
 * vertices at its ends. Moving dead ends inwards is a separate step on a finished path list.
 */
#include "game/tiles/BoardTiles.h"

#include "game/map/Grid.h"
#include "game/map/MapFormat.h"
#include "game/tiles/PathTile.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>
#include <unordered_set>

namespace {

using Point = libp::Point<float>;
using Direction = libp::QuadDirection;
using grid::halfStep;
using libp::opposite;
using libp::turned;

/// The directions in which a point has a piece of path half a cell away.
class Sides {
public:
    void add(Direction side) { bits.set(static_cast<std::size_t>(side)); }
    bool has(Direction side) const { return bits.test(static_cast<std::size_t>(side)); }
    std::size_t count() const { return bits.count(); }
    // A straight pair has both horizontal sides or neither, a corner exactly one.
    bool isCorner() const { return count() == 2 && has(Direction::Right) != has(Direction::Left); }

    /// The side with a piece that follows a side without one, counter-clockwise.
    Direction first() const
    {
        // For a corner of Right and Down this finds Down, as Left before it is empty; Right
        // follows Down and does not start the run. With all four sides set no run starts, and
        // Right is the fallback.
        const auto startsRun = [this](Direction side) { return has(side) && !has(turned(side, -1)); };
        const auto* found = std::ranges::find_if(libp::quad_directions, startsRun);
        return found != std::end(libp::quad_directions) ? *found : Direction::Right;
    }

private:
    std::bitset<4> bits;
};

/// The points next to the pieces, in the order in which they were met.
struct Neighbours {
    void add(Point piece, Direction towardsPoint)
    {
        const Point point = halfStep(piece, towardsPoint);
        const auto [entry, isNew] = sides.try_emplace(point);
        // Seen from the point, the piece lies back the way the step came from.
        entry->second.add(opposite(towardsPoint));
        // The map has no dependable order, so the list keeps the one in which tiles are laid and
        // drawn.
        if (isNew)
            points.push_back(point);
    }

    std::vector<Point> points;
    std::unordered_map<Point, Sides> sides;
};

BrelSpriteInfo brelTile(BrelKind kind, Point point, Direction direction)
{
    return {.attributes = {static_cast<std::int8_t>(direction)}, .kind = kind, .point = point};
}

BrelSpriteInfo brelBeside(BrelKind kind, Point vertex, Direction side)
{
    return brelTile(kind, halfStep(vertex, side), side);
}

void addRounds(BoardTiles& tiles, Point vertex, std::array<Direction, 2> sides, Direction flippedSide)
{
    for (const Direction side : sides) {
        BrelSpriteInfo round = brelBeside(BrelKind::Round, vertex, side);
        round.flip() = side == flippedSide ? 1 : 0;
        tiles.brel.push_back(round);
    }
}

/// Up for right, and right for up.
Direction across(Direction axis)
{
    return libp::is_horizontal(axis) ? Direction::Up : Direction::Right;
}

void layStraight(BoardTiles& tiles, Point vertex, Direction axis)
{
    tiles.path.push_back(pathTile(PathForm::Linear, vertex, axis));
    tiles.brel.push_back(brelBeside(BrelKind::Linear, vertex, across(axis)));
    tiles.brel.push_back(brelBeside(BrelKind::Linear, vertex, opposite(across(axis))));
}

void layDeadEnd(BoardTiles& tiles, Point vertex, Direction inwards)
{
    const Direction outwards = opposite(inwards);
    // Settles which of the two round tiles is drawn first: Left for an end that points down,
    // otherwise Up or Right.
    const Direction firstSide = outwards == Direction::Down ? Direction::Left : across(outwards);
    tiles.path.push_back(pathTile(PathForm::Half, vertex, inwards));
    tiles.brel.push_back(brelBeside(BrelKind::Frontier, vertex, outwards));
    addRounds(tiles, vertex, {firstSide, opposite(firstSide)}, turned(outwards, 1));
}

void layCorner(BoardTiles& tiles, Point vertex, Direction corner)
{
    // The path takes up `corner` and the next side counter-clockwise, which leaves these two
    // outside. The horizontal one is put first, so Down and Right become Right and Down.
    std::array outerSides{turned(corner, 2), turned(corner, 3)};
    if (!libp::is_horizontal(outerSides[0]))
        std::ranges::reverse(outerSides);
    tiles.path.push_back(pathTile(PathForm::Curved, vertex, corner));
    addRounds(tiles, vertex, outerSides, turned(corner, 3));
}

/// A path that ends on the left or right border runs on at the other one.
bool isOnSideBorder(Point vertex)
{
    const long column = std::lround(vertex.x);
    return column == 0 || column == map_format::Cols;
}

void layVertex(BoardTiles& tiles, Point vertex, Sides pieces)
{
    // Must precede the dead end test, which would otherwise close a path that runs on at the
    // opposite border. Three or four pieces match no branch and leave the vertex bare.
    if (pieces.count() == 1 && isOnSideBorder(vertex))
        layStraight(tiles, vertex, Direction::Right);
    else if (pieces.count() == 1)
        layDeadEnd(tiles, vertex, pieces.first());
    else if (pieces.isCorner())
        layCorner(tiles, vertex, pieces.first());
    else if (pieces.count() == 2)
        layStraight(tiles, vertex, pieces.first());
}

std::int8_t bendOf(const Neighbours& vertices, Point piece, Direction side)
{
    const auto bendsAt = [&](Direction end) {
        // lay() has entered both ends of each piece before any piece is laid, so at() finds them.
        const Sides pieces = vertices.sides.at(halfStep(piece, end));
        return pieces.isCorner() && pieces.has(side);
    };
    // Facing `side`, the next direction counter-clockwise is on the left. For the upper side of a
    // horizontal piece, a corner at its right end that leads up gives SideBend::Right.
    const bool left = bendsAt(turned(side, 1));
    if (bendsAt(turned(side, -1)))
        return left ? SideBend::Both : SideBend::Right;
    return left ? SideBend::Left : SideBend::None;
}

void layPiece(BoardTiles& tiles, Point piece, const Neighbours& vertices)
{
    const Direction axis = grid::along(piece);
    PathSpriteInfo tile = pathTile(PathForm::Linear, piece, axis);
    // One turn counter-clockwise from the axis is up for a horizontal piece and left for a
    // vertical one, which is the side that type0() describes.
    tile.type0() = bendOf(vertices, piece, turned(axis, 1));
    tile.type1() = bendOf(vertices, piece, turned(axis, -1));
    tiles.path.push_back(tile);
}

void layCell(BoardTiles& tiles, Point centre, Sides pieces)
{
    const Direction first = pieces.first();
    if (pieces.count() == 1) {
        BrelSpriteInfo tile = brelTile(BrelKind::Linear, centre, opposite(first));
        // Facing down is written as -1 here. It looks the same as 3, but comparing two tiles tells
        // them apart.
        if (first == Direction::Up)
            tile.direction() = -1;
        tiles.brel.push_back(tile);
    } else if (pieces.isCorner()) {
        // The pieces lie at `first` and the side after it, so the open sides start at the opposite
        // one.
        tiles.brel.push_back(brelTile(BrelKind::Curved2, centre, opposite(first)));
    } else if (pieces.count() == 2) {
        tiles.brel.push_back(brelTile(BrelKind::Linear, centre, first));
        tiles.brel.push_back(brelTile(BrelKind::Linear, centre, opposite(first)));
    } else if (pieces.count() == 3) {
        // The run of three starts right after the gap, so one turn back from `first` is the side
        // without path.
        tiles.brel.push_back(brelTile(BrelKind::Curved3, centre, turned(first, -1)));
    } else {
        tiles.brel.push_back(brelTile(BrelKind::Curved4, centre, Direction::Right));
    }
}

} // namespace

BoardTiles BoardTiles::lay(const std::vector<libp::Point<float>>& pieces)
{
    Neighbours vertices;
    Neighbours cells;
    // Both maps must be complete before the first tile is laid, as a later piece can still turn a
    // dead end into a corner or a straight.
    for (const Point piece : pieces) {
        const Direction axis = grid::along(piece);
        vertices.add(piece, opposite(axis));
        vertices.add(piece, axis);
        cells.add(piece, across(axis));
        cells.add(piece, opposite(across(axis)));
    }

    BoardTiles tiles;
    for (const Point vertex : vertices.points)
        layVertex(tiles, vertex, vertices.sides.at(vertex));
    for (const Point piece : pieces)
        layPiece(tiles, piece, vertices);
    for (const Point centre : cells.points)
        layCell(tiles, centre, cells.sides.at(centre));
    return tiles;
}

void BoardTiles::indent(std::vector<PathSpriteInfo>& path)
{
    const auto isHalf = [](const PathSpriteInfo& tile) { return tile.form == PathForm::Half; };
    // Brings the half tiles to the front, where they are drawn first, and keeps the order within
    // both groups.
    std::stable_partition(path.begin(), path.end(), isHalf);

    std::unordered_set<Point> taken;
    for (PathSpriteInfo& tile : path) {
        if (isHalf(tile)) {
            // A half tile's direction points into the path, so half a step leads to the middle of
            // its piece. A second call on the same list would move it again.
            tile.point = halfStep(tile.point, static_cast<Direction>(tile.direction()));
            taken.insert(tile.point);
        }
    }
    // Half tiles are spared, since they now occupy the taken points themselves. A path of a single
    // piece keeps both of its halves there.
    std::erase_if(path,
                  [&](const PathSpriteInfo& tile) { return !isHalf(tile) && taken.contains(tile.point); });
}
