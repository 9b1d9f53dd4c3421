/*
 * Plays the three tutorial maps, the first levels and the first invasion, checking that the
 * guidance lets through just the input it asks for. The session's tutorial stage chooses the
 * guidance for a scene, and its step says which stop or press is due within a map. Pages are read
 * before the start is tapped, and from there the runner is stepped to a stop or led through the
 * hints. Some tests shift the step by hand to bring a stop or a press out of turn. Messages and
 * the invasion's clear dialog are found by helpers of their own, as the usual lookups do not reach
 * them.
 */
#include "builders/dialogs/ResultDialogs.h"
#include "builders/dialogs/UpperBar.h"
#include "engine/text/Label.h"
#include "scenes/play/PlayFixture.h"
#include "scenes/play/dialogs/ClearDialogs.h"
#include "scenes/play/tutorial/TutorialSigns.h"
#include "services/shell/ShellSignals.h"
#include "support/SoundLog.h"
#include "ui/fonts/IFontLabel.h"
#include "ui/fonts/LabelText.h"
#include "ui/widgets/Controls.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

class TutorialPlay : public PlayFixture {
protected:
    /// The nodes under `root` that show exactly that text, without the parts of each.
    static std::vector<engine::Node*> labelsOf(engine::Node& root, const std::string& text)
    {
        std::vector<engine::Node*> found;
        const auto* fontLabel = dynamic_cast<const IFontLabel*>(&root);
        const auto* systemLabel = dynamic_cast<const engine::Label*>(&root);
        // A match ends the descent, so parts of a label that repeat its text are not counted
        // again. Other nodes are searched depth first, and the root itself may match.
        if ((fontLabel && toUtf8(fontLabel->getText()) == text) ||
            (systemLabel && systemLabel->getText() == text))
            return {&root};
        for (engine::Node* child : root.getChildren())
            std::ranges::move(labelsOf(*child, text), std::back_inserter(found));
        return found;
    }

    // A position is given in the parent's space, so the parent converts it; the node must have
    // one.
    static engine::Vec2 onScreen(const engine::Node& node)
    {
        return node.getParent()->toWorldSpace(node.getPosition());
    }

    /// From the tap on the start, on a map whose pages have been read.
    void startMap(int map)
    {
        enter();
        play.openTutorial(map);
        // The pages come first, as the start button may stay hidden until they have been read.
        play.readPages();
        tap(PlayId::StartButton);
    }

    // Names the piece by its midpoint, so the value stays the same for as long as the runner is on
    // that piece, wherever on it he stands.
    libp::Point<float> runnersPiece() const
    {
        return play.board().getGraph().piece(play.board().getPlayer().segment).midpoint;
    }

    void runTo(libp::Point<float> piece)
    {
        // Exact comparison of floats works here because the value is read from the graph and not
        // computed from the runner's motion; 4.5 has an exact representation.
        waitUntil([&] { return runnersPiece() == piece; }, "the runner on its piece");
    }

    // False for a hint that is missing as well as for one that is hidden.
    bool showsHint(int id) const
    {
        const engine::Node* hint = play.scene().getMarkedNode(id);
        return hint && hint->isVisible();
    }

    /// The messages that stand on the interface layer.
    std::vector<Panel*> messages() const
    {
        // A message is known by its marked text part, so other panels on the layer are left out.
        // Child order is kept, which lets a caller take the last one as the newest.
        std::vector<Panel*> found;
        for (engine::Node* child : play.scene().getLayer(PlayZ::Interface)->getChildren()) {
            if (auto* panel = dynamic_cast<Panel*>(child);
                panel && panel->getMarkedNode(tutorial_message::Text))
                found.push_back(panel);
        }
        return found;
    }

    /// Put up by hand rather than pushed, so that `dialog()` does not see it.
    InteractiveNode* tutorialClearDialog()
    {
        // The count is checked first, because without a surface there is no last one to ask.
        return scene().getSurfaceCount() > 0 ? scene().getSurfaceBack().get(TutorialClearKey) : nullptr;
    }

    const libp::Point<float> firstStop{5, 4.5F};
};

// The parameter is the frame rate, so that the stops are also met with longer steps.
class TutorialMaps : public PlayFixture, public testing::WithParamInterface<int> {};

