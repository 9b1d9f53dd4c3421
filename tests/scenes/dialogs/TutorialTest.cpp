#include "scenes/dialogs/Tutorial.h"

#include "scenes/dialogs/SharedDialogFixture.h"

namespace {

using TutorialDialog = SharedDialogFixture;

TEST_F(TutorialDialog, EachPressTurnsAPageAndTheLastHandsOverOnceClosed)
{
    enter();
    int finished = 0;
    showTutorialDialog(scene(), TutorialSpeaker::Guide, {"One", "Two"}, [&] {
        ++finished;
        showTutorialDialog(scene(), TutorialSpeaker::Coach, {"Three"}, {});
    });
    waitForDialog();
    EXPECT_TRUE(dialogShows("One"));
    tapAt({20, 700});
    EXPECT_TRUE(dialogShows("Two"));
    tapAt({900, 100});
    EXPECT_EQ(finished, 0);

    waitForText("Three");
    EXPECT_EQ(dialogCount(), 1);
    tapAt({900, 100});
    settle();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialDialog, NeedsASpeakerAndAPage)
{
    enter();
    EXPECT_THROW(showTutorialDialog(scene(), TutorialSpeaker{3}, {"One"}, {}), std::out_of_range);
    EXPECT_THROW(showTutorialDialog(scene(), TutorialSpeaker::Visitor, {}, {}), std::out_of_range);
    EXPECT_EQ(dialogCount(), 0);
}

} // namespace
