/*
 * Checks the session state held in memory: the estimated server time, the local user's fields, the
 * stars per planet and what init() clears. The tests share one session object and advance the
 * clock by hand, and user updates are built through a typed view that writes into a plain record.
 */
#include "services/session/VolatileData.h"

#include "support/PackageFixture.h"

namespace {

using Record = libp::DynamicMap<std::string>;

class Session : public PackageServices, public testing::Test {
protected:
    VolatileData& session = *VolatileData::instance();
    Record record;
    LocalUserDataBaseRef<false> fields{record};
};

TEST_F(Session, TheServersClockRunsOnFromTheLastReply)
{
    EXPECT_EQ(session.time_estimated(), libp::now());
    // At server time 10,500 there are 10,800 - 10,500 = 300 left; after 500 more the deadline has
    // passed and the remainder stops at 0 instead of -200.
    session.localuser().ufuel_expire(10'800);
    session.time_server_update(10'000);

    clock.advance(500);
    EXPECT_EQ(session.time_estimated(), 10'500);
    EXPECT_EQ(session.ufuel_remain(), 300);
    clock.advance(500);
    EXPECT_EQ(session.ufuel_remain(), 0);
}

TEST_F(Session, APartialUpdateChangesOnlyItsFieldsAndAFullOneReplacesAll)
{
    session.localuser().ruby(3);
    session.localuser().gold(1);
    fields.gold(50);

    session.localuser_update_partial(record);
    EXPECT_EQ(session.localuser().gold(), 50);
    EXPECT_EQ(session.localuser().ruby(), 3);
    EXPECT_FALSE(session.localuser_loaded());

    session.localuser_update(record);
    EXPECT_THROW(session.localuser().ruby(), std::out_of_range);
    EXPECT_TRUE(session.localuser_loaded());
}

TEST_F(Session, APlanetsStarsAreThoseOfItsClearedLevels)
{
    libp::DynamicMap<long long> stars;
    stars.insert(levelKey(2, 0), 3);
    stars.insert(levelKey(2, 9), 1);
    // This is level 2 of planet 0, so its two stars must not count for planet 2, whose total is 3
    // + 1.
    stars.insert(levelKey(0, 2), 2);
    session.localuser().single_record(stars);

    EXPECT_EQ(session.get_stars(2), 4);
    EXPECT_EQ(session.get_stars(1), 0);
}

TEST_F(Session, InitForgetsTheSignInButNotTheResourcesOrTheUser)
{
    fields.gold(50);
    session.localuser_update(record);
    session.resource_loaded(true).native_id("pilot").native_id_loaded(true).heartbeat_last(5).sheets_set(2);
    clock.advance(1000);

    session.init();

    // Only the loaded marks are cleared: the name and the 50 gold stay readable below.
    EXPECT_FALSE(session.localuser_loaded());
    EXPECT_FALSE(session.native_id_loaded());
    EXPECT_EQ(session.heartbeat_last(), 0);
    EXPECT_EQ(session.sheets_set(), -1);
    EXPECT_EQ(session.floating_gift_last(), libp::now() + 60'000);
    EXPECT_TRUE(session.resource_loaded());
    EXPECT_EQ(session.native_id(), "pilot");
    EXPECT_EQ(session.localuser().gold(), 50);
}

} // namespace
