/*
 * Gives each role of a plan that has no place yet a piece and a heading. Roles are settled one
 * after another: the free places are shuffled, the preferred ones moved to the front, and the
 * first that leaves a gentle opening is kept. Later roles see the earlier ones as taken ground,
 * and an earlier choice is not revisited when a later role finds no place.
 */
#include "maps/design/Casting.h"

#include "game/map/Grid.h"
#include "maps/MapRules.h"
#include "maps/design/Symmetry.h"
#include "maps/play/Playthrough.h"

#include <algorithm>

namespace maps {
namespace {

using Place = Plan::Place;
using Point = libp::Point<float>;

constexpr float ElbowRoom = 3;

/// Beyond the rule's safe opening, a player who is still reading the board gets this long.
constexpr int IdleMs = 3000;

constexpr Point Centre(map_format::Cols / 2.0F, map_format::Rows / 2.0F);

/// Clear of the tunnels' mouths, and of the editor's panel and the touch zones' pictures at the bottom.
bool isInView(Point piece)
{
    return piece.x >= 1 && piece.x <= Sketch::Width && piece.y >= 2;
}

std::vector<Place> freePlaces(const Plan& plan)
{
    std::vector<Place> places;
    for (const Point piece : plan.sketch.plainPieces()) {
        const auto isClose = [piece](const Plan::Role& role) {
            // Roles without a place do not count, so the room shrinks as the cast fills up.
            // Distance is the sum of both axes: 1 across and 2 up makes 3, which is just far
            // enough.
            return role.place && role.place->piece.manhattanDist(piece) < ElbowRoom;
        };
        if (isInView(piece) && std::ranges::none_of(plan.cast, isClose)) {
            places.push_back({piece, grid::along(piece)});
            places.push_back({piece, libp::opposite(grid::along(piece))});
        }
    }
    return places;
}

bool areOpposite(const Place& a, const Place& b, bool halfTurn)
{
    // Works on offsets from the board's centre. An offset of (4, 3) has its image at (-4, 3) in a
    // mirror, or at (-4, -3) after a half turn; headings are turned the same way.
    const auto image = [halfTurn](Point offset) { return Point(-offset.x, halfTurn ? -offset.y : offset.y); };
    return image(a.piece - Centre) == b.piece - Centre &&
           image(libp::unit_vector(a.heading)) == libp::unit_vector(b.heading);
}

/// The best place first.
std::vector<Place> placesFor(const Plan& plan, std::size_t role, Dice& dice)
{
    std::vector<Place> places = freePlaces(plan);
    dice.shuffle(places);
    if (role == 0) {
        // Role 0 prefers places within 3 columns of the middle. The partition is stable, so the
        // shuffled order survives inside both groups, and the others remain as a fallback.
        std::stable_partition(places.begin(), places.end(), [](const Place& place) {
            return std::abs(place.piece.x - Centre.x) <= ElbowRoom;
        });
    } else if (const Plan::Role& previous = plan.cast[role - 1]; previous.kind == plan.cast[role].kind) {
        const bool halfTurn = std::ranges::count(symmetryOf(plan.sketch), Fold::HalfTurn) > 0;
        std::stable_partition(places.begin(), places.end(), [&](const Place& place) {
            // Neighbours of the same kind in the cast are set opposite each other where possible.
            // The previous role must already have its place, which holds because roles are filled
            // in order.
            return areOpposite(*previous.place, place, halfTurn);
        });
    }
    return places;
}

bool opensGently(const Plan& plan)
{
    const PlayBoard board = PlayBoard::fromMapText(plan.mapText());
    Playthrough idle(board);
    idle.runUntil(IdleMs);
    // Doing nothing for 3 seconds is a single run, so it is tried before the far larger search of
    // opensSafely.
    return !idle.board.isDead() && opensSafely(board);
}

bool place(Plan& plan, std::size_t role, Dice& dice)
{
    // Stops at the first place that works and leaves it in the plan. If none does, the last one
    // tried stays there, so the plan must be dropped, as the caller does.
    return std::ranges::any_of(placesFor(plan, role, dice), [&](const Place& candidate) {
        plan.cast[role].place = candidate;
        return opensGently(plan);
    });
}

} // namespace

std::optional<Plan> withCastPlaced(Plan plan, Dice& dice)
{
    for (std::size_t role = 0; role < plan.cast.size(); ++role) {
        // A place given by the plan is kept as it is; only empty roles are searched for. The plan
        // is a copy, so the caller's own stays unchanged.
        if (!plan.cast[role].place && !place(plan, role, dice))
            return std::nullopt;
    }
    return plan;
}

} // namespace maps
