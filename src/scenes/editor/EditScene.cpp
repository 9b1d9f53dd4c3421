/*
 * Sets up the maze editor: its layers and controls, the player's map and the reaction to a picked
 * layer. `init` builds the interface before it calls `initMap`, which draws the tracks into the
 * background layer and, by loading the board, makes the view add its nodes. The picked layer is
 * held in `edit_layer`, whose subscriber passes it to the picker and the board and closes the
 * context menu.
 */
#include "scenes/editor/EditScene.h"

#include "builders/board/Backgrounds.h"
#include "builders/board/BoardNodes.h"
#include "builders/dialogs/UpperBar.h"
#include "foundation/log.h"
#include "game/board/PlayBoard.h"
#include "game/map/MapData.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/dialogs/Shop.h"
#include "scenes/editor/LayerPicker.h"
#include "services/files/TextData.h"
#include "services/session/VolatileData.h"

using namespace engine;

namespace {

// Shared by the board's area and the tracks: they lie in different layers and would not line up if
// placed apart.
Place boardPlace()
{
    return centered(0, 10);
}

TouchHandler onTouchDown(const std::function<void(Vec2)>& action)
{
    TouchHandler touches;
    // Only the start of a touch is passed on; moves and releases on the board go unheard.
    touches.on_began += [action](Node*, Vec2 point) { action(point); };
    return touches;
}

} // namespace

EditScene* EditScene::create()
{
    return engine::create<EditScene>();
}

EditScene::EditScene()
    : edit_board([] { return VolatileData::instance()->tutorial().stage; }),
      view(edit_board, onTouchDown([this](Vec2 point) { handleBoardTouch(point); }))
{
}

bool EditScene::init()
{
    if (!BaseSceneEx::init())
        return false;
    initHeartbeat();
    initInterface();
    if (initMap()) {
        convertOldSupply();
        initGuidance();
    } else {
        // `init` still returns true after this, as the alert needs a living scene to appear on.
        alertAndLeave(localized("maze_is_unplayable"));
    }
    playBackgroundMusic(Music::Lobby);
    return true;
}

bool EditScene::onEscaped()
{
    // `||` stops at the first handler that returns true, so the base class goes first.
    return BaseSceneEx::onEscaped() || popDialogOr([this] { navigateToLobby(); });
}

void EditScene::initInterface()
{
    // Comes first, because `addSceneControl` registers controls on the top surface.
    pushSurface();
    addLayer(EditZ::Top);
    initBackground(*addLayer(EditZ::Background));
    initUserInterface(*addLayer(EditZ::Interface));
    initContextMenu(*addLayer(EditZ::Menu));
}

void EditScene::initBackground(Node& layer)
{
    layer.addChild(NodeBuilder::createDefaultBackground(VolatileData::instance()->sheets_set()));
}

void EditScene::initUserInterface(Node& layer)
{
    layer.addChild(view.placingMark());
    addSceneControl(*this, EditId::Board, layer, view.area(), boardPlace());
    initSupply(initUpperBar(layer));
    initTestPlay(layer);
    initBack(layer);
    initLayerPicker(layer);
    initInventory(layer);
}

Panel& EditScene::initUpperBar(Node& layer)
{
    // Set before the bar is created, because `updateCounters` reads it to fill the matching bar.
    // The bar of a first visit shows only gold and gets neither shop handlers nor the fuel
    // updater.
    gold_only_bar = isFirstVisit();
    Panel* bar = gold_only_bar ? NodeBuilder::createEditMenu() : NodeBuilder::createBasicMenu();
    addSceneControl(*this, UpperBarId, layer, bar, at(0, getVisibleSize().height).anchored(anchor::TopLeft));
    updateCounters();
    if (!gold_only_bar) {
        onClick(*bar, upper_bar::RubyShopButton, [this] { showShop(*this, ShopTab::Rubies); });
        onClick(*bar, upper_bar::FuelShopButton, [this] { showShop(*this, ShopTab::Fuel); });
        initFuelUpdator(bar);
    }
    return *bar;
}

void EditScene::initLayerPicker(Node& layer)
{
    Panel* picker = layer_picker::create([this](EditLayer picked) { edit_layer = picked; });
    addSceneControl(*this, EditId::LayerPicker, layer, picker, docked(Dock::Left | Dock::Bottom, 20, 20));
    picker->setVisible(false);

    edit_layer.subscribe(0, [this, picker](EditLayer current) {
        layer_picker::show(*picker, current);
        edit_board.setFocusedLayer(current);
        hideContextMenu();
    });
}

bool EditScene::initMap()
try {
    const auto map = MapData::create();
    map->parse(VolatileData::instance()->localmap_test().make_str().c_str());
    edit_board.load(map.get());
    // Set after the load, so that the editor starts on the characters whatever layer the loading
    // left in focus.
    edit_layer = EditLayer::Characters;

    // Serves only to draw the tracks from the same map, and ends with this function.
    PlayBoard tracks;
    tracks.init(map.get());
    place(*getLayer(EditZ::Background), NodeBuilder::createPathNode(tracks), boardPlace());
    updateSupply();
    return true;
} catch (const std::exception& failure) {
    // The handler covers the whole function body, so a standard exception from parsing, loading or
    // drawing ends as false, which `init` turns into the alert.
    libp::log("EditScene::initMap() the maze is not usable: %0", std::string(failure.what()));
    return false;
}

void EditScene::updateCounters()
{
    if (gold_only_bar)
        setUpperText(UpperTextType::Gold, VolatileData::instance()->localuser().gold());
    else
        refreshUpperBar();
}

void EditScene::alertRefusal(ServerResult result, const RefusalTexts& texts)
{
    logRefusal(result);
    // The text is worked out now and kept in the queued call, as `texts` is a reference that may
    // not last until the scene is idle.
    whenIdle([this, text = refusalText(result, texts)] { pushAlertDialog(text); });
}