TEST_P(TutorialMaps, TheHintsLeadThroughAllThree)
{
    enter();
    play.openTutorial(0);
    // The maps ask for one, two and three presses in turn, and hints are counted anew for each.
    for (const int presses : {1, 2, 3}) {
        play.readPages();
        tap(PlayId::StartButton);
        int hints = 0;
        // The step is a whole number of milliseconds: 33 at 30 frames per second and 16 at 60.
        play.followHints(1000 / GetParam(), [&hints] { ++hints; });
        EXPECT_EQ(hints, presses);
        // The third map does not lead to another play; its closing pages are read below and lead
        // to the levels.
        if (presses < 3)
            waitForScene(Route::Play);
    }
    play.readPages();
    waitForScene(Route::Level);

    EXPECT_EQ(session().tutorial().stage, TutorialStage::FirstLevels);
    // The stage must be in the settings too, not just in the running session.
    EXPECT_EQ(settings().tutostep(), TutorialStage::FirstLevels);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TutorialMaps, testing::Values(30, 60),
                         testing::PrintToStringParamName());

TEST_F(TutorialPlay, PressesThatWereNotAskedForDoNothing)
{
    enter();
    play.openTutorial(2);
    play.readPages();
    // One tap in each lower corner while the start is still awaited.
    for (const float x : {50.F, BaseScene::getVisibleSize().width - 50})
        tapAt({x, 50});
    tap(PlayId::StartButton);

    int hints = 0;
    play.followHints(16, [&] {
        // The first hint asks for a reverse and the later ones for a rotation, so the other
        // steering is Rotate once and Reverse after that.
        const Steering other = hints++ == 0 ? Steering::Rotate : Steering::Reverse;
        play.steer(other);
        pressBack();
        EXPECT_FALSE(play.scene().findSteeringPoint(other));
    });
    // Still three, so the unasked presses and the back key have used up no hint.
    EXPECT_EQ(hints, 3);
}

TEST_F(TutorialPlay, APieceReachedOutOfTurnIsPassed)
{
    startMap(0);
    // Stopping at this piece takes the step from 0 to 1, so a step already at 1 makes the piece
    // count as passed.
    session().tutorial().step = 1;
    runTo(firstStop);
    stepFor(200);

    EXPECT_TRUE(play.board().isEnabled());
    EXPECT_FALSE(showsHint(PlayId::ReverseHint));
    EXPECT_EQ(session().tutorial().step, 1);
}

TEST_F(TutorialPlay, APressOutOfTurnLeavesTheStopAsItIs)
{
    startMap(0);
    runTo(firstStop);
    settle();
    // Asserted, since the rest makes sense only while the board is halted at the first stop.
    ASSERT_FALSE(play.board().isEnabled());
    ASSERT_EQ(session().tutorial().step, 1);

    // The stop expects its press at step 1. At 2 the press is out of turn and must neither release
    // the board nor move the step.
    session().tutorial().step = 2;
    play.steer(Steering::Reverse);
    stepFor(200);
    EXPECT_FALSE(play.board().isEnabled());
    EXPECT_TRUE(showsHint(PlayId::ReverseHint));
    EXPECT_EQ(session().tutorial().step, 2);
}

