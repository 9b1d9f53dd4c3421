/*
 * Turns a parsed map into a board that is ready to play. `init` builds the graph first, since
 * characters and items get their positions from it, then places both, and ends with the gems and
 * the route, which depend on where these stand. A map that cannot be played ends in an exception
 * part of the way through. Copies of a board share the graph and the tiles through pointers to
 * const, while bridges and corner ways belong to each copy.
 */
#include "foundation/error.h"
#include "foundation/numbers/rounding.h"
#include "game/board/PlayBoard.h"
#include "game/map/Grid.h"
#include "game/map/MapData.h"
#include "game/map/MapFormat.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

using Point = PlayBoard::Point;

/// The board time before which the player's cannon and blade keep still.
constexpr long long WeaponsReadyMs = 100;

float speedOf(const CharacterInfo& info)
{
    // Maps may hold these two kinds, though the game has no pictures of them.
    constexpr int SecondSprinter = 5;
    constexpr int Jogger = 8;

    switch (info.monster_type()) {
    case MonsterKind::Sprinter:
    case SecondSprinter: return 5.0f;
    case MonsterKind::Hopper:
    case Jogger: return 3.0f;
    default: return 2.9f;
    }
}

std::vector<TriggerInfo> firstTriggers(const CharacterInfo& info, long long now)
{
    // The player and the kinds listed below start with a single trigger; any other kind gets an
    // empty list and so has no trigger to run.
    TriggerInfo first;
    if (info.type == CharacterType::Player) {
        first.time = WeaponsReadyMs;
        return {first};
    }

    switch (info.monster_type()) {
    case MonsterKind::Lurker:
        first.time = now;
        first.value = PlayBoard::LurkerVisible;
        return {first};
    case MonsterKind::Beamer:
    case MonsterKind::Turner:
    case MonsterKind::Freezer:
    case MonsterKind::Charger:
    case MonsterKind::Launcher:
    case MonsterKind::Hopper: return {first};
    default: return {};
    }
}

/// Whether the point is on a piece that sticks out to the left or right of a full-size maze.
bool isBesideMaze(Point point)
{
    return fequals(point.x, -0.5f) || fequals(point.x, map_format::Cols + 0.5f);
}

} // namespace

PlayBoard PlayBoard::fromMapText(const std::string& mapText)
{
    // May go out of scope on return, as neither the board nor its graph has a member that refers
    // to the map.
    MapData map;
    map.parse(mapText.c_str());
    PlayBoard board;
    board.useFrameClock();
    board.init(&map);
    board.setEnabled(true);
    return board;
}

void PlayBoard::init(const MapData* data)
{
    init_paths(data);

    for (const auto* records : {&data->getCharH(), &data->getCharV()}) {
        for (const auto& [cell, info] : *records)
            addCharacter(cell, info);
    }
    for (const auto& [cell, info] : data->getItemH())
        addItem(cell, info, true);
    for (const auto& [cell, info] : data->getItemV())
        addItem(cell, info, false);

    // Checked before `init_gems` asks for `getPlayer()`, which would throw `std::out_of_range` for
    // the index -1 and hide the real cause.
    if (playerIndex < 0)
        throw libp::error("PlayBoard::init() the map has no player.");
    // The walk to the focused bridge found a loose end that leads nowhere.
    if (walkToBridge().deadEnd)
        throw std::out_of_range("PlayBoard::init() the player faces a dead end.");
    init_spritepts();
    init_gems();
    focusedBridge = findFocusedBridge();
}

void PlayBoard::init_paths(const MapData* data)
{
    graph = std::make_shared<PathGraph>(*data);
    bridges = graph->getBridges();
    init_corners();
}

