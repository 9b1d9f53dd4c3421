/*
 * Builds play scenes from a hand-filled session payload and examines what stands on their layers
 * before the play runs. After enter(), a test sets the tutorial stage, the payload or the opponent
 * and then opens the scene, because the scene is built from what it finds at that moment. Nodes
 * are looked up by mark where they have one, and otherwise by type, text or sprite frame, so that
 * unmarked ones can be counted too. A setup that must fail calls PlayScene::create() directly, and
 * the state it leaves behind shows how far it got.
 */
#include "builders/dialogs/UpperBar.h"
#include "engine/nodes/Sprite.h"
#include "game/map/MapData.h"
#include "game/rules/AppConst.h"
#include "scenes/play/PlayFixture.h"
#include "support/ErrorMatchers.h"
#include "support/SoundLog.h"
#include "ui/Layout.h"
#include "ui/fonts/IFontLabel.h"
#include "ui/fonts/LabelText.h"
#include "ui/widgets/Controls.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const std::string Maze = "opponents/opponent_03";

class PlaySetUp : public PlayFixture {
protected:
    // Looks at direct children alone, so a label nested inside another node is not returned.
    static std::vector<std::string> labelsIn(const engine::Node& layer)
    {
        std::vector<std::string> texts;
        for (const auto& child : layer.getChildren()) {
            if (const auto* label = dynamic_cast<const IFontLabel*>(child.get()))
                texts.push_back(toUtf8(label->getText()));
        }
        return texts;
    }

    /// The tutorial's hands on the top layer.
    std::vector<engine::Node*> cursors() const
    {
        // A fresh sprite of the same image supplies the frame to compare with; texture and size
        // together tell the hand from other sprites, also where the node carries no mark.
        const engine::SpriteFrame hand = createSprite("tut_cursor.png")->getFrame();
        std::vector<engine::Node*> found;
        for (const auto& child : scene().getLayer(PlayZ::Top)->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (sprite && sprite->getFrame().texture == hand.texture && sprite->getFrame().size == hand.size)
                found.push_back(child.get());
        }
        return found;
    }

    // Fills the payload for a single play but does not open it, so that a caller can still change
    // life or stage before going to Route::Play.
    void chooseLevel(int level, PlayScreen screen)
    {
        payload().category(0);
        payload().index(level);
        // The first argument is the category set above, so the two have to change together.
        payload().gold_cansteal(AppConst::ValueRewardSingle(0, level));
        payload().choosePlay(PlayMode::Single);
        payload().entry(screen);
    }
};

TEST_F(PlaySetUp, BeforeTheMapOrTheModeIsRefusedTheLifeTheSheetsAndTheTutorialCounterAreSet)
{
    enter();
    const struct {
        PlayMode mode;
        std::string failure;
        int sheets;
    } cases[]{
        // The level's file is not in the package.
        {PlayMode::Single, "", 2},
        {static_cast<PlayMode>(7), "PlayScene::initMap() conf.mode is not valid", 0},
    };
    for (const auto& [mode, failure, sheets] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each case starts from sheet set 0 and step 3, so the values read after the exception
        // come from this attempt and not from the case before. Step 3 differs from the expected 0
        // and thereby proves a reset.
        BaseSceneEx::setSheetSet(0);
        session().tutorial().step = 3;
        payload().category(2);
        payload().index(77);
        payload().choosePlay(mode);
        EXPECT_THAT([] { PlayScene::create(); }, FailsWith(failure));
        // Read after create() has thrown, which shows that the life was set before the point of
        // failure.
        EXPECT_EQ(payload().life(), AppConst::MakeOutfitData(Outfit::Starter, 0).hit_point);
        EXPECT_EQ(session().sheets_set(), sheets);
        EXPECT_EQ(session().tutorial().step, 0);
    }

    // An opponent's planet chooses the sheets as it stands.
    payload().choosePlay(PlayMode::Invade);
    // The index goes into the name of the background unchecked, so -1 yields "bg_play_set-1.jpg"
    // in the message.
    payload().index(-1);
    EXPECT_THAT([] { PlayScene::create(); }, FailsWith("bg_play_set-1.jpg"));
}

