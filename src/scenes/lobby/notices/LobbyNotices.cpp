/*
 * Scans the user's record for a finished upgrade, quest rewards and a demotion, queues a notice
 * for each, and lets a looping task open them one at a time. Confirming a notice sends a claim or
 * an upload, and the dialog closes in the reply. League rewards and promotions bypass the queue
 * and open at once. The upgradeNoticeQueued flag links the scan to the display: it keeps out a
 * second upgrade notice until the next notice opens, and makes that one play the upgrade's sound.
 */
#include "scenes/lobby/notices/LobbyNotices.h"

#include "builders/dialogs/CompletedDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/notices/Achievements.h"
#include "scenes/lobby/notices/NoticePanels.h"
#include "services/remote/RemoteBind.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

#include <array>
#include <utility>

using lobby::user;

namespace {

// Indexed by quest number, so the order has to match the quests' own.
constexpr std::array<ProgressingEventType, UserFlag::QuestCount> QuestEvents{
    ProgressingEventType::Quest0Completed, ProgressingEventType::Quest1Completed,
    ProgressingEventType::Quest2Completed};

bool hasFinished(UpgradeBaseRef<true> upgrade)
{
    // An upgrade with exactly 0 ms left still counts as running, which is why expectUpgrade()
    // looks a little after the end.
    return upgrade.index() != NoUpgrade && lobby::timeLeft(upgrade) < 0;
}

/// Quest n asks for every star of planet n.
bool isRewardDue(int quest)
{
    // With 20 levels to a planet and 3 stars to a level, the reward would be due at exactly 60
    // stars. The flag keeps a quest already rewarded from being reported again.
    return !user().flags().get(UserFlag::quest(quest)) &&
           VolatileData::instance()->get_stars(quest) == AppConst::LevelsPerPlanet * AppConst::MaxStars;
}

bool isSeasonRewardDue()
{
    // Due when the end of an earlier season is on record, which means above 0, and lies before the
    // end of the present one. During the tutorial it is held back.
    return lobby::tutorialStage() == TutorialStage::None && user().league_expire_last() > 0 &&
           user().league_expire_last() < user().league_expire();
}

} // namespace

void LobbyNotices::initNoticePopup(bool overDialogs)
{
    queueFinishedUpgrade();
    queueQuests();
    queueDemotion();
    lobby::synchronizeAchievements(scene);
    // This dialog is pushed before the queue starts to run, so without overDialogs the queued
    // notices wait until it has been closed.
    if (isSeasonRewardDue())
        showLeagueRewarded(user().idx_league());
    if (!noticeQueue.empty())
        runQueue(overDialogs);
}

void LobbyNotices::expectUpgrade(long long timeLeft)
{
    // At the very end the upgrade is not yet past on the server's clock, and the notices would find nothing.
    constexpr long long MarginMs = 100;
    after(&scene, timeLeft + MarginMs, [this] { initNoticePopup(/*overDialogs=*/true); });
}

void LobbyNotices::queueFinishedUpgrade()
{
    if (upgradeNoticeQueued)
        return;
    if (hasFinished(user().mine_upgrade())) {
        const int kind = user().mine_upgrade().index();
        // The record keeps the old level until the claim, so a mine recorded at level 4 is
        // announced as level 5.
        const int level = user().mine_level().get(kind) + 1;
        queueUpgrade([kind, level] { return lobby::createMineNotice(kind, level); },
                     ProgressingEventType::MineUpgradeFinished,
                     [this, kind, level] { on_mine_upgraded(kind, level); });
    } else if (hasFinished(user().monster_upgrade())) {
        // For monsters the upgrade's index is a slot in the roster, not a kind. The panel needs
        // the kind found in that slot, while listeners of on_monster_upgraded get the slot itself.
        const int slot = user().monster_upgrade().index();
        const int kind = user().monster_info().get(slot).type();
        const int level = user().monster_info().get(slot).level() + 1;
        // Until the claim, the record and the picture keep the level from before the upgrade.
        queueUpgrade([kind, level] { return lobby::createMonsterNotice(kind, level, level - 1); },
                     ProgressingEventType::MonsterUpgradeFinished,
                     [this, slot, level] { on_monster_upgraded(slot, level); });
    }
}

void LobbyNotices::queueUpgrade(const std::function<Panel*()>& createPanel, ProgressingEventType event,
                                const std::function<void()>& announce)
{
    upgradeNoticeQueued = true;
    noticeQueue.push_back({.createPanel = createPanel,
                           .onConfirm = [this, event](Panel* notice) { claim(notice, event); },
                           .onShown = announce});
}

