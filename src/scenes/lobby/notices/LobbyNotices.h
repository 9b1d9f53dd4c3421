#pragma once

#include "foundation/event.h"
#include "records/remote/ProgressingEventType.h"

#include <deque>
#include <functional>

class BaseSceneEx;
class Panel;

/// Tells the player what has finished or changed. Confirming a notice claims its result from the server, and
/// it closes only when that has worked; one that was never confirmed comes back with the next visit.
class LobbyNotices {
public:
    explicit LobbyNotices(BaseSceneEx& scene) : scene(scene) {}

    /// Looks through the user's record and shows what is due, one notice after the other. Of two finished
    /// upgrades it reports only the mine's. Unless `overDialogs`, each waits until no dialog is open.
    void initNoticePopup(bool overDialogs);
    /// Looks again when an upgrade with that many milliseconds left has ended.
    void expectUpgrade(long long timeLeft);
    void showPromotion();

    /// The notice of a finished upgrade has opened: with the `MineKind` or the roster slot, and the new
    /// level. The open mine dialog redraws its line from the mine's own notice, not from whichever notice
    /// comes first after a purchase: that one may be a quest's while the upgrade still runs, or come after a
    /// purchase paid in rubies, and would draw the line as finished, or a level above the record's.
    libp::event<int, int> on_mine_upgraded;
    libp::event<int, int> on_monster_upgraded;

private:
    struct ScheduledNoticePopup {
        std::function<Panel*()> createPanel;
        /// Runs for each click on OK.
        std::function<void(Panel*)> onConfirm;
        /// May be empty.
        std::function<void()> onShown;
    };

    void queueFinishedUpgrade();
    void queueUpgrade(const std::function<Panel*()>& createPanel, ProgressingEventType event,
                      const std::function<void()>& announce);
    void queueQuests();
    void queueDemotion();
    void showLeagueRewarded(int league);
    void runQueue(bool overDialogs);
    void showNext();
    void claim(Panel* notice, ProgressingEventType event);
    void acknowledgeDemotion(Panel* notice);

    BaseSceneEx& scene;
    std::deque<ScheduledNoticePopup> noticeQueue;
    bool upgradeNoticeQueued = false;
};
