/*
 * Builds controls that several scenes share: corner buttons, the lobby's upper bar, the tutorial's
 * hand and an alert. The corner buttons come back unplaced and without a click action, which
 * `addSceneButton` can supply together. The bar takes two steps, as `bindLobbyBar` needs the panel
 * that `addLobbyBar` returns.
 */
#include "scenes/dialogs/ScreenControls.h"

#include "builders/dialogs/UpperBar.h"
#include "engine/actions/Actions.h"
#include "scenes/dialogs/LeagueList.h"
#include "scenes/dialogs/Options.h"
#include "scenes/dialogs/Shop.h"
#include "services/files/TextData.h"
#include "services/session/VolatileData.h"

using namespace engine;

Button* addSceneButton(BaseScene& scene, int id, Node& layer, Button* button, const Place& where,
                       const BaseSceneEx::Action& onClicked)
{
    // The action is copied into the handler, so the caller's own function object may end before
    // the first click.
    button->on_clicked += [onClicked](Button*) { onClicked(); };
    return addSceneControl(scene, id, layer, button, where);
}

Button* createCornerButton(const std::string& icon)
{
    Button* button = createButton("lobby_btn1");
    addSprite(*button, icon);
    return button;
}

Button* createBackButton()
{
    Button* button = createButton("lobby_btn1");
    // A negative horizontal scale mirrors the play arrow, so that it points back.
    addSprite(*button, "icon_action_play.png")->setScaleX(-1);
    return button;
}

Panel& addLobbyBar(BaseSceneEx& scene, Node& layer)
{
    Panel* bar = NodeBuilder::createLobbyMenu();
    // The bar is anchored at its bottom left: on a screen 960 high, a bar of 80 starts at 880 and
    // ends at the top edge.
    const float y = BaseScene::getVisibleSize().height - bar->getContentSize().height;
    addSceneControl(scene, BaseSceneEx::UpperBarId, layer, bar, at(0, y).anchored(anchor::BottomLeft));

    VolatileData* session = VolatileData::instance();
    const auto user = session->localuser();
    scene.refreshUpperBar();
    scene.setUpperText(UpperTextType::Fuel,
                       session->ufuel_remain() > 0 ? upper_bar::UnlimitedFuel : user.fuel());
    scene.setUpperTextTrophy(user.idx_league(), user.trophy());
    return *bar;
}

void bindLobbyBar(BaseSceneEx& scene, const Panel& bar)
{
    onClick(bar, upper_bar::RubyShopButton, [&scene] { showShop(scene, ShopTab::Rubies); });
    onClick(bar, upper_bar::FuelShopButton, [&scene] { showShop(scene, ShopTab::Fuel); });
    onClick(bar, upper_bar::OptionsButton, [&scene] { showOption(scene); });
    onClick(bar, upper_bar::LeagueButton, [&scene] { showLeagueList(scene); });
}

void swing(Node& node, Vec2 offset)
{
    // The second move undoes the first, so the node is back at its start every half second and
    // doesn't drift.
    node.run(repeatForever(sequence(moveBy(0.25F, offset), moveBy(0.25F, offset * -1))));
}

Sprite* addTutorialPointer(Node& parent, const Place& where, Vec2 offset)
{
    Sprite* hand = addSprite(parent, "tut_cursor.png", where);
    swing(*hand, offset);
    return hand;
}

void alertTutorialUnfinished(BaseSceneEx& scene)
{
    // Korean players read the tutorial's own words; the other languages read them translated, as the Korean
    // literal alone would be unreadable to them.
    scene.pushAlertDialog(localized("finish_tutorial_first"), 32, {0, 20});
}
