#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Segment.h"
#include "game/board/BridgeObject.h"
#include "game/board/WarpTarget.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

class MapData;

/// What never changes about a board's paths: the pieces, all four arms of each bridge, the vertices at which
/// they meet, and where loose ends lead. Which arms carry the path is the board's to know, so that every copy
/// of a board shares one graph.
class PathGraph {
public:
    /// A path piece or a bridge arm, one cell long.
    struct Piece {
        libp::Segment shape;
        libp::Point<float> midpoint;
        std::array<libp::Point<float>, 2> ends; ///< The right or upper one first.
        std::array<int, 2> vertices;            ///< Of the two ends.
        SegmentId side; ///< The first piece on this side of the cell; an arm may share it.
        int bridge;     ///< `NoBridge` for a plain or warp piece.

        libp::Point<float> otherEnd(libp::Point<float> end) const { return ends[ends[0] == end ? 1 : 0]; }
    };

    struct Vertex {
        std::vector<SegmentId> segments; ///< Plain pieces first, then arms, active or not.
        std::optional<WarpTarget> warp;
        int corner = NoCorner; ///< Numbers the vertices that are corners of bridges, from 0.
    };

    static constexpr int NoCorner = -1;

    PathGraph() = default;

    /// Throws for half a bridge, half a warp, or a path that leaves the board with none to come back on.
    explicit PathGraph(const MapData& map);

    int getRows() const { return rows; }
    int getCols() const { return cols; }

    /// The plain and warp pieces in map order, then the arms.
    const std::vector<Piece>& getPieces() const { return pieces; }
    const Piece& piece(SegmentId id) const { return pieces.at(id); }
    const Vertex& vertex(int index) const { return vertices[index]; }
    /// How many vertices are corners of bridges.
    int getCornerCount() const { return cornerCount; }

    /// Of the plain and warp pieces alone.
    std::vector<libp::Point<float>> getPlainMidpoints() const;

    /// As the map has them, before any turn.
    const std::vector<BridgeObject>& getBridges() const { return bridges; }

    /// Null where nothing ends.
    const Vertex* findVertex(libp::Point<float> point) const;

    /// The first segment with that midpoint, or `NoSegment`.
    SegmentId findByMidpoint(libp::Point<float> midpoint) const;

    /// The midpoint of a map cell's bottom side, or of its right side.
    libp::Point<float> toBoardPoint(libp::Point<int> cell, bool horizontal) const;

    /// The piece that ends opposite a point on the border.
    WarpTarget makeWarpTargetForBoundary(libp::Point<float> point) const;

private:
    using WarpPairs = std::map<int, std::vector<SegmentId>>;

    libp::Segment makeShape(libp::Point<int> cell, bool horizontal) const;
    SegmentId addPiece(const libp::Segment& shape, int bridge);
    int addEnd(libp::Point<float> point, SegmentId id);
    void addPlainPieces(const MapData& map, bool horizontal, WarpPairs& warps);
    void addBridges(const MapData& map, bool horizontal);
    void addBridge(BridgeObject bridge);
    void linkBorders();
    void linkBorderPoint(int x, int y);
    void linkWarps(const WarpPairs& warps);
    void linkWarp(SegmentId from, SegmentId to);
    int findLooseEnd(SegmentId id) const;
    int countPathsAt(const Vertex& vertex) const;

    int rows = 0;
    int cols = 0;
    int cornerCount = 0;
    std::vector<Piece> pieces;
    std::vector<Vertex> vertices;
    std::vector<BridgeObject> bridges;
    std::unordered_map<libp::Point<float>, int> vertexIndices;
    std::unordered_map<libp::Point<float>, SegmentId> midpointSegments;
};
