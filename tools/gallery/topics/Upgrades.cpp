/*
 * Registers a topic that shows the upgrade dialogs in chosen states. Each entry first writes
 * levels and running upgrades into the shared studio user and session data, then opens a dialog
 * that is built from them. The data must therefore be in place before the dialog is created, and
 * some entries step time on before they end.
 */
#include "builders/dialogs/UpgradeMineDialog.h"
#include "builders/dialogs/UpgradeMonsterDialog.h"
#include "foundation/time/TimeSpan.h"
#include "gallery/Topic.h"
#include "game/rules/AppConst.h"
#include "services/session/VolatileData.h"

using gallery::Studio;
using namespace NodeBuilder;

namespace {

// An upgrade that begins at the session's estimated time and ends 23 hours later, so it is still
// running when the dialog opens.
libp::DynamicList runningUpgrade(int index)
{
    const long long now = VolatileData::instance()->time_estimated();
    return UpgradeBaseRef<false>::create(index, now, now + 23 * libp::MillisPerHour);
}

void mine(Studio& studio)
{
    studio.showDialog(createUpgradeMineDialog(Studio::user().cast_immutable()));
}

/// A line at the top, one running and one that needs the next planet.
void busyMine(Studio& studio)
{
    constexpr int Planet = 6;
    const int limit = AppConst::LimitMineUpgrade(Planet);
    Studio::user().planet_level(Planet);
    // Both lower levels are derived from the planet's limit, so the picture keeps its meaning if
    // the rules change: one level has a single step left on this planet, the other has none.
    Studio::user().mine_level({AppConst::MaxMineLevel, limit - 1, limit});
    Studio::user().mine_upgrade(runningUpgrade(MineKind::Speed));
    mine(studio);
    studio.stepFor(0.5F);
}

auto monster(int kind, int level, bool running, int tutorialStage = TutorialStage::None)
{
    return [=](Studio& studio) {
        // Set for every entry, even where `running` is false; the dialog learns the difference
        // from the flag passed to it.
        Studio::user().monster_upgrade(runningUpgrade(0));
        VolatileData::instance()->tutorial().stage = tutorialStage;
        studio.showDialog(createUpgradeMonsterDialog(kind, level, running));
        studio.stepFor(0.2F);
        // The tutorial stage lives in a singleton that later entries share, so it is put back once
        // the dialog has been shown.
        VolatileData::instance()->tutorial().stage = TutorialStage::None;
    };
}

const gallery::Topic
    Upgrades("upgrade",
             {
                 {"mine", mine},
                 {"mine_busy", busyMine},
                 {"monster_first", monster(MonsterKind::Walker, 0, false)},
                 {"monster_tutorial", monster(MonsterKind::Walker, 0, true, TutorialStage::MonsterUpgrade)},
                 {"monster_lurker", monster(MonsterKind::Lurker, 9, false)},
                 {"monster_beamer", monster(MonsterKind::Beamer, 10, false)},
                 {"monster_sprinter", monster(MonsterKind::Sprinter, 4, false)},
                 {"monster_turner", monster(MonsterKind::Turner, 20, false)},
                 {"monster_freezer", monster(MonsterKind::Freezer, 15, false)},
                 {"monster_running", monster(MonsterKind::Charger, 19, true)},
                 {"monster_dearest", monster(MonsterKind::Launcher, AppConst::MaxMonsterLevel - 1, false)},
                 {"monster_top", monster(MonsterKind::Hopper, AppConst::MaxMonsterLevel, false)},
             });

} // namespace
