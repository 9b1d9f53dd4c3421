/*
 * Small helpers for the lobby's parts: upgrade clocks, balance counters, a looping pulse and the
 * opening and closing of dialogs. They keep no state of their own; clocks and balances are read
 * from the session at each call.
 */
#include "scenes/lobby/LobbyParts.h"

#include "builders/effects/Motion.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

long long lobby::timeLeft(UpgradeBaseRef<true> upgrade)
{
    return upgrade.time_to() - VolatileData::instance()->time_estimated();
}

bool lobby::isRunning(UpgradeBaseRef<true> upgrade)
{
    // An upgrade that ends at this very moment has 0 left and no longer counts as running.
    return upgrade.index() != NoUpgrade && timeLeft(upgrade) > 0;
}

void lobby::showPaidBalance(BaseSceneEx& scene, bool paidInGold)
{
    if (paidInGold)
        scene.setUpperText(UpperTextType::Gold, user().gold());
    else
        scene.setUpperText(UpperTextType::Rubies, user().ruby());
}

void lobby::pulse(engine::Node* node, long long period, float from, float to)
{
    node->setScale(from);
    loopMotion(node, 0, period, [node, from, to](float ratio) {
        node->setScale(motion::thereAndBack(ratio, from, to, motion::EaseInOut));
    });
}

Panel* lobby::closeOnPress(BaseSceneEx& scene, Panel* dialog)
{
    onPress(*dialog, DialogId::Close, [&scene, dialog] { scene.closeDialog(dialog); });
    return dialog;
}

void lobby::pushWatchedDialog(BaseSceneEx& scene, Panel* dialog, Panel*& watcher)
{
    auto params = PushDialogParams::standard(dialog);
    // The watcher is held by reference, so the variable has to outlive the dialog.
    params.onClosing = [&watcher](Panel*) { watcher = nullptr; };
    watcher = dialog;
    scene.pushDialog(params);
}
