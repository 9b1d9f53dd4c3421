/*
 * Answers where a walk along the path graph leads, for movement, for the monsters' search for the
 * player and for the route to the next bridge. The walks rest on a Passage, a piece together with
 * the end (0 or 1) through which it is left: passageAhead makes one from a position and step, and
 * nextPassage carries it over a vertex or a warp. Movers treat a loose end without a warp as an
 * error, while the route walk accepts it as a dead end. Apart from findFocusedBridge, which
 * replaces route, the methods here change nothing on the board.
 */
#include "foundation/error.h"
#include "game/board/PlayBoard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using Point = PlayBoard::Point;

/// However long a frame took, it moves nobody further than this many pieces: a frame that stalled would
/// otherwise walk the paths for ages, and an endless one would overflow the count of pieces crossed.
constexpr float LongestStep = 1000;

/// A point this many steps ahead lies beyond the end of the piece, even if the steps are tiny.
constexpr float FarAhead = 1000;

} // namespace

Point PlayBoard::findForwardPoint(const MovementInfo& movement) const
{
    return exitPoint(passageAhead(movement));
}

Point PlayBoard::findBackwardPoint(const MovementInfo& movement) const
{
    return exitPoint(passageBehind(movement));
}

Point PlayBoard::findAnotherPoint(SegmentId segment, Point point) const
{
    if (segment == NoSegment)
        throw libp::error("PlayBoard::findAnotherPoint() Segment is null!");
    return graph->piece(segment).otherEnd(point);
}

SegmentId PlayBoard::findAnotherSegment(SegmentId segment, Point point) const
{
    const PathGraph::Vertex* vertex = graph->findVertex(point);
    return vertex ? chooseSegment(*vertex, segment) : NoSegment;
}

// The result stands at the near end of the next piece, with a step that spans that piece to its
// far end.
MovementInfo PlayBoard::findForwardSegment(const MovementInfo& movement) const
{
    return entryOf(followPassage(passageAhead(movement), "PlayBoard::findForwardSegment()"));
}

MovementInfo PlayBoard::findBackwardSegment(const MovementInfo& movement) const
{
    return entryOf(followPassage(passageBehind(movement), "PlayBoard::findBackwardSegment()"));
}

MovementInfo PlayBoard::makeTargetState(const MovementInfo& movement) const
{
    const Point target = movement.position + movement.step;
    // A target on the same piece hands back the step unchanged, so callers can tell by the segment
    // whether anything was entered.
    if (graph->piece(movement.segment).shape.containsPoint(target.x, target.y))
        return {movement.segment, target, movement.step};

    // The step reaches the end ahead and goes `beyond` it: past `crossings` vertices, and `fraction` of
    // the last piece entered. A step that stops short (one off the line) crosses nothing.
    Passage passage = passageAhead(movement);
    const float beyond =
        std::min(LongestStep, movement.step.size() - exitPoint(passage).dist(movement.position));
    // Each piece counts as one unit. With 1.25 to go beyond the end, crossings is 2 and fraction
    // is 1 - (2 - 1.25) = 0.25, a quarter into the second piece. With exactly 1, it is one
    // crossing and fraction 1, so the mover stands at that piece's far end.
    const auto crossings = static_cast<int>(std::ceil(beyond));
    const float fraction = 1 - (static_cast<float>(crossings) - beyond);

    MovementInfo reached = movement;
    for (int crossed = 0; crossed < crossings; ++crossed) {
        passage = followPassage(passage, "PlayBoard::makeTargetState()");
        reached = entryOf(passage);
    }
    return {reached.segment, reached.position + reached.step * fraction, reached.step};
}

// Counts the pieces from one character to the other in one direction: 0 on the same side further
// along, 1 on the next piece, NotFound if the walk exceeds maxSteps or comes back to its start. A
// loose end without a warp throws.
int PlayBoard::pathSearch(const CharacterObject& from, const CharacterObject& to, int maxSteps,
                          bool forward) const
{
    const MovementInfo start(from);
    Passage passage = forward ? passageAhead(start) : passageBehind(start);
    const SegmentId fromSide = graph->piece(from.segment).side;
    const SegmentId toSide = graph->piece(to.segment).side;

    // Sides are compared and not segments, because a bridge arm and a plain piece can lie in the
    // same place.
    if (fromSide == toSide) {
        const Point end = exitPoint(passage);
        // Nearer to the exit means in front: with the exit at 1, a target at 0.7 is ahead of a
        // searcher at 0.3. Equal positions give NotFound.
        return end.manhattanDist(to.position) < end.manhattanDist(from.position) ? 0 : NotFound;
    }
    for (int steps = 1; steps <= maxSteps; ++steps) {
        passage = followPassage(passage, "PlayBoard::pathSearch()");
        if (graph->piece(passage.segment).side == toSide)
            return steps;
        // Back where it began, the walk has gone full circle without meeting the target.
        if (graph->piece(passage.segment).side == fromSide)
            break;
    }
    return NotFound;
}

