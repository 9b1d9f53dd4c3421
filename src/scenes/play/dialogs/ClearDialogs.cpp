/*
 * Shows the result of a won play: stars are stamped in one by one, and each landing raises the
 * gold, and in two of the dialogs the trophies, to the share for that many stars. The single and
 * invade dialogs go through open(), which pushes them on the dialog stack and navigates once they
 * are closed. The tutorial dialog does the same work by hand. An invasion with all stars gets the
 * roulette, any other the video bonus. The callbacks run after these functions have returned, so
 * they copy the figures and refer only to the scene and the dialog.
 */
#include "scenes/play/dialogs/ClearDialogs.h"

#include "builders/dialogs/ResultDialogs.h"
#include "engine/nodes/Sprite.h"
#include "game/rules/AppConst.h"
#include "scenes/base/screenCover.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/dialogs/RubyRoulette.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "scenes/play/effects/DialogEffects.h"
#include "services/remote/RemoteBind.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"

using engine::Node;
using namespace result_dialog;

namespace {

constexpr long long StarIntervalMs = 500;
/// When a stamp hits the dialog.
constexpr long long ImpactMs = 425;
// Counted from the same start as the stars, this is when a third star begins its stamp (2 × 500),
// before it hits at 1425.
constexpr long long PerfectStampMs = 1000;

/// `showFigures` is told how many stars have landed.
void stampStars(Panel& dialog, int stars, const std::function<void(int landed)>& showFigures)
{
    // Star 0 starts at 0 ms and hits at 425, star 1 starts at 500 and hits at 925. With no stars
    // nothing is scheduled and showFigures is never called, so its callers may divide by the
    // number of stars.
    for (int star = 0; star < stars; ++star) {
        Node& lit = marked(dialog, FirstLitStar + star);
        after(&lit, star * StarIntervalMs, [&lit] {
            playAnimationStamp(lit, Pace());
            playAnimationStampSplash(*lit.getParent(), Pace());
        });
        // Shake, sound and new figures wait for the hit, so the numbers rise when the star lands
        // and not when it starts to fall.
        after(&dialog, star * StarIntervalMs + ImpactMs, [&dialog, star, showFigures] {
            playAnimationShakeDialog(dialog, Pace());
            BaseScene::playSound(Sound::Stamp);
            showFigures(star + 1);
        });
    }
}

/// What that many stars would have earned; the reward itself for the last, whatever the rounding.
int goldAfter(int landed, int stars, int reward)
{
    // For the first of two stars, the two-star reward is taken back to its base amount and then
    // raised for one star. That round trip may round, so the last star skips it and shows exactly
    // what was passed in.
    return landed == stars ? reward
                           : AppConst::ValueRewardFinal(AppConst::ValueRewardOrigin(reward, stars), landed);
}

/// A dimmed screen behind the dialog, with fireworks until the scene is left.
void addFireworks(Node& layer)
{
    playAnimationFirework(*layer.addChild(createScreenCover()), Pace());
}

void open(BaseSceneEx& scene, Panel& dialog, Route destination)
{
    // Sound and spin circle are dealt with as the closing starts; the scene is left only in
    // onClosed, once the dialog is gone.
    const auto onClosing = [&scene](Panel*) {
        BaseScene::playSound(Sound::Click);
        ruby_roulette::hideSpinCircle(scene);
    };
    BaseScene::playSound(Sound::Click);
    addFireworks(*scene.getLayer(PlayZ::Top));
    scene.pushDialog({.panel = scene.closeOnClick(&dialog, OkButton),
                      .animation = DialogAnimation::Pop,
                      .onClosing = onClosing,
                      .onClosed = [&scene, destination](Panel*) { scene.navigate(destination); }});
}

/// Its entry is off the dialog stack by now, whichever way it was left.
void closeTutorialExClearDialog(BaseSceneEx& scene, Panel& dialog)
{
    BaseScene::playSound(Sound::Click);
    // Navigation waits for the end of the pop-out, as it is the animation's finishing callback.
    scene.playAnimation(&dialog, Tween::PopOut, AniParam::DialogMs,
                        [&scene](Node*) { scene.navigate(Route::Lobby); });
    ruby_roulette::hideSpinCircle(scene);
}

void stampPerfect(const Panel& dialog)
{
    Node& holder = marked(dialog, RouletteAnchor);
    replaceChild(holder, DisplayTag::Value, createSprite("play_clear_circle_icon.png"));
    Node* stamp = addSprite(holder, "play_clear_perfect.png", at(0, 70).tagged(DisplayTag::Value));
    stamp->setOpacity(0);
    playAnimationStamp(*stamp, Pace());
}

void bindVideoBonus(BaseSceneEx& scene, Panel& dialog, const InvasionResult& result)
{
    // With 250 gold the dialog ends at 500. It changes only in the handler of the server's answer,
    // not when the video is started.
    const auto showDoubled = [&dialog, result](ServerResult) {
        // The server pays the reward once more. Going back through the star ratio instead would show another
        // figure than was paid for rewards of some millions, which a float does not hold exactly.
        sendCommand(dialog, ShowGold, 2 * result.gold);
        sendCommand(dialog, HideBonus);
    };
    const auto claim = [&scene, result, showDoubled] {
        // The request names the user and the stars, not an amount of gold.
        const libp::DynamicList bonus{BaseScene::getNavigatePayload()->idx_user(), result.stars};
        scene.request(RemoteBind::instance()->take(RemoteBindTakeCategory::InvadeChoiceBonus, bonus),
                      showDoubled);
    };
    marked<Button>(dialog, BonusButton).on_clicked += [&scene, claim](Button* button) {
        // Switched off at the first tap and not on again here, so one dialog cannot start a second
        // video or claim.
        button->setTouchable(false);
        showVideo(scene, claim);
    };
}

void offerRoulette(BaseSceneEx& scene, Panel& dialog, int sector)
{
    // The roulette takes the place of the video bonus, so both the button and the rest of the
    // bonus display are hidden.
    marked(dialog, BonusButton).setVisible(false);
    sendCommand(dialog, HideBonus);
    after(&dialog, PerfectStampMs, [&dialog] { stampPerfect(dialog); });
    ruby_roulette::schedule(scene, dialog, sector);
}

} // namespace

