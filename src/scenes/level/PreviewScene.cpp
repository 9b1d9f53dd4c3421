/*
 * Draws a planet's maze as a still picture and handles the purchase of that planet. The payload
 * supplies the category and the map throughout, from the background to the request. init builds
 * the interface before the map, because the map's nodes go into layers created there, and a failed
 * load hides a button made there. A purchase runs from onTouchUnlock through a confirmation to
 * onTouchPurchase, and its reply leads to the lobby.
 */
#include "scenes/level/PreviewScene.h"

#include "builders/board/Backgrounds.h"
#include "builders/board/BoardNodes.h"
#include "builders/board/CharacterNodes.h"
#include "builders/dialogs/TextNodes.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/level/LevelIds.h"
#include "scenes/level/mapFailure.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"

using namespace engine;
using namespace preview_scene;

namespace {

/// In cells.
constexpr Vec2 BoardCenter{17 / 2.F, 9 / 2.F};

// Computed afresh on each call, so the result grows by one once the home planet has changed.
int nextPlanet()
{
    return VolatileData::instance()->localuser().planet_level() + 1;
}

bool isMonsterUpgrading()
{
    VolatileData* session = VolatileData::instance();
    const auto upgrade = session->localuser().monster_upgrade();
    // An upgrade whose time has run out no longer counts, even if the record still names it; at
    // the exact moment of completion the answer is already false.
    return upgrade.index() != NoUpgrade && upgrade.time_to() > session->time_estimated();
}

Button* createUnlockButton(int price)
{
    Button* button = createPictureButton("btn_unlock.png");
    addNumber(*button, price, centered(20, -18).scaled(0.5F));
    addLocalizedText(*button, FontId::Small, "unlock", centered(26, 20));
    return button;
}

} // namespace

bool PreviewScene::init()
{
    if (!BaseSceneEx::init())
        return false;
    initHeartbeat();
    // Has to precede initInterface, whose background is chosen by the session's sheet set.
    setSheetSetOfPlanet(getNavigatePayload()->category_safe());
    initInterface();
    initMap();
    playBackgroundMusic(Music::Lobby);
    return true;
}

bool PreviewScene::onEscaped()
{
    // The base class is asked first; if it has handled the event, neither a dialog nor the route
    // is touched.
    return BaseSceneEx::onEscaped() || popDialogOr([this] { navigate(Route::Level); });
}

Vec2 PreviewScene::toSpritePos(libp::Point<float> point)
{
    // BoardCenter is (8.5, 4.5), so that point falls on the middle of the screen, and (9.5, 4.5)
    // lies one cell to its right.
    return getVisibleSize().center() + (point - BoardCenter) * path_node::CellSize;
}

void PreviewScene::initInterface()
{
    // The surface comes first, so that it is there when the bar and the buttons are added.
    pushSurface();
    addLayer(SceneZ::Dialogs);
    initBackground(*addLayer(LevelZ::Background));
    initUserInterface(*addLayer(LevelZ::Interface));
}

void PreviewScene::initBackground(Node& layer)
{
    layer.addChild(NodeBuilder::createDefaultBackground(VolatileData::instance()->sheets_set()));
}

void PreviewScene::initUserInterface(Node& layer)
{
    Panel& bar = addLobbyBar(*this, layer);
    // Nothing runs on the preview: the bar keeps the counters it was built with.
    bindLobbyBar(*this, bar);

    addSceneButton(*this, BackButton, layer, createBackButton(), docked(Dock::Left | Dock::Bottom), [this] {
        playSound(Sound::Click);
        navigate(Route::Level);
    });
    // From home planet 2 the button appears for category 3, but not for 4 or for planets already
    // passed. Other code must therefore expect it to be absent, as initMap does.
    if (getNavigatePayload()->category_safe() == nextPlanet())
        addSceneButton(*this, UnlockButton, layer, createUnlockButton(AppConst::CostPlanet(nextPlanet())),
                       docked(Dock::Right | Dock::Bottom, 12, -12), [this] { onTouchUnlock(); });
}

// The handler covers both the parsing and the building of the nodes, so nodes placed before a
// failure stay on the screen. The exception ends here: init carries on and still returns true.
void PreviewScene::initMap()
try {
    map_data = MapData::create();
    map_data->parse(getNavigatePayload()->map().make_str().c_str());
    initMapPost();
} catch (const std::exception& failure) {
    if (Node* unlock = getMarkedNode(UnlockButton))
        unlock->setVisible(false);
    alertMapFailure(*this, failure);
}

void PreviewScene::initMapPost()
{
    // The board is given a plain pointer into map_data. The member keeps the map alive, and being
    // declared before play_board it is destroyed after it.
    play_board.init(map_data.get());
    // The path goes in first, then bridges, then items, all into one layer.
    place(*getLayer(LevelZ::Background), NodeBuilder::createPathNode(play_board));
    for (int index = 0; index < std::ssize(play_board.getBridges()); ++index)
        addBridgeNode(index, play_board.getBridge(index));
    for (const ItemObject& item : play_board.getItems())
        addItemNode(item);
    for (const CharacterObject& character : play_board.getCharacters())
        addCharacterNode(character);
}

void PreviewScene::addBridgeNode(int index, const BridgeObject* bridge)
{
    place(*getLayer(LevelZ::Background), NodeBuilder::createBridgeNode(index, bridge),
          at(toSpritePos(bridge->centre)));
}

void PreviewScene::addItemNode(const ItemObject& item)
{
    place(*getLayer(LevelZ::Background), NodeBuilder::createItemNode(item), at(toSpritePos(item.position)));
}

void PreviewScene::addCharacterNode(const CharacterObject& character)
{
    // Above the bridges and items, in the layer of the bar and the buttons.
    place(*getLayer(LevelZ::Interface), NodeBuilder::createCharacterNode(character, /*level=*/0),
          at(toSpritePos(character.position)));
}

void PreviewScene::onTouchUnlock()
{
    // Checked at the touch, so an upgrade that ends while the preview is open no longer blocks the
    // purchase.
    if (isMonsterUpgrading())
        pushAlertDialog(localized("monster_is_upg"));
    else
        pushConfirmDialog(localized("purchase_planet"), [this] { onTouchPurchase(); });
}

void PreviewScene::onTouchPurchase()
{
    playSound(Sound::Click);
    // When planet 1 is bought from home planet 0, nextPlanet() gives 2 by the time this runs.
    const auto moveIn = [this](ServerResult) {
        // The reply has made the bought planet home already, so this reports its index plus one.
        Plugin::instance()->buyPlanet(nextPlanet());
        // The map that was sent becomes the local one before the lobby opens.
        VolatileData::instance()->localmap(getNavigatePayload()->map());
        navigate(Route::Lobby);
    };
    request(RemoteBind::instance()->buy_planet(getNavigatePayload()->map()), moveIn,
            {Refusal::NoGold, Refusal::NoRubies});
}
