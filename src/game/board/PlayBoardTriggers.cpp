/*
 * Runs the timed behaviour of monsters and the player's weapons, as small state machines kept in
 * each character's TriggerInfo. In live play trigger_keyevent starts the wait of beamers, turners
 * and chargers and the result is recorded; in a replay that start comes from the record instead.
 * From there trigger_update advances the states once their deadlines pass, in both modes. Buffs do
 * the holding still, because a character that cannot act does not reach its triggers. Hits by a
 * beam and hops are worked out in live play only, and playback takes them from the record.
 */
#include "foundation/geometry/Rect.h"
#include "foundation/numbers/rounding.h"
#include "game/board/PlayBoard.h"

#include <algorithm>

namespace {

using Point = PlayBoard::Point;

/// The states that a behaviour goes through; each uses as many as it needs.
enum State : int { Idle = 0, Waiting = 1, Acting = 2, Resting = 3 };

constexpr int CannonReloadMs = 400;
constexpr float CannonShotSeconds = 3;
constexpr float MuzzleDistance = 0.5f;
constexpr int BladeRushMs = 300;
constexpr int BladeRecoveryMs = 100;

constexpr float LurkerSight = 3.5f;

constexpr int BeamerWaitMs = 2736;
constexpr int BeamerChargeMs = 1500;
constexpr float BeamLength = 10000;
constexpr float BeamWidth = 0.5f;

// The turner and the charger look round every so often, and halt before they go for the player.
constexpr int LookRoundMs = 1000;
constexpr int HaltMs = 500;
constexpr int TurnerSight = 10000;
constexpr int ChargerSight = 5;
constexpr int ChargerRushMs = 1500;
constexpr int ChargerRestMs = 5000;

constexpr float FreezeSeconds = 3.1f;

constexpr int LauncherPeriodMs = 3000;
constexpr int LauncherSalvos = 2; ///< After which it skips a period.
constexpr double LauncherMissileSeconds = 1.8;

constexpr int HopperWaitMs = 150;
constexpr int HopMs = 200;

// Deadlines are points in board time, not durations, so callers pass now plus the wait.
void enter(TriggerInfo& info, State state, long long deadline)
{
    info.state = state;
    info.time = deadline;
}

bool isOver(const TriggerInfo& info, State state, long long now)
{
    return info.state == state && now >= info.time;
}

// The beam is centred on the monster and so reaches behind it too. At (3, 2) facing along x, it
// covers x from -4997 to 5003 and y from 1.75 to 2.25.
libp::Rect<float> beamOf(const CharacterObject& monster)
{
    const Point size =
        fequals(monster.heading.y, 0) ? Point(BeamLength, BeamWidth) : Point(BeamWidth, BeamLength);
    const Point corner = monster.position - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

void PlayBoard::trigger(long long now, CharacterObject& character, TriggerInfo& info)
{
    // Recorded after the call has filled in the new state and deadline. The step that starts a
    // wait does not also run trigger_update.
    if (!replayMode && trigger_keyevent(now, character, info))
        record({now, character.index, info});
    else
        trigger_update(now, character, info);
}

bool PlayBoard::trigger_keyevent(long long now, const CharacterObject& character, TriggerInfo& info)
{
    const int kind = character.info.monster_type();
    const bool looksRound = kind == MonsterKind::Turner || kind == MonsterKind::Charger;
    // Only an idle trigger is started, so a wait or an action under way is never cut short here.
    if (info.state != Idle || (kind != MonsterKind::Beamer && !looksRound))
        return false;
    enter(info, Waiting, now + (looksRound ? LookRoundMs : BeamerWaitMs));
    return true;
}

void PlayBoard::trigger_update(long long now, CharacterObject& character, TriggerInfo& info)
{
    if (character.info.type == CharacterType::Player) {
        runWeapons(now, info);
        return;
    }

    switch (character.info.monster_type()) {
    case MonsterKind::Lurker: runLurker(now, character, info); break;
    case MonsterKind::Beamer: runBeamer(now, character, info); break;
    case MonsterKind::Turner: runTurner(now, character, info); break;
    case MonsterKind::Freezer: runFreezer(character); break;
    case MonsterKind::Charger: runCharger(now, character, info); break;
    case MonsterKind::Launcher: runLauncher(now, character, info); break;
    case MonsterKind::Hopper: runHopper(now, character, info); break;
    default: break;
    }
}

void PlayBoard::runWeapons(long long now, TriggerInfo& info)
{
    // For the player, time is the moment from which a weapon may be used again; the state is not
    // used.
    if (now < info.time)
        return;
    CharacterObject& player = getPlayer();
    const auto isTarget = [this](const CharacterObject& other) {
        return other.index != playerIndex && !other.hasBuff(BuffType::Banished) && isBeforeBlade(other);
    };

    // The cannon comes first, so a player with both buffs fires and the blade does not rush. It
    // needs no target, whereas the blade looks for one in each step and starts its pause only when
    // it strikes.
    if (player.hasBuff(BuffType::Cannon)) {
        info.time = now + scaled(CannonReloadMs);
        MissileObject& shot = getMissile(addMissile(player, MissileType::Straight, CannonShotSeconds));
        // getMissile gives the stored missile, so the shift to half a unit ahead of the player is
        // in place before listeners see it.
        shot.position += shot.heading * MuzzleDistance;
        on_missile_created(player, shot);
    } else if (player.hasBuff(BuffType::Blade) && std::ranges::any_of(characters, isTarget)) {
        addBuff(player, BuffType::BladeRush, scaled(BladeRushMs));
        info.time = now + scaled(BladeRushMs) + BladeRecoveryMs;
    }
}

void PlayBoard::runLurker(long long now, const CharacterObject& monster, TriggerInfo& info)
{
    // A replay may have put any numbers into the trigger.
    const auto elapsed = static_cast<int>(now - std::clamp(info.time, now - LurkerVisible, now));
    const int visibility = std::clamp(info.value, 0, LurkerVisible);

    // The value is a count of milliseconds that rises near the player and falls away from it: from
    // 100, a step of 16 ms gives 116 or 84, within 0 and the cap.
    if (getPlayer().position.manhattanDist(monster.position) < LurkerSight)
        info.value = std::min(visibility + elapsed, scaled(LurkerVisible));
    else
        info.value = std::max(visibility - elapsed, 0);
    info.time = now;
}

void PlayBoard::runBeamer(long long now, CharacterObject& monster, TriggerInfo& info)
{
    if (isOver(info, Waiting, now)) {
        enter(info, Acting, now + scaled(BeamerChargeMs));
        addBuff(monster, BuffType::Rooted, scaled(BeamerChargeMs));
        on_triggered(monster, info, ActionBegins);
    } else if (isOver(info, Acting, now)) {
        info.state = Idle;
        on_triggered(monster, info, ActionCompletes);
        // The hit is judged once, by where the player stands as the charge ends, so leaving the
        // beam before then avoids it.
        if (!replayMode && beamOf(monster).contains(getPlayer().position))
            recordHit(now, monster, handlePlayerAttacked(monster));
    }
}

void PlayBoard::runTurner(long long now, CharacterObject& monster, TriggerInfo& info)
{
    if (isOver(info, Acting, now))
        info.state = Idle;
    // A turner that has just gone idle stops here too, and its next wait starts in a later step.
    if (!isOver(info, Waiting, now))
        return;

    const int ahead = pathSearch(monster, getPlayer(), TurnerSight, true);
    const int behind = pathSearch(monster, getPlayer(), TurnerSight, false);
    // It turns only for a player on another side who is nearer from behind: ahead 6 and behind 2
    // turns it, 2 and 2 does not, and neither does a behind of 0.
    if (behind < 1 || ahead <= behind) {
        info.state = Idle;
        return;
    }
    monster.heading *= -1;
    haltForAttack(now, monster, info);
    on_triggered(monster, info, ActionBegins);
}

/// Tells of the freeze with its first trigger, whichever it was asked with.
void PlayBoard::runFreezer(CharacterObject& monster)
{
    // A freeze still running is not prolonged, so several freezers on one bridge do not add up.
    if (monster.bridge == NoBridge || bridges[monster.bridge].frozenFor)
        return;
    // Shortened by the replay's speed: at factor 2 it is 1.55 seconds.
    bridges[monster.bridge].frozenFor = FreezeSeconds / getReplayFactor();
    on_triggered(monster, monster.triggers.at(0), ActionBegins);
}

void PlayBoard::runCharger(long long now, CharacterObject& monster, TriggerInfo& info)
{
    // Halt, rest and the next look round follow one another, so at normal speed two charges start
    // at least 500 + 5000 + 1000 = 6500 ms apart.
    if (isOver(info, Acting, now))
        enter(info, Resting, now + scaled(ChargerRestMs));
    else if (isOver(info, Resting, now))
        info.state = Idle;
    if (!isOver(info, Waiting, now))
        return;

    const int ahead = pathSearch(monster, getPlayer(), ChargerSight, true);
    const int behind = pathSearch(monster, getPlayer(), ChargerSight, false);
    if (ahead == NotFound && behind == NotFound) {
        info.state = Idle;
        return;
    }
    // NotFound is tested before the numbers are compared, so it is never taken for a distance.
    // With equal distances the monster keeps its heading.
    if (behind != NotFound && (ahead == NotFound || behind < ahead))
        monster.heading *= -1;
    haltForAttack(now, monster, info);
    // Rush starts together with the halt, so at normal speed the first 500 of its 1500 ms pass
    // standing still.
    addBuff(monster, BuffType::Rush, ChargerRushMs);
    on_triggered(monster, info, ActionBegins);
}

void PlayBoard::runLauncher(long long now, CharacterObject& monster, TriggerInfo& info)
{
    if (info.state == Idle)
        enter(info, Waiting, now + scaled(LauncherPeriodMs));
    if (!isOver(info, Waiting, now))
        return;

    info.state = Idle;
    // The value counts salvos: with a period of 3000 ms they come at about 3 and 6 seconds, the
    // one at 9 is skipped, and the next follows at 12.
    if (info.value >= LauncherSalvos) {
        info.value = 0;
        return;
    }
    ++info.value;
    // Both missiles start with the launcher's heading and the second is flipped, so one flies
    // ahead and one back along the path.
    for (const float way : {1.0f, -1.0f}) {
        const auto life = static_cast<float>(LauncherMissileSeconds / replayFactor);
        MissileObject& missile = getMissile(addMissile(monster, MissileType::Path, life));
        missile.heading *= way;
        on_missile_created(monster, missile);
    }
}

void PlayBoard::runHopper(long long now, CharacterObject& monster, TriggerInfo& info)
{
    // Leaving the bridge is the only way out of Resting, so the monster hops once per ride and
    // starts its wait afresh on the next bridge.
    if (monster.bridge == NoBridge) {
        info.state = Idle;
    } else if (info.state == Idle) {
        enter(info, Waiting, now + scaled(HopperWaitMs));
    } else if (isOver(info, Waiting, now)) {
        enter(info, Acting, now + scaled(HopMs));
        addBuff(monster, BuffType::Hopping, scaled(HopMs));
        on_triggered(monster, info, ActionBegins);
    } else if (isOver(info, Acting, now)) {
        info.state = Resting;
        addBuff(monster, BuffType::Hopping, scaled(HopMs));
        on_triggered(monster, info, ActionCompletes);
        if (!replayMode)
            hop(now, monster);
    }
}

void PlayBoard::haltForAttack(long long now, CharacterObject& monster, TriggerInfo& info)
{
    // Both last equally long. While halted the monster's triggers do not run, so the end of Acting
    // is noticed once it can act again.
    enter(info, Acting, now + scaled(HaltMs));
    addBuff(monster, BuffType::Halted, scaled(HaltMs));
}

/// A replay repeats the hop through the snapshot.
void PlayBoard::hop(long long now, CharacterObject& monster)
{
    if (getBridgeKey(monster.segment) == monster.bridge) {
        const BridgeObject& bridge = bridges[monster.bridge];
        const SegmentId opposite = bridge.arm(bridge.armNumber(monster.segment) + 2);
        // Shifting by the distance between the midpoints keeps its place within the arm: from
        // midpoint (2.5, 3) to (3.5, 3), a monster at (2.4, 3) lands at (3.4, 3). This has to
        // precede the change of segment, which it still reads.
        monster.position += graph->piece(opposite).midpoint - graph->piece(monster.segment).midpoint;
        monster.segment = opposite;
    }
    recordSnapshot(now, monster);
}