TEST_F(PlaySetUp, AnEntryThatIsNeitherScreenShowsNoneAndPlaysThePlaysMusic)
{
    // Stands before the scene is opened, as the music is expected to begin with it.
    SoundLog sounds;
    enter();
    chooseLevel(0, static_cast<PlayScreen>(2));
    goTo(Route::Play);

    EXPECT_EQ(find(PlayId::StartButton), nullptr);
    EXPECT_EQ(scene().getMarkedNode(BaseSceneEx::UpperBarId), nullptr);
    EXPECT_THAT(sounds.names(), Contains("bgm_play.mp3"));
}

TEST_F(PlaySetUp, TheFirstLevelsCursorIsMarkedUntilThePlayButtonIsClicked)
{
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    const struct {
        std::function<void()> open;
        bool pointed;
    } cases[]{
        {[this] { play.openLevel(0, 0); }, true},
        {[this] { play.openLevel(0, 1); }, false},
        // Its payload's index, which the invasion's configuration does not read.
        {[this] {
             payload().index(0);
             play.openTutorialInvasion();
             // The stage is set again once the invasion is open, and the scene is entered a second
             // time, so that the cursor is decided under FirstLevels with index 0 still in the
             // payload.
             session().tutorial().stage = TutorialStage::FirstLevels;
             goTo(Route::Play);
         },
         true},
    };
    for (const auto& [open, pointed] : cases) {
        open();
        engine::Node* cursor = scene().getMarkedNode(PlayId::LevelCursor);
        EXPECT_EQ(cursor != nullptr, pointed);
        // Counting the hands besides looking up the mark also catches a second cursor, or one that
        // was put up without its mark.
        EXPECT_THAT(cursors(), SizeIs(pointed ? 1 : 0));
        if (cursor) {
            EXPECT_EQ(cursor->getParent(), scene().getLayer(PlayZ::Top));
        }
    }

    // Opens the first level anew, as the last case left an invasion behind; paying then has to
    // take the mark away.
    play.openLevel(0, 0);
    play.payFuel();
    EXPECT_EQ(scene().getMarkedNode(PlayId::LevelCursor), nullptr);
}

