#pragma once

#include "game/map/CharacterInfo.h"
#include "game/rules/OutfitData.h"
#include "game/rules/StartingItem.h"
#include "scenes/base/NavigatePayload.h"

#include <optional>
#include <string>

/// What one phase of a play is, as the payload and the session tell it.
struct PlaySceneConf {
    static constexpr int None = -1;

    /// Throws if the payload lacks a key that its mode needs. A mode outside `PlayMode` is left for the map
    /// to refuse.
    static PlaySceneConf fromPayload(const NavigatePayload& payload);

    /// The outfit at the level that the user owns, which is 0 if not bought. Throws for one outside the
    /// table.
    static OutfitData ownedOutfit(int outfit);

    /// A level or an invasion: it costs fuel, deaths cost life, and a clear is rewarded.
    bool hasStakes() const;

    /// The maze, the roster or the replay came over the network, and may be anything.
    bool isForeign() const { return mode == PlayMode::Invade || mode == PlayMode::Replay; }

    /// 0 for the player. Throws if the monster is not in its owner's roster.
    int levelOf(const CharacterInfo& character) const;

    /// `ownedOutfit` of `outfit`.
    OutfitData wornOutfit() const { return ownedOutfit(outfit); }

    PlayMode mode{};
    /// The planet of a level.
    int category = None;
    /// The level, the tutorial's map or the opponent's planet.
    int index = None;
    /// Only a play with stakes has one.
    std::optional<PlayScreen> entry;
    int startingItem = StartingItem::None;
    /// In a replay, the attacker's; otherwise the payload's, owned or not.
    int outfit = Outfit::Starter;
    /// The package file of a level or of a tutorial map.
    std::string mapFile;
    /// The maze of the other modes, or the file's once it is loaded.
    libp::shared_buf map;
};
