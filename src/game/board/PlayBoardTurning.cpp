#include "foundation/error.h"
#include "game/board/PlayBoard.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace {

using Point = PlayBoard::Point;

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int TurnMs = 100;
constexpr int LandingMs = 200;
constexpr float PendingSnapshotMs = 200;

/// Exact, unlike `Point::rotate`, so riders stay on their line however often they are turned.
Point turnQuarter(Point point, bool counterClockwise)
{
    return counterClockwise ? Point(-point.y, point.x) : Point(point.y, -point.x);
}

} // namespace

int PlayBoard::rotateBridge()
{
    const bool busy =
        rotateRequested || rotatingBridge != NoBridge || getBoardTime() < rotationStart + TurnMs;
    if (busy || focusedBridge == NoBridge || bridges[focusedBridge].frozenFor)
        return NoBridge;

    rotateRequested = true;
    rotatePending = true;
    return focusedBridge;
}

bool PlayBoard::rotateBridge(long long now, int bridge)
{
    // Before anything changes: a turning bridge that is not there would be read by every later step.
    if (bridge == NoBridge)
        return false;
    BridgeObject& turned = bridges.at(bridge);
    if (!walkToBridge().arm)
        return false;

    const bool counterClockwise = calcRotationBy(bridge) == CounterClockwise;
    rotatingBridge = bridge;
    rotationStart = now;
    rotationTarget = counterClockwise ? QuarterTurn : -QuarterTurn;
    rotationAngle = 0;

    // Every rider is on the turn before the first of them is told of its new heading.
    std::vector<int> riders;
    for (const CharacterObject& character : characters) {
        if (getBridgeKey(character.segment) == bridge)
            riders.push_back(character.index);
    }
    for (const int rider : riders) {
        if (!isCharacterRotating(rider))
            rotatingCharacters.push_back(rider);
    }
    for (const int rider : riders)
        carryRider(characters[rider], turned, counterClockwise);
    moveBridgePath(turned);
    on_bridge_rotated(bridge);
    return true;
}

int PlayBoard::calcRotationBy(int bridge) const
{
    const BridgeObject& turned = bridges.at(bridge);
    const WayAhead way = walkToBridge();
    if (way.deadEnd)
        throw std::out_of_range("PlayBoard::calcRotationBy() the way ahead ends without a warp target.");
    // A loop without a bridge would be walked for ever; it has no sense to follow.
    if (!way.arm)
        return CounterClockwise;
    const std::optional<Passage>& arm = way.arm;

    const Point travel = entryOf(*arm).step;
    bool clockwise = travel.x < 0;
    if (arm->segment == turned.left())
        clockwise = travel.y > 0;
    else if (arm->segment == turned.right())
        clockwise = travel.y < 0;
    else if (arm->segment == turned.top())
        clockwise = travel.x > 0;
    return clockwise ? Clockwise : CounterClockwise;
}

Point PlayBoard::makeRotatingCharacterPos(int character) const
{
    const CharacterObject& rider = characters.at(character);
    const int bridge = getBridgeKey(rider.segment);
    if (bridge == NoBridge)
        return {-1, -1};

    const Point centre = bridges[bridge].centre;
    return centre + (rider.position - centre).rotate(rotationAngle - rotationTarget);
}

bool PlayBoard::isCharacterRotating(int character) const
{
    return std::ranges::find(rotatingCharacters, character) != rotatingCharacters.end();
}

void PlayBoard::carryRider(CharacterObject& rider, const BridgeObject& bridge, bool counterClockwise)
{
    rider.position = bridge.centre + turnQuarter(rider.position - bridge.centre, counterClockwise);
    rider.heading = turnQuarter(rider.heading, counterClockwise);
    // Told while still on the arm it stood on: the drawing only wants the new heading.
    on_direction_changed(rider);
    rider.segment = bridge.arm(bridge.armNumber(rider.segment) + (counterClockwise ? 1 : 3));
}

/// At each corner, the first way along a side of the arms that carried the path goes: a plain piece on that
/// side that comes before the arm goes in its place, and the arm stays. The new arms come after every way.
void PlayBoard::moveBridgePath(BridgeObject& bridge)
{
    const auto activeArms = [&bridge] {
        return bridge.horizontal ? std::array{bridge.top(), bridge.bottom()}
                                 : std::array{bridge.left(), bridge.right()};
    };
    const std::array leaving{graph->piece(activeArms()[0]).side, graph->piece(activeArms()[1]).side};
    const auto isLeaving = [&](SegmentId way) {
        return std::ranges::find(leaving, graph->piece(way).side) != leaving.end();
    };

    int removed = 0;
    for (const Point corner : bridge.corners) {
        std::vector<SegmentId>& ways = cornerWays[graph->findVertex(corner)->corner];
        if (const auto found = std::ranges::find_if(ways, isLeaving); found != ways.end()) {
            ways.erase(found);
            ++removed;
        }
    }
    if (removed != std::ssize(bridge.corners))
        throw libp::error("PlayBoard::rotateBridge() failed to remove bridge path.");

    bridge.horizontal = !bridge.horizontal;
    for (const SegmentId arm : activeArms()) {
        for (const int end : graph->piece(arm).vertices)
            cornerWays[graph->vertex(end).corner].push_back(arm);
    }
}

void PlayBoard::updateRotation()
{
    const auto elapsed = static_cast<float>(boardTime - rotationStart);
    if (rotatePending && elapsed < PendingSnapshotMs / getReplayFactor()) {
        rotatePending = false;
        snapshotRequested = true;
    }

    if (rotatingBridge == NoBridge)
        return;
    if (elapsed < TurnMs)
        rotationAngle = rotationTarget * (elapsed / TurnMs);
    else
        finishRotation();
}

void PlayBoard::finishRotation()
{
    for (const int rider : rotatingCharacters)
        addBuff(characters[rider], BuffType::Landing, LandingMs);
    rotatingCharacters.clear();
    on_focus_changed(std::exchange(rotatingBridge, NoBridge));
    snapshotRequested = true;
}
