/*
 * Finds what a player has not been sent by comparing the record with a baseline, so code that
 * writes to the record need not report each change. Keys marked by hand are added to those found.
 */
#include "server/accounts/Account.h"

#include <algorithm>

namespace server {
namespace {

using libp::Dynamic;
using NumberMap = libp::DynamicMap<long long>;

bool equal(const Dynamic& a, const Dynamic& b);

template <typename Key>
bool holds(const libp::DynamicMap<Key>& map, const Key& key, const Dynamic& value)
{
    const auto found = map.find(key);
    return found != map.end() && equal(found->second, value);
}

bool equalMaps(const NumberMap& a, const NumberMap& b)
{
    // The sizes are needed: {1: 5} has all its entries in {1: 5, 2: 7}, yet the two differ.
    return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&b](const auto& entry) {
               return holds(b, entry.first, entry.second);
           });
}

/// Knows the kinds that a user's record has; a value of another kind always counts as changed.
bool equal(const Dynamic& a, const Dynamic& b)
{
    // An int 5 and a long long 5 count as different. Past this line b has the type of a, so one
    // check serves both casts.
    if (a.get_type() != b.get_type())
        return false;
    if (a.cast_check<int>())
        return a.cast<int>() == b.cast<int>();
    if (a.cast_check<long long>())
        return a.cast<long long>() == b.cast<long long>();
    if (a.cast_check<std::string>())
        return a.cast<std::string>() == b.cast<std::string>();
    if (a.cast_check<libp::DynamicList>())
        return std::ranges::equal(a.cast<libp::DynamicList>(), b.cast<libp::DynamicList>(), equal);
    return a.cast_check<NumberMap>() && equalMaps(a.cast<NumberMap>(), b.cast<NumberMap>());
}

} // namespace

// baseline copies the member, not the parameter that was moved from, so record has to stay
// declared before it.
Account::Account(Record stored, Login login, Keys unsent)
    : login(std::move(login)), record(std::move(stored)), baseline(record), unsent(std::move(unsent))
{
}

std::string Account::label() const
{
    return isGuest() ? "a guest" : "player " + std::to_string(id());
}

Account::Keys Account::unsentKeys() const
{
    Keys keys = unsent;
    for (const auto& [key, value] : record) {
        // A key new to the record counts as unsent; a value changed from 100 to 150 and back does
        // not.
        if (!holds(baseline, key, value))
            keys.insert(key);
    }
    return keys;
}

void Account::markAllSent()
{
    // Both steps belong together: with the old baseline kept, the changes just sent would be found
    // again.
    baseline = record;
    unsent.clear();
}

} // namespace server
