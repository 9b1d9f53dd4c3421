/*
 * Sells monster upgrades and shows their progress on the planet. A press leads through offer() to
 * the dialog, its price button to the server, and the reply to showBought(), which puts up a
 * capsule or the upgraded monster. A capsule carries a task that redraws the monster when the time
 * is up; the notices later confirm the level through showLevel(). In the tutorial's lesson the
 * first purchase counts as the start and the second as the finish.
 */
#include "scenes/lobby/upgrades/MonsterUpgrades.h"

#include "builders/dialogs/UpgradeMonsterDialog.h"
#include "builders/gauges/UpgradingCapsule.h"
#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/notices/LobbyNotices.h"
#include "scenes/lobby/notices/NoticePanels.h"
#include "scenes/lobby/planet/PlanetView.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

using lobby::user;

namespace {

/// Good until the next reply of the server.
MonsterInfoItemBaseRef<true> rosterEntry(int slot)
{
    return user().monster_info().get(slot);
}

long long upgradeDuration(int slot)
{
    // The last argument is true from the monster's lesson onwards, whereas isGuided() holds for
    // that stage alone.
    return AppConst::TimeMonsterUpgrade(rosterEntry(slot).type(), rosterEntry(slot).level(),
                                        lobby::tutorialStage() >= TutorialStage::MonsterUpgrade);
}

/// The tutorial has the player finish the upgrade at once, and shows its own notice.
bool isGuided()
{
    return lobby::tutorialStage() == TutorialStage::MonsterUpgrade;
}

} // namespace

MonsterUpgrades::MonsterUpgrades(BaseSceneEx& scene, PlanetView& planet, LobbyNotices& notices)
    : scene(scene), planet(planet), notices(notices)
{
    notices.on_monster_upgraded += [this](int slot, int level) { showLevel(slot, level); };
}

Panel* MonsterUpgrades::capsuleFor(const CharacterObject& monster)
{
    const auto upgrade = user().monster_upgrade();
    const bool upgrading =
        monster.info.type != CharacterType::Player && upgrade.index() == monster.info.index;
    return upgrading && lobby::isRunning(upgrade) ? createCapsule(monster, lobby::timeLeft(upgrade))
                                                  : nullptr;
}

void MonsterUpgrades::offer(const CharacterObject& monster)
{
    const auto upgrade = user().monster_upgrade();
    const bool running = lobby::isRunning(upgrade);
    // With slot 2 running, a press on slot 5 gives the alert, while slot 2 opens its dialog in the
    // running state, where the upgrade can be finished.
    if (running && upgrade.index() != monster.info.index)
        scene.pushAlertDialog(localized("another_one_upgrade"));
    else
        showUpgradeMonster(monster, running);
}

void MonsterUpgrades::showUpgradeMonster(const CharacterObject& monster, bool upgrading)
{
    const int slot = monster.info.index;
    Panel* panel = scene.closeOnClick(NodeBuilder::createUpgradeMonsterDialog(
        monster.info.monster_type(), rosterEntry(slot).level(), upgrading));
    bindUpgradeMonster(*panel, monster);
    // Kept beside the dialog, because a reply or a notice may concern another monster than the one
    // on show.
    slotInDialog = slot;
    lobby::pushWatchedDialog(scene, panel, dialog);
}

void MonsterUpgrades::bindUpgradeMonster(const Panel& panel, const CharacterObject& monster)
{
    const int slot = monster.info.index;
    const auto showPurchase = [this, slot](ServerResult result) {
        // True means that gold started the upgrade, false that rubies finished it.
        const bool paidInGold = result.ret().cast<bool>();
        lobby::showPaidBalance(scene, paidInGold);
        BaseScene::playSound(paidInGold ? Sound::Click : Sound::OutfitBuy);
        // Looked up again by slot when the reply comes. If the maze does not have the monster,
        // only the balance and the sound follow.
        if (const CharacterObject* bought = planet.findMonster(slot))
            showBought(*bought, paidInGold);
    };
    onClick(panel, upgrade_monster::PriceButton, [this, slot, showPurchase] {
        scene.request(RemoteBind::instance()->buy(RemoteBindBuyCategory::MonsterUpgrade, slot), showPurchase,
                      {Refusal::NoGold, Refusal::NoRubies});
    });
}

