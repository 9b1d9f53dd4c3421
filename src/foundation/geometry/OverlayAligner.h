#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Segment.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace libp {

struct OverlayObject {
    int id;
    int layer;

    bool operator==(const OverlayObject&) const = default;
};

/// Puts overlapping objects of a grid into layers. Rays of slope 1 run down to the left between the grid
/// points; an object that a ray meets earlier gets a higher layer. Objects must lie within -100 < x < 10000.
class OverlayAligner {
public:
    static constexpr int TopLayer = 0x1000000;
    static constexpr int LayerStep = 256;

    /// `base` is added to every ray's index.
    void init(int base) { rayBase = base; }
    void clear();

    void add(int id, Rect<int> rect);
    void add(int id, Segment segment);
    /// An id without segments is left alone, even one whose rays were cast by `raycast` itself.
    void remove(int id);

    /// Throws when objects precede each other in a cycle, or no ray crosses one.
    void sort();

    /// The result of sort(), highest layer first.
    const std::vector<OverlayObject>& getOrder() const { return sorted; }

    /// Prints the state to the standard output.
    void dump() const;

    /// The top and the right edge, pulled in a little so that neighbours don't touch.
    static std::deque<Segment> getSegmentsForObject(Rect<int> rect);

    /// Whether the second end of a segment of that slope lies on a higher ray than the first.
    static bool getUpperPoint(const Line& ray, const std::pair<Point<float>, Point<float>>& ends,
                              float slope);

    /// The rays that cross the segment: the first, and one past the last.
    std::pair<int, int> getRaycastRange(const Segment& segment) const;
    void raycast(int id, int from, int to, const Segment& segment);

private:
    using Crossing = std::pair<int, Point<float>>;

    /// Those of `remaining` that some ray meets first and none meets right behind another of them.
    std::set<int> frontObjects(const std::set<int>& remaining) const;

    int rayBase = 0;
    std::unordered_multimap<int, int> raysOfObject;
    std::unordered_multimap<int, Segment> segments;
    /// What each ray crosses, in the order it meets them.
    std::unordered_map<int, std::deque<Crossing>> rays;
    std::vector<OverlayObject> sorted;
};

} // namespace libp