TEST_F(TutorialPlay, TheFirstReverseTakesItsHintAwayAndLetsItsMessageRiseAndGo)
{
    startMap(0);
    runTo(firstStop);
    settle();
    // The reference keeps the hint alive after the scene has dropped it, so that its parent can
    // still be asked for.
    const engine::Ref<engine::Node> hint = play.scene().getMarkedNode(PlayId::ReverseHint);
    const std::vector<Panel*> standing = messages();
    play.steer(Steering::Reverse);

    EXPECT_EQ(play.scene().getMarkedNode(PlayId::ReverseHint), nullptr);
    EXPECT_EQ(hint->getParent(), nullptr);
    EXPECT_EQ(play.scene().getMarkedNode(PlayId::TutorialMessage), nullptr);
    // The press puts up a message of its own that carries no TutorialMessage mark, hence the count
    // against those already standing and the use of the last one.
    ASSERT_EQ(messages().size(), standing.size() + 1);
    // Held for the same reason as the hint: the message is examined once more after it has left
    // the layer.
    const engine::Ref<Panel> held = messages().back();
    Panel& message = *held;
    EXPECT_EQ(message.getPosition(), (engine::Vec2{450, BaseScene::getVisibleSize().height / 2 + 50}));
    EXPECT_EQ(message.getContentSize(), engine::Size{});
    engine::Node& text = *message.getMarkedNode(tutorial_message::Text);
    engine::Node& arrow = *message.getMarkedNode(tutorial_message::Arrow);
    EXPECT_THAT(labelsOf(text, localized("tutorial_event1")), testing::SizeIs(1));
    EXPECT_EQ(text.getPosition().x, -70);
    // The tolerance allows for a rise that may already have begun.
    EXPECT_NEAR(text.getPosition().y, 0, 0.5);
    EXPECT_EQ(arrow.getPosition().x, 0);
    EXPECT_NEAR(arrow.getPosition().y, 0, 0.5);
    for (const engine::Node* part : {&text, &arrow}) {
        EXPECT_EQ(part->getAnchor(), engine::anchor::BottomRight);
        EXPECT_FLOAT_EQ(part->getScaleX(), 0.7F);
    }

    // Text and arrow rise by about 15 while the panel around them stays where it is; 1600 later
    // the panel has gone.
    stepFor(1500);
    EXPECT_NEAR(text.getPosition().y, 15, 1);
    EXPECT_NEAR(arrow.getPosition().y, 15, 1);
    EXPECT_EQ(message.getPosition(), (engine::Vec2{450, BaseScene::getVisibleSize().height / 2 + 50}));
    stepFor(1600);
    EXPECT_EQ(message.getParent(), nullptr);
}

TEST_F(TutorialPlay, TheSecondMapNeverTakesAReverse)
{
    enter();
    play.openTutorial(1);
    play.readPages();
    const auto& reverse = *scene().getMarkedNode<InteractiveNode>(PlayId::ReverseZone);
    // The zone refuses touches even before the start, and below no steering point for a reverse is
    // found at any hint.
    EXPECT_FALSE(reverse.isTouchable());
    tap(PlayId::StartButton);
    play.followHints(16, [&] { EXPECT_FALSE(play.scene().findSteeringPoint(Steering::Reverse)); });
}

/// The overlay of a fatal error leads out of the game alone, also while the tutorial keeps the scene
/// framework from handling the key: the key must not act on the scene beneath the overlay.
TEST_F(TutorialPlay, UnderTheErrorOverlayTheBackKeyOnlyAsksToQuit)
{
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    play.openLevel(0, 1);
    scene().showErrorMessage("lost");
    pressBack();
    stepFor(500);
    EXPECT_FALSE(scene().isLeaving());
    // Exactly one quit request: the key has reached the overlay and nothing beneath it has acted
    // on it as well.
    EXPECT_THAT(shell.sent(shell::code::Quit), testing::SizeIs(1));
}

TEST_F(TutorialPlay, TheThirdMapPlacesItsTipAndNamesTheItemsInTheOrderTheyExpire)
{
    enter();
    play.openTutorial(2);
    const engine::Vec2 centre = BaseScene::getVisibleSize().center();
    for (const auto& [text, offset] : {std::pair{localized("tutorial_tip_n", 4), engine::Vec2{300, 20}},
                                       {localized("tutorial_tip4_desc"), engine::Vec2{300, -50}}}) {
        const std::vector<engine::Node*> labels = labelsOf(scene(), text);
        ASSERT_EQ(labels.size(), 1U) << text;
        // The labels may sit in nested nodes, so their positions are compared on the screen,
        // relative to its centre.
        const engine::Vec2 at = onScreen(*labels[0]);
        EXPECT_FLOAT_EQ(at.x, centre.x + offset.x) << text;
        EXPECT_FLOAT_EQ(at.y, centre.y + offset.y) << text;
    }

    for (const std::string order : {"1ST", "2ND", "3RD"}) {
        const std::vector<engine::Node*> labels = labelsOf(scene(), order);
        ASSERT_EQ(labels.size(), 1U) << order;
        // Casting to a reference throws if the text was made with the other kind of label, so this
        // also fixes the label's type.
        const auto& label = dynamic_cast<const engine::Label&>(*labels[0]);
        EXPECT_EQ(label.getFontSize(), 32);
        EXPECT_EQ(label.getColor(), engine::colors::White);
        EXPECT_FALSE(label.hasShadow()) << order;
        EXPECT_EQ(label.getPosition(), (engine::Vec2{label.getParent()->getContentSize().width / 2, 120}));
    }
}

