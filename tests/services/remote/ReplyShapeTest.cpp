/*
 * Checks which fault is reported for a server's reply, given the request that it answers. The
 * helpers build a request and an otherwise fitting reply, and each case spoils one field and
 * compares the text of the fault, where an empty text means that the reply fits. What is required
 * depends on the request: a handshake must bring the user's whole record, a purchase just what has
 * changed. The last test covers the range of a value that is returned outside the user's record.
 */
#include "services/remote/ReplyShape.h"

#include "game/rules/AppConst.h"
#include "records/LocalUserDataBaseRef.h"
#include "records/remote/RemoteBindResultBaseRef.h"
#include "support/PackageFixture.h"
#include "support/SampleUser.h"

#include <gtest/gtest.h>

#include <functional>

using libp::Dynamic;
using libp::DynamicList;

namespace {

using Record = libp::DynamicMap<std::string>;
using Slot = libp::IntTupleRef<int, true>;

Record request(RemoteBindSignal signal, int category = 0)
{
    Record record;
    // The fields are a writable view of the record: what is set through them lands in the record
    // returned below.
    const RemoteBindPayloadBaseRef<false> fields(record);
    fields.signal(signal);
    fields.category(category);
    return record;
}

// Copies of one element, to reach a length that a table or limit asks for. A count of 0 gives an
// empty list.
DynamicList repeated(int count, const Dynamic& element)
{
    DynamicList list;
    while (list.size() < count)
        list.push_back(element);
    return list;
}

// Fills in the fields around the user's record so that they fit, which leaves the given record as
// the sole source of a fault. There is no ret; a test whose request needs one adds it.
Record reply(Record local)
{
    Record record;
    const RemoteBindResultBaseRef<false> fields(record);
    fields.code(RemoteBindResultCode::Okay);
    fields.errorinfo("");
    fields.local(std::move(local));
    fields.time(1LL);
    fields.token(DynamicList{"android", "Ada", 7LL, 1, 1});
    return record;
}

/// The sample user's maze comes from the package.
class ReplyShapes : public PackageFixture {};

/// What the game reads of the user's record, and its faults, as a sign-in would bring it whole.
TEST_F(ReplyShapes, TheUsersRecordIsHeldToWhatTheGameReads)
{
    using Change = std::function<void(Record&)>;
    const auto set = [](const char* key, Dynamic value) -> Change {
        // The key is kept as a pointer, which is fine for the string literals passed here.
        // Overriding matters, as the sample user may already hold the key.
        return [key, value](Record& local) { local.insert_override(key, value); };
    };
    // Most bad indices are the first one past the end: the planet table has 9 entries, so 9 fails
    // where 8 would pass. Types are exact, so an int does not do for a long long. A roster slot of
    // kind -1 is not held to the level table: its level 99 passes, while level 30 fails for kind
    // 0. An empty map of single records is no fault.
    const std::pair<Change, std::string> cases[] = {
        {[](Record&) {}, ""},
        {set("gold", std::string("many")), "local.gold is not an int"},
        {set("flags", 1), "local.flags is not a long long"},
        {set("statistics", DynamicList{0, 0}), "local.statistics[2] is missing"},
        {set("idx_league", 0), "local.idx_league 0 is no index of the league table"},
        {set("planet_level", 9), "local.planet_level 9 is no index of the planet table"},
        {set("map_indices", DynamicList{0LL}),
         "local.map_indices holds 1 elements, fewer than the planet table's 9"},
        {set("map_indices", repeated(9, 0)), "local.map_indices[0] is not a long long"},
        {set("mine_level", DynamicList{0, 0, 30}),
         "local.mine_level[2] 30 is no index of the mine level table"},
        {set("mine_upgrade", DynamicList{3, 0LL, 0LL}),
         "local.mine_upgrade.index 3 is no index of the mine kind table"},
        {set("monster_info", DynamicList{Slot::create(0, 0), Slot::create(3, 0)}),
         "local.monster_info[1].kind 3 is no index of the monster kind table"},
        {set("monster_info", DynamicList{Slot::create(0, 30)}),
         "local.monster_info[0].level 30 is no index of the monster level table"},
        {set("monster_info", DynamicList{Slot::create(-1, 99)}), ""},
        {set("monster_info", repeated(LocalUserDataBaseRef<true>::MostRosterSlots + 1, 0LL)),
         "local.monster_info holds 1001 elements, more than 1000"},
        {set("monster_upgrade", DynamicList{5, 0LL, 0LL}),
         "local.monster_upgrade 5 is no slot of the roster"},
        {set("outfit", DynamicList{0, 0}), "local.outfit holds 2 elements, fewer than the outfit table's 13"},
        {set("starting_item", DynamicList{0, 0, 0, 0}),
         "local.starting_item holds 4 elements, fewer than the starting item table's 5"},
        {set("single_record", libp::DynamicMap<long long>{}), ""},
        {[](Record& local) {
             libp::DynamicMap<long long> stars;
             // The key for 0 and 1 is 4294967296, or 2 to the power of 32, so the second number
             // fills the upper half. The fault names the entry by this key.
             stars.insert(levelKey(0, 1), 4);
             local.insert_override("single_record", std::move(stars));
         },
         "local.single_record[4294967296] 4 is no index of the stars table"},
    };
    const ReplyShape handshake(RemoteBindPayloadBaseRef<true>(request(RemoteBindSignal::Handshake)));
    for (const auto& [change, fault] : cases) {
        // Each case starts from a new sample, so no change leaks into the next one.
        Record local = sampleUser();
        change(local);
        EXPECT_EQ(handshake.faultOf(reply(std::move(local))), fault);
    }
}

TEST(ReplyShape, AReplyOfChangesNeedsOnlyWhatItHolds)
{
    const ReplyShape purchase(RemoteBindPayloadBaseRef<true>(
        request(RemoteBindSignal::Buy, static_cast<int>(RemoteBindBuyCategory::FuelPack))));
    Record changes;
    changes.insert("gold", 5);
    // The reply gets a copy of the changes, so the same record can be extended for the next check.
    // Gold alone is enough, and this purchase needs no ret either.
    EXPECT_EQ(purchase.faultOf(reply(changes)), "");
    changes.insert("monster_info", std::string("roster"));
    // A field that may be left out must still have the right type when it is there.
    EXPECT_EQ(purchase.faultOf(reply(changes)), "local.monster_info is not a list");

    const ReplyShape handshake(RemoteBindPayloadBaseRef<true>(request(RemoteBindSignal::Handshake)));
    // The same empty record that a purchase may bring fails a handshake at the first field it
    // misses.
    EXPECT_EQ(handshake.faultOf(reply({})), "local.idx_user is missing");
}

// The clear dialog counts the trophies up star by star; a count past the trophies' range would overflow.
TEST(ReplyShape, TheTrophiesOfAWinLieWithinTheirRange)
{
    const ReplyShape clear(RemoteBindPayloadBaseRef<true>(
        request(RemoteBindSignal::Take, static_cast<int>(RemoteBindTakeCategory::InvadeClear))));
    const auto won = [&clear](int trophies) {
        Record answer = reply({});
        // The trophies are the third element, which the fault names as ret[2]. The user's record
        // stays empty, which this request allows.
        answer.insert_override("ret", DynamicList{0, false, trophies});
        return clear.faultOf(answer);
    };
    // Both ends of the range are allowed, 0 as well as the maximum; the first value below and the
    // largest int are refused.
    EXPECT_EQ(won(0), "");
    EXPECT_EQ(won(AppConst::MaxTrophies), "");
    EXPECT_EQ(won(-1), "ret[2] -1 lies outside the trophies range");
    EXPECT_EQ(won(std::numeric_limits<int>::max()), "ret[2] 2147483647 lies outside the trophies range");
}

} // namespace
