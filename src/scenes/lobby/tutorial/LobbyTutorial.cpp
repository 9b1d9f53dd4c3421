/*
 * Runs the lobby's lessons as a chain of callbacks: speak() shows pages and hands over to a step,
 * which places the pointer, narrows the touches and hooks the next step onto a control's event.
 * The stage lives in two places, the session, by which the lobby picks a lesson, and the settings,
 * which outlast a restart; some steps change only one of them. Buttons in dialogs are looked up in
 * whichever dialog is on top, so such steps wait until the scene has settled. The hooks capture
 * `this`, so the object must outlive them.
 */
#include "scenes/lobby/tutorial/LobbyTutorial.h"

#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/UpgradeMineDialog.h"
#include "builders/gauges/GoldGauge.h"
#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/Tutorial.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/notices/NoticePanels.h"
#include "scenes/lobby/planet/PlanetView.h"
#include "scenes/lobby/upgrades/MonsterUpgrades.h"
#include "services/files/ResourceBank.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

#include <utility>

using engine::Vec2;

namespace {

/// Numbers of the tutorial's script.
namespace Page {
constexpr int Greeting = 0;
constexpr int Home = 10;
constexpr int Mine = 11;
constexpr int Editor = 12;
constexpr int Monster = 16;
constexpr int Loot = 19;
constexpr int Quests = 20;
constexpr int Farewell = 21;
} // namespace Page

/// A restart resumes the tutorial by this.
void saveStage(int stage)
{
    AppConf::instance()->tutostep(stage);
    AppConf::instance()->save();
}

void enterStage(int stage)
{
    // Changes the session only; a step that should survive a restart calls saveStage as well.
    VolatileData::instance()->tutorial().stage = stage;
}

/// Acts the first time that the event fires.
void once(libp::event<Button*>& event, const std::function<void()>& action)
{
    // The handler stays attached and carries its own flag. The flag is set before the action runs,
    // so an event fired again from within the action does nothing.
    event += [action, done = false](Button*) mutable {
        if (!std::exchange(done, true))
            action();
    };
}

Vec2 fromCentre(float dx, float dy)
{
    return BaseScene::getVisibleSize().center() + Vec2{dx, dy};
}

} // namespace

void LobbyTutorial::resume()
{
    // Stages not listed start nothing here; the monster's lesson, for one, begins through
    // introduceMonsterUpgrade.
    switch (lobby::tutorialStage()) {
    case TutorialStage::Mine:
        speak({Page::Home, Page::Mine}, [this] { showTutorialStep0(); });
        // Set as soon as the pages have been asked for, not in the callback that follows them.
        VolatileData::instance()->tutorial().step = 1;
        break;
    case TutorialStage::Replay:
    case TutorialStage::ToEditor: introduceEditor(); break;
    case TutorialStage::Invasion: speak({Page::Loot, Page::Quests}, [this] { showTutorialStep7(); }); break;
    default: break;
    }
}

void LobbyTutorial::introduceMonsterUpgrade()
{
    // Saved before the page is shown, so a restart in the middle of the lesson already finds this
    // stage.
    saveStage(TutorialStage::MonsterUpgrade);
    // On the next frame, so that the page lies above whatever the lobby opens as it starts.
    after(&scene, 0, [this] { speak({Page::Monster}, [this] { showTutorialStep6(); }); });
}

void LobbyTutorial::announceNewPlanet()
{
    showTutorialDialog(scene, TutorialSpeaker::Guide, {localized("new_planet")},
                       [this] { showTutorialStep10(); });
}

void LobbyTutorial::showTutorialStep0()
{
    saveStage(TutorialStage::Mine);
    pointer.show({BaseScene::getVisibleSize().width / 2 - 224, 150}, {12, -12});
    // The gauge is a panel with the button inside it, so focus(), which expects a button, does not
    // fit here.
    scene.getSurface(lobby::ControlSurface).set_focused(lobby::Gauge);
    // The pointer is not hidden on the press; it stays until the editor's step shows it elsewhere.
    once(marked<Button>(*scene.getMarkedNode<Panel>(lobby::Gauge), gold_gauge::GaugeButton).on_pressed,
         [this] { after(&scene, 1000, [this] { introduceEditor(); }); });
}

void LobbyTutorial::introduceEditor()
{
    speak({Page::Editor}, [this] { showTutorialStep5(); });
}

