#pragma once

#include "foundation/event.h"

class BaseSceneEx;
class LobbyNotices;
class Panel;
class PlanetView;
struct CharacterObject;
namespace engine {
class Node;
}

/// The dialog in which a monster is upgraded, one at a time: a purchase starts an upgrade for gold, or
/// finishes the running one for rubies. Meanwhile a capsule stands in the monster's place.
class MonsterUpgrades {
public:
    MonsterUpgrades(BaseSceneEx& scene, PlanetView& planet, LobbyNotices& notices);
    MonsterUpgrades(const MonsterUpgrades&) = delete;
    MonsterUpgrades& operator=(const MonsterUpgrades&) = delete;

    /// The capsule of the monster's upgrade, if one started on an earlier visit still runs; else null.
    Panel* capsuleFor(const CharacterObject& monster);
    /// Opens the monster's dialog, or says that another one's upgrade is running.
    void offer(const CharacterObject& monster);

    /// A purchase has finished the upgrade of the monster in that roster slot.
    libp::event<int> on_finished;

private:
    void showUpgradeMonster(const CharacterObject& monster, bool upgrading);
    /// Attaches the purchase to the dialog's price button.
    void bindUpgradeMonster(const Panel& panel, const CharacterObject& monster);
    /// A frame task, for the capsule to hold, that redraws the monster one level up when its upgrade ends.
    engine::Node* createMonsterUpgradeCompleteTask(const CharacterObject& monster);
    void showBought(const CharacterObject& monster, bool paidInGold);
    void showCapsule(const CharacterObject& monster, long long timeLeft);
    Panel* createCapsule(const CharacterObject& monster, long long timeLeft);
    void showLevel(int slot, int level);

    BaseSceneEx& scene;
    PlanetView& planet;
    LobbyNotices& notices;
    /// Null while it is closed.
    Panel* dialog = nullptr;
    int slotInDialog = 0;
    /// The tutorial has the player buy twice: the first purchase shows a bare capsule, the second the new
    /// level.
    bool tutorialUpgradeStarted = false;
};
