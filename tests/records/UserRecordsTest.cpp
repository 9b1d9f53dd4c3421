/*
 * Checks the typed views that read and write a string-keyed record. A view keeps no values of its
 * own: what one writes, another over the same record reads, and nested flags and lists change
 * inside the record without being stored again. A getter accepts only the exact stored type, so a
 * missing key throws std::out_of_range and another integer width std::bad_cast.
 */
#include "records/DefenceUserDataBaseRef.h"
#include "records/InvadeUserDataBaseRef.h"
#include "records/LocalUserDataBaseRef.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/ReplayPayloadBaseRef.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Record = libp::DynamicMap<std::string>;

// Keeps the record's iteration order, so that ElementsAre can check the order of the fields too.
std::vector<std::string> keysOf(const Record& record)
{
    std::vector<std::string> keys;
    for (const auto& entry : record)
        keys.push_back(entry.first);
    return keys;
}

class LocalUser : public testing::Test {
protected:
    // Declared before user, which is built from it: members are initialized in the order of their
    // declaration.
    Record record;
    LocalUserDataBaseRef<false> user{record};
};

TEST_F(LocalUser, FlagsAndAchievementsChangeInPlace)
{
    // Bits 1, 8 and 1024 are tutorial, quest0 and demoted; below, demoted goes and quest(2) adds
    // 32, which leaves 41.
    record.insert("flags", 1LL + 8 + 1024);
    record.insert("achievements", 0LL);
    const FlagsBaseRef<true> flags = user.flags();
    EXPECT_TRUE(flags.tutorial() && flags.quest0() && flags.demoted());
    EXPECT_FALSE(flags.feedback0() || flags.quest1() || flags.quest2());

    flags.cast_mutable().demoted(false);
    flags.cast_mutable().set(UserFlag::quest(2));
    user.achievements().cast_mutable().set(Achievement::leagueStep(1));

    EXPECT_EQ(record.get<long long>("flags"), 1 + 8 + 32);
    EXPECT_EQ(user.achievements().get_rawdata(), 1 << 10);
}

TEST_F(LocalUser, AnEmptiedRosterSlotKeepsItsPlace)
{
    // A slot packs the type in its low 32 bits and the level above them: 0x2'0000'000D is type 13
    // at level 2. Low bits of all ones read as type -1, an empty slot, whatever level remains.
    user.monster_info({0x7'FFFF'FFFFLL, 0x2'0000'000DLL});
    const MonsterInfoBaseRef<true> roster = user.monster_info();

    EXPECT_EQ(roster.get(0).type(), -1);
    EXPECT_EQ(roster.get(1).type(), 13);
    EXPECT_EQ(roster.get(1).level(), 2);
    EXPECT_TRUE(roster.has_monster(1));
    EXPECT_FALSE(roster.has_monster(0) || roster.has_monster(2) || roster.has_monster(-2));
}

TEST_F(LocalUser, ListFieldsAreReadByPosition)
{
    record.insert("mine_level", libp::DynamicList{4, 5});
    record.insert("monster_upgrade", libp::DynamicList{3, 100LL, 900LL});
    user.mine_upgrade(MineUpgradeBaseRef<false>::create());
    user.statistics(StatisticsBaseRef<false>::create());
    user.statistics().cast_mutable().cubic(7);

    EXPECT_EQ(user.mine_speed(), 5);
    // Two elements are stored, so a position past them throws instead of giving a default.
    EXPECT_THROW(user.mine_deadstock(), std::out_of_range);
    EXPECT_EQ(user.monster_upgrade().index(), 3);
    EXPECT_EQ(user.monster_upgrade().time_to(), 900);
    EXPECT_EQ(user.mine_upgrade().index(), NoUpgrade);
    EXPECT_EQ(record.get<libp::DynamicList>("statistics").get<int>(3), 7);
    EXPECT_EQ(user.statistics().bridge_rotate(), 0);
    EXPECT_EQ(levelKey(2, 5), 2 + (5LL << 32));
}

TEST_F(LocalUser, AFieldThatIsMissingOrOfAnotherWidthIsNotRead)
{
    record.insert("idx_match", 7);
    record.insert("gold", 7LL);

    EXPECT_THROW(user.ruby(), std::out_of_range);
    EXPECT_THROW(user.idx_match(), std::bad_cast);
    EXPECT_THROW(user.gold(), std::bad_cast);
    // Writing replaces the long long with an int, so the field can be read again.
    user.gold(9);
    EXPECT_EQ(record.get<int>("gold"), 9);
}

TEST_F(LocalUser, AnOpponentIsReadFromTheSameKeys)
{
    user.idx_user(12);
    user.planet_level(3);
    user.map(libp::shared_buf::create_from_string("<MapData/>"));
    const InvadeUserDataBaseRef<true> opponent(record);

    EXPECT_EQ(opponent.idx_user(), 12);
    EXPECT_EQ(opponent.planet_level(), 3);
    EXPECT_EQ(opponent.map().make_str(), "<MapData/>");
    EXPECT_THROW(opponent.gold_cansteal(), std::out_of_range);
}

TEST(PlayRecords, TheDefenceLogReadsWhatTheAttackerUploaded)
{
    Record record;
    const ReplayPayloadBaseRef<false> upload(record);
    // The view is const but the record behind it is not, so its setters still write.
    upload.nickname("Ada");
    upload.gold_lost(250);
    upload.can_revenge(1);
    const DefenceUserDataBaseRef<true> row(record);

    EXPECT_EQ(row.nickname(), "Ada");
    EXPECT_EQ(row.gold_lost(), 250);
    EXPECT_EQ(row.can_revenge(), 1);
}

TEST(PlayRecords, AClaimNamesALevelOrAUserButNotBothAndThatFirst)
{
    const Record single = RemoteBindRewardPayloadBaseRef<false>::create_single(1, 2, 3, 4, 5);
    const Record invade = RemoteBindRewardPayloadBaseRef<false>::create_invade(77, 3, 4, 5);

    EXPECT_THAT(keysOf(single),
                ElementsAre("idx_planet", "idx_planet_sub", "star", "outfit_idx", "outfit_level"));
    EXPECT_THAT(keysOf(invade), ElementsAre("idx_target", "star", "outfit_idx", "outfit_level"));
    EXPECT_EQ(single.get<int>("idx_planet_sub"), 2);
    EXPECT_EQ(invade.get<long long>("idx_target"), 77);
    EXPECT_EQ(invade.get<int>("outfit_level"), 5);
}

} // namespace
