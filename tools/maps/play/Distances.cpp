/*
 * Tabulates the steps between pieces by a breadth-first search from each piece in turn.
 */
#include "maps/play/Distances.h"

namespace maps {
namespace {

// Pieces that share an end are neighbours, and so are those a warp connects. The list may hold
// duplicates or the piece itself, which stepsFrom skips as already reached.
std::vector<SegmentId> neighboursOf(const PathGraph& graph, SegmentId piece)
{
    std::vector<SegmentId> neighbours;
    for (const int end : graph.piece(piece).vertices) {
        const PathGraph::Vertex& vertex = graph.vertex(end);
        neighbours.insert(neighbours.end(), vertex.segments.begin(), vertex.segments.end());
        if (vertex.warp)
            neighbours.push_back(vertex.warp->segment);
    }
    return neighbours;
}

std::vector<int> stepsFrom(const PathGraph& graph, SegmentId start)
{
    std::vector<int> steps(graph.getPieces().size(), Distances::Unreachable);
    steps[start] = 0;
    std::vector<SegmentId> reached{start};
    // Pieces are reached in order of distance, so the first count a piece gets is its shortest.
    // Those not reached keep Unreachable.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const SegmentId neighbour : neighboursOf(graph, reached[next])) {
            if (steps[neighbour] == Distances::Unreachable) {
                steps[neighbour] = steps[reached[next]] + 1;
                reached.push_back(neighbour);
            }
        }
    }
    return steps;
}

} // namespace

Distances::Distances(const PathGraph& graph)
{
    for (SegmentId piece = 0; piece < std::ssize(graph.getPieces()); ++piece)
        steps.push_back(stepsFrom(graph, piece));
}

} // namespace maps
