/*
 * Chooses places for bridges by repeated chance. Places are grouped with their mirror images,
 * shuffled and taken greedily; a choice counts if it has enough bridges and joins all strands into
 * one. Of the choices that count, the one that cuts the paths most evenly is returned.
 */
#include "maps/design/Bridging.h"

#include "maps/design/Strands.h"
#include "maps/design/Symmetry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace maps {
namespace {

using Cells = std::vector<Sketch::Cell>;

constexpr int Attempts = 400;

/// A stretch of a single piece gives the player no time to see which bridge comes next.
constexpr int StubLength = 2;
constexpr int StubCost = 40;

std::vector<Cells> symmetricPlaces(const Sketch& sketch)
{
    const Symmetry symmetry = symmetryOf(sketch);
    std::vector<Cells> places;
    for (int index = 0; index < Sketch::Width * Sketch::Height; ++index) {
        // A place goes in together with its images, so taking or leaving the group as a whole
        // keeps the sketch symmetric.
        if (sketch.canHoldBridge(Sketch::cellAt(index)))
            places.push_back(imagesOf(Sketch::cellAt(index), symmetry));
    }
    return places;
}

bool keepApart(const Cells& bridges)
{
    return std::ranges::all_of(bridges, [&](Sketch::Cell a) {
        const auto isNear = [a](Sketch::Cell b) {
            return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
        };
        // Each bridge is near itself, so 1 means it stands alone. Diagonal neighbours are too
        // close as well, and so is a cell listed twice.
        return std::ranges::count_if(bridges, isNear) == 1;
    });
}

Cells takeWhatFits(const std::vector<Cells>& places, int count)
{
    Cells taken;
    for (const Cells& place : places) {
        Cells more = taken;
        more.insert(more.end(), place.begin(), place.end());
        // A group that does not fit is passed over, and a later, smaller one may still be taken.
        // With a count of 5 and groups of 2, the result stops at 4, which withBridges accepts as
        // one fewer.
        if (std::ssize(more) <= count && keepApart(more))
            taken = more;
    }
    return taken;
}

bool isInOnePiece(const Sketch& sketch)
{
    Strands strands(sketch);
    // Joining the strands at every bridge shows whether the player can get everywhere; a single
    // strand must remain.
    for (const Sketch::Cell bridge : sketch.bridges)
        strands.joinAt(bridge);
    return !sketch.bridges.empty() && strands.lengths().size() == 1;
}

int unevenness(const Sketch& sketch)
{
    int cost = 0;
    // Squares favour equal lengths: 10 and 10 cost 200, while 18 and 2 cost 324 + 4 + 40 = 368
    // with the extra for a stub.
    for (const int length : Strands(sketch).lengths())
        cost += length * length + (length <= StubLength ? StubCost : 0);
    return cost;
}

} // namespace

std::optional<Sketch> withBridges(const Sketch& sketch, int count, Dice& dice)
{
    std::vector<Cells> places = symmetricPlaces(sketch);
    std::optional<Sketch> best;
    int leastCost = std::numeric_limits<int>::max();

    for (int attempt = 0; attempt < Attempts; ++attempt) {
        dice.shuffle(places);
        Sketch trial = sketch;
        trial.bridges = takeWhatFits(places, count);
        if (std::ssize(trial.bridges) < count - 1 || !isInOnePiece(trial))
            continue;
        // Every attempt is made, and a later trial must be strictly cheaper to replace an earlier
        // one.
        if (const int cost = unevenness(trial); cost < leastCost) {
            leastCost = cost;
            best = trial;
        }
    }
    return best;
}

} // namespace maps