void PlayBoard::init_corners()
{
    const auto isArm = [this](SegmentId id) { return graph->piece(id).bridge != NoBridge; };
    cornerWays.assign(graph->getCornerCount(), {});
    for (const PathGraph::Piece& piece : graph->getPieces()) {
        for (const int end : piece.vertices) {
            const PathGraph::Vertex& vertex = graph->vertex(end);
            // A corner is met again from each piece that ends there; a filled list marks it as
            // done.
            if (vertex.corner == PathGraph::NoCorner || !cornerWays[vertex.corner].empty())
                continue;
            std::vector<SegmentId>& ways = cornerWays[vertex.corner];
            // A vertex lists plain pieces first, but a walker tries arms first: with plain piece 3
            // and arms 10, 11 and 12, of which 11 carries no path, the ways become 10, 12, 3.
            std::ranges::copy_if(vertex.segments, std::back_inserter(ways),
                                 [&](SegmentId id) { return isArm(id) && carriesPath(id); });
            std::ranges::copy_if(vertex.segments, std::back_inserter(ways),
                                 [&](SegmentId id) { return !isArm(id); });
        }
    }
}

void PlayBoard::init_spritepts()
{
    tiles = std::make_shared<BoardTiles>(BoardTiles::lay(graph->getPlainMidpoints()));
}

void PlayBoard::init_spritepts_indent()
{
    // Works on a copy, since other boards may share the current tiles.
    auto indented = std::make_shared<BoardTiles>(*tiles);
    BoardTiles::indent(indented->path);
    tiles = std::move(indented);
}

Point PlayBoard::toBoardPoint(libp::Point<int> cell, bool horizontal) const
{
    return graph->toBoardPoint(cell, horizontal);
}

void PlayBoard::addCharacter(libp::Point<int> cell, const CharacterInfo& info)
{
    if (!is_valid(info.dir))
        throw libp::error("PlayBoard::addCharacter() Unexpected direction is caught.");
    // A character facing left or right stands on the bottom side of its cell, one facing up or
    // down on the right side.
    const Point position = toBoardPoint(cell, is_horizontal(info.dir));
    const SegmentId segment = findActiveSegment(position, info.dir);
    if (segment == NoSegment)
        throw libp::error("PlayBoard::addCharacter() failed to find matching segment.");

    // The place in `characters`, as `getCharacter` expects it, unlike the roster index in
    // `info.index`. If a map holds several players, the last one added counts.
    const auto index = static_cast<int>(characters.size());
    if (info.type == CharacterType::Player)
        playerIndex = index;
    characters.push_back({
        .index = index,
        .info = info,
        .bridge = getBridgeKey(segment),
        .segment = segment,
        .position = position,
        .heading = unit_vector(info.dir),
        .speed = speedOf(info),
        .triggers = firstTriggers(info, getBoardTime()),
    });
}

void PlayBoard::addItem(libp::Point<int> cell, const ItemInfo& info, bool horizontal)
{
    addItem(toBoardPoint(cell, horizontal), info);
}

void PlayBoard::addItem(Point position, const ItemInfo& info)
{
    // `remaining` counts down, while `duration` keeps the starting value, by which `updateItems`
    // tells whether the item runs out at all.
    const float seconds = info.dur > 0 ? static_cast<float>(info.dur) : ItemObject::Unlimited;
    items.push_back({
        .index = static_cast<int>(items.size()),
        .active = true,
        .type = info.type,
        .position = position,
        .remaining = seconds,
        .duration = seconds,
    });
}

/// A gem lies in the middle of every plain piece that holds neither an item nor the player.
void PlayBoard::init_gems()
{
    // A piece where a monster starts still gets its gem. The items must be placed by now, or gems
    // would lie under them.
    for (const Point point : graph->getPlainMidpoints()) {
        const bool holdsItem = std::ranges::find(items, point, &ItemObject::position) != items.end();
        if (!holdsItem && point != getPlayer().position && !isBesideMaze(point))
            gems.push_back(point);
    }
}

SegmentId PlayBoard::findActiveSegment(Point midpoint, libp::QuadDirection along) const
{
    // Goes through the end that the character faces, from (2.5, 3) heading right to (3, 3), and
    // tests each segment there, because several can share a midpoint and `findByMidpoint` gives
    // the first, even if it carries no path.
    if (const PathGraph::Vertex* end = graph->findVertex(grid::halfStep(midpoint, along))) {
        for (const SegmentId id : end->segments) {
            if (graph->piece(id).midpoint == midpoint && carriesPath(id))
                return id;
        }
    }
    return NoSegment;
}
