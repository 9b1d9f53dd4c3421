/*
 * Builds the two dialogs that offer a rewarded video, one for missing fuel and one for a lost
 * play, and pushes them onto the scene. Both pass the caller's `onWatched` on to `showVideo`, the
 * single place where the video is requested. Click handlers hold copies of the callbacks, because
 * they run long after the function that set them has returned.
 */
#include "scenes/play/dialogs/VideoOffers.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/ResultDialogs.h"
#include "services/shell/Plugin.h"
#include "services/shell/ShellSignals.h"

namespace {

Button* createVideoButton(float iconY)
{
    Button* button = Button::create(engine::Size{338, 158});
    addSprite(*button, "play_clear_ad_icon.png", centered(-103, iconY));
    addSprite(*button, "play_clear_ad1_btn.png");
    return button;
}

Panel* createFuelOffer()
{
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Body, "not_enough_fuel", docked(Dock::Top, 0, -120));

    engine::Node* socket = addSprite(dialog.frame, "btn_alert_frame.png", centered(-130, -84));
    dialog.add(DialogId::No, *socket, createButton("btn_alert_no", socket->getContentSize()));

    Button* video = dialog.add(DialogId::Yes, createVideoButton(12), centered(130, -84));
    addLocalizedText(*video, FontId::Small, "invade", centered(4, 0));
    return &dialog.panel;
}

// Picks the look of the fail dialog by mode. It runs before anything is built, so an unexpected
// mode throws with no dialog on the screen.
ClearDialogType failDialogType(PlayMode mode)
{
    if (mode == PlayMode::Single)
        return ClearDialogType::SingleClear;
    if (mode == PlayMode::Invade)
        return ClearDialogType::InvadeClear;
    throw libp::error("PlayScene::showFailDialog() Unexpected mode.");
}

} // namespace

void showVideo(BaseSceneEx& scene, const BaseSceneEx::Action& onWatched)
{
    scene.showRewardedVideo(shell::placement::RewardVideo, onWatched);
}

void showFuelOffer(BaseSceneEx& scene, const BaseSceneEx::Action& onWatched)
{
    Panel* offer = createFuelOffer();
    // Either button closes the offer. Yes has a second handler that also starts the video, so the
    // offer is gone whether or not the video is watched to its end.
    scene.closeOnClick(offer, DialogId::No);
    scene.closeOnClick(offer, DialogId::Yes);
    onClick(*offer, DialogId::Yes, [&scene, onWatched] {
        BaseScene::playSound(Sound::Click);
        showVideo(scene, onWatched);
    });
    scene.pushDialog(offer);
    BaseScene::playSound(Sound::Alert);
}

void showFailDialog(BaseSceneEx& scene, PlayMode mode, const BaseSceneEx::Action& onWatched,
                    const BaseSceneEx::Action& onGiveUp)
{
    Panel* dialog = NodeBuilder::createFailDialog(failDialogType(mode));
    // The shell is told first, since `onGiveUp` closes the dialog.
    onClick(*dialog, result_dialog::OkButton, [onGiveUp] {
        Plugin::instance()->checkPlay();
        onGiveUp();
    });

    Button* video = place(*dialog, createVideoButton(0), centered(270, -213));
    addSprite(*video, "play_clear_ad1_front.png");
    dialog->addInteractiveNode(FailDialogVideoButton, video);
    // Nothing here closes the dialog on this click, unlike in the fuel offer.
    video->on_clicked += [&scene, onWatched](Button*) {
        BaseScene::playSound(Sound::Click);
        showVideo(scene, onWatched);
    };

    scene.pushDialog(dialog);
}
