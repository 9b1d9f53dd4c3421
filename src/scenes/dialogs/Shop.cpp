/*
 * Opens the shop and carries a choice made in it through to the credited goods. `bindShop` ties
 * the buttons to `chooseRubies` and `chooseFuel`, which decide whether a video, a store purchase
 * or nothing comes before the claim. The claim asks the server for the pack, and its callback
 * updates the upper bar and calls `announce` for the notice. The shop travels through these
 * callbacks as a `ShopRef`.
 */
#include "scenes/dialogs/Shop.h"

#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/ShopDialog.h"
#include "builders/dialogs/UpperBar.h"
#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/dialogs/GuestSignIn.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/ShellSignals.h"
#include "ui/widgets/Controls.h"

using namespace shop_dialog;
using libp::make_str;

namespace {

// In milliseconds, the unit that `lockFreePack` adds to the current time.
constexpr long long FreePackInterval = 15 * libp::MillisPerMinute;
constexpr RefusalText AlreadyOwned{RemoteBindResultCode::ItemOwned, "you_own_it"};

/// A purchase holds its shop, because a video may end after the player has closed it.
using ShopRef = engine::Ref<Panel>;

// `closingSound` is played when the notice is closed, not when it appears. `claimFuel` leaves it
// out and so gets `Sound::None`.
struct Receipt {
    std::string picture;
    std::string text;
    Sound::File closingSound = Sound::None;
};

/// The store's products are named after their rubies without the bonus.
std::string productOf(int pack)
{
    // A pack of 110 rubies with a bonus of 10 gives a name that ends in 100. Changing the total
    // without the bonus therefore asks the store for another product.
    return make_str("quantiver_goldstone%0",
                    AppConst::ValueRubyRetain(pack) - AppConst::ValueRubyRetainBonus(pack));
}

Panel* createNotice(BaseSceneEx& scene, const Receipt& receipt)
{
    Panel* notice =
        NodeBuilder::createCompletedDialog(receipt.picture, localized("purchase_complete"), receipt.text);
    // The sound is copied, as the handler runs long after the reference to the receipt has ended.
    onClick(*notice, DialogId::Close, [&scene, notice, sound = receipt.closingSound] {
        scene.closeDialog(notice);
        BaseScene::playSound(sound);
    });
    return notice;
}

/// The notice replaces the shop, but never another dialog.
void announce(BaseSceneEx& scene, const ShopRef& shop, const Receipt& receipt)
{
    const int rubies = VolatileData::instance()->localuser().ruby();
    if (scene.getDialogStack() > 0 && scene.getDialog() == shop.get()) {
        scene.swapDialog([&scene, receipt] { return createNotice(scene, receipt); });
    } else {
        // Here the shop is closed or covered by another dialog. Its ruby count is still brought up
        // to date, and the notice waits until the scene is idle.
        sendCommand(*shop, SetRubies, rubies);
        scene.whenIdle([&scene, receipt] { scene.pushDialog(createNotice(scene, receipt)); });
    }
    BaseScene::playSound(Sound::OutfitBuy);
}

void claimRubies(BaseSceneEx& scene, const ShopRef& shop, int pack)
{
    const auto credited = [&scene, shop, pack](ServerResult) {
        const std::string text = make_str("%0 +%1", localized("goldstone"), AppConst::ValueRubyRetain(pack));
        scene.setUpperText(UpperTextType::Rubies, VolatileData::instance()->localuser().ruby());
        announce(scene, shop, {rubyPackPicture(pack), text, Sound::Click});
    };
    scene.requestQuietly(RemoteBind::instance()->buy(RemoteBindBuyCategory::RubyPack, pack), credited);
}

std::string fuelGained(int offer)
{
    // An added amount gets a plus sign, while a full tank is given as the maximum itself: with a
    // maximum of 10, it reads 10 and not +10. Whatever is neither of these two offers is announced
    // as one more on the maximum.
    if (offer == FuelOffer::Video)
        return make_str("%0 +%1", localized("fuel"), Fuel::PerVideo);
    if (offer == FuelOffer::FullTank)
        return make_str("%0 %1", VolatileData::instance()->localuser().fuel_max(), localized("fuel"));
    return make_str("%0 +1", localized("max_fuel"));
}

void claimFuel(BaseSceneEx& scene, const ShopRef& shop, int offer)
{
    const auto credited = [&scene, shop, offer](ServerResult) {
        VolatileData& session = *VolatileData::instance();
        scene.setUpperText(UpperTextType::Rubies, session.localuser().ruby());
        scene.setUpperText(UpperTextType::Fuel, session.ufuel_remain() > 0 ? upper_bar::UnlimitedFuel
                                                                           : session.localuser().fuel());
        announce(scene, shop, {fuelOfferPicture(offer), fuelGained(offer)});
    };
    scene.requestQuietly(RemoteBind::instance()->buy(RemoteBindBuyCategory::FuelPack, offer), credited,
                         {Refusal::NoRubies, AlreadyOwned});
}

/// Locked before the video, so that neither breaking it off nor ending the game earns a second try.
void lockFreePack(Panel& shop)
{
    // The stored time is the end of the lock, not the moment of the claim: a video started at
    // 12:00 stores 12:15.
    AppConf::instance()->last_freeruby(libp::now() + FreePackInterval);
    AppConf::instance()->save();
    sendCommand(shop, StartCountdown);
}

void chooseRubies(BaseSceneEx& scene, const ShopRef& shop, int pack)
{
    // Guests are asked to sign in before a store purchase; only the free pack stays open to them.
    if (pack != FreeRubyPack && isGuest()) {
        askGuestToSignIn(scene);
        return;
    }

    const auto claim = [&scene, shop, pack] { claimRubies(scene, shop, pack); };
    if (pack == FreeRubyPack) {
        lockFreePack(*shop);
        BaseScene::playSound(Sound::Click);
        scene.showRewardedVideo(shell::placement::RewardVideo, claim);
    } else {
        BaseScene::playSound(Sound::Click);
        scene.purchase(productOf(pack), claim);
    }
}

void chooseFuel(BaseSceneEx& scene, const ShopRef& shop, int offer)
{
    // For the video offer this is handed to the rewarded video. The other offers run it at once
    // and leave it to the server to refuse for want of rubies.
    const auto claim = [&scene, shop, offer] { claimFuel(scene, shop, offer); };
    if (offer == FuelOffer::Video) {
        BaseScene::playSound(Sound::Click);
        scene.showRewardedVideo(shell::placement::RewardVideo, claim);
    } else {
        claim();
        BaseScene::playSound(Sound::Click);
    }
}

void bindShop(BaseSceneEx& scene, Panel* shop)
{
    // Button ids run on from the first one, so `FirstRubyButton + 2` stands for pack 2. The
    // handlers keep a plain pointer because the shop itself holds them: a `ShopRef` in there would
    // keep the shop alive through its own handlers.
    for (int pack = 0; pack < RubyPackCount; ++pack)
        onClick(*shop, FirstRubyButton + pack, [&scene, shop, pack] { chooseRubies(scene, shop, pack); });
    for (int offer = 0; offer < FuelOffer::Count; ++offer)
        onClick(*shop, FirstFuelButton + offer, [&scene, shop, offer] { chooseFuel(scene, shop, offer); });
}

} // namespace

void showShop(BaseSceneEx& scene, ShopTab tab)
{
    Panel* shop = NodeBuilder::createShopDialog();
    // Tab and ruby count are set before the dialog is pushed, so that it opens with both in place.
    sendCommand(*shop, SelectTab, tab);
    sendCommand(*shop, SetRubies, VolatileData::instance()->localuser().ruby());
    scene.closeOnClick(shop);
    bindShop(scene, shop);
    scene.pushDialog(shop);
}
