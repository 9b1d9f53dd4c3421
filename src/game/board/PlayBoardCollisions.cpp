/*
 * Works out what the player and its shots touch in one step and applies the outcome: missiles
 * first, then monsters, then gems and items. A hit on the player ends in hurtPlayer, which spends
 * a shield, failing that a revival, and otherwise kills. A hit on a monster ends in banishEnemy.
 * The buffs that one hit leaves on the player are what hold off the next. Playback reuses the
 * spend, banish, kill and take methods without the distance checks.
 */
#include "foundation/log.h"
#include "game/board/PlayBoard.h"

#include <algorithm>

namespace {

// Manhattan distances.
constexpr float MissileReach = 0.5f;
constexpr float PlayerReach = 0.45f;

constexpr int BanishedMs = 5000;
// Outlasts the banishment by half a second: from 5000 to 5500 ms the monster is back in play and
// its triggers run, but it does not walk yet.
constexpr int BanishedRootedMs = 5500;
constexpr int RevivingMs = 1300;
// Starts together with Reviving, so the player can act again after 1300 ms and stays out of harm
// for another 1500.
constexpr int ReviveGraceMs = 2800;

} // namespace

void PlayBoard::addBuff(CharacterObject& character, BuffType type, int ms)
{
    // Has to be read before setBuff, after which the buff is on in any case and listeners could
    // not tell a renewal from a new buff.
    const bool wasOn = character.hasBuff(type);
    character.setBuff(type, ms);
    on_buff_attached(character, type, wasOn);
}

void PlayBoard::banishEnemy(CharacterObject& monster)
{
    libp::log("PlayBoard::banishEnemy()");
    addBuff(monster, BuffType::Banished, scaled(BanishedMs));
    addBuff(monster, BuffType::Rooted, scaled(BanishedRootedMs));
}

ReplayEventFlag PlayBoard::handlePlayerCollided(CharacterObject& monster)
{
    using enum BuffType;
    const CharacterObject& player = getPlayer();
    // Reviving is not listed because spendRevival sets ReviveGrace with it, and that lasts longer.
    if (dead || player.hasAnyBuff({Cloak, ShieldBreak, ReviveGrace}))
        return ReplayEventFlag::None;

    // A blade alone works only towards the front: a monster that reaches the player from behind
    // still hurts it, unless BladeRush or Invincible is on.
    const bool strikesFirst =
        player.hasAnyBuff({Invincible, BladeRush}) || (player.hasBuff(Blade) && isBeforeBlade(monster));
    if (!strikesFirst)
        return hurtPlayer(monster, {.shieldBreakMs = scaled(ShieldBreakMs), .deadHaltMs = scaled(Forever)});
    if (monster.hasBuff(Banished))
        return ReplayEventFlag::None;
    banishEnemy(monster);
    return ReplayEventFlag::Banished;
}

ReplayEventFlag PlayBoard::handlePlayerAttacked(CharacterObject& attacker)
{
    using enum BuffType;
    if (dead || getPlayer().hasAnyBuff({Reviving, ReviveGrace, Cloak, ShieldBreak, Invincible}))
        return ReplayEventFlag::None;
    // What a beam or a missile leaves behind lasts as long whatever the speed of a replay.
    return hurtPlayer(attacker, {.shieldBreakMs = ShieldBreakMs, .deadHaltMs = Forever});
}

void PlayBoard::updateCollision(long long time, float /*dt*/, int skipIndex)
{
    // Where the player stood when the step began to look; a handler that moves it moves nothing here.
    const Point player = getPlayer().position;
    // Missiles go first, so a shield or revival they use up already protects the player when the
    // monsters are checked in the same step.
    collideMissiles(time, player, skipIndex);
    if (rotatingBridge == NoBridge)
        collideMonsters(time, player, skipIndex);
    // A player killed in this step or before takes nothing more: the last gem would clear a lost play.
    if (!dead)
        collectPickups(time, player);
}

bool PlayBoard::isInPlay(const CharacterObject& monster, int skipIndex) const
{
    // The two indexes differ: playerIndex is compared with the character's own index, skipIndex
    // with the one in its info.
    return monster.index != playerIndex && monster.info.index != skipIndex &&
           !monster.hasBuff(BuffType::Banished);
}

bool PlayBoard::isBeforeBlade(const CharacterObject& monster) const
{
    // With a limit of one step, pathSearch finds a monster further along the same side (0) or on
    // the next piece (1), and nothing beyond.
    return pathSearch(getPlayer(), monster, 1, true) != NotFound;
}

