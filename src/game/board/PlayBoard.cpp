/*
 * Runs one step of the board for each call to `update`: time first, then waiting buffs, the
 * turning bridge, movement, missiles and items. After that a play checks collisions, records
 * snapshots and acts on input, while a replay applies its recorded events instead. Requests from
 * outside are kept in members and cleared when a step takes them up, so a reversal asked for now
 * shows in the movement of the step after.
 */
#include "game/board/PlayBoard.h"

#include "foundation/error.h"
#include "game/board/StartingItemCodes.h"
#include "game/rules/AppConst.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int StartingItemMs = 12000;

/// A replay looks for the outfit and the starting item among an attempt's first events, in that order, and a
/// step before the start may have recorded others.
void recordOpening(ReplayEventList& attempt, ReplayEventType type, ReplayEventFlag flag)
{
    // Skips the outfits already in front: with a reversal on record, an outfit goes in at 0 and
    // the starting item after it at 1, which pushes the reversal to 2.
    const auto isOutfit = [](const ReplayEvent& event) {
        return event.type == ReplayEventType::PermanentItem;
    };
    attempt.events.emplace(std::ranges::find_if_not(attempt.events, isOutfit), 0, ReplayEvent::NoIndex, flag,
                           type);
}

} // namespace

void PlayBoard::update(float dt, int skipIndex)
{
    if (!enabled)
        return;
    if (replayMode && replayEvents.events.empty()) {
        endReplayedAttempt();
        return;
    }

    CharacterObject& player = getPlayer();
    clock.countFrame(dt);
    boardTime = getBoardTime();
    // The clock took the raw `dt` above, because `getBoardTime` applies the factor itself in a
    // replay; from here on, at factor 2, a frame of 0.016 s counts as 0.032.
    dt *= getReplayFactor();
    snapshotRequested = rotateRequested;

    applyOutfit(player);
    applyInitBuff(player);
    updateRotation();
    updateFreezes(dt);
    for (CharacterObject& character : characters) {
        if (character.info.index != skipIndex)
            updatePosition(character, boardTime, dt);
    }
    updateMissiles(dt);
    updateItems(dt);

    if (replayMode) {
        handleReplay(boardTime);
    } else {
        updateCollision(boardTime, dt, skipIndex);
        // Comes before `handleInput`, so that a snapshot shows the headings from before a
        // reversal.
        recordSnapshots();
        handleInput(boardTime);
    }
}

void PlayBoard::setEnabled(bool on)
{
    enabled = on;
    clock.setRunning(on);
}

void PlayBoard::reversePlayer()
{
    if (!getPlayer().hasBuff(BuffType::BladeRush))
        reverseRequested = true;
}

long long PlayBoard::getBoardTime() const
{
    return replayMode ? timeOffset + replayFactor * clock.get() : clock.get();
}

int PlayBoard::getBridgeKey(SegmentId segment) const
{
    const bool known = segment >= 0 && segment < std::ssize(graph->getPieces());
    return known ? graph->piece(segment).bridge : NoBridge;
}

void PlayBoard::applyOutfit(CharacterObject& player)
{
    if (outfit <= 0)
        return;
    if (AppConst::MakeOutfitData(outfit, 0).revival)
        addBuff(player, BuffType::Revival, scaled(Forever));
    if (recording)
        recordOpening(replayEvents, ReplayEventType::PermanentItem, outfitFlag(outfit));
    outfit = 0;
}

void PlayBoard::applyInitBuff(CharacterObject& player)
{
    if (initBuff == BuffType::None)
        return;
    addBuff(player, initBuff, scaled(initBuff == BuffType::Shield ? Forever : StartingItemMs));

    // Only a play names its starting item in the record, and so only a play insists on a known one.
    if (!replayMode) {
        const auto code = std::ranges::find(StartingItemCodes, initBuff, &StartingItemCode::buff);
        if (code == StartingItemCodes.end())
            throw libp::error("PlayBoard::update() init_buff is not valid.");
        if (recording)
            recordOpening(replayEvents, ReplayEventType::ConsumeableItem, code->flag);
    }
    initBuff = BuffType::None;
}

void PlayBoard::updateFreezes(float dt)
{
    for (BridgeObject& bridge : bridges) {
        if (!bridge.frozenFor)
            continue;
        *bridge.frozenFor -= dt;
        if (*bridge.frozenFor < 0)
            bridge.frozenFor.reset();
    }
}

void PlayBoard::updateItems(float dt)
{
    for (ItemObject& item : items) {
        if (!item.active || item.duration <= 0)
            continue;
        item.remaining -= dt;
        if (item.remaining < 0) {
            // Cleared before the event, so handlers find the item already gone. It stays in the
            // list, which keeps the other indices valid; a handler must not add items, as the loop
            // is still running over them.
            item.active = false;
            on_item_expired(item);
        }
    }
}

void PlayBoard::recordSnapshots()
{
    if (snapshotRequested) {
        for (const CharacterObject& character : characters)
            recordSnapshot(boardTime, character);
    } else if (reverseRequested) {
        recordSnapshot(boardTime, getPlayer());
    }
}

void PlayBoard::handleInput(long long time)
{
    // The reversal goes first because it moves the focus: when both are asked for in one step, the
    // bridge to turn is the one ahead after reversing.
    if (std::exchange(reverseRequested, false)) {
        turnPlayerRound();
        record({time, ReplayEventType::ReversePlayer});
    }
    if (std::exchange(rotateRequested, false) && rotateBridge(time, focusedBridge))
        record({time, ReplayEventType::RotateBridge});
}

void PlayBoard::turnPlayerRound()
{
    CharacterObject& player = getPlayer();
    // Flipped before the focus is looked up, since the way ahead depends on the heading;
    // `on_refocus` comes last, when the new focus is in place.
    player.heading *= -1;
    on_direction_changed(player);
    focusedBridge = findFocusedBridge();
    handleBridgeRoute(true);
    on_refocus();
}
