/*
 * Turns the pages of the tutorial popup by touch and checks when it hands over to its callback,
 * what the back key does to it and which arguments it refuses.
 */
#include "scenes/dialogs/Tutorial.h"

#include "scenes/dialogs/SharedDialogFixture.h"
#include "support/SoundLog.h"

namespace {

using TutorialDialog = SharedDialogFixture;

TEST_F(TutorialDialog, EachPressTurnsAPageAndTheLastHandsOverOnceClosed)
{
    enter();
    int finished = 0;
    // The callback opens a popup of its own, which works because the first has closed by then.
    showTutorialDialog(scene(), TutorialSpeaker::Guide, {"One", "Two"}, [&] {
        ++finished;
        showTutorialDialog(scene(), TutorialSpeaker::Coach, {"Three"}, {});
    });
    waitForDialog();
    EXPECT_TRUE(dialogShows("One"));
    tapAt({20, 700});
    EXPECT_TRUE(dialogShows("Two"));
    tapAt({900, 100});
    // The last press only starts the closing, and the callback has not run yet.
    EXPECT_EQ(finished, 0);

    waitForText("Three");
    EXPECT_EQ(dialogCount(), 1);
    tapAt({900, 100});
    settle();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(finished, 1);
}

// The back key clicks a dialog's button 1220000 at most, and the popup listens to its presses only.
TEST_F(TutorialDialog, APageTurnsSilentlyAsATouchBeginsAndNeverByTheBackKey)
{
    enter();
    // Lets the back key close dialogs in this scene, without which the press below would prove
    // nothing.
    scene().backClosesDialog(true);
    showTutorialDialog(scene(), TutorialSpeaker::Coach, {"One", "Two"}, {});
    waitForDialog();
    settle();
    pressBack();
    settle();
    EXPECT_TRUE(dialogShows("One"));

    const SoundLog sounds;
    input().touchBegan({1333, 749});
    step();
    EXPECT_TRUE(dialogShows("Two"));
    EXPECT_THAT(sounds.names(), testing::IsEmpty());
    // The page turned as the touch began, so its end must not turn another or close the popup.
    input().touchEnded({1333, 749});
    step();
    EXPECT_TRUE(dialogShows("Two"));
}

TEST_F(TutorialDialog, NeedsASpeakerAndAPage)
{
    enter();
    // Both calls throw before a dialog is pushed, which the count below confirms.
    EXPECT_THROW(showTutorialDialog(scene(), TutorialSpeaker{3}, {"One"}, {}), std::out_of_range);
    EXPECT_THROW(showTutorialDialog(scene(), TutorialSpeaker::Visitor, {}, {}), std::out_of_range);
    EXPECT_EQ(dialogCount(), 0);
}

} // namespace
