/*
 * Turns bridges on drawn boards and checks which way they go, what happens to riders and to those
 * who wait, and when a turn is refused. A turn starts in one of two ways: rotateBridge() asks for
 * the focused bridge, and the next step carries it out, while rotateBridge(time, bridge) turns the
 * given bridge at once. A turn takes 100 ms, during which the bridge cannot be asked to turn
 * again. Refusals come as NoBridge, false or an exception, depending on the call and the cause.
 */
#include "support/BoardPlay.h"

namespace {

using enum libp::QuadDirection;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(PlayBoardTurning, ATurnSendsThePlayerAlongTheOtherArms)
{
    BoardPlay play({{"+>+-+ +-+", //
                     "|    H  |", //
                     "+-+-+ +-+"}});

    EXPECT_EQ(play.board.rotateBridge(), 0);
    EXPECT_EQ(play.board.rotateBridge(), NoBridge) << "already asked for";
    // The request is carried out in the first step, at 10 ms, and the bridge rests 100 ms later.
    EXPECT_EQ(play.runUntil("bridge 0 turns"), 10);
    EXPECT_EQ(play.board.rotateBridge(), NoBridge) << "still turning";
    EXPECT_EQ(play.runUntil("bridge 0 rests"), 110);
    EXPECT_THAT(play.recorded(),
                ElementsAre(StartsWith("300#10#"), "100#10#", StartsWith("300#20#"), StartsWith("300#110#")));

    play.run(580);
    // At 690 ms the player has run 2 pieces: 1.5 to the junction at (3, 2) and 0.5 down the left
    // arm, where the top arm was before the turn.
    EXPECT_THAT(play.player().position, IsAt(3, 1.5));
    EXPECT_THAT(play.player().heading, IsAt(0, -1));
}

TEST(PlayBoardTurning, RidersAreCarriedRoundAndLand)
{
    BoardPlay play({{"+-+ +-+", //
                     "|  V^ |", //
                     "+-+ +-+"}});
    play.board.rotateBridge(0, 0);

    // The player's own position, heading and segment jump to the end of the turn at once, from the
    // right arm to the top one. makeRotatingCharacterPos gives the place to show on the way there.
    EXPECT_THAT(play.player().position, IsAt(2.5, 2));
    EXPECT_THAT(play.player().heading, IsAt(-1, 0));
    EXPECT_EQ(play.player().segment, play.board.getBridge(0)->top());
    EXPECT_THAT(play.board.makeRotatingCharacterPos(0), IsAt(3, 1.5));

    play.run(50);
    EXPECT_TRUE(play.board.isCharacterRotating(0));
    // Halfway round, the rider is 45 degrees along a circle of radius 0.5 about (2.5, 1.5): 2.5 +
    // 0.354 and 1.5 + 0.354.
    EXPECT_THAT(play.board.makeRotatingCharacterPos(0), IsAt(2.854, 1.854));

    play.run(230);
    EXPECT_FALSE(play.board.isCharacterRotating(0));
    EXPECT_THAT(play.player().position, IsAt(2.5, 2)) << "landing";
    play.run(100);
    EXPECT_LT(play.player().position.x, 2.4);
}

TEST(PlayBoardTurning, EveryRiderIsOnTheTurnBeforeAnyIsTurned)
{
    BoardPlay play({{"+-+ +-+", //
                     "| aV^ |", //
                     "+-+ +-+"},
                    {{'a', {MonsterKind::Walker, Down}}}});
    // The walker is drawn before the player and so is character 0 here.
    const std::vector<SegmentId> armsBefore{play.character(0).segment, play.character(1).segment};
    std::vector<bool> bothRiding;
    std::vector<SegmentId> toldOn;
    play.board.on_direction_changed += [&](CharacterObject& rider) {
        // Asked inside the handler, this is true for the first rider only if both have been put on
        // the turn before either is told.
        bothRiding.push_back(play.board.isCharacterRotating(0) && play.board.isCharacterRotating(1));
        toldOn.push_back(rider.segment);
    };
    play.board.rotateBridge(0, 0);

    EXPECT_THAT(bothRiding, ElementsAre(true, true));
    EXPECT_EQ(toldOn, armsBefore) << "each is told of its turn before it changes arms";
    EXPECT_NE(play.character(0).segment, armsBefore[0]);
}

TEST(PlayBoardTurning, TheSenseFollowsThePlayersWayAlongTheArm)
{
    // The sense is that of the player's way round the cell: up the left arm or right along the top
    // is clockwise. In the last two cases the player is still off the bridge, and the arm it will
    // come to decides.
    const std::pair<std::vector<std::string>, int> cases[]{
        {{"+ +", "^V ", "+ +"}, PlayBoard::Clockwise},
        {{"+ +", "vV ", "+ +"}, PlayBoard::CounterClockwise},
        {{"+ +", " Vv", "+ +"}, PlayBoard::Clockwise},
        {{"+>+", " H ", "+ +"}, PlayBoard::Clockwise},
        {{"+ +", " H ", "+>+"}, PlayBoard::CounterClockwise},
        {{"+ +<+", " H", "+ +"}, PlayBoard::CounterClockwise},
        {{"+ +", " H", "+ +<+"}, PlayBoard::Clockwise},
    };
    for (const auto& [lines, sense] : cases)
        EXPECT_EQ(BoardDrawing{lines}.board().calcRotationBy(0), sense) << testing::PrintToString(lines);
}

TEST(PlayBoardTurning, OthersWaitAtTheEdgeAndNobodyIsTouchedMeanwhile)
{
    BoardPlay play({{"+>+ +-+", //
                     "|  H  |", //
                     "+a+ +-+"},
                    {{'a', {MonsterKind::Walker, Left}}}});
    play.run(160);
    // The walker gets the player's place, piece and heading, so that the two would touch at once
    // if nothing held contacts back.
    play.character(1).position = play.player().position;
    play.character(1).segment = play.player().segment;
    play.character(1).heading = play.player().heading;
    play.board.rotateBridge(play.board.getBoardTime(), 0);

    play.run(90);
    // At 1.96 when the turn starts, the player gets as far as the junction at x 2 and waits there.
    // Ten milliseconds later the 100 ms are over, and the contact counts.
    EXPECT_THAT(play.player().position, IsAt(2, 2));
    EXPECT_FALSE(play.board.isDead());
    play.run(10);
    EXPECT_TRUE(play.board.isDead());
}

TEST(PlayBoardTurning, ABridgeTurnedBackTakesTheSideOfItsCellFromThePlainPieceThere)
{
    PlayBoard board = BoardDrawing{
        {"+>+ +", //
         "  |H ", //
         "+-+ +"}}.board();
    const BridgeObject& bridge = *board.getBridge(0);
    const SegmentId side = board.getGraph().findByMidpoint({2, 1.5f});
    const SegmentId way = board.getPlayer().segment;
    // The graph is asked anew on each call, so that the same question can be compared before and
    // after each turn.
    const auto wayOn = [&] { return board.findAnotherSegment(way, {2, 2}); };
    ASSERT_EQ(wayOn(), bridge.top());

    // The arms that a turn adds come after the plain pieces at a junction.
    board.rotateBridge(0, 0);
    EXPECT_EQ(wayOn(), side);
    board.getPlayer().segment = bridge.right();
    // The time of 200 lies beyond the 100 ms that the first turn takes.
    ASSERT_TRUE(board.rotateBridge(200, 0));
    EXPECT_EQ(board.findAnotherSegment(bridge.top(), {2, 2}), way);
    // Turning back, the bridge gives up the first way along its left side: the plain piece, not its arm.
    EXPECT_EQ(wayOn(), bridge.left());
}

/// A ring that the editor takes round a bridge's cell, closed by plain pieces on the two sides that the
/// bridge leaves free. The other ring keeps gems on the board.
TEST(PlayBoardTurning, OnceTurnedBackABridgeCarriesWhoeverWalksTheSidesOfItsRing)
{
    BoardPlay play({{"+>+ +-+", //
                     "|H| | |", //
                     "+ + +-+"}});
    const BridgeObject& bridge = *play.board.getBridge(0);
    const auto turn = [&] {
        EXPECT_EQ(play.board.rotateBridge(), 0);
        play.run(10);
    };
    turn();
    play.run(400);
    turn();
    // Both turns go clockwise: the first carries the player from the top arm to the right one, the
    // second from there to the bottom.
    ASSERT_EQ(play.player().segment, bridge.bottom());

    play.run(600);
    EXPECT_EQ(play.player().segment, bridge.left()) << "in place of the plain piece on that side";
    turn();
    EXPECT_TRUE(play.board.isCharacterRotating(play.board.getPlayerIdx()));
}

/// A reversal in the same step takes the focus away before the turn is carried out; the request lapses, and
/// nothing is recorded for it, where turning bridge -1 would fail the step.
TEST(PlayBoardTurning, ATurnAskedForLapsesWhenTheReversalLeavesNoBridgeAhead)
{
    BoardPlay play({{"+-+>+ +-+-+", //
                     "     H     ", //
                     "+-+-+ +-+-+"}});
    // The request is accepted because the player still heads for the bridge; the reversal is asked
    // for before any step is played.
    ASSERT_EQ(play.board.rotateBridge(), 0);
    play.board.reversePlayer();

    play.run(10);
    EXPECT_EQ(play.board.getFocusedBridge(), NoBridge);
    EXPECT_EQ(play.board.getRotatingBridge(), NoBridge);
    EXPECT_EQ(play.count("bridge 0 turns"), 0);
    EXPECT_THAT(play.recorded(), ElementsAre(StartsWith("300#10#0#"), "101#10#"));
}

TEST(PlayBoardTurning, TheSenseOfAWayThatEndsLooseIsAnOutOfRangeLookup)
{
    BoardPlay play({{"+-+>+ +-+-+", //
                     "     H     ", //
                     "+-+-+ +-+-+"}});
    ASSERT_EQ(play.board.calcRotationBy(0), PlayBoard::Clockwise);
    play.board.reversePlayer();
    // The reversal takes effect in this step. The way now leads left to the loose end at (1, 2),
    // where the search for an arm has nothing to follow.
    play.run(10);

    ASSERT_EQ(play.board.getFocusedBridge(), NoBridge);
    EXPECT_THROW(play.board.calcRotationBy(0), std::out_of_range);
}

/// The turn checks the bridge and the way before it changes anything: a turning bridge that does not exist
/// would be read by every later step, and a way that ends loose would fail the step that carries the touch
/// out.
TEST(PlayBoardTurning, ATurnThatCannotStartChangesNothing)
{
    BoardPlay play({{"+-+>+ +-+-+", //
                     "     H     ", //
                     "+-+-+ +-+-+"}});
    // There is one bridge, number 0, so 1 throws whatever the way ahead is. For the bridge that
    // exists, a way that ends loose gives false instead.
    EXPECT_THROW(play.board.rotateBridge(0, 1), std::out_of_range);
    play.board.reversePlayer();
    play.run(10);
    EXPECT_THROW(play.board.rotateBridge(10, 1), std::out_of_range);
    EXPECT_FALSE(play.board.rotateBridge(10, 0));

    EXPECT_EQ(play.board.getRotatingBridge(), NoBridge);
    EXPECT_TRUE(play.board.getBridge(0)->horizontal);
    // In 200 ms the player runs 0.58 pieces to the left, well short of the loose end, so the step
    // itself has no reason to fail.
    play.run(200);
    EXPECT_THAT(play.log, Each(Not(StartsWith("bridge"))));
}

TEST(PlayBoardTurning, NothingTurnsOnALoopWithoutABridge)
{
    BoardPlay play({{"+>+ + +", //
                     "| |  H ", //
                     "+-+ + +"}});

    EXPECT_EQ(play.board.getFocusedBridge(), NoBridge);
    EXPECT_EQ(play.board.rotateBridge(), NoBridge);
    EXPECT_FALSE(play.board.rotateBridge(0, 0));
    // The player's loop meets no arm of the bridge, and the sense falls back to this one rather
    // than failing as a loose end does.
    EXPECT_EQ(play.board.calcRotationBy(0), PlayBoard::CounterClockwise);
    play.run(500);
    EXPECT_THAT(play.recorded("100#"), IsEmpty());
}

} // namespace
