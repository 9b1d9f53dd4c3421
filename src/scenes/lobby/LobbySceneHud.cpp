/*
 * The part of the lobby scene that lays out its controls and handles the navigation buttons.
 * initUserInterface fills the interface layer with the bar, the bottom row of buttons, the mine's
 * gauge and the offers. Each bottom button is described by one record that a single helper turns
 * into nodes, and its action either opens a dialog over the lobby or leaves for another scene.
 */
#include "builders/dialogs/TextNodes.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/DefenceLog.h"
#include "scenes/dialogs/OutfitPicker.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/lobby/offers/Offers.h"
#include "services/session/AppConf.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

using engine::Node;

namespace {

/// From the middle of the screen to that of the buttons on either side of the mine's gauge.
constexpr float BesideGauge = 240;

/// A button along the bottom edge.
struct NavigationButton {
    int id;
    const char* stem;
    // Combined with the bottom edge when the button is placed; dx then shifts it from that side or
    // from the middle.
    Dock side;
    float dx;
    const char* icon;
    // Relative to the button, since the icon is its child.
    Place iconPlace;
    /// Null for a button without a label.
    const char* labelKey;
    std::function<void()> action;
};

/// Returns the button's icon.
Node* addNavigationButton(BaseScene& scene, Node& hud, const NavigationButton& look)
{
    Button* button = addSceneButton(scene, look.id, hud, createButton(look.stem),
                                    docked(look.side | Dock::Bottom, look.dx, 0), look.action);
    Node* icon = addSprite(*button, look.icon, look.iconPlace);
    if (look.labelKey)
        addLocalizedText(*button, FontId::Small, look.labelKey, centered(0, -40).scaled(0.75F));
    // Handed back so that the caller can animate the icon apart from its button.
    return icon;
}

} // namespace

void LobbyScene::initUserInterface(Node& hud)
{
    bindLobbyBar(*this, addLobbyBar(*this, hud));
    initNavigation(hud);
    gauge.build(hud);
    lobby::initOffers(*this, hud);
}

void LobbyScene::initNavigation(Node& hud)
{
    const auto add = [&](const NavigationButton& look) { return addNavigationButton(*this, hud, look); };
    Node* swords = add({lobby::InvadeButton, "lobby_btn0", Dock::Left, 0, "lobby_icon_invade.png",
                        centered(0, 13), "invade_main", [this] { openPlanets(); }});
    // Only the icon swells, between 0.7 and 1; the button's touch area and label keep their size.
    lobby::pulse(swords, 1000, 0.7F, 1);
    add({lobby::EditorButton, "lobby_btn0", Dock::Right, 0, "lobby_icon_edit.png", centered(0, 10), "edit",
         [this] { openEditor(); }});
    // Shares the right edge with the editor's button, which sits at 0, and stands 140 further in.
    add({lobby::OutfitButton, "lobby_btn0", Dock::Right, -140, "lobby_icon_outfit.png",
         centered(0, 10).scaled(0.7F), "outfit", [this] { openOutfits(); }});
    // This button and the next mirror each other, 240 to the right and to the left of the middle.
    add({lobby::DefenceLogButton, "lobby_btn2", Dock::CenterX, BesideGauge, "lobby_icon_time.png", centered(),
         nullptr, [this] { showDefenceLog(*this, /*recentOnly=*/false); }});
    add({lobby::MineButton, "lobby_btn2", Dock::CenterX, -BesideGauge, "lobby_icon_tool.png", centered(),
         nullptr, [this] { mineUpgrades.showUpgradeMine(); }});
}

void LobbyScene::openPlanets()
{
    navigate(Route::Level);
    playSound(Sound::Click);
}

void LobbyScene::openOutfits()
{
    showOutfitPick(*this, [this](int outfit) { planet.applyOutfitNode(outfit); });
}

void LobbyScene::openEditor()
{
    VolatileData* session = VolatileData::instance();
    // The editor's test map starts out as the player's current map, with the mark for changes
    // taken down.
    session->localmap_test(session->localmap());
    session->localmap_changed(false);

    // Test plays overwrite the payload, so the next lobby takes the outfit from the settings again.
    AppConf* settings = AppConf::instance();
    settings->outfit(getNavigatePayload()->outfit_safe());
    settings->runfirst(false);
    // Saved after both values are set and before the scene is left, so that the next lobby finds
    // them.
    settings->save();

    navigate(Route::Editor);
    playSound(Sound::Click);
}
