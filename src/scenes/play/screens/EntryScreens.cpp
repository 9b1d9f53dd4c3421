/*
 * Builds the two entry screens from shared parts and lays the tutorial's pointer over them. Each
 * screen pushes a surface first and then adds its bar, buttons and gold gauge. Clicks on the price
 * buttons go to the transactions, while the other clicks navigate or open dialogs. The tutorial
 * step belongs after a screen is built, since it looks the start button up by its id and appends a
 * second click handler to it.
 */
#include "scenes/play/screens/EntryScreens.h"

#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/UpperBar.h"
#include "engine/nodes/Sprite.h"
#include "game/rules/AppConst.h"
#include "scenes/dialogs/LeagueList.h"
#include "scenes/dialogs/Options.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/screens/EntryTransactions.h"
#include "scenes/play/screens/ScreenParts.h"
#include "services/files/TextData.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/Controls.h"

namespace {

constexpr Dock LowerRight = Dock::Right | Dock::Bottom;

TutorialContext& tutorial()
{
    return VolatileData::instance()->tutorial();
}

Button* createPriceButton(const std::string& currencyFrame, const std::string& textKey, int price)
{
    Button* button = createButton("lobby_btn3");
    addSprite(*button, currencyFrame);
    addNumber(*button, price, centered(26, -18).scaled(0.6F));
    addLocalizedText(*button, FontId::Small, textKey, centered(26, 20).scaled(0.8F));
    return button;
}

// The click handler keeps `scene` and `conf` by reference, so both must outlive the button. `dx`
// shifts it from the lower right corner, and a negative value moves it left.
Button& addPlayButton(BaseSceneEx& scene, const PlaySceneConf& conf, float dx)
{
    Button* button = createPriceButton("btn_invade_front.png", "invade", fuelCost(conf));
    addScreenButton(scene, PlayId::StartButton, button, docked(LowerRight, dx, 0),
                    [&scene, &conf] { beginReadyTransaction(scene, conf); });
    return *button;
}

Button& addSkipButton(BaseSceneEx& scene)
{
    Button* button = createPriceButton("btn_skip_front.png", "skip", skipCost());
    addScreenButton(scene, PlayId::SkipButton, button, docked(LowerRight), [&scene] {
        // The sound answers the click, whether or not the server then grants the skip.
        beginSkipTransaction(scene);
        BaseScene::playSound(Sound::BuyMonster);
    });
    return *button;
}

void addBackButtonAndGauge(BaseSceneEx& scene, Route back)
{
    addBackButton(scene, [&scene, back] {
        scene.navigate(back);
        BaseScene::playSound(Sound::Click);
    });
    // With the whole stake passed as the shown amount, the gauge starts out full.
    addGoldGauge(scene, BaseScene::getNavigatePayload()->gold_cansteal());
}

void openUnlessInTutorial(BaseSceneEx& scene, void (*open)(BaseSceneEx&))
{
    // The stage is read at the click, not when the bar is built, so the buttons open up as soon as
    // the tutorial leaves its first levels.
    if (tutorial().stage == TutorialStage::FirstLevels)
        alertTutorialUnfinished(scene);
    else
        open(scene);
}

void addEntryBar(BaseSceneEx& scene)
{
    const Panel& bar = addUpperBar(scene, NodeBuilder::createLobbyMenu());
    onClick(bar, upper_bar::OptionsButton, [&scene] { openUnlessInTutorial(scene, showOption); });
    onClick(bar, upper_bar::LeagueButton, [&scene] { openUnlessInTutorial(scene, showLeagueList); });
    const auto user = VolatileData::instance()->localuser();
    scene.setUpperTextTrophy(user.idx_league(), user.trophy());
}

void addOpponent(engine::Node& layer)
{
    const auto payload = BaseScene::getNavigatePayload();
    // The name goes first because the icon's place depends on its width: on a layer 960 wide, a
    // name 200 wide puts the icon at 960 - 200 - 60 = 700.
    const engine::Node* name =
        addText(layer, FontId::Body, payload->nickname(), docked(Dock::Right | Dock::Top, -20, -10));
    const engine::Size screen = layer.getContentSize();
    addSprite(layer, AppConst::IconLeague(payload->idx_league()),
              at(screen.width - name->getContentSize().width - 60, screen.height - 40).scaled(0.4F));
}

/// From now on nothing else on the screen takes touches. Returns the hand.
engine::Node* pointAtStartButton(BaseSceneEx& scene)
{
    scene.getSurfaceBack().set_focused(PlayId::StartButton);
    return addTutorialPointer(*scene.getLayer(PlayZ::Top), at(BaseScene::getVisibleSize().width - 250, 180),
                              {-12, 12});
}

} // namespace

void showSingleEntryInterface(BaseSceneEx& scene, const PlaySceneConf& conf)
{
    scene.pushSurface();
    addEntryBar(scene);
    addPlayButton(scene, conf, 0);
    addBackButtonAndGauge(scene, Route::Level);
}

void showInvadeEntryInterface(BaseSceneEx& scene, const PlaySceneConf& conf)
{
    constexpr float ButtonOverlap = 22;

    scene.pushSurface();
    addUpperBar(scene, NodeBuilder::createBasicMenu());
    const Button& skipButton = addSkipButton(scene);
    // The play button moves left by the skip button's width less the overlap: a skip button 200
    // wide gives 22 - 200 = -178. The skip button therefore has to exist first.
    addPlayButton(scene, conf, ButtonOverlap - skipButton.getContentSize().width);
    addBackButtonAndGauge(scene, Route::Lobby);
    addOpponent(interfaceLayer(scene));
}

void guideTutorialToStart(BaseSceneEx& scene, const PlaySceneConf& conf)
{
    // An invasion can have `PlayScreen::Entry` too, so the mode has to be checked as well.
    const bool onLevelEntry = conf.entry == PlayScreen::Entry && conf.mode != PlayMode::Invade;
    if (tutorial().stage == TutorialStage::FirstLevels && onLevelEntry &&
        BaseScene::getNavigatePayload()->index() == 0) {
        // Marking the pointer lets the click handler look it up by id. A raw pointer kept in the
        // handler would dangle after the first click.
        scene.addMarkedNode(PlayId::LevelCursor, pointAtStartButton(scene));
        // Runs after the screen's own handler, and again after a refusal, when the cursor has gone.
        scene.getMarkedNode<Button>(PlayId::StartButton)->on_clicked += [&scene](Button*) {
            if (engine::Node* cursor = scene.getMarkedNode(PlayId::LevelCursor)) {
                cursor->removeFromParent();
                scene.removeMarkedNode(PlayId::LevelCursor);
            }
        };
    } else if (tutorial().stage == TutorialStage::InvasionEntry) {
        // Only a screen with a start button to press can lead on; elsewhere the focus would fail.
        auto* start = scene.getMarkedNode<Button>(PlayId::StartButton);
        // A marked button is not enough: it must also belong to the topmost surface, which is the
        // one that gets the focus.
        if (!start || !scene.getSurfaceBack().contains(PlayId::StartButton))
            return;
        pointAtStartButton(scene);
        start->on_clicked += [](Button*) { tutorial().stage = TutorialStage::Invasion; };
    }
}
