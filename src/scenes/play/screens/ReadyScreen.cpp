/*
 * Builds the screen that fits the mode of the play and later takes it down. Taps leave through the
 * handlers, while choices are written into the configuration and the resulting life into the
 * navigation payload. The outfit button's callback holds `this`, and the scene and configuration
 * are held by reference, so the object must stay at its address while its buttons exist, and both
 * must outlive it.
 */
#include "scenes/play/screens/ReadyScreen.h"

#include "builders/dialogs/UpperBar.h"
#include "builders/gauges/LifeBar.h"
#include "scenes/dialogs/OutfitPicker.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/screens/ScreenParts.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/Controls.h"

#include <algorithm>

ReadyScreen::ReadyScreen(BaseSceneEx& owner, PlaySceneConf& playConf, Handlers playHandlers)
    : scene(owner), conf(playConf), handlers(std::move(playHandlers))
{
    scene.pushSurface();
    switch (conf.mode) {
    case PlayMode::Single:
    case PlayMode::InvadeTutorial: showSingleReadyInterface(); break;
    case PlayMode::Invade: showInvadeReadyInterface(); break;
    default: showTestReadyInterface(); break;
    }
}

void ReadyScreen::showSingleReadyInterface()
{
    showInvadeReadyInterface();
}

void ReadyScreen::showInvadeReadyInterface()
{
    const auto payload = BaseScene::getNavigatePayload();
    // Taken once, before an outfit can change the payload: 3 of 5 lives left means 2 lost.
    lifeLost = payload->life_max() - payload->life();

    addUpperBar(scene, NodeBuilder::createBasicMenu());
    items.emplace(scene, conf.startingItem);
    showLifeBar();
    addStartArea();
    scene.addMarkedNode(PlayId::StartButton, startArea.get());
    addOutfitButton();
    addBackButton(scene, handlers.onBack);
    // Comes last, because the lock looks up the bar, the menu and both buttons and expects all of
    // them to exist.
    if (VolatileData::instance()->tutorial().stage > TutorialStage::None)
        lockForTutorial();
}

void ReadyScreen::showTestReadyInterface()
{
    addStartArea();
    addBackButton(scene, handlers.onBack);
}

/// Takes touches, but only the ready screen of a play with stakes lets other parts find it.
void ReadyScreen::addStartArea()
{
    startArea = place(interfaceLayer(scene), createStartArea(handlers.onStart), centered());
    scene.addSurfaceNode(PlayId::StartButton, startArea.get());
}

void ReadyScreen::addOutfitButton()
{
    Button* button = createButton("lobby_btn1");
    addSprite(*button, "lobby_icon_outfit.png", centered().scaled(0.7F));
    addScreenButton(scene, PlayId::OutfitButton, button, docked(Dock::Right | Dock::Bottom),
                    [this] { showOutfitPick(scene, [this](int outfit) { wear(outfit); }); });
}

void ReadyScreen::lockForTutorial()
{
    marked<Button>(*scene.getMarkedNode<Panel>(BaseSceneEx::UpperBarId), upper_bar::RubyShopButton)
        .setTouchable(false);
    // The start area is not in the list, so a tap can still start the board.
    for (const int id : {PlayId::StartingItemMenu, PlayId::OutfitButton, PlayId::BackButton})
        scene.getMarkedNode<InteractiveNode>(id)->setTouchable(false);
}

void ReadyScreen::showLifeBar()
{
    // A new outfit can change the number of lives, so the bar is built anew, and the old one has
    // to go first.
    removeSurfaceNodes(scene, {PlayId::LifeBar});
    const auto payload = BaseScene::getNavigatePayload();
    Panel* bar = place(interfaceLayer(scene), NodeBuilder::createLifeBar(payload->life_max()),
                       docked(Dock::Right | Dock::Top));
    sendCommand(*bar, life_bar::Redraw, payload->life());
    scene.addMarkedNode(PlayId::LifeBar, bar);
}

void ReadyScreen::wear(int outfit)
{
    conf.outfit = outfit;
    // Needs the outfit assigned above. With 2 lives lost, 8 hit points leave 6, while 2 hit points
    // give max(0, 1) = 1.
    const int fullLife = conf.wornOutfit().hit_point;
    const auto payload = BaseScene::getNavigatePayload();
    payload->life_max(fullLife);
    // An outfit with fewer hit points than the life already lost would otherwise start the attempt with no
    // life left, or less than none.
    payload->life(std::max(fullLife - lifeLost, 1));
    showLifeBar();
    // Called last, so that the handler finds the new life in the payload.
    handlers.onOutfitChanged();
}

void ReadyScreen::hideInvadeReadyInterface()
{
    removeSurfaceNodes(scene, {BaseSceneEx::UpperBarId, PlayId::BackButton, PlayId::OutfitButton,
                               PlayId::StartingItemMenu, PlayId::StartButton});
    // On a test's screen the start area is on the surface but not marked, so the call above does
    // not detach it. The pointer is null afterwards, so this method must not run twice.
    startArea->removeFromParent();
    startArea = nullptr;
    shown = false;
}
