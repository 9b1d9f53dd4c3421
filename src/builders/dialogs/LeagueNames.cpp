/*
 * Turns a league number into its display name by splitting it, counted from 0, into a tier and a
 * numeral.
 */
#include "builders/dialogs/LeagueNames.h"

#include "builders/dialogs/TextNodes.h"
#include "foundation/text/make_str.h"

#include <array>

namespace {

constexpr std::array TierKeys{"bronze", "silver", "gold", "diamond", "master"};
constexpr std::array Numerals{"I", "II", "III"};

/// A league below the first wraps around to a tier far out of range.
std::size_t rankOf(int league)
{
    return static_cast<std::size_t>(league) - 1;
}

std::string tierOf(int league)
{
    // League 5 has rank 4: 4 / 3 = 1 picks "silver" here, and 4 % 3 = 1 picks "II" in `numeralOf`.
    return localized(TierKeys.at(rankOf(league) / Numerals.size()));
}

const char* numeralOf(int league)
{
    // The remainder is in range for every rank, so it is the tier lookup that rejects a bad
    // league.
    return Numerals.at(rankOf(league) % Numerals.size());
}

} // namespace

std::string NodeBuilder::createLeagueName(int league)
{
    return libp::make_str("%0 %1 %2", tierOf(league), localized("league"), numeralOf(league));
}

std::string NodeBuilder::createLeagueShortName(int league)
{
    return libp::make_str("%0 %1", tierOf(league), numeralOf(league));
}
