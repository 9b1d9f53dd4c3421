#include "foundation/geometry/OverlayAligner.h"

#include "foundation/error.h"
#include "foundation/numbers/rounding.h"

#include <algorithm>
#include <cstdio>

namespace libp {
namespace {

constexpr float RayStartX = 10000;
constexpr float RayEndX = -100;

float pulledIn(int edge)
{
    return static_cast<float>(edge - 0.0002);
}

} // namespace

void OverlayAligner::clear()
{
    segments.clear();
    rays.clear();
    raysOfObject.clear();
    sorted.clear();
}

void OverlayAligner::add(int id, Rect<int> rect)
{
    for (const Segment& edge : getSegmentsForObject(rect))
        add(id, edge);
}

void OverlayAligner::add(int id, Segment segment)
{
    segments.emplace(id, segment);
    const auto [from, to] = getRaycastRange(segment);
    raycast(id, from, to, segment);
}

void OverlayAligner::remove(int id)
{
    if (!segments.contains(id))
        return;
    for (auto [entry, end] = raysOfObject.equal_range(id); entry != end; ++entry) {
        auto& crossings = rays[entry->second];
        std::erase_if(crossings, [id](const Crossing& crossing) { return crossing.first == id; });
        if (crossings.empty())
            rays.erase(entry->second);
    }
    segments.erase(id);
    raysOfObject.erase(id);
}

void OverlayAligner::sort()
{
    std::set<int> remaining;
    for (const auto& [id, segment] : segments)
        remaining.insert(id);
    sorted.clear();
    sorted.reserve(remaining.size());

    for (int layer = TopLayer; !remaining.empty(); layer -= LayerStep) {
        const std::set<int> front = frontObjects(remaining);
        if (front.empty()) {
            dump();
            throw error("OverlayAligner::sort() failed!");
        }
        for (const int id : front) {
            remaining.erase(id);
            sorted.push_back({id, layer});
        }
    }
}

std::set<int> OverlayAligner::frontObjects(const std::set<int>& remaining) const
{
    const auto remains = [&](const Crossing& crossing) { return remaining.contains(crossing.first); };

    std::set<int> front;
    for (const auto& [index, crossings] : rays) {
        if (const auto first = std::find_if(crossings.begin(), crossings.end(), remains);
            first != crossings.end())
            front.insert(first->first);
    }
    for (const auto& [index, crossings] : rays) {
        for (std::size_t i = 1; i < crossings.size(); ++i) {
            if (remains(crossings[i - 1]))
                front.erase(crossings[i].first);
        }
    }
    return front;
}

void OverlayAligner::dump() const
{
    std::printf("OverlayAligner::dump()\n>> Segments\n");
    for (const auto& [id, segment] : segments)
        std::printf(">>>> %d: %f, %f\n", id, segment.origin().x, segment.origin().y);

    std::printf(">> Orders\n");
    for (const auto& [index, crossings] : rays) {
        std::printf(">>>> for index %d\n", index);
        for (const auto& [id, point] : crossings)
            std::printf(">>>>>> key: %d, point: %f, %f\n", id, point.x, point.y);
    }
}

std::deque<Segment> OverlayAligner::getSegmentsForObject(Rect<int> rect)
{
    const Point corner(pulledIn(rect.Right()), pulledIn(rect.Top()));
    return {Segment(Point(static_cast<float>(rect.Left()), corner.y), corner),
            Segment(Point(corner.x, static_cast<float>(rect.Bottom())), corner)};
}

bool OverlayAligner::getUpperPoint(const Line& ray, const std::pair<Point<float>, Point<float>>& ends,
                                   float slope)
{
    if (slope < 0)
        throw error("OverlayAligner::getUpperPoint() slope should not be negative zero.");
    if (fequals(slope, ray.slope))
        throw error("OverlayAligner::getUpperPoint() slope should not be identical to segment.");

    if (slope <= Line::Tolerance)
        return ends.first.x >= ends.second.x;
    return slope > ray.slope ? ends.first.y <= ends.second.y : ends.first.y >= ends.second.y;
}

std::pair<int, int> OverlayAligner::getRaycastRange(const Segment& segment) const
{
    auto ends = segment.getVertices();
    if (!getUpperPoint(Line(1, 0), ends, segment.line.infinite() ? Line::VerticalSlope : segment.line.slope))
        std::swap(ends.first, ends.second);

    const auto rayAt = [this](Point<float> end) { return fround(end.y - end.x) + rayBase; };
    return {rayAt(ends.first), rayAt(ends.second)};
}

void OverlayAligner::raycast(int id, int from, int to, const Segment& segment)
{
    for (int index = from; index < to; ++index) {
        const float intercept = static_cast<float>(index - rayBase) + 0.5f;
        const Segment ray({RayStartX, RayStartX + intercept}, {RayEndX, RayEndX + intercept});
        bool crossed = false;
        const Point<float> point = ray.getIntersectsPoint(segment, &crossed);
        if (!crossed)
            throw error("OverlayAligner::raycast() failed!");

        auto& crossings = rays[index];
        const auto later = [&](const Crossing& crossing) { return crossing.second.x < point.x; };
        crossings.emplace(std::find_if(crossings.begin(), crossings.end(), later), id, point);
        raysOfObject.emplace(id, index);
    }
}

} // namespace libp
