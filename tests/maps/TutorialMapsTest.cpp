/*
 * Plays the tutorial maps with fixed presses and checks that the player comes through, and that
 * the starter mazes survive the editor's tutorial. playScript does the playing for the scripted
 * maps: it runs the board up to the awaited piece, presses, and then lets it run to the end. The
 * last scripted map and the stored replay bring their presses from files. Starters are edited on
 * an EditBoard in the way of the tutorial, and the resulting text goes to the rules and the
 * solver.
 */
#include "foundation/buffers/shared_buf.h"
#include "game/edit/EditBoard.h"
#include "game/map/MapData.h"
#include "game/replay/ReplayContext.h"
#include "maps/MapFiles.h"
#include "maps/MapRules.h"
#include "maps/play/Solver.h"
#include "support/BoardPlay.h"
#include "support/SolutionPlayer.h"

#include <gmock/gmock.h>

namespace {

using namespace maps;
using Point = PlayBoard::Point;

/// The board stops when the runner enters the piece, and goes on after the presses.
struct Stop {
    // Compared exactly with the midpoint in the graph, so it must name a piece that the runner
    // really enters.
    Point piece;
    std::vector<Button> buttons;
};

// The index is the map's number, so the third script belongs to tutorial_2. The stops stand in the
// order in which the runner meets them.
const std::vector<std::vector<Stop>> Scripts{
    {{{5, 4.5F}, {Button::Reverse}}},
    {{{6.5F, 4}, {Button::Turn}}, {{8.5F, 5}, {Button::Turn}}},
    {{{8.5F, 6}, {Button::Reverse, Button::Turn}}, {{8.5F, 3}, {Button::Turn}}},
};

// A turn has to find a bridge; NoBridge means that the press came at the wrong moment and fails
// the test. A reversal returns nothing to check.
void press(PlayBoard& board, Button button)
{
    if (button == Button::Turn)
        EXPECT_NE(board.rotateBridge(), NoBridge);
    else
        board.reversePlayer();
}

// The ASSERT in here leaves this function alone, so a caller still has to check how the board
// ended.
void playScript(BoardPlay& play, const std::vector<Stop>& script, int frameMs, int framesBetweenPresses)
{
    PlayBoard& board = play.board;
    const auto step = [&] { board.update(static_cast<float>(frameMs) / 1000); };
    // The update takes seconds while the board's clock counts milliseconds. The limit of 15
    // seconds ends the loops when a stop is missed or the maze is not cleared.
    const auto goesOn = [&] { return !board.isFinished() && board.getBoardTime() < 15'000; };

    for (const Stop& stop : script) {
        // The place is looked at before each step, so a runner who already stands on the piece
        // gets the presses at once.
        while (goesOn() && board.getGraph().piece(play.player().segment).midpoint != stop.piece)
            step();
        ASSERT_TRUE(goesOn());
        for (const Button button : stop.buttons) {
            // With no frames between, the presses of one stop all fall on the same board time.
            press(board, button);
            for (int frame = 0; frame < framesBetweenPresses; ++frame)
                step();
        }
    }
    while (goesOn())
        step();
}

TEST(TutorialMaps, TheForcedPressesClearThemAtAnyFrameTime)
{
    for (std::size_t map = 0; map < Scripts.size(); ++map) {
        const PlayBoard start = PlayBoard::fromMapText(readMap(libp::make_str("tutorial_%0", map)));
        // From 125 frames a second down to about 17. With three spacings, that makes 53 times 3,
        // or 159, plays of each map.
        for (int frameMs = 8; frameMs <= 60; ++frameMs) {
            for (const int framesBetweenPresses : {0, 1, 2}) {
                SCOPED_TRACE(libp::make_str("map %0, %1 ms, %2 between", map, frameMs, framesBetweenPresses));
                BoardPlay play(start);
                playScript(play, Scripts[map], frameMs, framesBetweenPresses);
                ASSERT_TRUE(play.board.isFinished());
                ASSERT_FALSE(play.board.isDead());
            }
        }
    }
}

TEST(TutorialMaps, TheStarsAreTakenInTheOrderOfTheirLabels)
{
    BoardPlay play(PlayBoard::fromMapText(readMap("tutorial_2")));
    std::vector<float> durations;
    // Subscribed before the play begins, or the first items taken would be missing from the list.
    play.board.on_item_taken += [&](ItemObject& item) { durations.push_back(item.duration); };

    playScript(play, Scripts[2], 16, 1);

    EXPECT_THAT(durations, testing::ElementsAre(4, 8, 12));
}

TEST(TutorialMaps, TheFirstInvasionNeedsNoRosterAndIsWonOnTheStoredPresses)
{
    PlayBoard board = PlayBoard::fromMapText(readMap("tutorial_3"));
    for (const CharacterObject& character : board.getCharacters())
        EXPECT_EQ(character.info.index, CharacterInfo::NoRosterIndex);

    SolutionPlayer player("tutorial_3");
    // At 60 frames a second this is 30 seconds of board time. A frame carries out one press at
    // most, and does so before its update.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        if (const auto button = player.due(board.getBoardTime()))
            press(board, *button);
        board.update(1.0F / 60);
    }
    EXPECT_TRUE(board.isFinished());
}

TEST(TutorialMaps, TheReplayEndsInAClear)
{
    ReplayContext replay;
    replay.deserialize(readFile("replay_tutorial.ns").c_str());
    ASSERT_EQ(replay.count(), 1);
    EXPECT_TRUE(replay.monster_info().has_monster(0));
    EXPECT_EQ(replay.monster_upgrade().index(), NoUpgrade);

    // The maze is taken from the replay itself and not from a map file, so the recording is played
    // on the maze that it carries.
    BoardPlay play(PlayBoard::fromMapText(replay.map().make_str()));
    play.board.setReplayData(replay.current());

    EXPECT_GT(play.runUntil("finished"), 0);
    EXPECT_FALSE(play.board.isDead());
}

// Puts a second walker on the free place at 6.5, 6 and moves the one at 5.5, 4 to the tutorial's
// target. The pick has to come before the placing, which acts on the object in focus.
std::string afterEditorTutorial(const std::string& starter)
{
    constexpr Point Drop(6.5F, 6);
    // Declared before the editor, which is given a pointer to it, so that it is destroyed after
    // the editor.
    MapData map;
    map.parse(starter.c_str());
    EditBoard editor;
    editor.load(&map);
    editor.setFocusedLayer(EditLayer::Characters);

    EXPECT_EQ(editor.checkPlaceable(Drop, nullptr), Placement::Free);
    editor.addCharacter(Drop, {monsterType(MonsterKind::Walker), libp::QuadDirection::None, 1});
    EXPECT_NE(editor.pickObject({5.5F, 4}), EditBoard::NoKey);
    EXPECT_TRUE(editor.placeFocusedObject(EditBoard::TutorialTarget));

    libp::shared_buf text;
    editor.build(text);
    return text.make_str();
}

TEST(Starters, FitTheTutorialsAndComeOutOfThemFairAndWinnable)
{
    for (const std::string& name : mapNames("basic")) {
        SCOPED_TRACE(name);
        PlayBoard board = PlayBoard::fromMapText(readMap(name));
        // The drop, the first monster's place and the target, which afterEditorTutorial uses, must
        // all be plain pieces in each starter.
        EXPECT_THAT(board.getGraph().getPlainMidpoints(),
                    testing::IsSupersetOf({Point(5.5F, 4), Point(6.5F, 6), EditBoard::TutorialTarget}));
        const CharacterObject first = board.getCharacter(0);
        EXPECT_EQ(first.position, Point(5.5F, 4));
        EXPECT_EQ(first.info.monster_type(), MonsterKind::Walker);
        EXPECT_EQ(first.info.index, 0);

        const std::string edited = afterEditorTutorial(readMap(name));

        // The added walker was given index 1, so the starter's own must still have 0 after being
        // moved.
        EXPECT_EQ(PlayBoard::fromMapText(edited).getCharacter(0).info.index, 0);
        EXPECT_THAT(brokenRules(edited), testing::IsEmpty());
        EXPECT_TRUE(solve(PlayBoard::fromMapText(edited), ProvedTimings, 20));
    }
}

} // namespace