TEST_F(PlaySetUp, AtTheFirstInvasionAnyStartButtonIsPointedAt)
{
    enter();
    session().tutorial().stage = TutorialStage::InvasionEntry;
    chooseLevel(0, PlayScreen::Ready);
    payload().life(100);
    payload().life_max(100);
    goTo(Route::Play);
    EXPECT_THAT(cursors(), SizeIs(1));
    EXPECT_EQ(scene().getSurfaceBack().get_focused().key, PlayId::StartButton);

    // A replay has no start button to point at.
    session().tutorial().stage = TutorialStage::InvasionEntry;
    ReplayContext replay;
    replay.begin(user().monster_info(), user().monster_upgrade());
    replay.map() = libp::shared_buf::create_from_string(simpleMaze().c_str());
    // The one attempt ends at 10,000, far later than the 1600 stepped below, so the board is still
    // running when it is examined.
    replay.push({{ReplayEvent{10'000, ReplayEventType::AttemptEnd}}});
    libp::shared_buf text;
    replay.serialize(text);
    play.openReplay(text.make_str(), 1);
    EXPECT_THAT(cursors(), IsEmpty());
    // Nor does it fail for want of one: it is played.
    stepFor(1600);
    EXPECT_TRUE(play.board().isEnabled());
}

TEST_F(PlaySetUp, TheTutorialsTapToStartLiesOnTheTopLayerHiddenUntilThePagesAreRead)
{
    enter();
    play.openTutorial(1);
    const engine::Node& start = node(PlayId::StartButton);
    EXPECT_EQ(start.getParent(), scene().getLayer(PlayZ::Top));
    EXPECT_EQ(scene().getMarkedNode(PlayId::StartButton), &start);
    const engine::Size screen = BaseScene::getVisibleSize();
    // Full width, but 340 less than the full height: on a screen 1280 high the button would be 940
    // high.
    EXPECT_EQ(start.getContentSize(), (engine::Size{screen.width, screen.height - 340}));
    EXPECT_EQ(start.getPosition(), screen.center());
    EXPECT_FALSE(start.isVisible());
    play.readPages();
    settle();
    EXPECT_TRUE(start.isVisible());
}

class InvasionSetUp : public PlaySetUp {
protected:
    // Being a member initialiser, this registers the opponent before the test body runs, and so
    // before enter().
    TestPlayer& defender = play.addOpponent("Bo", Maze);
};

TEST_F(InvasionSetUp, TheCapsuleStandsOnItsCellBeneathTheTurnArrowAndThePlayersAnchor)
{
    // The upgrade is for monster 0 and ends 3,600,000 after now, so it is still under way when the
    // scene is built. It has to be on the server before openInvasion() fetches the opponent.
    server.edit(defender.id, [](server::User user) {
        user.monster_upgrade(MonsterUpgradeBaseRef<false>::create(0, libp::now(), libp::now() + 3'600'000));
    });
    enter();
    play.openInvasion();

    // Parses the map text the scene was given and works out independently where monster 0 stands.
    const auto map = MapData::create();
    map->parse(payload().map().make_str().c_str());
    std::vector<engine::Vec2> cells;
    // Cells are 76 wide and map rows count downwards while the screen counts upwards, hence 8
    // minus y. Cell (2, 3) gives (2.5, 5) * 76 = (190, 380).
    for (const auto& [cell, monster] : map->getCharH()) {
        if (monster.index == 0)
            cells.push_back(engine::Vec2{cell.x + 0.5F, 8.F - cell.y} * 76);
    }
    // Here the half cell is added to y instead of x: cell (2, 3) gives (3, 5.5) * 76 = (228, 418).
    for (const auto& [cell, monster] : map->getCharV()) {
        if (monster.index == 0)
            cells.push_back(engine::Vec2{cell.x + 1.F, 8.5F - cell.y} * 76);
    }

    // Collected in child order, so the final comparison checks the order of the three nodes as
    // well as their presence.
    std::vector<std::string> kinds;
    for (const auto& child : scene().getLayer(PlayZ::UnderCharacters)->getChildren()) {
        engine::Node& node = *child;
        // The derived types are tried first and the bare node by its exact typeid, since a Panel
        // or a Sprite would also pass a cast to Node.
        if (dynamic_cast<Panel*>(&node)) {
            kinds.emplace_back("capsule");
            // This also demands that exactly one cell holds monster 0; none or two would fail.
            EXPECT_THAT(cells, ElementsAre(node.getPosition()));
        } else if (dynamic_cast<engine::Sprite*>(&node)) {
            kinds.emplace_back("arrow");
        } else if (typeid(node) == typeid(engine::Node) && node.getChildren().empty()) {
            kinds.emplace_back("anchor");
            EXPECT_EQ(node.getZOrder(), 0);
        }
    }
    EXPECT_THAT(kinds, ElementsAre("capsule", "arrow", "anchor"));
}

TEST_F(InvasionSetUp, TheEntryScreenShowsEachMonstersLevelAsItsRosterHoldsIt)
{
    enter();
    play.openInvasion();
    libp::DynamicList roster;
    // Stored levels count from 0 and the labels from 1, so 34 is shown as 35 and 0 as 1.
    for (const int level : {34, 0})
        roster.push_back(libp::IntTupleRef<int, false>::create(MonsterKind::Walker, level));
    // Replaced after openInvasion() has filled the payload; entering the scene again makes it read
    // this roster.
    payload().monster_info(std::move(roster));
    goTo(Route::Play);
    EXPECT_THAT(labelsIn(*scene().getLayer(PlayZ::Characters)), testing::UnorderedElementsAre("35", "1"));
}

} // namespace

TEST_F(PlaySetUp, InTheFirstLevelsTheEntryBarsSettingsAndLeagueAnswerWithTheTutorialsOwnWords)
{
    language = "ko";
    enter();
    session().tutorial().stage = TutorialStage::FirstLevels;
    play.openLevel(0, 1);
    // The reference is taken once and used for both buttons, which holds as long as the dialogs
    // open and close over the same scene.
    const auto& bar = *play.scene().getMarkedNode<Panel>(BaseSceneEx::UpperBarId);
    for (const int id : {upper_bar::OptionsButton, upper_bar::LeagueButton}) {
        tap(marked(bar, id));
        waitForDialog();
        EXPECT_THAT(visibleTexts(dialog()), testing::Contains("튜토리얼을 모두 진행해야 가능")) << id;
        pressBack();
        settle();
        EXPECT_EQ(dialogCount(), 0);
    }
}
