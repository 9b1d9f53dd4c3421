/*
 * Fills the lobby's HUD with offers: a gift that drifts across the screen, a button for ruby
 * videos, a special offer open for a limited time, and the current quest. Which of them appear is
 * decided once, in initOffers(); their buttons come from addBadge() and open a dialog when
 * pressed. Gifts go from dialog to video to claimGift(), the special offer from purchase to
 * claimOffer(), and both show what was received only after the server has replied.
 */
#include "scenes/lobby/offers/Offers.h"

#include "builders/dialogs/GiftDialogs.h"
#include "builders/dialogs/QuestDialog.h"
#include "builders/dialogs/SpecialOfferDialog.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/effects/Effects.h"
#include "builders/effects/Motion.h"
#include "foundation/geometry/random.h"
#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "records/GiftKind.h"
#include "scenes/dialogs/GuestSignIn.h"
#include "scenes/lobby/LobbyParts.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/shell/Plugin.h"
#include "services/shell/ShellSignals.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

#include <optional>

using engine::Node;
using lobby::user;
using Action = BaseSceneEx::Action;

namespace {

constexpr int PlaysPerInterstitial = 2;
constexpr long long GiftIntervalMs = 2 * libp::MillisPerMinute;
constexpr long long GiftFlightMs = 30'000;
// Counted from the moment the user joined, not from the first time the offer was shown.
constexpr long long OfferOpenMs = 72 * libp::MillisPerHour;
constexpr auto OfferProduct = "quantiver_special_offer";

/// An empty button at the origin of a new holder, which is its parent. It takes touches, but is not marked.
Button& addBadge(BaseSceneEx& scene, Node& hud, int id, const Place& where,
                 const std::function<void(Button&)>& onPressed)
{
    Button* button = Button::create(engine::Size{80, 80});
    scene.addSurfaceNode(id, button);
    // The holder carries the place in the HUD. The button's own position stays free for motion
    // within it, such as the bobbing of the gift, and a label can sit beside the button under the
    // same holder.
    place(*addGroup(hud, where), button);
    button->on_pressed += [onPressed](Button* pressed) { onPressed(*pressed); };
    return *button;
}

void showInterstitialIfDue(BaseSceneEx& scene)
{
    AppConf* settings = AppConf::instance();
    // A counter of 0 or 1 shows nothing; at 2 it is set back to 0 and the advertisement is shown.
    if (settings->fuel_safe() < PlaysPerInterstitial)
        return;
    settings->fuel(0);
    scene.resetAdvertisementResult();
    Plugin::instance()->showAdvertisement(shell::placement::LobbyInterstitial);
}

// Gifts for a video

void showGiftReceived(BaseSceneEx& scene, int kind)
{
    // The gift's dialog knows only these kinds and throws on any other: a reply naming another would end the
    // game in a frame task, after the server has paid.
    if (kind != GiftKind::Gold && kind != GiftKind::Ruby)
        return;
    Panel* dialog = NodeBuilder::createFloatingGiftDialog(user().idx_league(), kind, false);
    scene.pushDialog(scene.closeOnClick(dialog, DialogId::Yes));
}

/// `onClaimed` may be empty.
void claimGift(BaseSceneEx& scene, int kind, const Action& onClaimed)
{
    scene.request(RemoteBind::instance()->take(RemoteBindTakeCategory::AdReward, int{kind}),
                  [&scene, onClaimed](ServerResult result) {
                      scene.refreshUpperBar();
                      if (onClaimed)
                          onClaimed();
                      // What is shown is the kind named in the reply, not the one asked for. It
                      // waits until no dialog is open, so it does not cover one.
                      scene.whenNoDialog(
                          [&scene, paid = result.ret().cast<int>()] { showGiftReceived(scene, paid); });
                  });
}

void bindVideo(BaseSceneEx& scene, Panel* dialog, int button, int placement, const Action& onWatched)
{
    // The dialog closes before the video starts, and nothing is claimed here: the claim sits in
    // onWatched, which is handed on to the video.
    onClick(*dialog, button, [&scene, dialog, placement, onWatched] {
        scene.closeDialog(dialog);
        scene.showRewardedVideo(placement, onWatched, /*untilIdle=*/true);
    });
}

/// The holder goes out of sight, and the button with it: a hidden button takes no touches, which hiding its
/// holder alone would not achieve.
void hideGift(Button& gift)
{
    gift.getParent()->setVisible(false);
    gift.setVisible(false);
}

void offerFloatingGift(BaseSceneEx& scene, Button& gift)
{
    // Runs only from the reply to the claim, so a player who declines, or whose claim does not go
    // through, can still press the gift while it floats.
    const Action hide = [&gift] { hideGift(gift); };
    Panel* dialog = NodeBuilder::createFloatingGiftDialog(user().idx_league(), GiftKind::Gold, true);
    bindVideo(scene, dialog, DialogId::Yes, shell::placement::RewardVideo,
              [&scene, hide] { claimGift(scene, GiftKind::Gold, hide); });
    scene.pushDialog(scene.closeOnClick(dialog, DialogId::No));
}

void floatAcross(Button& gift)
{
    // The extra 150 carries the gift past the right edge before it is hidden. On a screen 640 wide
    // the goal is 790, and halfway through the flight the holder stands at 395.
    const float goal = BaseScene::getVisibleSize().width + 150;
    animate(&gift, GiftFlightMs, [&gift, goal](float ratio, bool last) {
        gift.getParent()->setPositionX(goal * ratio);
        if (last)
            hideGift(gift);
    });
    // The bobbing moves the button within its holder while the flight moves the holder, so the two
    // motions never write the same position.
    loopMotion(&gift, 0, 3000, [&gift](float ratio) {
        gift.setPositionY(motion::thereAndBack(ratio, 0, 40, motion::EaseInOut));
    });
}

void addFloatingGiftIfDue(BaseSceneEx& scene, Node& hud)
{
    VolatileData* session = VolatileData::instance();
    // Despite its name, the value holds the time until which no further gift appears, not the time
    // of the last one.
    if (session->floating_gift_last() >= libp::now())
        return;
    // Set as soon as a gift is launched, whether or not it is pressed, so coming back to the lobby
    // within two minutes brings no second one.
    session->floating_gift_last(libp::now() + GiftIntervalMs);

    // A HUD 1000 high leaves a leeway of 550, so the gift flies between 250 and 800, clear of the
    // bottom and the top. In one of 450 or less the leeway is 0 and the gift flies at 250.
    const int leeway = std::max(static_cast<int>(hud.getContentSize().height) - 450, 0);
    const auto height = static_cast<float>(250 + libp::rand(leeway));
    Button& gift = addBadge(scene, hud, lobby::GiftButton, at(0, height).layered(100),
                            [&scene](Button& pressed) { offerFloatingGift(scene, pressed); });
    AniBuilder::playAnimationBlink(addSprite(gift, "lobby_event0_ani0.png"), 0, 3000);
    addSprite(gift, "lobby_event0_frame.png");
    lobby::pulse(addSprite(gift, "lobby_event0_ani1.png"), 1000, 0.8F, 1.1F);
    floatAcross(gift);
}

void offerRubyVideos(BaseSceneEx& scene)
{
    // Both videos earn the same claim and differ only in their placement. There is nothing to run
    // after it, as the video button stays where it is.
    const Action claim = [&scene] { claimGift(scene, GiftKind::Ruby, {}); };
    Panel* dialog = NodeBuilder::createFloatingGiftDialog2(user().idx_league(), GiftKind::Ruby, true);
    bindVideo(scene, dialog, DialogId::Yes, shell::placement::SecondEventVideo, claim);
    bindVideo(scene, dialog, DialogId::SecondVideo, shell::placement::EventVideo, claim);
    scene.pushDialog(scene.closeOnClick(dialog, DialogId::No));
}

void addVideoButton(BaseSceneEx& scene, Node& hud)
{
    Button& button = addBadge(scene, hud, lobby::VideoButton, docked(Dock::Right | Dock::Top, -70, -160),
                              [&scene](Button&) { offerRubyVideos(scene); });
    AniBuilder::playAnimationBlink(addSprite(button, "lobby_event1_ani0.png"), 0, 2000);
    addSprite(button, "lobby_event1_frame.png");
}

// The special offer

long long offerTimeLeft()
{
    // Measured on the estimated server clock: 70 hours after joining, 2 hours are left. Zero or
    // less means that the offer has closed.
    return user().time_join() + OfferOpenMs - VolatileData::instance()->time_estimated();
}

std::string inLargestUnit(long long ms)
{
    const libp::TimeSpanByHours span(ms);
    // From one hour upwards the minutes are dropped; only below that are minutes shown.
    return span.hours() > 0 ? libp::make_str("%0%1", span.hours(), localized("hour_postfix"))
                            : libp::make_str("%0%1", span.minutes(), localized("minute_postfix"));
}

void claimOffer(BaseSceneEx& scene, Panel* dialog)
{
    scene.request(RemoteBind::instance()->buy(RemoteBindBuyCategory::SpecialOffer, 0),
                  [&scene, dialog](ServerResult) {
                      scene.refreshUpperBar();
                      scene.closeDialog(dialog);
                      // The reward's dialog waits until the scene is idle, so that it does not
                      // open in the middle of the offer's closing.
                      scene.whenIdle([&scene] {
                          scene.pushDialog(scene.closeOnClick(NodeBuilder::createSpecialOfferRewardDialog()));
                      });
                  });
}

void showOffer(BaseSceneEx& scene)
{
    // Guests are asked to sign in before they see the offer, so a purchase cannot be started from
    // here without an account.
    if (isGuest()) {
        askGuestToSignInAfterAPause(scene);
        return;
    }
    // The offer may have run out while the lobby was shown; the dialog shows that as no time left.
    Panel* dialog = NodeBuilder::createEvent2Dialog(offerTimeLeft());
    onClick(*dialog, special_offer::BuyButton, [&scene, dialog] {
        // The offer's dialog stays open during the purchase, because claimOffer() closes it once
        // the claim has been answered.
        scene.purchase(OfferProduct, [&scene, dialog] { claimOffer(scene, dialog); });
        BaseScene::playSound(Sound::Click);
    });
    scene.pushDialog(lobby::closeOnPress(scene, dialog));
}

void addOfferButtonIfOpen(BaseSceneEx& scene, Node& hud)
{
    // Checked only when the button is added. It is not removed when the time runs out later, and
    // showOffer() works out the time anew.
    if (offerTimeLeft() <= 0)
        return;
    Button& button = addBadge(scene, hud, lobby::OfferButton, docked(Dock::Right | Dock::Top, -70, -290),
                              [&scene](Button&) { showOffer(scene); });
    AniBuilder::playAnimationRotate(addSprite(button, "lobby_event2_ani0.png"), 0, 10'000, true);
    addSprite(button, "lobby_event2_frame.png");
    lobby::pulse(addSprite(button, "lobby_event2_ani1.png", centered(0, 35)), 666, 0.8F, 1.1F);
    // The label hangs on the holder rather than on the button, one layer up, so that it is drawn
    // over the button. Its tag lets the text be found again.
    Node& timeLeft = *addGroup(*button.getParent(), at(0, -32).layered(1));
    addText(timeLeft, FontId::SmallBlack, inLargestUnit(offerTimeLeft()), at(0, 0).scaled(0.5F))
        ->setTag(lobby::OfferTimeLeft);
}

// The quests

std::optional<int> openQuest()
{
    // Quests open in order: the lowest one whose flag is not set is the current one, and no value
    // means that all are done.
    for (int quest = 0; quest < UserFlag::QuestCount; ++quest) {
        if (!user().flags().get(UserFlag::quest(quest)))
            return quest;
    }
    return std::nullopt;
}

void showQuest(BaseSceneEx& scene)
{
    // Looked up again at each press, since a quest may have been rewarded after the button was
    // added. With none left, the press does nothing.
    if (const std::optional<int> quest = openQuest()) {
        Panel* dialog = NodeBuilder::createQuestDialog(*quest, VolatileData::instance()->get_stars(*quest));
        scene.pushDialog(scene.closeOnClick(dialog, DialogId::Yes));
    }
}

void addQuestButtonIfOpen(BaseSceneEx& scene, Node& hud)
{
    if (!openQuest())
        return;
    Button& button = addBadge(scene, hud, lobby::QuestButton, docked(Dock::Left | Dock::Top, 80, -160),
                              [&scene](Button&) { showQuest(scene); });
    // The tutorial points at it.
    scene.addMarkedNode(lobby::QuestButton, &button);
    addSprite(button, "quest0_btn.png");
}

} // namespace

void lobby::initOffers(BaseSceneEx& scene, Node& hud)
{
    // Until the tutorial flag is set, the player gets neither an interstitial nor a floating gift.
    // The buttons below do not depend on it.
    if (user().flags().tutorial()) {
        showInterstitialIfDue(scene);
        addFloatingGiftIfDue(scene, hud);
    }
    addVideoButton(scene, hud);
    addOfferButtonIfOpen(scene, hud);
    addQuestButtonIfOpen(scene, hud);
}
