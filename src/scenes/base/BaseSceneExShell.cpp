/*
 * Starts rewarded videos and purchases in the shell and acts on their answers. The shell's answer
 * is only stored by the handlers at the end; a wait polls the stored result and then runs the
 * caller's action or shows an alert. The old result is reset before the shell is called, so that
 * an answer arriving during the call is not wiped out.
 */
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "services/shell/Plugin.h"
#include "services/shell/ShellSignals.h"
#include "services/tasks/FrameTasks.h"

void BaseSceneEx::showRewardedVideo(int placement, const Action& onWatched, bool untilIdle)
{
    resetAdvertisementResult();
    Plugin::instance()->showAdvertisementVideo(placement);
    const auto isAnswered = [this, untilIdle] {
        // The key tells whether an answer has come; watched alone could not tell an aborted video
        // from a pending one.
        return advertisementResult.key != NoAnswer && (!untilIdle || getAnimationStack() == 0);
    };
    replaceWait(videoWait, isAnswered, [this, onWatched] {
        if (advertisementResult.watched)
            onWatched();
        else
            pushAlertDialog(localized("ad_is_aborted"));
    });
}

void BaseSceneEx::purchase(const std::string& product, const Action& onPurchased)
{
    // If an earlier purchase still holds the input, the count goes from 1 to 2 and back to 1, so
    // the gate does not open in between.
    purchaseHold = holdInput();
    resetIabPurchaseResult();
    Plugin::instance()->iapPurchase(product);
    const auto isAnswered = [this] { return iabPurchaseResult.code != NoAnswer; };
    replaceWait(purchaseWait, isAnswered, [this, onPurchased] {
        // Released before the outcome is handled, whichever it is.
        purchaseHold.release();
        if (iabPurchaseResult.code == shell::result::Purchased)
            onPurchased();
        else
            pushAlertDialog(localized("purchase_is_canceled"));
    });
}

void BaseSceneEx::replaceWait(engine::Ref<Node>& wait, const Condition& condition, const Action& action)
{
    // The earlier wait is taken out first; left in place, it would run its own action on the new
    // answer too.
    if (wait)
        wait->removeFromParent();
    wait = when(this, condition, action);
}

void BaseSceneEx::onAdvertisementWatched(int key, bool watched)
{
    advertisementResult = {key, watched};
}

void BaseSceneEx::onPurchaseFinished(int code, std::string key)
{
    iabPurchaseResult = {code, std::move(key)};
}

void BaseSceneEx::onRestoreFinished(int code, std::vector<std::string> items)
{
    iabRestoreResult = {code, std::move(items)};
}
