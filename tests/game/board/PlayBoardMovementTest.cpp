/*
 * Moves characters over drawn boards and checks where steps, warps, borders and loose ends take
 * them, which route is shown to the next bridge, and how board time counts. A piece is one unit
 * long and the player runs 2.9 pieces a second, so a position follows from the time played.
 * makeTargetState and the find functions work out a place without moving anybody, while BoardPlay
 * really plays on. The closing tests hold a long play to fixed recorded lines and compare two
 * copies of one board played on different threads.
 */
#include "support/BoardPlay.h"
#include "support/FullMaze.h"
#include "support/ManualClock.h"

#include <limits>
#include <thread>

namespace {

using enum libp::QuadDirection;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const BoardDrawing Ring{{"+>+-+-+ +-+", //
                         "|      H  |", //
                         "+-+-+-+ +-+"}};

/// Keeps the latest route as "form direction x,y" for each tile.
void watchRoute(PlayBoard& board, std::vector<std::string>& route)
{
    // The strings are rebuilt from nothing on each call, so only the latest route is kept. The
    // vector is held by reference and must be alive whenever the board tells of a route.
    board.on_route_changed += [&route](std::vector<PathSpriteInfo>& tiles) {
        constexpr const char* Forms[]{"linear", "half", "curved"};
        route.clear();
        for (const PathSpriteInfo& tile : tiles) {
            route.push_back(libp::make_str("%0%1 %2,%3", Forms[static_cast<int>(tile.form)],
                                           int{tile.direction()}, tile.point.x, tile.point.y));
        }
    };
}

TEST(PlayBoardMovement, ThePlayerRunsRoundTheRingAndClearsIt)
{
    BoardPlay play(Ring);

    play.run(2000);
    // In 2 s the player covers 5.8 pieces: 4.5 to the corner at (6, 2), 1 down the side and 0.3
    // back along the bottom, which leaves it at 5.7.
    EXPECT_THAT(play.player().position, IsAt(5.7, 1));
    EXPECT_THAT(play.player().heading, IsAt(-1, 0));
    EXPECT_THAT(play.log, IsSupersetOf({"0 enters 0", "0 leaves 0"}));

    EXPECT_THAT(play.runUntil("finished"), IsAbout(3640));
    // One line less than the ring's ten plain pieces.
    EXPECT_EQ(play.recorded("120#").size(), 9U);
    EXPECT_FALSE(play.board.isEnabled());
}

TEST(PlayBoardMovement, AStepEndsOnTheVertexOrAsFarPastItAsItIsLong)
{
    PlayBoard board = Ring.board();
    const CharacterObject& player = board.getPlayer();
    const auto stepBy = [&](float x) {
        return board.makeTargetState({player.segment, player.position, {x, 0}});
    };

    EXPECT_EQ(stepBy(0.5f).segment, player.segment);
    // From x 1.5 half a piece ends exactly on the vertex at 2, and the mover stays on its old
    // piece.
    EXPECT_THAT(stepBy(0.5f).position, IsAt(2, 2));
    // Half a piece leads to the corner at (1, 2), and the remaining 0.2 goes down the side; the
    // step that comes back points along the new piece.
    EXPECT_THAT(stepBy(-0.7f).position, IsAt(1, 1.8));
    EXPECT_THAT(stepBy(-0.7f).step, IsAt(0, -1));
    // Six pieces are 4.5 to the corner at x 6, over the bridge's top arm, then 1 down and 0.5
    // back.
    EXPECT_THAT(stepBy(6).position, IsAt(5.5, 1));
    EXPECT_THAT(board.findBackwardSegment(MovementInfo(player)).step, IsAt(0, -1));
    EXPECT_EQ(board.findAnotherSegment(player.segment, {1, 2}), stepBy(-0.7f).segment);
    EXPECT_THAT(board.findAnotherPoint(player.segment, {1, 2}), IsAt(2, 2));
}

/// However long a frame stalled, the mover crosses a thousand pieces at most and stays on the paths.
TEST(PlayBoardMovement, AnEndlessStepLeavesTheMoverAtTheEndOfAPiece)
{
    PlayBoard board = Ring.board();
    const CharacterObject& player = board.getPlayer();
    // Infinity less any length is still infinity, so the walk cannot use up its step and has to
    // stop at its limit of pieces.
    const MovementInfo reached =
        board.makeTargetState({player.segment, player.position, {std::numeric_limits<float>::infinity(), 0}});

    const auto& ends = board.getGraph().piece(reached.segment).ends;
    EXPECT_THAT(reached.position, testing::AnyOf(ends[0], ends[1]));
}

TEST(PlayBoardMovement, AStepWithoutADirectionAlongThePieceTakesItsLeftOrLowerEndAhead)
{
    PlayBoard board = Ring.board();
    const SegmentId top = board.getPlayer().segment;
    const MovementInfo standing{top, {1.5f, 2}, {0, 0}};

    EXPECT_THAT(board.findForwardPoint(standing), IsAt(1, 2));
    EXPECT_THAT(board.findBackwardPoint(standing), IsAt(2, 2));
    EXPECT_THAT(board.findForwardSegment(standing).step, IsAt(0, -1));
    EXPECT_THAT(board.findBackwardSegment(standing).position, IsAt(2, 2));
    EXPECT_THAT(board.findBackwardSegment(standing).step, IsAt(1, 0));
    EXPECT_THAT(board.findAnotherPoint(top, {7, 7}), IsAt(2, 2)) << "neither end gives the first";

    // Short of the end ahead, a step off the line goes the part of its length that reaches the end.
    const MovementInfo across = board.makeTargetState({top, {1.5f, 2}, {0, 0.25f}});
    EXPECT_EQ(across.segment, top);
    EXPECT_NEAR(across.position.y, 2.1875, 1e-5);
}

TEST(PlayBoardMovement, WarpsAndBordersLeadToTheirPartners)
{
    BoardPlay warp({{"+2+>+1+", //
                     "       ", //
                     "+1+-+2+"}});
    warp.run(1000);
    // The player runs 1.5 pieces to the loose end at (4, 2), comes out at (1, 1), the loose end of
    // the other piece marked 1, and goes on for 1.4.
    EXPECT_THAT(warp.player().position, IsAt(2.4, 1));

    // Without a margin the row runs from border to border, x 0 to 4. The player goes 2.03 pieces
    // from 2.5 to 4.53, which is 0.53 after the border.
    BoardPlay border({.lines = {"", "", "+-+-+>+-+", "", ""}, .margin = 0});
    border.run(700);
    EXPECT_THAT(border.player().position, IsAt(0.53, 1));
}

/// Off the border and off a warp, a loose end leads nowhere: whatever walks past it fails, and so does the
/// step that takes a mover there.
TEST(PlayBoardMovement, ALooseEndWithoutAWarpTargetFailsTheWalkThatPassesIt)
{
    const BoardDrawing deadEnds{{"+-+>+ +-+-+", //
                                 "     H     ", //
                                 "+-+-+ +a+-+"},
                                {{'a', {MonsterKind::Walker, Right}}}};
    PlayBoard board = deadEnds.board();
    const SegmentId last = board.getGraph().findByMidpoint({1.5f, 2});
    const auto walkLeft = [&](float by) { return board.makeTargetState({last, {1.5f, 2}, {-by, 0}}); };

    EXPECT_THAT(walkLeft(0.5f).position, IsAt(1, 2)) << "a step that ends on the loose end crosses nothing";
    EXPECT_THROW(walkLeft(0.7f), std::out_of_range);
    EXPECT_THROW(board.findForwardSegment({last, {1.5f, 2}, {-1, 0}}), std::out_of_range);
    EXPECT_THROW(board.findBackwardSegment({last, {1.5f, 2}, {1, 0}}), std::out_of_range);
    EXPECT_THROW(board.pathSearch(board.getPlayer(), board.getCharacter(1), 10, false), std::out_of_range);

    BoardPlay play(deadEnds);
    // The player has 3.5 pieces to the loose end at (6, 2), little more than a second, so the play
    // fails well within the 5 s.
    EXPECT_THROW(play.run(5000), std::out_of_range);
}

TEST(PlayBoardMovement, AReversalIsRecordedAfterThePlayersPlace)
{
    BoardPlay play(Ring);
    play.run(90);
    play.board.reversePlayer();
    play.run(10);

    EXPECT_THAT(play.player().heading, IsAt(-1, 0));
    // The 300 line holds the time, the character, its position, its heading and the middle of its
    // piece. The heading is still 1.00, to the right: the place is written before the reversal is
    // carried out.
    EXPECT_THAT(play.recorded(), ElementsAre("300#100#0#1.79#2.00#1.00#0.00#1.50#2.00#", "101#100#"));
}

TEST(PlayBoardMovement, TheRouteShowsTheWayToTheFocusedBridge)
{
    BoardPlay play({{"+-+>+ +-+", //
                     "|    H  |", //
                     "+-+-+ +-+"}});
    std::vector<std::string> route;
    watchRoute(play.board, route);

    play.board.reversePlayer();
    play.run(10);
    // First come the vertices from the player on to the bridge, which is marked by the half tile,
    // and then the middles of the pieces between them, from the bridge back.
    EXPECT_THAT(route, ElementsAre("linear0 2.00,2.00", "curved3 1.00,2.00", "curved0 1.00,1.00",
                                   "linear0 2.00,1.00", "half2 3.00,1.00", "linear0 2.50,1.00",
                                   "linear0 1.50,1.00", "linear1 1.00,1.50", "linear0 1.50,2.00"));

    play.runUntil("0 enters 0");
    EXPECT_THAT(route, IsEmpty());
}

TEST(PlayBoardMovement, AWayThatMeetsNoBridgeIsShownByItsEndAlone)
{
    BoardPlay play({{"+>+ + +", //
                     "| |  H ", //
                     "+-+ + +"}});
    std::vector<std::string> route;
    watchRoute(play.board, route);

    play.run(200);
    // By now the player has rounded the corner and runs down the right side, so its lower end is
    // shown; after the reversal it is the upper end.
    EXPECT_THAT(route, ElementsAre("half1 2.00,1.00"));
    play.board.reversePlayer();
    play.run(10);
    EXPECT_THAT(route, ElementsAre("half3 2.00,2.00"));
}

TEST(PlayBoardMovement, TheRouteCrossesTheSideBorders)
{
    BoardPlay play({.lines = {"", "", "+-+ +>+-+", "   H     ", "+-+ +-+-+", "", ""}, .margin = 0});
    std::vector<std::string> route;
    watchRoute(play.board, route);

    play.run(200);
    // At 2.5 + 0.58 = 3.08 the player has passed x 3, which is no longer shown. The way goes on
    // over the border, so both x 4 and x 0 have a tile.
    EXPECT_THAT(route, ElementsAre("linear0 4.00,2.00", "linear0 0.00,2.00", "half2 1.00,2.00",
                                   "linear0 0.50,2.00", "linear0 3.50,2.00"));
}

/// A route that ends on the right border, at a bridge along it, shows nothing on the left.
TEST(PlayBoardMovement, TheRouteCrossesABorderOnlyWhereItGoesOn)
{
    BoardPlay play(
        {.lines = {"", "", "+-+ +-+-+", "       V ", "+-+", "        ^", "+-+ +-+-+", "", ""}, .margin = 0});
    std::vector<std::string> route;
    watchRoute(play.board, route);

    play.board.reversePlayer();
    play.run(10);
    // Each reversal needs a step of its own to be carried out; after the two the player heads up
    // to the bridge again.
    play.board.reversePlayer();
    play.run(10);
    EXPECT_EQ(play.board.getFocusedBridge(), 0);
    EXPECT_THAT(route, ElementsAre("half3 4.00,2.00"));
}

TEST(PlayBoardMovement, ATimedItemExpiresOnceAndAnUntimedOneWaitsToBeTaken)
{
    BoardPlay play({{"+>+-+-+", //
                     "|     |", //
                     "+*+-+-+"}});
    // The player would need 7.5 pieces, over 2.5 s, to get here, so the item's one second is over
    // first.
    play.board.addItem(PlayBoard::Point(1, 1.5f), ItemInfo(ItemType::Shield, 1));

    EXPECT_THAT(play.runUntil("item 1 expired"), IsAbout(1000));
    play.runUntil("finished");
    EXPECT_EQ(play.count("item 1 expired"), 1);
    EXPECT_EQ(play.count("item 1 taken"), 0);
    // This is the item drawn as a star. At 1920 ms the player has run 5.57 pieces and is within
    // half a piece of it, 6 pieces on from the start.
    EXPECT_THAT(play.recorded("121#"), ElementsAre("121#1920#0#0.00#0.00#"));
}

TEST(PlayBoardClock, BoardTimeCountsOnlyWhileTheBoardIsEnabled)
{
    ManualClock time;
    PlayBoard board;
    time.advance(500);
    board.setEnabled(true);
    time.advance(8000);
    board.setEnabled(false);
    time.advance(500);
    EXPECT_EQ(board.getBoardTime(), 8000);

    board.setReplayData({});
    board.setReplayFactor(3);
    // The factor does not touch the time already counted. From here the clock's 1000 ms count
    // three times: 8000 + 3 * 1000 = 11000.
    EXPECT_EQ(board.getBoardTime(), 8000);
    time.advance(1000);
    EXPECT_EQ(board.getBoardTime(), 11000);
}

/// A replay recorded by one build is watched on another, so these lines must not depend on the compiler.
TEST(PlayBoardDeterminism, TheSameInputsGiveTheSamePlayInEveryBuild)
{
    BoardPlay play(fullMaze());
    play.board.setInitBuff(BuffType::Cloak);
    for (int turn = 0; turn < 16; ++turn) {
        play.run(700);
        play.board.rotateBridge();
    }
    // Sixteen runs of 700 ms end at 11200. This last step carries out the turn asked for there,
    // and the places recorded with it are the lines compared below.
    play.run(10);

    EXPECT_THAT(play.recorded("300#11210#"), IsSupersetOf({"300#11210#0#7.04#8.00#1.00#0.00#7.50#8.00#",
                                                           "300#11210#4#4.55#4.00#1.00#0.00#4.50#4.00#",
                                                           "300#11210#7#7.99#4.00#-1.00#0.00#7.50#4.00#",
                                                           "300#11210#9#12.00#7.51#0.00#-1.00#12.00#7.50#"}));
}

TEST(PlayBoardCopy, CopiesPlayOnAloneAndAlikeOnThreadsOfTheirOwn)
{
    const auto playOn = [](PlayBoard& board) {
        for (int frame = 0; frame < 600; ++frame) {
            if (frame % 23 == 0)
                board.rotateBridge();
            board.update(1 / 60.0f);
        }
    };
    auto original = std::make_unique<PlayBoard>(fullMaze().board());
    playOn(*original);
    BoardPlay first(*original);
    BoardPlay second(*original);
    const std::size_t recordedBefore = first.recorded().size();
    // With the original gone before either copy plays on, a copy that still leaned on it could not
    // pass unnoticed by chance of order.
    original.reset();

    std::thread other(playOn, std::ref(first.board));
    playOn(second.board);
    // The first board is read only after the other thread has ended.
    other.join();

    EXPECT_GT(first.recorded().size(), recordedBefore);
    EXPECT_EQ(first.recorded(), second.recorded());
    EXPECT_EQ(first.log, second.log);
}

} // namespace
