/*
 * Turns a finished attack into what the defender later sees, and reads it back. On `add`, the
 * figures and the replay text go to the attack storage, and the skull positions to the defender's
 * account. Values that depend on the moment of asking, such as the age of an attack, are filled in
 * only when the rows are read.
 */
#include "server/invasions/DefenceLog.h"

#include "foundation/time/Clock.h"
#include "records/DefenceUserDataBaseRef.h"
#include "server/Refusal.h"
#include "server/invasions/Opponent.h"
#include "server/storage/RecordText.h"

#include <algorithm>

namespace server {

void DefenceLog::add(const Standing& attacker, const Outcome& outcome, const AttackReport& report)
{
    const int attempts = static_cast<int>(report.replay.attempts.size());
    // A win ends with an attempt that was survived: 4 attempts with stars make 3 deaths, without
    // stars 4. The `max` keeps a win without recorded attempts at 0.
    const int deaths = outcome.stars > 0 ? std::max(attempts - 1, 0) : attempts;

    Attack attack{.attacker = attacker.id,
                  .time = libp::now(),
                  .canRevenge = !outcome.revenge,
                  .figures = attacker.toRecord()};
    // The setters on `row` write into `attack.figures`, which is what gets stored.
    const DefenceUserDataBaseRef<false> row(attack.figures);
    row.outfit(report.outfit);
    row.starting_item(report.startingItem);
    row.star(outcome.stars);
    row.death_count(deaths);
    row.gold_lost(outcome.goldLost);
    row.trophy_changed(outcome.trophiesLost);

    // Built and measured before anything is stored, so that a replay refused for its size leaves
    // neither a row nor skulls.
    const libp::shared_buf replay = replayText(outcome.defender, report.replay);
    // Written again, a replay can grow: numbers get their two decimals.
    require(replay.length() <= AttackReport::MaxReplayBytes, "the replay is too large");
    storage.attacks.add(outcome.defender, attack, replay.view());
    leaveSkulls(outcome.defender, report.lastPositions, deaths);
}

libp::DynamicList DefenceLog::rowsSince(UserId defender, long long time) const
{
    libp::DynamicList rows;
    for (Attack& attack : storage.attacks.since(defender, time)) {
        const DefenceUserDataBaseRef<false> row(attack.figures);
        row.idx_replay(attack.id);
        // A clock that was set back gives 0 here, not a negative age.
        row.elapsed(static_cast<int>(
            std::clamp<long long>(libp::now() - attack.time, 0, std::numeric_limits<int>::max())));
        row.can_revenge(attack.canRevenge ? 1 : 0);
        rows.push_back(std::move(attack.figures));
    }
    return rows;
}

libp::shared_buf DefenceLog::replay(UserId defender, AttackId attack) const
{
    const std::optional<std::string> text = storage.attacks.replay(defender, attack);
    require(text.has_value(), ResultCode::TargetNotFound, "there is no such replay");
    return toBuffer(*text);
}

/// An attack that was given up before it began shows the defender's maze as it stands.
libp::shared_buf DefenceLog::replayText(UserId defender, const ReplayData& recorded) const
{
    libp::shared_buf text;
    if (recorded.attempts.empty()) {
        const Opponent opponent = Opponent::load(defender, storage.accounts);
        ReplayData still;
        still.monster_info = opponent.roster;
        still.monster_upgrade = opponent.upgrade;
        still.map = toBuffer(opponent.maze);
        still.serialize(text);
    } else {
        recorded.serialize(text);
    }
    text.print('\0');
    return text;
}

void DefenceLog::leaveSkulls(UserId defenderId, std::vector<std::string> positions, int deaths)
{
    // `value` throws if the defender has no account; `Invasions::report` checks for one before it
    // logs.
    Account defender = storage.accounts.find(defenderId).value();
    libp::DynamicList skulls = defender.user().dead_pos();
    // With 98 skulls already there, 5 deaths and 4 positions, the smallest of 5, 4 and 2 adds 2
    // more.
    const int count = std::min({deaths, static_cast<int>(positions.size()), MaxSkulls - skulls.size()});
    for (int death = 0; death < count; ++death)
        skulls.push_back(std::move(positions[death]));
    defender.user().dead_pos(std::move(skulls));
    storage.accounts.save(defender);
}

} // namespace server