void showSingleClearDialog(BaseSceneEx& scene, int stars, int gold, const OutfitData& outfit)
{
    Panel& dialog = *NodeBuilder::createClearDialog(stars, gold, 0, ClearDialogType::SingleClear);
    playAnimationExtraGold(dialog, outfit.outfit, outfit.level, gold);
    stampStars(dialog, stars,
               [=, &dialog](int landed) { sendCommand(dialog, ShowGold, goldAfter(landed, stars, gold)); });
    open(scene, dialog, Route::Level);
}

void showTutorialExClearDialog(BaseSceneEx& scene, int stars, int gold)
{
    Node& layer = *scene.getLayer(PlayZ::Top);
    // Added before the dialog, so that the dimmed cover lies behind it.
    addFireworks(layer);

    Panel& dialog = *NodeBuilder::createClearDialog(
        stars, gold, AppConst::ValueTrophyChangedTutorialEx(stars), ClearDialogType::TutorialExClear);
    // Starts at nothing, as the pop-in further down brings it up; otherwise it could flash at full
    // size.
    dialog.setScale(0);
    sendCommand(dialog, ShowGold, 0);
    layer.addChild(&dialog);
    scene.pushSurface();
    scene.addSurfaceNode(TutorialClearKey, &dialog);

    onClick(dialog, OkButton, [&scene, &dialog] {
        // OK takes the entry pushed below off the stack first, so the back key cannot close the
        // dialog a second time. This counts on that entry being the last one.
        scene.getDialogFinalizer().pop_back();
        closeTutorialExClearDialog(scene, dialog);
    });
    stampStars(dialog, stars, [=, &dialog](int landed) {
        sendCommand(dialog, ShowGold, goldAfter(landed, stars, gold));
        sendCommand(dialog, ShowTrophies, AppConst::ValueTrophyChangedTutorialEx(landed));
    });
    scene.playAnimation(&dialog, Tween::PopIn, AniParam::DialogMs);
    // For the back key. This path does not pop the entry itself: whoever runs it must have taken
    // it off already.
    scene.getDialogFinalizer().push_back(
        {[&scene, &dialog] { closeTutorialExClearDialog(scene, dialog); }, nullptr});
}

void showInvadeClearDialog(BaseSceneEx& scene, const InvasionResult& result, int sector,
                           const OutfitData& outfit)
{
    // Full stars decide both the look of the dialog and, below, whether it offers the roulette or
    // the video.
    const bool isPerfect = result.stars == AppConst::MaxStars;
    Panel& dialog = *NodeBuilder::createClearDialog(result.stars, result.gold, result.trophies,
                                                    isPerfect ? ClearDialogType::InvadeClearThreeStars
                                                              : ClearDialogType::InvadeClear);
    sendCommand(dialog, ShowGold, 0);
    sendCommand(dialog, ShowTrophies, 0);
    playAnimationExtraGold(dialog, outfit.outfit, outfit.level, result.gold);
    stampStars(dialog, result.stars, [result, &dialog](int landed) {
        // Three stars for 20 trophies count up 6, 13, 20.
        sendCommand(dialog, ShowGold, goldAfter(landed, result.stars, result.gold));
        // One division, so that the last step shows the trophies that were won: stepping by thirds of
        // 3 × trophies ÷ stars truncates twice, and ends one short for 7 trophies and two stars.
        sendCommand(dialog, ShowTrophies, result.trophies * landed / result.stars);
    });

    if (isPerfect)
        offerRoulette(scene, dialog, sector);
    else
        bindVideoBonus(scene, dialog, result);
    open(scene, dialog, Route::Lobby);
}
