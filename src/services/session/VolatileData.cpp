/*
 * Holds one run's session state in a single object: the user's record, the sign-in flags and two
 * timestamps for estimating the server's clock. `localuser()` wraps the record's map; a full
 * update replaces that map, a partial one overwrites single fields. The fuel readings combine the
 * record with `time_estimated`, so they depend on the latest `time_server_update`.
 */
#include "services/session/VolatileData.h"

#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"

#include <algorithm>

namespace {

constexpr long long FirstGiftDelay = libp::MillisPerMinute;

} // namespace

VolatileData* VolatileData::instance()
{
    static VolatileData data;
    return &data;
}

void VolatileData::init()
{
    sheets_set(NoSheetSet);
    localuser_loaded(false);
    resetSignIn();
}

void VolatileData::resetSignIn()
{
    native_id_loaded(false);
    nickname_loaded(false);
    connection_timeout(false);
    defencelog_recent_shown(false);
    gamecenter(false);
    heartbeat_last(0);
    loginblock_last(0);
    // The gift is due one minute from now, whereas the 0 above makes the heartbeat and the
    // login-block report due at once.
    floating_gift_last(libp::now() + FirstGiftDelay);
}

void VolatileData::localuser_update(libp::DynamicMap<std::string> record)
{
    user.move(record);
    localuser_loaded(true);
}

void VolatileData::localuser_update_partial(const libp::DynamicMap<std::string>& changes)
{
    for (const auto& [key, value] : changes)
        user.insert_override(key, value);
}

void VolatileData::time_server_update(long long serverTime)
{
    serverTimeAtSync = serverTime;
    localTimeAtSync = libp::now();
}

long long VolatileData::time_estimated() const
{
    // Synced at server time 5000 and local time 2000, a local 2600 gives 5600. Before any sync
    // both stamps are 0, which leaves the local clock.
    return serverTimeAtSync + (libp::now() - localTimeAtSync);
}

int VolatileData::fuel_on_hand()
{
    const auto record = localuser();
    // The cap applies to the sum: 4 stored and 3 charged against a maximum of 5 give 5.
    return std::min(record.fuel() + AppConst::ValueFuelCharged(time_estimated() - record.fuel_last()),
                    record.fuel_max());
}

long long VolatileData::ufuel_remain()
{
    return std::max(localuser().ufuel_expire() - time_estimated(), 0LL);
}

int VolatileData::get_stars(int planet)
{
    const libp::DynamicMap<long long>& record = localuser().single_record();
    int stars = 0;
    for (int level = 0; level < AppConst::LevelsPerPlanet; ++level) {
        // A level without an entry adds nothing.
        if (const auto cleared = record.find(levelKey(planet, level)); cleared != record.end())
            stars += cleared->second.cast<int>();
    }
    return stars;
}