ReplayEventFlag PlayBoard::hurtPlayer(CharacterObject& enemy, Aftermath aftermath)
{
    // With both buffs on, the shield goes first and the revival is kept for a later hit.
    if (getPlayer().hasBuff(BuffType::Shield)) {
        spendShield(aftermath.shieldBreakMs);
        return ReplayEventFlag::ShieldUsed;
    }
    if (getPlayer().hasBuff(BuffType::Revival)) {
        spendRevival();
        return ReplayEventFlag::RevivalUsed;
    }
    killPlayer(enemy, aftermath.deadHaltMs);
    return ReplayEventFlag::Dead;
}

void PlayBoard::spendShield(int shieldBreakMs)
{
    CharacterObject& player = getPlayer();
    player.removeBuff(BuffType::Shield);
    on_buff_expired(player, BuffType::Shield);
    addBuff(player, BuffType::ShieldBreak, shieldBreakMs);
}

void PlayBoard::spendRevival()
{
    CharacterObject& player = getPlayer();
    player.removeBuff(BuffType::Revival);
    on_buff_expired(player, BuffType::Revival);
    addBuff(player, BuffType::Reviving, scaled(RevivingMs));
    addBuff(player, BuffType::ReviveGrace, scaled(ReviveGraceMs));
}

void PlayBoard::killPlayer(CharacterObject& killer, int haltMs)
{
    dead = true;
    on_dead(killer);
    // Set directly and not through addBuff, so listeners get on_dead but no on_buff_attached for
    // this halt.
    getPlayer().setBuff(BuffType::Halted, haltMs);
}

/// At most one monster's missile hits in a step.
void PlayBoard::collideMissiles(long long time, Point player, int skipIndex)
{
    for (const auto& [id, missile] : missiles) {
        if (missile.shooter == playerIndex) {
            collideCannonShot(time, missile.position, skipIndex);
        } else if (missile.position.manhattanDist(player) <= MissileReach) {
            // Fetched before removeMissile, which erases the map entry that missile refers to.
            CharacterObject& shooter = characters[missile.shooter];
            if (missile.type == MissileType::Path)
                removeMissile(id);
            recordHit(time, shooter, handlePlayerAttacked(shooter));
            // Leaving here also ends a loop whose current entry may just have been erased.
            return;
        }
    }
}

void PlayBoard::collideCannonShot(long long time, Point position, int skipIndex)
{
    // The shot is not used up: it banishes whatever is in reach and flies on. Monsters already
    // banished are left out, so their time is not renewed.
    for (CharacterObject& monster : characters) {
        if (position.manhattanDist(monster.position) <= MissileReach && isInPlay(monster, skipIndex)) {
            banishEnemy(monster);
            recordHit(time, monster, ReplayEventFlag::Banished);
        }
    }
}

void PlayBoard::collideMonsters(long long time, Point player, int skipIndex)
{
    for (CharacterObject& monster : characters) {
        // The loop goes on after a hit, but ShieldBreak, ReviveGrace or dead, set by the first
        // monster, make handlePlayerCollided return None for the next.
        if (player.manhattanDist(monster.position) < PlayerReach && isInPlay(monster, skipIndex)) {
            if (const ReplayEventFlag outcome = handlePlayerCollided(monster);
                outcome != ReplayEventFlag::None)
                recordHit(time, monster, outcome);
        }
    }
}

/// Takes every item in reach, but only one gem.
void PlayBoard::collectPickups(long long time, Point player)
{
    const auto inReach = [player](Point point) { return player.manhattanDist(point) <= PlayerReach; };

    if (const auto gem = std::ranges::find_if(gems, inReach); gem != gems.end()) {
        // Recorded before takeGem, which erases the element that the iterator points to.
        record({time, ReplayEvent::NoIndex, *gem, ReplayEventType::GemTaken});
        takeGem(*gem);
    }
    for (ItemObject& item : items) {
        if (item.active && inReach(item.position)) {
            takeItem(item);
            record({time, item.index, Point(), ReplayEventType::ItemTaken});
        }
    }
}

// Takes the point by value, since callers pass an element of gems and std::erase shifts or
// destroys it.
void PlayBoard::takeGem(Point gem)
{
    on_gem_taken(gem);
    std::erase(gems, gem);
    if (gems.empty()) {
        finished = true;
        on_finished();
        enabled = false;
    }
}

void PlayBoard::takeItem(ItemObject& item)
{
    item.active = false;
    handleItemEffect(item.type);
    on_item_taken(item);
}
