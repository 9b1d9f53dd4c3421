/*
 * Moves characters and missiles along the board's paths, one frame at a time. For a character the
 * order matters: buffs run down, triggers act, and then the step is taken, with makeTargetState
 * deciding where it ends. Entering another piece updates the heading and the bridge, and for the
 * player also the focused bridge and the route shown. Missiles are kept by id until their life
 * runs out or a hit removes them.
 */
#include "foundation/error.h"
#include "game/board/PlayBoard.h"
#include "game/board/RouteTiles.h"

namespace {

float missileSpeed(MissileType type)
{
    switch (type) {
    case MissileType::Straight: return 10;
    case MissileType::Path: return 5;
    case MissileType::Still: return 0;
    }
    throw libp::error("CharacterObject::addMissile() Should not reach here!");
}

/// How far from the player's way ahead the last route tile may lie and still be shown after a reversal.
constexpr float RouteTileReach = 0.45f;

bool canAct(const CharacterObject& character)
{
    using enum BuffType;
    return !character.hasAnyBuff({Banished, Halted, Landing, Hopping, Reviving});
}

} // namespace

void PlayBoard::updatePosition(CharacterObject& character, long long time, float dt)
{
    // Nothing below is reached in this state, so the character's buffs do not run down either.
    if (isCharacterRotating(character.index))
        return;
    for (const BuffType expired : character.updateBuffs(dt))
        on_buff_expired(character, expired);
    if (!canAct(character))
        return;
    for (TriggerInfo& info : character.triggers)
        trigger(time, character, info);
    // Checked after the triggers, so a beamer that has just begun to charge is held in this very
    // step.
    if (character.hasBuff(BuffType::Rooted))
        return;

    // Read from the character only now, because a trigger may have turned it round or put it on
    // another piece.
    const MovementInfo target = makeTargetState(MovementInfo(character, dt));
    if (target.segment == character.segment)
        character.position = target.position;
    else if (!waitsForTurningBridge(character))
        enterSegment(character, target);
}

bool PlayBoard::waitsForTurningBridge(const CharacterObject& character) const
{
    if (rotatingBridge == NoBridge)
        return false;
    // Only the next piece counts. A character that waits keeps its old position and tries again in
    // the next frame.
    const MovementInfo next = findForwardSegment(MovementInfo(character));
    return bridges[rotatingBridge].containsPath(&graph->piece(next.segment).shape);
}

void PlayBoard::enterSegment(CharacterObject& character, const MovementInfo& target)
{
    const int oldBridge = getBridgeKey(character.segment);
    const int newBridge = getBridgeKey(target.segment);

    character.segment = target.segment;
    character.position = target.position;
    character.heading = target.step;
    on_direction_changed(character);

    if (character.index == playerIndex) {
        // Needs the segment set above, and refills route, from which handleBridgeRoute makes its
        // tiles.
        focusedBridge = findFocusedBridge();
        handleBridgeRoute(false);
    }

    if (oldBridge != NoBridge && newBridge == NoBridge) {
        character.bridge = NoBridge;
        on_bridge_left(character, &bridges[oldBridge]);
    } else if (oldBridge == NoBridge && newBridge != NoBridge) {
        character.bridge = newBridge;
        on_bridge_entered(character, &bridges[newBridge]);
    }
}

void PlayBoard::handleBridgeRoute(bool afterReverse)
{
    if (on_route_changed.empty())
        return;

    std::vector<PathSpriteInfo> routeTiles;
    const CharacterObject& player = getPlayer();
    // On a bridge the list stays empty but is still sent, so listeners learn that there is no
    // route to show.
    if (getBridgeKey(player.segment) == NoBridge) {
        const Point ahead = findForwardPoint(MovementInfo(player));
        routeTiles = makeRouteTiles(*graph, route, ahead, findAnotherPoint(player.segment, ahead));
        // The tile on the player's own piece, half a cell from where it now heads, lies behind it.
        if (afterReverse && ahead.manhattanDist(routeTiles.back().point) > RouteTileReach)
            routeTiles.pop_back();
    }
    on_route_changed(routeTiles);
}

int PlayBoard::addMissile(const CharacterObject& shooter, MissileType type, float life)
{
    // No id is given here: MissileObject brings its own, which then serves as the key. Callers use
    // the returned id to adjust the stored missile before they announce it.
    const MissileObject missile{
        .shooter = shooter.index,
        .life = life,
        .lifetime = life,
        .speed = missileSpeed(type),
        .type = type,
        .position = shooter.position,
        .heading = type == MissileType::Still ? Point() : shooter.heading,
        .segment = shooter.segment,
    };
    missiles.emplace(missile.id, missile);
    return missile.id;
}

void PlayBoard::updateMissiles(float dt)
{
    // Collected first and removed afterwards, since removeMissile erases from the map that the
    // loop walks.
    std::vector<int> spent;
    for (auto& [id, missile] : missiles) {
        missile.life -= dt;
        if (missile.life < 0)
            spent.push_back(id);
        else
            moveMissile(missile, dt);
    }
    for (const int id : spent)
        removeMissile(id);
}

void PlayBoard::moveMissile(MissileObject& missile, float dt) const
{
    // Other missiles leave the paths and fly straight on, so their segment remains the one they
    // were fired from.
    if (missile.type != MissileType::Path) {
        missile.position += missile.getVelocity() * dt;
        return;
    }

    const MovementInfo target = makeTargetState(MovementInfo(missile, dt));
    // Within a piece, target.step is just this frame's short step. On entering one it spans the
    // whole piece, and only that is fit to be a heading.
    if (target.segment != missile.segment)
        missile.heading = target.step;
    missile.segment = target.segment;
    missile.position = target.position;
}

void PlayBoard::removeMissile(int id)
{
    MissileObject& missile = missiles.at(id);
    // Listeners are told first, as they receive a reference to the entry that is erased next.
    on_missile_removed(characters[missile.shooter], missile);
    missiles.erase(id);
}
