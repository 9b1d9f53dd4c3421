/*
 * Anneals a maze out of an empty board by flipping short strokes of land until the coasts suit a
 * style. Annealer first throws the dice for its own variant of the style, then run repeats one
 * cycle: withStroke paints, costOf and likingOf weigh the result, and a falling heat decides
 * whether it stays. Bridges come last, from withBridges, on the finished land. One Dice serves
 * these steps in turn, so changing the order of the throws changes the drafts.
 */
#include "maps/design/Drafter.h"

#include "maps/design/Bridging.h"
#include "maps/design/Strands.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

using Cell = Sketch::Cell;

constexpr int Strokes = 9000;
constexpr double FirstHeat = 9;
constexpr double LastHeat = 0.6;

// What one unit off the target costs, on the same scale as the likings: 104 pieces where 110 are
// wanted add 6 * 1.2 = 7.2.
constexpr double PieceCost = 1.2;
constexpr double LoopCost = 3;
constexpr double TunnelCost = 6;
constexpr double SpeckCost = 5;
// A loop round a single cell has four vertices.
constexpr int SpeckLength = 4;

/// How far one draft's taste strays from its style's, so that no two settle on the same maze.
constexpr double Whim = 0.2;
constexpr double CellWhim = 0.5;

constexpr unsigned Across = Sketch::Left | Sketch::Right;
constexpr unsigned Along = Sketch::Up | Sketch::Down;

bool isBend(unsigned exits)
{
    return (exits & Across) != 0 && (exits & Along) != 0;
}

// Four exits mean two lands touching by their corners. Where there are none, a vertex on a path
// has exactly two exits and a loop has as many pieces as vertices, which costOf counts on.
bool hasCrossing(const Sketch& sketch)
{
    for (int index = 0; index < Sketch::VertexCount; ++index) {
        if (sketch.exits(Sketch::cellAt(index)) == (Across | Along))
            return true;
    }
    return false;
}

class Annealer {
public:
    // The range of loops includes both ends, hence the + 1. Tunnels need land in column 0, so a
    // margin rules them out.
    Annealer(const Style& style, DraftSize size, Dice& dice)
        : taste(style), size(size), dice(dice),
          symmetry(style.symmetries[dice.below(std::ssize(style.symmetries))]),
          loops(style.fewestLoops + dice.below(style.mostLoops - style.fewestLoops + 1)),
          tunnels(size.margin == 0 ? style.tunnels * dice.below(2) : 0)
    {
        for (double* liking :
             {&taste.horizontals, &taste.verticals, &taste.hairpins, &taste.stairs, &taste.echoes})
            *liking += dice.between(-Whim, Whim);
        for (double& liking : landLikings)
            liking = dice.between(-CellWhim, CellWhim);
    }

    Sketch run()
    {
        Sketch sketch;
        double cost = costOf(sketch);
        for (int stroke = 0; stroke < Strokes; ++stroke) {
            const Sketch trial = withStroke(sketch);
            if (hasCrossing(trial))
                continue;
            // Cools geometrically from 9 towards 0.6, passing about 2.3 halfway.
            const double heat = FirstHeat * std::pow(LastHeat / FirstHeat, 1.0 * stroke / Strokes);
            const double trialCost = costOf(trial);
            // A cheaper trial passes, as the exponential is then above 1. One that costs 3 more
            // passes with a chance of about 0.72 at heat 9, but 0.007 at heat 0.6.
            if (dice.between(0, 1) < std::exp((cost - trialCost) / heat)) {
                sketch = trial;
                cost = trialCost;
            }
        }
        return sketch;
    }

private:
    /// Paints a short line of land or space, in all its images.
    Sketch withStroke(Sketch sketch)
    {
        // Land in column 0 is what makes a tunnel, so the column stays closed without them. A
        // margin of 2 leaves columns 3 to 13.
        const int firstColumn = tunnels > 0 ? 0 : size.margin + 1;
        const auto isOpen = [&](Cell cell) {
            return cell.y <= Sketch::Height && cell.x >= firstColumn && cell.x < Sketch::Width - size.margin;
        };

        Cell cell = Sketch::cellAt(dice.below(std::ssize(landLikings)));
        const bool land = !sketch.isLand(cell);
        const Cell step = dice.below(2) == 0 ? Cell(1, 0) : Cell(0, 1);
        // A throw of 0 counts as 1, so a length of 1 is twice as likely as 2, 3 or 4.
        for (int left = std::max(dice.below(5), 1); left > 0; --left, cell += step) {
            const std::vector<Cell> images = imagesOf(cell, symmetry);
            // Tested before painting, so that a cell and its images change together or not at all.
            // It also keeps setLand, which checks no bounds, inside its array.
            if (!std::ranges::all_of(images, isOpen))
                break;
            for (const Cell image : images)
                sketch.setLand(image, land);
        }
        return sketch;
    }

    double costOf(const Sketch& sketch) const
    {
        double cost = 0;
        int pieces = 0;
        int tunnelCount = 0;
        for (int index = 0; index < Sketch::VertexCount; ++index) {
            const Cell vertex = Sketch::cellAt(index);
            // The top row of vertices has no cells; isLand is false there, which keeps the index
            // within landLikings.
            if (sketch.isLand(vertex))
                cost -= landLikings[index];
            if (const unsigned exits = sketch.exits(vertex); exits != 0) {
                cost -= likingOf(sketch, vertex, exits);
                ++pieces;
                tunnelCount += vertex.x == 0 && (exits & Sketch::Right) != 0 ? 1 : 0;
            }
        }

        const std::vector<int> lengths = Strands(sketch).lengths();
        return cost + PieceCost * std::abs(pieces - size.pieces) +
               TunnelCost * std::abs(tunnelCount - tunnels) +
               LoopCost * std::abs(static_cast<int>(lengths.size()) - loops) +
               SpeckCost * static_cast<double>(std::ranges::count(lengths, SpeckLength));
    }

    double likingOf(const Sketch& sketch, Cell vertex, unsigned exits) const
    {
        const bool onRim = vertex.x <= 1 || vertex.y == 1 || vertex.y > Sketch::Height;
        if (!isBend(exits))
            return (exits == Across ? taste.horizontals : taste.verticals) + (onRim ? taste.rim : 0);

        const Cell inward((exits & Sketch::Right) != 0 ? 1 : -1, (exits & Sketch::Up) != 0 ? 1 : -1);
        const auto likingOfNext = [&](Cell step, unsigned sideways) {
            const unsigned next = sketch.exits(vertex + step);
            if (!isBend(next))
                return 0.0;
            // Halved because the bend at the other end counts the same pair again. From a bend
            // with exits Right and Up, a right neighbour with Left and Up makes a hairpin, one
            // with Left and Down a stair.
            return ((next & exits & sideways) != 0 ? taste.hairpins : taste.stairs) / 2;
        };
        return likingOfNext({inward.x, 0}, Along) + likingOfNext({0, inward.y}, Across) +
               (sketch.exits(vertex + inward) == exits ? taste.echoes : 0);
    }

    Style taste;
    DraftSize size;
    Dice& dice;
    Symmetry symmetry;
    int loops;
    int tunnels;
    std::array<double, Sketch::Width * Sketch::Height> landLikings{};
};

} // namespace

std::optional<Sketch> draft(const Style& style, DraftSize size, Dice& dice)
{
    return withBridges(Annealer(style, size, dice).run(), size.bridges, dice);
}

} // namespace maps
