/*
 * Builds sample rows for league tables and defence logs. Both functions write typed fields into a
 * raw record and return it; an attack starts as a rival's row and gains the fields of the fight.
 */
#pragma once

#include "records/DefenceUserDataBaseRef.h"

/// A row of a league's table, as the server sends it.
inline libp::DynamicMap<std::string> sampleRival(long long id, const std::string& nickname, int league,
                                                 int trophies)
{
    libp::DynamicMap<std::string> record;
    const BasicUserDataBaseRef<false> rival(record);
    rival.idx_user(id);
    rival.nickname(nickname);
    rival.idx_league(league);
    rival.trophy(trophies);
    return record;
}

// The defaults give a complete attack, so a test sets just the fields that it looks at.
struct SampleAttack {
    std::string nickname = "Comet";
    int league = 4;
    int outfit = 0;
    int minutesAgo = 0;
    int stars = 1;
    int deaths = 2;
    int gold = 350;
    int trophies = 12;
    int item = 0;
    bool canRevenge = true;
};

/// A row of the defence log, as the server sends it.
inline libp::DynamicMap<std::string> sampleAttack(const SampleAttack& sample)
{
    // The user id 7 and the 500 trophies are fixed; the sample's `trophies` is the change that the
    // attack made.
    auto record = sampleRival(7, sample.nickname, sample.league, 500);
    const DefenceUserDataBaseRef<false> attack(record);
    attack.idx_replay(1);
    attack.outfit(sample.outfit);
    // Minutes become milliseconds: 5 gives 300000. The product is an int, which holds up to 35791
    // minutes.
    attack.elapsed(sample.minutesAgo * 60'000);
    attack.star(sample.stars);
    attack.death_count(sample.deaths);
    attack.gold_lost(sample.gold);
    attack.trophy_changed(sample.trophies);
    attack.starting_item(sample.item);
    attack.can_revenge(sample.canRevenge ? 1 : 0);
    return record;
}