int PlayBoard::findFocusedBridge()
{
    // The walk is kept whole until its pieces are moved into route, so a dead end or an endless
    // loop also empties the old route.
    WayAhead way = walkToBridge();
    route = std::move(way.pieces);
    return way.arm ? getBridgeKey(way.arm->segment) : NoBridge;
}

bool PlayBoard::carriesPath(SegmentId segment) const
{
    const int bridge = graph->piece(segment).bridge;
    return bridge == NoBridge || bridges[bridge].isActive(segment);
}

const std::vector<SegmentId>& PlayBoard::waysAt(const PathGraph::Vertex& vertex) const
{
    // At a corner the board's own list, cornerWays, replaces the one stored in the graph.
    return vertex.corner == PathGraph::NoCorner ? vertex.segments : cornerWays[vertex.corner];
}

/// The first way at the vertex that leaves along another side of a cell; nobody steers.
SegmentId PlayBoard::chooseSegment(const PathGraph::Vertex& vertex, SegmentId from) const
{
    const SegmentId side = graph->piece(from).side;
    const std::vector<SegmentId>& ways = waysAt(vertex);
    // Excluding the whole side, not just the piece, keeps a walker from turning back along another
    // piece that lies on it. If several ways remain, their order in the list decides.
    const auto found =
        std::ranges::find_if(ways, [&](SegmentId way) { return graph->piece(way).side != side; });
    return found == ways.end() ? NoSegment : *found;
}

PlayBoard::Passage PlayBoard::passageAhead(const MovementInfo& movement) const
{
    const auto& ends = graph->piece(movement.segment).ends;
    const Point far = movement.position + movement.step * FarAhead;
    // The end nearer to the far point is the exit. On a piece from 0 to 1, standing at 0.3 with a
    // step of 0.1, the far point is 100.3 and end 1 wins; with -0.1 it is -99.7 and end 0 wins.
    // With no step at all the nearer end is taken, and a tie gives end 1.
    return {movement.segment, (ends[1] - far).size_sq() <= (ends[0] - far).size_sq() ? 1 : 0};
}

PlayBoard::Passage PlayBoard::passageBehind(const MovementInfo& movement) const
{
    return {movement.segment, 1 - passageAhead(movement).exit};
}

Point PlayBoard::exitPoint(Passage passage) const
{
    return graph->piece(passage.segment).ends[passage.exit];
}

MovementInfo PlayBoard::entryOf(Passage passage) const
{
    const Point entry = exitPoint({passage.segment, 1 - passage.exit});
    return {passage.segment, entry, exitPoint(passage) - entry};
}

std::optional<PlayBoard::Passage> PlayBoard::nextPassage(Passage passage) const
{
    const int index = graph->piece(passage.segment).vertices[passage.exit];
    const PathGraph::Vertex& vertex = graph->vertex(index);

    // The piece is entered at the end that touches this vertex, so the exit is the other one. A
    // warp is used only where no way leads on.
    if (const SegmentId next = chooseSegment(vertex, passage.segment); next != NoSegment)
        return Passage{next, graph->piece(next).vertices[0] == index ? 1 : 0};
    if (const auto& warp = vertex.warp)
        return Passage{warp->segment, graph->piece(warp->segment).ends[0] == warp->point ? 1 : 0};
    return std::nullopt;
}

PlayBoard::Passage PlayBoard::followPassage(Passage passage, const char* walk) const
{
    if (const auto next = nextPassage(passage))
        return *next;
    throw std::out_of_range(std::string(walk) + " a loose end has no warp target.");
}

PlayBoard::WayAhead PlayBoard::walkToBridge() const
{
    // A longer walk has passed some piece twice in the same direction.
    const std::size_t longestWalk = 2 * graph->getPieces().size();

    WayAhead way;
    std::optional<Passage> passage = passageAhead(MovementInfo(getPlayer()));
    while (passage && getBridgeKey(passage->segment) == NoBridge) {
        // Ten pieces allow 20 pairs of piece and direction, so a list of 21 must repeat one. The
        // next passage depends only on the current one, so the walk would then circle for ever.
        if (way.pieces.size() > longestWalk)
            return {};
        way.pieces.push_back(passage->segment);
        passage = nextPassage(*passage);
    }
    if (!passage)
        return {.deadEnd = true};
    // If the player is already on a bridge, the loop never ran: the list is empty and the arm is
    // the player's own piece.
    way.arm = passage;
    return way;
}
