/*
 * Runs the lobby from its construction to the quit popup. init builds the scene in a fixed order:
 * textures and sheets, then layers and controls, then the maze, then news and dialogs. The
 * tutorial's stage in the session decides which of these steps take part, so a player in the
 * middle of it sees neither the defence log nor the dead stock. The work itself is left to members
 * such as the planet view, the gauge and the notices, which the scene connects through callbacks.
 */
#include "scenes/lobby/LobbyScene.h"

#include "builders/board/Backgrounds.h"
#include "builders/dialogs/GiftDialogs.h"
#include "builders/dialogs/Popups.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/effects/Motion.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/DefenceLog.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/gold/DeadStock.h"
#include "services/Services.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/shell/Plugin.h"
#include "ui/textures/TextureBank.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

using engine::Node;

namespace {

void releaseStartupTextures()
{
    VolatileData* session = VolatileData::instance();
    if (session->intro_resources_cleaned())
        return;
    // The flag lives in the session, not in the scene, so the reload happens once however often
    // the lobby is built again.
    session->intro_resources_cleaned(true);
    TextureBank::instance()->reload();
}

/// True from the move to the second planet until the player has seen its maze in the editor.
bool hasNewPlanet()
{
    return AppConf::instance()->first10_safe() && lobby::user().planet_level() == 1;
}

} // namespace

LobbyScene* LobbyScene::create()
{
    return engine::create<LobbyScene>();
}

bool LobbyScene::init()
{
    if (!BaseSceneEx::init())
        return false;
    releaseStartupTextures();
    // Comes before the interface, whose background is made from the session's sheet set.
    setSheetSetOfPlanet(lobby::user().planet_level());
    initInterface();
    initMap();
    playBackgroundMusic(Music::Lobby);
    showNews();
    // Looks up the upper bar by its mark, so the interface has to be built by now.
    initFuelUpdator(getMarkedNode(UpperBarId));
    initHeartbeat();
    if (lobby::tutorialStage() == TutorialStage::None) {
        showDefenceLog(*this, /*recentOnly=*/true);
        lobby::showDeadStock(*this);
    }
    return true;
}

void LobbyScene::initInterface()
{
    pushSurface();
    // Added before the others because showOpening, at the end of this method, may put the title on
    // it.
    addLayer(SceneZ::Dialogs);
    initBackground(*addLayer(lobby::PlanetLayer));
    initUserInterface(*addLayer(lobby::InterfaceLayer));
    showOpening();
}

void LobbyScene::initBackground(Node& layer)
{
    layer.addChild(NodeBuilder::createDefaultBackground(VolatileData::instance()->sheets_set()));
}

void LobbyScene::initMap()
{
    planet.build([this](const CharacterObject& character) { return monsterUpgrades.capsuleFor(character); });
    const int stage = lobby::tutorialStage();
    // In any other tutorial stage the maze is shown, but its monsters get no upgrade buttons.
    if (stage != TutorialStage::None && stage != TutorialStage::MonsterUpgrade)
        return;
    planet.initCharacterButtons([this](const CharacterObject& monster) { monsterUpgrades.offer(monster); });
    // Comes after the buttons are made, so the tutorial has them to point at.
    if (stage == TutorialStage::MonsterUpgrade)
        tutorial.introduceMonsterUpgrade();
}

void LobbyScene::showOpening()
{
    // Tested first, so a new planet is announced whatever the tutorial's stage is.
    if (hasNewPlanet()) {
        showTitle();
        tutorial.announceNewPlanet();
    } else if (lobby::tutorialStage() == TutorialStage::None) {
        showTitle();
    } else {
        tutorial.resume();
    }
}

void LobbyScene::showTitle()
{
    Node* title = addLocalizedText(*getLayer(SceneZ::Dialogs), FontId::Title, "my_planet", centered(0, 250));
    // The starting height is read once, when the callback is made. Each step counts from it, so
    // the title ends 500 higher and the steps don't add up.
    animateAndRemove(title, 3000, 1000, [title, start = title->getPosition().y](float ratio) {
        title->setPositionY(start + libp::intpold(0, 500, ratio));
    });
}

/// What has happened since the last visit.
void LobbyScene::showNews()
{
    if (const auto payload = getNavigatePayload(); payload->promoted_safe()) {
        // Cleared before the notice is shown, so that the next lobby to read this payload doesn't
        // announce the promotion again.
        payload->promoted(false);
        notices.showPromotion();
    }
    notices.initNoticePopup(/*overDialogs=*/false);
}

void LobbyScene::update(float seconds)
{
    BaseSceneEx::update(seconds);
    gauge.update();
}

bool LobbyScene::onEscaped()
{
    // The base class goes first; only if it leaves the key unused is the top dialog closed or,
    // without one, the quit popup shown.
    return BaseSceneEx::onEscaped() || popDialogOr([this] { showQuitPopup(); });
}

void LobbyScene::showQuitPopup()
{
    Panel* popup = NodeBuilder::createQuitPopup();
    onClick(*popup, quit_popup::MoreGamesButton, [this, popup] {
        Plugin::instance()->unscheduleLocalNoti();
        closeDialog(popup);
        // The page opens only when the scene is idle, after the popup has been told to close.
        whenIdle([] { Plugin::instance()->launchWebPage(services::launchSettings().publisherPage); });
    });
    pushQuitDialog(popup);
}

void LobbyScene::onCurrencyExchange(int amount)
{
    requestQuietly(RemoteBind::instance()->take(RemoteBindTakeCategory::CurrencyExchange, int{amount}),
                   [this, amount](ServerResult) {
                       setUpperText(UpperTextType::Rubies, lobby::user().ruby());
                       Plugin::instance()->finalizeExchangeCurrency(amount);
                       pushDialog(closeOnClick(NodeBuilder::createCurrencyExchangeResult(amount)));
                   });
}