void LobbyTutorial::showTutorialStep5()
{
    showTutorialStep10();
    // The stage is both entered and saved on the click, so the session and a later restart agree
    // that the player went to the editor.
    once(scene.getMarkedNode<Button>(lobby::EditorButton)->on_clicked, [] {
        enterStage(TutorialStage::Editor);
        saveStage(TutorialStage::Editor);
    });
}

void LobbyTutorial::showTutorialStep10()
{
    pointer.show({BaseScene::getVisibleSize().width - 200, 200}, {12, -12});
    focus(lobby::EditorButton);
}

void LobbyTutorial::showTutorialStep6()
{
    // Not the button of board character 0: in the starter mazes that is the runner, which has none.
    const CharacterObject* monster = planet.firstMonster();
    // A maze without monsters has nothing to upgrade, so the lesson skips to its last step.
    if (!monster) {
        pointAtPlanets();
        return;
    }
    // Buttons are numbered by the character's index on the board, not by its roster slot.
    Button& button = focus(lobby::FirstMonsterButton + monster->index);
    // The hand stands 80 to the left of the button and 80 below it. Flipped vertically, its finger
    // points up to the right, at the button.
    pointer.show(button.getPosition() + Vec2{-80, -80}, {12, 12}, Look::FlippedVertically);
    once(button.on_pressed, [this] {
        unfocus();
        // The button's own handler opens the upgrade dialog. pointAtPrice works on the top dialog,
        // so it has to wait until that one is there.
        scene.whenIdle([this] { pointAtPrice(); });
    });
}

/// The price is paid twice: in gold to start the upgrade, and in rubies to finish it.
void LobbyTutorial::pointAtPrice()
{
    pointer.show(fromCentre(-150, -120), {-12, 12});
    // The player cannot leave before both payments are made; pointAtClose gives the button back.
    dialogButton(DialogId::Close).setTouchable(false);
    // Hooked with += and not once(), because both payments go through this button and each click
    // needs the pause.
    dialogButton(DialogId::Yes).on_clicked += [this](Button*) { blockInput(); };
    // During the lesson this fires at the second payment; the first only starts the upgrade.
    monsterUpgrades.on_finished += [this](int slot) {
        pointer.hide();
        scene.whenIdle([this, slot] { showUpgradeNotice(slot); });
    };
    blockInput();
}

void LobbyTutorial::showUpgradeNotice(int slot)
{
    const auto monster = lobby::user().monster_info().get(slot);
    Panel* notice = lobby::closeOnPress(scene, lobby::createMonsterNotice(monster.type(), monster.level()));
    // The hand becomes part of the notice, so it is placed before the notice is pushed and appears
    // with it.
    pointer.show(fromCentre(170, 50), {-12, 12}, Look::AsDrawn, notice);
    onPress(*notice, DialogId::Close, [this] {
        pointer.hide();
        // The upgrade dialog must be on top again before its close button can be looked up.
        scene.whenIdle([this] { pointAtClose(); });
    });
    blockInput();
    scene.pushDialog(notice);
}

void LobbyTutorial::pointAtClose()
{
    pointer.show(fromCentre(340, 340), {12, 12}, Look::FlippedHorizontally);
    // The reverse of pointAtPrice: paying is now barred and closing is allowed, so a further
    // upgrade cannot be bought by mistake.
    dialogButton(DialogId::Yes).setTouchable(false);
    dialogButton(DialogId::Close).setTouchable(true);
    once(dialogButton(DialogId::Close).on_clicked, [this] {
        pointer.hide();
        scene.whenIdle([this] { pointAtPlanets(); });
    });
    blockInput();
}

void LobbyTutorial::pointAtPlanets()
{
    pointer.show({200, 200}, {12, 12}, Look::FlippedHorizontally);
    once(focus(lobby::InvadeButton).on_clicked, [this] {
        pointer.hide();
        // Nothing is saved here, so a restart goes by the stage that was saved earlier.
        enterStage(TutorialStage::ToInvasion);
    });
    blockInput();
}

void LobbyTutorial::showTutorialStep7()
{
    // The quests' button is not always in the lobby. Focusing it when it is missing would throw,
    // so the tutorial goes on to its end.
    if (!scene.getMarkedNode(lobby::QuestButton)) {
        concludeAfterDialogs();
        return;
    }
    pointer.show({190, BaseScene::getVisibleSize().height - 270}, {12, -12}, Look::Rotated);
    once(focus(lobby::QuestButton).on_pressed, [this] {
        pointer.hide();
        // The focus is lifted here because the lesson points at no further control in the lobby.
        unfocus();
        concludeAfterDialogs();
    });
}