TEST_F(TutorialPlay, TheFirstLevelsButtonCanBeClickedAgainAfterARefusal)
{
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    play.openLevel(0, 0);
    // In the first levels the back button is there but must not lead out of the scene.
    tap(PlayId::BackButton);
    EXPECT_FALSE(scene().isLeaving());

    // Refuses a single request, so the payment after the alert goes through and leads to the ready
    // screen.
    refuse(RemoteBindSignal::Buy, RemoteBindBuyCategory::PlayFuel);
    tap(PlayId::StartButton);
    tap(DialogId::Close);
    play.payFuel();
    EXPECT_EQ(payload().entry(), PlayScreen::Ready);
}

TEST_F(TutorialPlay, TheOptionsWaitForTheEndOfTheFirstLevels)
{
    // Set before the scene is built, since its texts depend on the language.
    language = "de";
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    play.openLevel(0, 1);
    tap(upper_bar::OptionsButton);
    EXPECT_TRUE(showsText("Tutorial"));
}

TEST_F(TutorialPlay, TheFirstInvasionNeedsNoOpponentAndCannotBeLost)
{
    server.setFlag(player.id, UserFlag::Tutorial, false);
    enter([](server::User user) {
        // With no fuel, and the refill counted from now, the invasion can start only if it costs
        // none.
        user.fuel(0);
        user.fuel_last(libp::now());
    });
    // A snapshot, as the dialog is to show what was gained and not the totals.
    const server::Account before = account();
    play.openTutorialInvasion();
    tap(PlayId::StartButton);
    tap(DialogId::Yes);
    waitForScene(Route::Play);
    // The request names -1 in place of an opponent's id; at(0) throws if no such request was made.
    EXPECT_EQ(requests.of(RemoteBindBuyCategory::PlayFree).at(0).cast<long long>(), -1);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::Invasion);

    // The lowest life makes the death certain to use it up, and still the play opens again instead
    // of ending in a defeat.
    payload().life(1);
    play.start();
    play.die();
    waitForScene(Route::Play);
    play.start();
    play.win("tutorial_3");

    // waitForDialog() does not see this dialog, so its own lookup is polled.
    waitUntil([this] { return tutorialClearDialog() != nullptr; }, "the clear dialog");
    // Gives the figures time to count up to their final values before they are read.
    stepFor(1500);
    const Texts shown = visibleTexts(*tutorialClearDialog());
    const server::Account after = account();
    EXPECT_THAT(shown, IsSupersetOf({std::to_string(after.user().gold() - before.user().gold()),
                                     std::to_string(after.user().trophy() - before.user().trophy())}));
    pressBack();
    waitForScene(Route::Lobby);
}

TEST_F(TutorialPlay, TheFirstInvasionsClearDialogStandsOnItsOwnSurfaceAndLeavesOnceByOkOrBack)
{
    server.setFlag(player.id, UserFlag::Tutorial, false);
    enter();
    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back" : "OK");
        play.openTutorialInvasion();
        // Begins after the scene has opened, so that no click from the way there is in the log.
        const SoundLog sounds;
        showTutorialExClearDialog(scene(), 2, 120);

        InteractiveNode* dialog = tutorialClearDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), scene().getLayer(PlayZ::Top));
        // The dialog starts at scale 0 and grows, so its figures are read after the steps below.
        EXPECT_EQ(dialog->getScaleX(), 0);
        EXPECT_EQ(dialogCount(), 1);
        stepFor(1500);
        EXPECT_THAT(visibleTexts(*dialog), IsSupersetOf({"120", "16"}));
        EXPECT_THAT(sounds.names(), testing::Not(Contains(Sound::Click.make_str())));

        if (byBack)
            pressBack();
        else
            tap(marked(*dialog, result_dialog::OkButton));
        // The surface is gone at once, before the scene changes, so a second press finds no dialog
        // to answer.
        EXPECT_EQ(dialogCount(), 0);
        EXPECT_THAT(sounds.names(), Contains(Sound::Click.make_str()));
        waitForScene(Route::Lobby);
        // The lobby's address is kept and compared after another 1000, since leaving twice would
        // put a new scene in its place.
        const BaseSceneEx* lobby = &scene();
        stepFor(1000);
        EXPECT_EQ(&scene(), lobby);
    }
}

} // namespace
