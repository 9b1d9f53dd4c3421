/*
 * Converts a replay to and from text, and looks up the items recorded at the start of an attempt.
 * The text is one list: roster, upgrades and map, followed by one entry per attempt. `serialize`
 * and `deserialize` must keep to the same order, which `Item` fixes for the reader.
 */
#include "game/replay/ReplayData.h"

#include "foundation/error.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"

#include <algorithm>
#include <utility>

namespace {

/// The items of the list that is the replay text.
enum Item : int { Roster, Upgrade, Map, Attempts };
// The reader's loop starts at `FirstAttempt`, so that constant has to stay equal to the number of
// entries before the attempts, here 3.
static_assert(Attempts == ReplayData::FirstAttempt);

/// Outfit and starting item are recorded in an attempt's first step.
constexpr std::ptrdiff_t OpeningEvents = 3;

} // namespace

// Taking the argument by value serves copying and moving alike. A copy is made before this object
// changes, so a copy that throws leaves it as it was.
ReplayData& ReplayData::operator=(ReplayData other) noexcept
{
    move(other);
    return *this;
}

void ReplayData::move(ReplayData& other) noexcept
{
    monster_info.move(other.monster_info);
    map = std::move(other.map);
    monster_upgrade.move(other.monster_upgrade);
    // `exchange` leaves `other` with no attempts, which a plain move assignment need not promise.
    attempts = std::exchange(other.attempts, {});
}

void ReplayData::copy(const ReplayData& other)
{
    monster_info = other.monster_info;
    map = other.map;
    monster_upgrade = other.monster_upgrade;
    attempts = other.attempts;
}

void ReplayData::clear()
{
    copy(ReplayData());
}

int ReplayData::serialize(libp::shared_buf& out) const
{
    libp::DynamicList items{monster_info, monster_upgrade, map};
    for (const ReplayEventList& attempt : attempts)
        items.push_back(attempt.serialize());
    return DynamicNetTextSerializer::instance()->serialize(std::move(items), out);
}

void ReplayData::deserialize(const char* text)
{
    // A text that cannot be parsed still leaves the replay empty, not holding the one before.
    clear();
    deserialize(DynamicNetTextSerializer::instance()->deserialize(text));
}

void ReplayData::deserialize(const libp::Dynamic& value)
{
    // Needed here too, because attempts are appended below and this overload can be called
    // directly.
    clear();
    const auto& items = value.cast<libp::DynamicList>();

    monster_info = items.get<libp::DynamicList>(Roster);
    monster_upgrade = items.get<libp::DynamicList>(Upgrade);
    map = items.get<libp::shared_buf>(Map);
    // An attempt that fails to read is not kept.
    for (int item = FirstAttempt; item < items.size(); ++item) {
        ReplayEventList attempt;
        attempt.deserialize(items.get(item));
        attempts.push_back(std::move(attempt));
    }
}

// `cursor` selects the attempt, not an event within it.
int ReplayData::findPermanentItem(int cursor) const
{
    return findOpeningFlag(cursor, ReplayEventType::PermanentItem, "ReplayData::findPermanentItem() cursor");
}

int ReplayData::findConsumeableItem(int cursor) const
{
    return findOpeningFlag(cursor, ReplayEventType::ConsumeableItem,
                           "ReplayData::findConsumeableItem() cursor");
}

// Gives the flag of the first event of this type among the attempt's opening events, or `None`. A
// matching event at index 3 or later is ignored. `failure` is the error text for a cursor without
// an attempt.
int ReplayData::findOpeningFlag(int cursor, ReplayEventType type, const char* failure) const
{
    if (cursor < 0 || cursor >= std::ssize(attempts))
        throw libp::error(failure);

    const auto& events = attempts[cursor].events;
    // The smaller number keeps the range inside a short attempt: with two events, only those two
    // are searched.
    const auto end = events.begin() + std::min(OpeningEvents, std::ssize(events));
    const auto found = std::ranges::find(events.begin(), end, type, &ReplayEvent::type);
    return static_cast<int>(found == end ? ReplayEventFlag::None : found->flag);
}
