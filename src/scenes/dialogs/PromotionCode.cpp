/*
 * Opens a keypad for a code, sends the typed code to the server and shows the reward named in the
 * answer. `showPromotionalCode` binds the enter key to `redeem`, whose callback refreshes the
 * upper bar, closes the keypad and only then passes the answer to `showReward`. The reward dialog
 * is queued, not pushed at once.
 */
#include "scenes/dialogs/PromotionCode.h"

#include "builders/dialogs/PromotionCodeDialog.h"
#include "builders/dialogs/PromotionRewardDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/remote/RemoteBind.h"
#include "ui/widgets/Controls.h"

namespace {

constexpr RefusalText BadCode{RemoteBindResultCode::CodeNotAvailable, "unavailable_code"};

/// A newer server may grant a reward that this client cannot picture. It has been credited all the same.
void showReward(BaseSceneEx& scene, const libp::Dynamic& answer)
{
    if (!answer.cast_check<int>() || !AppConst::ValuePromotionReward(answer.cast<int>()))
        return;
    // The type is copied out now, because `answer` is only a reference and the queued call may run
    // after it is gone.
    scene.whenIdle([&scene, type = answer.cast<int>()] {
        scene.pushDialog(scene.closeOnClick(NodeBuilder::createPromotionCodeRewardDialog(type)));
    });
}

void redeem(BaseSceneEx& scene, Panel* keypad)
{
    const std::string code = keypad->getExtra<std::string>();
    const auto credited = [&scene, keypad](ServerResult result) {
        scene.refreshUpperBar();
        scene.closeDialog(keypad);
        showReward(scene, result.ret());
    };
    scene.requestQuietly(RemoteBind::instance()->take(RemoteBindTakeCategory::PromotionCode, code), credited,
                         {BadCode});
}

} // namespace

void showPromotionalCode(BaseSceneEx& scene)
{
    Panel* keypad = NodeBuilder::createPromotionalCodeDialog();
    onClick(*keypad, promotion_code::EnterKey, [&scene, keypad] { redeem(scene, keypad); });
    scene.pushDialog(scene.closeOnClick(keypad));
}