void LobbyNotices::queueQuests()
{
    for (int quest = 0; quest < UserFlag::QuestCount; ++quest) {
        if (!isRewardDue(quest))
            continue;
        noticeQueue.push_back(
            {.createPanel = [quest] { return lobby::createQuestNotice(quest); },
             .onConfirm = [this, quest](Panel* notice) { claim(notice, QuestEvents.at(quest)); }});
        // The button may not be there, as it is added only if a quest was open when the offers
        // were set up. It goes away with the last quest; for an earlier one it stays, since others
        // follow.
        engine::Node* button = scene.getMarkedNode(lobby::QuestButton);
        if (button && quest == UserFlag::QuestCount - 1)
            button->setVisible(false);
    }
}

void LobbyNotices::queueDemotion()
{
    if (!user().flags().demoted())
        return;
    // Cleared in the local record at once, so that another scan does not queue the same demotion
    // twice. The server learns of it when the notice is confirmed.
    user().flags().cast_mutable().demoted(false);
    noticeQueue.push_back(
        {.createPanel = [league = user().idx_league()] { return NodeBuilder::createDemotionDialog(league); },
         .onConfirm = [this](Panel* notice) { acknowledgeDemotion(notice); }});
}

void LobbyNotices::runQueue(bool overDialogs)
{
    scene.addChild(
        DependentRepeatTask::createLoop(0, 0, [this, overDialogs](DependentRepeatTaskContext runner) {
            // The check for an empty queue comes first, because showNext() takes the front without
            // looking. With overDialogs only running animations hold a notice back, so it can open
            // on top of another dialog.
            if (noticeQueue.empty())
                runner.terminate();
            else if (scene.getAnimationStack() == 0 && (overDialogs || scene.getDialogStack() == 0))
                showNext();
        }));
}

void LobbyNotices::showNext()
{
    // Taken out of the queue before anything is opened, so that callbacks may add to the queue
    // freely. The click handler gets its own copy of onConfirm, since this local is gone by the
    // time of the click.
    const ScheduledNoticePopup notice = std::move(noticeQueue.front());
    noticeQueue.pop_front();
    Panel* panel = notice.createPanel();
    onClick(*panel, DialogId::Close, [panel, confirm = notice.onConfirm] { confirm(panel); });
    scene.pushDialog(panel);
    // Whichever notice comes first after a finished upgrade was queued sounds it.
    if (std::exchange(upgradeNoticeQueued, false))
        BaseScene::playSound(Sound::OutfitBuy);
    // Called after the push, so listeners find the notice already open. Quest and demotion notices
    // leave it empty, and calling an empty std::function throws.
    if (notice.onShown)
        notice.onShown();
}

void LobbyNotices::claim(Panel* notice, ProgressingEventType event)
{
    scene.request(RemoteBind::instance()->take(RemoteBindTakeCategory::ProgressEvent, event),
                  [this, notice](ServerResult) {
                      scene.closeDialog(notice);
                      BaseScene::playSound(Sound::UfoCompleted);
                      scene.setUpperText(UpperTextType::Rubies, user().ruby());
                  });
}

void LobbyNotices::acknowledgeDemotion(Panel* notice)
{
    // A reply since the notice was queued may have set other flags, such as a claimed quest's, and has then
    // brought this one back too: the flags are read as they are now, so that none set since is erased.
    user().flags().cast_mutable().demoted(false);
    const long long flags = user().flags().get_rawdata();
    // Unlike a claim, this closes the notice even when the server refuses, and reports the refusal
    // afterwards.
    const auto close = [this, notice](ServerResult result) {
        scene.closeDialog(notice);
        if (!isOkay(result))
            scene.showOrLogRefusal(result, {});
    };
    scene.invokeRemoteBind(RemoteBind::instance()->upload(RemoteBindUploadCategory::Flags, flags), close,
                           /*modal=*/true);
}

void LobbyNotices::showLeagueRewarded(int league)
{
    Panel* dialog = NodeBuilder::createLeagueRewardDialog(league);
    // The dialog stays open until the reply has come, and the upper bar is refreshed before it
    // closes.
    onClick(*dialog, DialogId::Close, [this, dialog] {
        scene.request(RemoteBind::instance()->take(RemoteBindTakeCategory::LeagueReward),
                      [this, dialog](ServerResult) {
                          scene.refreshUpperBar();
                          scene.closeDialog(dialog);
                          BaseScene::playSound(Sound::Click);
                      });
    });
    scene.pushDialog(dialog);
    BaseScene::playSound(Sound::LeagueReward);
}

void LobbyNotices::showPromotion()
{
    Panel* dialog = NodeBuilder::createPromotionDialog(user().idx_league());
    // A promotion has nothing to claim, so closing it sends no request.
    onClick(*dialog, DialogId::Close, [this, dialog] {
        scene.closeDialog(dialog);
        BaseScene::playSound(Sound::Click);
    });
    scene.pushDialog(dialog);
    BaseScene::playSound(Sound::TierUp);
}
