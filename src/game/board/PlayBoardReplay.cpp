#include "foundation/error.h"
#include "game/board/PlayBoard.h"
#include "game/board/StartingItemCodes.h"
#include "game/rules/AppConst.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Point = PlayBoard::Point;

/// A replay text rounds every coordinate to two decimals.
constexpr float RoundingSlack = 0.02f;

bool isIndexOf(int index, const auto& list)
{
    return index >= 0 && index < std::ssize(list);
}

bool isPoseOn(const PathGraph::Piece& piece, Point position, Point heading)
{
    return position.manhattanDist(piece.midpoint) <= 0.5f + RoundingSlack &&
           std::abs(heading.size() - 1) <= RoundingSlack;
}

BuffType startingBuffOf(ReplayEventFlag flag)
{
    const auto code = std::ranges::find(StartingItemCodes, flag, &StartingItemCode::flag);
    if (code == StartingItemCodes.end())
        throw libp::error("PlayBoard::handleReplay(): ReplayEventFlag is invalid.");
    return code->buff;
}

} // namespace

void PlayBoard::setReplayData(const ReplayEventList& list)
{
    replayMode = true;
    recording = false;
    replayEvents = list;
}

void PlayBoard::setReplayFactor(int factor)
{
    // Durations are divided by the factor: 0 would end the process, and below it board time runs backwards.
    if (factor < 1)
        throw libp::error("PlayBoard::setReplayFactor() factor is not valid.");
    timeOffset = getBoardTime();
    clock.restart();
    replayFactor = factor;
}

void PlayBoard::handleReplay(long long now)
{
    auto& events = replayEvents.events;
    while (!events.empty() && events.front().time <= now) {
        const ReplayEvent event = events.front();
        events.pop_front();
        replayEvent(now, event);
    }
}

void PlayBoard::trigger_replay(const ReplayEvent& event)
{
    if (!isIndexOf(event.index, characters))
        return;
    auto& triggers = characters[event.index].triggers;
    if (triggers.empty())
        triggers.push_back(event.trigger);
    else if (isIndexOf(event.trigger.kind, triggers))
        triggers[event.trigger.kind] = event.trigger;
}

void PlayBoard::apply_snapshot(int index, Point position, Point heading, Point origin)
{
    const SegmentId segment = graph->findByMidpoint(origin);
    if (!isIndexOf(index, characters) || segment == NoSegment ||
        !isPoseOn(graph->piece(segment), position, heading))
        return;
    CharacterObject& character = characters[index];
    // An arm and a plain piece may share a midpoint, and a rider must not be taken off its arm.
    if (graph->piece(character.segment).side != segment)
        character.segment = segment;
    character.position = position;
    character.heading = heading;
}

void PlayBoard::record(const ReplayEvent& event)
{
    if (recording)
        replayEvents.events.push_back(event);
}

void PlayBoard::recordSnapshot(long long time, const CharacterObject& character)
{
    record({time, character.index, character.position, character.heading,
            graph->piece(character.segment).midpoint});
}

void PlayBoard::recordHit(long long time, const CharacterObject& monster, ReplayEventFlag outcome)
{
    record({time, monster.index, outcome, ReplayEventType::Collision});
}

void PlayBoard::replayEvent(long long now, const ReplayEvent& event)
{
    switch (event.type) {
    case ReplayEventType::RotateBridge: rotateBridge(now, focusedBridge); break;
    case ReplayEventType::ReversePlayer: turnPlayerRound(); break;
    case ReplayEventType::AttemptEnd: endReplayedAttempt(); break;
    case ReplayEventType::ConsumeableItem: initBuff = startingBuffOf(event.flag); break;
    case ReplayEventType::PermanentItem: replayOutfit(event.flag); break;
    case ReplayEventType::GemTaken: replayGem(event.position); break;
    case ReplayEventType::ItemTaken: replayItem(event.index); break;
    case ReplayEventType::Collision: replayCollision(event); break;
    case ReplayEventType::Trigger: trigger_replay(event); break;
    case ReplayEventType::Snapshot: replaySnapshot(event); break;
    }
}

/// A snapshot may put a character on a bridge that the playback had left or not yet reached, or take it off
/// one. Its bridge has to follow, and so has the focus: the record doesn't say which bridge a turn is for.
void PlayBoard::replaySnapshot(const ReplayEvent& event)
{
    if (!isIndexOf(event.index, characters))
        return;
    CharacterObject& character = characters[event.index];
    const SegmentId before = character.segment;
    apply_snapshot(event.index, event.position, event.heading, event.origin);
    if (character.segment == before)
        return;

    character.bridge = getBridgeKey(character.segment);
    if (character.index == playerIndex)
        focusedBridge = findFocusedBridge();
}

void PlayBoard::replayOutfit(ReplayEventFlag flag)
{
    for (const int known : AppConst::ListOutfitValid()) {
        if (outfitFlag(known) == flag)
            outfit = known;
    }
}

/// A gem that the board lacks is skipped, and so is one after the player's death: a play records none, and
/// the last would clear a lost attempt.
void PlayBoard::replayGem(Point point)
{
    if (const auto gem = std::ranges::find(gems, point); gem != gems.end() && !dead)
        takeGem(*gem);
}

void PlayBoard::replayItem(int index)
{
    if (isIndexOf(index, items))
        takeItem(items[index]);
}

void PlayBoard::replayCollision(const ReplayEvent& event)
{
    // Only a banishment and a death need the monster that the event names.
    const bool named = isIndexOf(event.index, characters);
    if (event.flag == ReplayEventFlag::Banished && named) {
        banishEnemy(characters[event.index]);
    } else if (event.flag == ReplayEventFlag::ShieldUsed) {
        spendShield(scaled(ShieldBreakMs));
    } else if (event.flag == ReplayEventFlag::RevivalUsed) {
        spendRevival();
    } else if (event.flag == ReplayEventFlag::Dead && named && !dead && !finished) {
        enabled = true;
        killPlayer(characters[event.index], scaled(Forever));
    }
}

/// An attempt ends once, whether or not its record has a closing event after a death or a clear.
void PlayBoard::endReplayedAttempt()
{
    if (!std::exchange(replayEnded, true) && !dead && !finished)
        on_replay_next();
}
