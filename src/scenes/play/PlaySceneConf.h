#pragma once

#include "game/map/CharacterInfo.h"
#include "game/rules/OutfitData.h"
#include "game/rules/StartingItem.h"
#include "scenes/base/NavigatePayload.h"

#include <optional>

/// What one phase of a play is, as the payload and the session tell it.
struct PlaySceneConf {
    static constexpr int None = -1;

    /// Throws if the payload lacks a key that its mode needs, or names no mode.
    static PlaySceneConf fromPayload(const NavigatePayload& payload);

    /// A level or an invasion: it costs fuel, deaths cost life, and a clear is rewarded.
    bool hasStakes() const;

    /// The maze, the roster or the replay came over the network, and may be anything.
    bool isForeign() const { return mode == PlayMode::Invade || mode == PlayMode::Replay; }

    /// 0 for the player. Throws if the monster is not in its owner's roster.
    int levelOf(const CharacterInfo& character) const;

    /// The outfit at the level that the user owns.
    OutfitData wornOutfit() const;

    PlayMode mode{};
    /// The planet of a level.
    int category = None;
    /// The level, the tutorial's map or the opponent's planet.
    int index = None;
    /// Only a play with stakes has one.
    std::optional<PlayScreen> entry;
    int startingItem = StartingItem::None;
    /// Outside replays, always one that the user owns.
    int outfit = Outfit::Starter;
    libp::shared_buf map;
};