void MonsterUpgrades::showBought(const CharacterObject& monster, bool paidInGold)
{
    const int slot = monster.info.index;
    // Worked out before the flag below changes. In the lesson, the first purchase finds the flag
    // false and is a start, the second finds it true and is the finish. Set the flag earlier and
    // the first would already count as finished.
    const bool finished = (isGuided() && tutorialUpgradeStarted) || (!isGuided() && !paidInGold);
    if (isGuided() && !tutorialUpgradeStarted) {
        tutorialUpgradeStarted = true;
        // This capsule has no countdown and no completion task, since the lesson goes on by the
        // second payment and not by time.
        planet.setCharacterNode(monster, NodeBuilder::createUpgradingCapsule());
    } else if (finished) {
        planet.applyMonsterNode(slot, rosterEntry(slot).level());
    } else {
        // The upgrade has only just begun, so the time left is the whole duration.
        showCapsule(monster, upgradeDuration(slot));
    }

    const auto entry = rosterEntry(slot);
    if (dialog && slotInDialog == slot) {
        // After a payment in gold the line is first refreshed as running, and then its countdown
        // starts.
        sendCommand(*dialog, upgrade_monster::Refresh, {entry.type(), entry.level(), paidInGold});
        if (paidInGold)
            sendCommand(*dialog, upgrade_monster::StartCountdown,
                        {entry.type(), entry.level(), upgradeDuration(slot)});
    }
    if (!paidInGold && !isGuided())
        scene.pushDialog(lobby::closeOnPress(scene, lobby::createMonsterNotice(entry.type(), entry.level())));
    // Comes last, so listeners find the monster redrawn and the dialog refreshed.
    if (finished)
        on_finished(slot);
}

void MonsterUpgrades::showCapsule(const CharacterObject& monster, long long timeLeft)
{
    planet.setCharacterNode(monster, createCapsule(monster, timeLeft));
}

Panel* MonsterUpgrades::createCapsule(const CharacterObject& monster, long long timeLeft)
{
    const long long duration = upgradeDuration(monster.info.index);
    Panel* capsule = NodeBuilder::createUpgradingCapsule();
    // Takes the time already spent: with a duration of 600 and 200 left, the countdown starts at
    // 400.
    upgrading_capsule::startCountdown(*capsule, duration, duration - timeLeft);
    // The task hangs on the capsule, so every capsule made here brings its own check for the end.
    capsule->addChild(createMonsterUpgradeCompleteTask(monster));
    notices.expectUpgrade(timeLeft);
    return capsule;
}

// Holds the slot and not the monster. With a roster level of 3 it draws level 4, which the button
// shows as 5. That redraw replaces the very capsule the task belongs to.
engine::Node* MonsterUpgrades::createMonsterUpgradeCompleteTask(const CharacterObject& monster)
{
    // The monster goes by the server's clock, which runs on in the background. Its record follows only when
    // the notice is confirmed, so the level is read when the time comes.
    return DependentSingleTask::create(
        [] { return lobby::timeLeft(user().monster_upgrade()) <= 0; },
        [this, slot = monster.info.index] { planet.applyMonsterNode(slot, rosterEntry(slot).level() + 1); });
}

void MonsterUpgrades::showLevel(int slot, int level)
{
    // The completion task may have drawn this level already; drawing it again leaves the same
    // picture and also covers a capsule that is still standing.
    planet.applyMonsterNode(slot, level);
    // Another monster's dialog must not take over this one's level.
    if (dialog && slotInDialog == slot)
        sendCommand(*dialog, upgrade_monster::Refresh, {rosterEntry(slot).type(), level, /*running=*/false});
}
