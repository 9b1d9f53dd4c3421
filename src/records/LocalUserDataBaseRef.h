#pragma once

#include "records/AchievementsBaseRef.h"
#include "records/BasicUserDataBaseRef.h"
#include "records/FlagsBaseRef.h"
#include "records/MineKind.h"
#include "records/MineUpgradeBaseRef.h"
#include "records/MonsterInfoBaseRef.h"
#include "records/MonsterUpgradeBaseRef.h"
#include "records/StatisticsBaseRef.h"

/// The key of a level in a user's `single_record`.
constexpr long long levelKey(int planet, int level)
{
    return libp::IntTupleRef<int, false>::create(planet, level);
}

/// The player's own data. The server owns it and the client holds the copy that it was last sent. Times are
/// milliseconds on the server's clock. Numbers lie within what the server keeps them to, so that the game can
/// show them and compute with them.
template <bool readonly>
class LocalUserDataBaseRef : public BasicUserDataBaseRef<readonly> {
public:
    LIBP_VIEW(LocalUserDataBaseRef, BasicUserDataBaseRef<readonly>)

    /// More than a server keeps of either, and few enough to draw each.
    static constexpr int MostDeadPositions = 1000;
    static constexpr int MostRosterSlots = 1000;

    LIBP_FIELD(flags, FlagsBaseRef<true>)
    LIBP_FIELD(achievements, AchievementsBaseRef<true>)
    LIBP_FIELD(statistics, StatisticsBaseRef<true>)
    LIBP_FIELD_LIMITED(time_join, {.within = "time"}, long long)
    /// The sign-in before this one.
    LIBP_FIELD_LIMITED(login_last, {.within = "time"}, long long)

    LIBP_FIELD_LIMITED(gold, {.within = "balance"}, int)
    LIBP_FIELD_LIMITED(ruby, {.within = "balance"}, int)
    LIBP_FIELD_LIMITED(fuel, {.within = "fuel"}, int)
    LIBP_FIELD_LIMITED(fuel_max, {.within = "fuel"}, int)
    /// When fuel was last recharged.
    LIBP_FIELD_LIMITED(fuel_last, {.within = "time"}, long long)
    /// The end of unlimited fuel.
    LIBP_FIELD_LIMITED(ufuel_expire, {.within = "time"}, long long)

    /// The opponent proposed for the next invasion.
    LIBP_FIELD(idx_match, long long)
    /// The gold stolen in all invasions together.
    LIBP_FIELD(gold_stolen_stack, long long)
    /// The end of the protection against invasions.
    LIBP_FIELD_LIMITED(shield_expire, {.within = "time"}, long long)
    /// The end of this season and of the one before.
    LIBP_FIELD_LIMITED(league_expire, {.within = "time"}, long long)
    LIBP_FIELD_LIMITED(league_expire_last, {.within = "time"}, long long)

    /// The home planet.
    LIBP_FIELD_LIMITED(planet_level, {.values = "planet"}, int)
    /// The player's maze as map text.
    LIBP_FIELD(map, libp::shared_buf)
    /// For each planet, the two numbers of its template map as a packed pair.
    LIBP_FIELD_LIMITED(map_indices, {.indexed_by = "planet"}, libp::DynamicList)
    /// Where invaders have died, as points in text form.
    LIBP_FIELD_LIMITED(dead_pos, {.max_length = MostDeadPositions}, libp::DynamicList)

    /// When the mine was last emptied.
    LIBP_FIELD_LIMITED(mine_last, {.within = "time"}, long long)
    /// By `MineKind`.
    LIBP_FIELD_LIMITED(mine_level, (libp::field_limits{.values = "mine level", .indexed_by = "mine kind"}),
                       libp::StaticListBaseRef<int, true>)
    LIBP_FIELD(mine_upgrade, MineUpgradeBaseRef<true>)
    int mine_capacity() const { return mine_level().get(MineKind::Capacity); }
    int mine_speed() const { return mine_level().get(MineKind::Speed); }
    int mine_deadstock() const { return mine_level().get(MineKind::DeadStock); }

    LIBP_FIELD_LIMITED(monster_info, {.max_length = MostRosterSlots}, MonsterInfoBaseRef<true>)
    /// The supply that the monsters in the maze may take up.
    LIBP_FIELD(monster_supply, int)
    LIBP_FIELD(monster_upgrade, MonsterUpgradeBaseRef<true>)

    /// The level of each outfit; negative if it is not owned.
    LIBP_FIELD_LIMITED(outfit, (libp::field_limits{.values = "outfit level", .indexed_by = "outfit"}),
                       libp::StaticListBaseRef<int, true>)
    /// How many of each `StartingItem` are owned; position 0 is unused.
    LIBP_FIELD_LIMITED(starting_item,
                       (libp::field_limits{.indexed_by = "starting item", .within = "balance"}),
                       libp::StaticListBaseRef<int, true>)
    /// The stars of every cleared level, by `levelKey`.
    LIBP_FIELD(single_record, libp::DynamicMap<long long>)

    LIBP_SHAPE_RULE(check, record)
    {
        if (record.contains("map_indices"))
            check.inside("map_indices", [&] {
                check.each<long long>(record.template get<libp::DynamicList>("map_indices"),
                                      [](long long /*pair*/, int /*planet*/) {});
            });
    }

    LIBP_SHAPE_RULE(check, record)
    {
        if (!record.contains("single_record"))
            return;
        for (const auto& entry : record.template get<libp::DynamicMap<long long>>("single_record")) {
            const libp::Dynamic& stars = entry.second;
            check.inside("single_record[" + std::to_string(entry.first) + "]", [&] {
                if (stars.template cast_check<int>())
                    check.index(stars.template cast<int>(), "stars");
                else
                    check.fail("is not an int");
            });
        }
    }

    /// The upgrade names a slot of the roster.
    LIBP_SHAPE_RULE(check, record)
    {
        if (!record.contains("monster_info") || !record.contains("monster_upgrade"))
            return;
        const int slot =
            MonsterUpgradeBaseRef<true>(record.template get<libp::DynamicList>("monster_upgrade")).index();
        const int slots = record.template get<libp::DynamicList>("monster_info").size();
        if (slot != NoUpgrade && (slot < 0 || slot >= slots))
            check.inside("monster_upgrade",
                         [&] { check.fail(std::to_string(slot) + " is no slot of the roster"); });
    }
};