void LobbyTutorial::concludeAfterDialogs()
{
    enterStage(TutorialStage::Finishing);
    // The farewell waits until the player has closed what the quests' button opened.
    scene.whenNoDialog([this] { speak({Page::Farewell}, [this] { showCompletion(); }); });
}

void LobbyTutorial::showCompletion()
{
    Panel* notice = scene.closeOnClick(NodeBuilder::createCompletedDialog(
        "dlg_shop_fuel0.png", localized("tutorial_complete"), localized("full_set_of_fuels")));
    onClick(*notice, DialogId::Close, [this] {
        // The lobby is entered anew only from the callback of finalizeTutorial. The gift's time is
        // set outside that callback, to one minute from now.
        scene.finalizeTutorial([this] { scene.navigate(Route::Lobby); });
        VolatileData::instance()->floating_gift_last(libp::now() + libp::MillisPerMinute);
    });
    scene.pushDialog(notice);
}

void LobbyTutorial::showTutorialStep1()
{
    ReplayContext& replay = VolatileData::instance()->replay();
    replay.deserialize(ResourceBank::instance()->load("replay_tutorial.ns").make_str().c_str());

    NavigatePayload& payload = *BaseScene::getNavigatePayload();
    // Cleared first, since clearing later would wipe the fields set below.
    payload.clear();
    payload.playmode(PlayMode::Replay);
    payload.replay_factor(1);
    // The recorded roster and upgrade go along, so the replay meets the monsters of the recording
    // and not the user's present ones.
    payload.monster_info(replay.monster_info().get_rawdata());
    payload.monster_upgrade(replay.monster_upgrade().get_rawdata());

    enterStage(TutorialStage::Replay);
    Plugin::instance()->checkPlay();
    scene.navigate(Route::Play);
}

void LobbyTutorial::showTutorialStep2()
{
    constexpr int ClicksToFinish = 2;
    pointer.show(fromCentre(120, 200), {12, -12});
    // With these three barred, the capacity's price is the only one of the dialog's prices left to
    // press.
    for (const int id : {upgrade_mine::FirstPriceButton + MineKind::Speed,
                         upgrade_mine::FirstPriceButton + MineKind::DeadStock, DialogId::Close})
        dialogButton(id).setTouchable(false);

    Button& price = dialogButton(upgrade_mine::FirstPriceButton + MineKind::Capacity);
    price.on_clicked += [this, clicks = 0](Button*) mutable {
        // The first click starts the upgrade and the second finishes it. The test is for exactly
        // 2, so a third click does not start the next step again.
        if (++clicks != ClicksToFinish)
            return;
        pointer.hide();
        // The second purchase brings up a notice. Step 3 hooks onto the close button of the top
        // dialog, so it must not run before the queue is empty and the animations are over.
        when(
            &scene, [this] { return !scene.hasQueuedCalls() && scene.getAnimationStack() == 0; },
            [this] { showTutorialStep3(); });
    };
}

void LobbyTutorial::showTutorialStep3()
{
    pointer.show(fromCentre(180, 60), {12, -12});
    // The notice closes as the touch begins, so a touch held until it has gone ends on nothing: a hook on the
    // click would then wait for ever, and the tour would stop under its pointer.
    once(dialogButton(DialogId::Close).on_pressed, [this] {
        pointer.hide();
        after(&scene, 250, [this] { showTutorialStep4(); });
    });
}

void LobbyTutorial::showTutorialStep4()
{
    speak({Page::Greeting}, [this] { showTutorialStep1(); });
}

void LobbyTutorial::speak(const std::vector<int>& pages, const Action& done)
{
    showTutorialDialog(scene, TutorialSpeaker::Guide, tutorialScript(pages), done);
}

Button& LobbyTutorial::focus(int id)
{
    // On the lobby's own surface, which holds every button that the lesson points at: the top surface is a
    // dialog's while one is open (a promotion still shown under the last page, say), and focusing a key that
    // it lacks would throw.
    scene.getSurface(lobby::ControlSurface).set_focused(id);
    // The id must belong to a marked button, as the result is used without a null check by every
    // step.
    return *scene.getMarkedNode<Button>(id);
}

void LobbyTutorial::unfocus()
{
    scene.getSurface(lobby::ControlSurface).unset_focused();
}

void LobbyTutorial::blockInput()
{
    // Touches are ignored for one second from now.
    scene.setBlockInput(libp::now() + 1000);
}

Button& LobbyTutorial::dialogButton(int id) const
{
    // Looked up anew at each call: the same id means another button once a dialog has opened or
    // closed. A dialog must be open.
    return marked<Button>(*scene.getDialog(), id);
}
