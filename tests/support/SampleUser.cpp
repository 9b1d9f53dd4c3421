/*
 * Builds one complete player record by filling an empty one in five steps, each covering one side
 * of the game. The steps share a typed view of the record, so what they set lands in it directly.
 * Those that need the time get the same `now`, which keeps the times in the record consistent with
 * each other.
 */
#include "support/SampleUser.h"

#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "game/rules/MonsterKind.h"
#include "records/LocalUserDataBaseRef.h"
#include "services/files/ResourceBank.h"

namespace {

using User = LocalUserDataBaseRef<false>;

// Times are in milliseconds.
constexpr long long Minute = 60'000;
constexpr long long Hour = 60 * Minute;
constexpr long long Day = 24 * Hour;
// Planets count from 0, so this is the third.
constexpr int HomePlanet = 2;

// Packs two ints into the one number in which the record keeps a pair.
long long packed(int first, int second)
{
    return libp::IntTupleRef<int, false>::create(first, second);
}

void setAccount(const User& user, long long now)
{
    user.idx_user(48213);
    user.nickname("Nova");
    // The flag is a bit's position, so it is shifted into place, in 64 bits.
    user.flags(1LL << UserFlag::Tutorial);
    user.achievements(0);
    user.statistics({84, 61, 23, 5120, 940});
    user.time_join(now - 20 * Day);
    user.login_last(now - 9 * Hour);
}

void setBelongings(const User& user, long long now)
{
    constexpr int Not = Outfit::NotOwned;
    user.gold(12400);
    user.ruby(85);
    user.fuel(5);
    user.fuel_max(7);
    // Lies in the past while the fuel is below its maximum, so the sample has a refill under way.
    user.fuel_last(now - 11 * Minute);
    user.ufuel_expire(0);
    // The position in the list is the outfit; Not marks those that the player lacks.
    user.outfit({2, 1, Not, Not, 0, 4, Not, Not, Not, Not, Not, Not, Not});
    user.starting_item({0, 2, 0, 1, 0});
}

void setLeague(const User& user, long long now)
{
    user.idx_league(5);
    user.trophy(684);
    user.idx_match(0);
    user.gold_stolen_stack(36200);
    user.shield_expire(0);
    user.league_expire(now + 3 * Day + 7 * Hour + 25 * Minute);
    // Reads the value set on the line above, so the order matters. The result is 3 days, 16 hours
    // and 35 minutes before now.
    user.league_expire_last(user.league_expire() - 7 * Day);
}

void setHome(const User& user, long long now)
{
    user.planet_level(HomePlanet);
    // Cloned, so that the record has its own copy of the map and not the one that the bank hands
    // out.
    user.map(ResourceBank::instance()->load("basic0.xml").clone());
    user.dead_pos({});
    user.mine_last(now - 2 * Hour);
    user.mine_level({4, 3, 1});
    user.mine_upgrade(MineUpgradeBaseRef<false>::create());
    user.monster_info({packed(MonsterKind::Walker, 11), packed(MonsterKind::Walker, 4),
                       packed(MonsterKind::Turner, 6), packed(MonsterKind::Sprinter, 2),
                       packed(MonsterKind::Beamer, 0)});
    user.monster_supply(16);
    user.monster_upgrade(MonsterUpgradeBaseRef<false>::create());
}

void setProgress(const User& user)
{
    libp::DynamicList templates;
    // Gives one pair per planet, with the first number alternating: (0, 0), (1, 1), (0, 2) and so
    // on.
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet)
        templates.push_back(packed(planet % 2, planet));
    user.map_indices(std::move(templates));

    // All levels of the two planets before the home planet, and the first four of the home planet
    // itself.
    constexpr int LevelsCleared = HomePlanet * AppConst::LevelsPerPlanet + 4;
    constexpr std::array Stars{3, 3, 2, 3, 1};
    libp::DynamicMap<long long> record;
    for (int i = 0; i < LevelsCleared; ++i) {
        // Division gives the planet and the remainder the level. The stars repeat every five
        // levels: level 4 of the run gets 1, level 5 gets 3 again.
        record.insert(levelKey(i / AppConst::LevelsPerPlanet, i % AppConst::LevelsPerPlanet),
                      Stars.at(i % Stars.size()));
    }
    user.single_record(std::move(record));
}

} // namespace

libp::DynamicMap<std::string> sampleUser()
{
    libp::DynamicMap<std::string> record;
    const User user(record);
    const long long now = libp::now();
    setAccount(user, now);
    setBelongings(user, now);
    setLeague(user, now);
    setHome(user, now);
    setProgress(user);
    return record;
}
