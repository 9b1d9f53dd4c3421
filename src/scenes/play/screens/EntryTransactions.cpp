/*
 * Decides how a play or a skip is paid for and sends the purchase to the server. A play goes from
 * the fuel checks through at most one purchase to the ready screen, which is the play route opened
 * with another entry in the navigation payload. A skip asks for a new opponent, stores it in the
 * payload and opens the same route. What follows a request runs in its callback, so the navigation
 * and the floating price wait for the server's answer.
 */
#include "scenes/play/screens/EntryTransactions.h"

#include "builders/effects/RewardEffects.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/dialogs/Notices.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "scenes/play/screens/ScreenParts.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"

namespace {

constexpr long long NoTarget = -1;
// Serves twice: as the answer to a server's refusal, and for its text alone when the fuel is found
// short before asking.
constexpr RefusalText NoFuel{RemoteBindResultCode::FuelNotEnough, "not_enough_fuel"};

/// Outside an invasion, the payload may still name the opponent of an earlier one: sent with the fuel, it
/// could have the server reserve a match against that player (and count an old revenge as taken) for a play
/// that is no invasion.
long long targetOf(const PlaySceneConf& conf)
{
    return conf.mode == PlayMode::Invade ? BaseScene::getNavigatePayload()->idx_user() : NoTarget;
}

void floatPrice(const BaseScene& scene, int button, float dx, int price, FloatingTextType currency)
{
    // The button must still be marked here, as the lookup is not checked for null. A price of 5 is
    // shown as -5.
    const engine::Vec2 position = scene.getMarkedNode(button)->getPosition() + engine::Vec2{dx, 0};
    AniBuilder::playAnimationFloatingText(&interfaceLayer(scene), position, -price, currency);
}

void openReadyScreen(BaseSceneEx& scene)
{
    AppConf* settings = AppConf::instance();
    settings->fuel(settings->fuel_safe() + 1);
    // The entry has to be in the payload before the navigation, because the route alone does not
    // say which screen of the play to open.
    BaseScene::getNavigatePayload()->entry(PlayScreen::Ready);
    scene.navigate(Route::Play);
}

void buyPlay(BaseSceneEx& scene, long long target, RemoteBindBuyCategory category,
             const BaseSceneEx::Action& onPaid = {})
{
    // `onPaid` is copied, since the answer may come after this call has returned. It runs after
    // the navigation and may look up nodes of this scene, so they must still be in place then.
    const auto goOn = [&scene, onPaid](ServerResult) {
        BaseScene::playSound(Sound::FuelUse);
        openReadyScreen(scene);
        if (onPaid)
            onPaid();
    };
    scene.request(RemoteBind::instance()->buy_consume_fuel(target, category), goOn, {NoFuel});
}

void payFuel(BaseSceneEx& scene, const PlaySceneConf& conf)
{
    using enum RemoteBindBuyCategory;
    const bool isInvasion = conf.mode == PlayMode::Invade;
    // An unset flag selects the free category in either mode; otherwise the mode picks the
    // category.
    const bool isFree = !VolatileData::instance()->localuser().flags().tutorial();
    const int shownPrice = isInvasion && isFree ? 0 : fuelCost(conf);
    const RemoteBindBuyCategory paid = isInvasion ? InvadeFuel : PlayFuel;
    buyPlay(scene, targetOf(conf), isFree ? PlayFree : paid, [&scene, shownPrice] {
        floatPrice(scene, PlayId::StartButton, -40, shownPrice, FloatingTextType::Fuel);
    });
}

void reportPlay(const PlaySceneConf& conf)
{
    if (conf.mode == PlayMode::Invade)
        Plugin::instance()->playInvade();
    else if (conf.mode == PlayMode::Single)
        Plugin::instance()->playSingle(libp::make_str("%0_%1", conf.category, conf.index));
}

} // namespace

int fuelCost(const PlaySceneConf& conf)
{
    return conf.mode == PlayMode::Invade ? Fuel::PerInvasion : Fuel::PerLevel;
}

void beginReadyTransaction(BaseSceneEx& scene, const PlaySceneConf& conf)
{
    VolatileData* session = VolatileData::instance();
    // Checked first: while this is above zero, the play goes on with no request and no report.
    if (session->ufuel_remain() > 0) {
        openReadyScreen(scene);
    } else if (session->fuel_on_hand() >= fuelCost(conf)) {
        reportPlay(conf);
        payFuel(scene, conf);
    } else if (conf.mode == PlayMode::Single) {
        scene.pushAlertDialog(localized(NoFuel.key));
    } else {
        // Any mode but `Single` gets here when short of fuel. The target is fixed now, before the
        // video, and the play is then bought as a free one.
        Plugin::instance()->playInvade();
        showFuelOffer(scene, [&scene, target = targetOf(conf)] {
            buyPlay(scene, target, RemoteBindBuyCategory::PlayFree);
        });
    }
}

int skipCost()
{
    return AppConst::CostSkip(VolatileData::instance()->localuser().idx_league());
}

void beginSkipTransaction(BaseSceneEx& scene)
{
    const auto showOpponent = [&scene](ServerResult result) {
        const auto payload = BaseScene::getNavigatePayload();
        // Without a usable opponent the skip ends here, before the replay is begun or the route
        // opened.
        if (!payload->takeOpponent(result.ret())) {
            showUnplayableNotice(scene);
            return;
        }
        VolatileData::instance()->replay().begin(payload->monster_info(), payload->monster_upgrade());
        scene.navigate(Route::Play);
        floatPrice(scene, PlayId::SkipButton, -60, skipCost(), FloatingTextType::Gold);
    };
    const long long skipped = VolatileData::instance()->localuser().idx_match();
    scene.request(RemoteBind::instance()->invade(skipped, BaseSceneEx::NoReplay, /*skip=*/true),
                  showOpponent);
}
