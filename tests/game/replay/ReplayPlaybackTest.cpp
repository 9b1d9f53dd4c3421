/*
 * Plays attempts on small drawn boards and on a full maze, feeds their records back to a PlayBoard
 * and compares the logs. The parameterised tests record real play: each attempt's outcome and
 * record are kept side by side, the recording goes through its text form, and each attempt is then
 * watched on a fresh board. The other tests write records by hand, as text lines or as events, and
 * check order, timing, endings and bad input. A record is a queue that the board empties as board
 * time passes, so several tests also check what is left in it.
 */
#include "game/replay/ReplayContext.h"
#include "support/BoardPlay.h"
#include "support/ErrorMatchers.h"
#include "support/FullMaze.h"

namespace {

using enum libp::QuadDirection;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The player's ring joins the walker's when the bridge is turned.
const BoardDrawing TwoRings{{"+>+-+-+ +-+-+a+", //
                             "|      V      |", //
                             "+-+*+-+ +-+-+-+"},
                            {{'a', {MonsterKind::Walker, Right}}}};

/// What the record alone decides, in order.
std::vector<std::string> outcomeOf(const BoardPlay& play)
{
    // Entries such as "0 enters 0", "1 acts 1" and "next attempt" match none of the tests below
    // and drop out. The order of the rest is kept, so a different order of the same events counts
    // as a difference.
    std::vector<std::string> outcome;
    for (const std::string& entry : play.log) {
        if (entry.starts_with("gem") || entry.starts_with("killed") || entry.ends_with("taken") ||
            entry.ends_with("turns") || entry == "finished")
            outcome.push_back(entry);
    }
    return outcome;
}

PlayBoard replayOf(const std::string& mapText, const ReplayEventList& attempt, int factor = 1)
{
    PlayBoard board = PlayBoard::fromMapText(mapText);
    board.setReplayData(attempt);
    board.setReplayFactor(factor);
    return board;
}

PlayBoard replayOf(const BoardDrawing& drawing, const libp::DynamicList& lines)
{
    // Going through deserialize() means that hand-written lines are parsed just as a stored record
    // would be.
    ReplayEventList attempt;
    attempt.deserialize(lines);
    return replayOf(drawing.mapText(), attempt);
}

// Records attempts and watches them again at the factor given by the parameter. Call keep() once
// for each attempt, in playing order, and then expectTheSameWhenWatched(): the two members are
// matched by position alone.
class ReplayAtFactor : public testing::TestWithParam<int> {
protected:
    void keep(BoardPlay& attempt)
    {
        // The outcome is read from the log, while the record is moved out of the board, so the
        // attempt's replay data must not be relied on after this call.
        outcomes.push_back(outcomeOf(attempt));
        recording.push(std::move(attempt.board.getReplayData()));
    }

    /// Through the replay text, and at another frame rate than the attack's.
    void expectTheSameWhenWatched(const BoardDrawing& maze)
    {
        // The map has to be in the recording before it is serialized, because the watching side
        // builds its boards from watched.map() and not from the drawing.
        recording.map() = libp::shared_buf::create_from_string(maze.mapText().c_str());
        libp::shared_buf text;
        recording.serialize(text);
        ReplayContext watched;
        watched.deserialize(text.make_str().c_str());

        // One move_next() for each outcome keeps the cursor on the attempt whose outcome is being
        // compared.
        for (const auto& outcome : outcomes) {
            BoardPlay replay(replayOf(watched.map().make_str(), watched.current(), GetParam()));
            // The loop ends when the board has used up the attempt's events, so it relies on
            // update() removing each event that it handles or skips.
            while (!replay.board.getReplayData().events.empty())
                replay.board.update(1 / 60.0f);
            EXPECT_EQ(outcomeOf(replay), outcome) << "attempt " << watched.get_cursor();
            watched.move_next();
        }
    }

    ReplayContext recording;
    std::vector<std::vector<std::string>> outcomes;
};

TEST_P(ReplayAtFactor, TwoDeathsAndAClearComeOutTheSame)
{
    // The same losing moves are made without an item and with a shield, so the recording holds two
    // attempts that differ in their starting item before the winning one is added.
    for (const BuffType item : {BuffType::None, BuffType::Shield}) {
        BoardPlay lost(TwoRings);
        lost.board.setInitBuff(item);
        lost.board.rotateBridge();
        lost.run(300);
        lost.board.reversePlayer();
        // The assertion stops the test if the expected death does not come, before an attempt
        // without it is kept.
        ASSERT_GT(lost.runUntil("killed by 1"), 0);
        keep(lost);
    }

    BoardPlay won(TwoRings);
    won.board.setInitBuff(BuffType::Blade);
    won.run(200);
    won.board.reversePlayer();
    won.runUntil("0 enters 0");
    won.board.rotateBridge();
    ASSERT_GT(won.runUntil("finished"), 0);
    keep(won);

    expectTheSameWhenWatched(TwoRings);
}

TEST_P(ReplayAtFactor, FranticPlayOnAFullMazeTurnsTheSameBridges)
{
    // The rhythms run from 130 to 490 in steps of 30, which gives 13 attempts in one recording.
    for (int rhythm = 130; rhythm < 500; rhythm += 30) {
        BoardPlay play(fullMaze());
        play.board.setOutfit(Outfit::Legend);
        play.board.setInitBuff(BuffType::Cloak);
        for (int beat = 1; beat < 200 && !play.board.isDead(); ++beat) {
            play.run(rhythm);
            // Beats 7, 14 and 21 reverse the player, the remaining multiples of three do nothing,
            // and the others turn a bridge. Beat 21 is a multiple of both, and the reversal wins
            // because it is tested first.
            if (beat % 7 == 0)
                play.board.reversePlayer();
            else if (beat % 3 != 0)
                play.board.rotateBridge();
        }
        // Without a logged bridge, the comparison could pass on outcomes that say nothing about
        // turning.
        ASSERT_THAT(play.log, Contains(StartsWith("bridge")));
        keep(play);
    }
    expectTheSameWhenWatched(fullMaze());
}

INSTANTIATE_TEST_SUITE_P(, ReplayAtFactor, testing::Values(1, 2, 3));

/// A replay that worked the hit out again, besides applying the recorded one, would spend a shield twice.
TEST(ReplayPlayback, OnlyTheRecordSaysWhatABeamDid)
{
    const BoardDrawing inLine{{"+>+ +a+", "| | | |", "+-+ +-+"}, {{'a', {MonsterKind::Beamer, Right}}}};
    BoardPlay play(replayOf(inLine, {"200#0#1#0#100#2#0#", "102#500#"}));
    // A standing player stays where the drawing puts it, so the beam recorded at time 0 cannot
    // miss it by its own movement.
    play.player().speed = 0;

    play.runUntil("next attempt");
    // The log holds the recorded act and the end at 500, but no hit, since the record has no
    // collision event.
    EXPECT_THAT(play.log, ElementsAre("1 acts 1", "next attempt"));
}

TEST(ReplayPlayback, ASnapshotLeavesARiderOnAnArmThatLiesOverAPlainPiece)
{
    const BoardDrawing sharedSide{{"+ +>+ +", //
                                   "  |H|  ", //
                                   "+ +-+ +"}};
    BoardPlay play(replayOf(sharedSide, {"100#0#", "300#20#0#3.00#1.47#0.00#-1.00#3.00#1.50#", "102#500#"}));
    // The snapshot at 20 places character 0 while the turn begun at 0 is still going on, and 30 ms
    // is enough to reach it.
    play.run(30);

    ASSERT_TRUE(play.board.isCharacterRotating(0));
    EXPECT_EQ(play.player().segment, play.board.getBridge(0)->right());
}

TEST(ReplayPlayback, AFreezerThatASnapshotTakesOffABridgeStopsFreezingIt)
{
    const BoardDrawing maze{{"+>+-+ +-+", //
                             "|    Va |", //
                             "+-+-+ +-+"},
                            {{'a', {MonsterKind::Freezer, Up}}}};
    BoardPlay play(replayOf(maze, {"300#20#1#4.10#2.00#1.00#0.00#4.50#2.00#", "102#9000#"}));
    // With no speed of its own, the freezer cannot walk back onto the bridge after the snapshot at
    // 300, so a second act in the long run below could not be put down to its walking.
    play.character(1).speed = 0;
    play.run(4000);

    EXPECT_EQ(play.count("1 acts 0"), 1);
}

TEST(ReplayRecording, OutfitAndStartingItemComeFirstEvenAfterAStepBeforeTheStart)
{
    BoardPlay play({{"+>+ +a+", "| | | |", "+-+ +-+"}, {{'a', {MonsterKind::Beamer, Right}}}});
    // This step of zero length comes before the outfit and the item are set, and must not let
    // anything get into the record ahead of them.
    play.board.update(0);
    play.board.setOutfit(Outfit::Elite);
    play.board.setInitBuff(BuffType::Shield);
    play.run(BoardPlay::FrameMs);

    EXPECT_THAT(play.recorded(), ElementsAre("111#0#-1#310#", "110#0#-1#203#", StartsWith("200#")));
}

/// What a replay recorded would go behind the attempt's end and be played there: its snapshots would put
/// everyone back where a turn had left them.
TEST(ReplayPlayback, RecordsNothingOfItsOwn)
{
    BoardPlay play(replayOf(TwoRings, {"110#0#-1#203#", "100#50#", "102#1000#"}));
    // The input comes while a replay is running. The run of 900 ms passes the events at 0 and 50
    // but stops short of the closing one at 1000, which must be all that is left.
    play.board.reversePlayer();
    play.run(900);

    EXPECT_TRUE(play.player().hasBuff(BuffType::Shield));
    EXPECT_THAT(play.recorded(), ElementsAre("102#1000#"));
}

/// Durations are divided by the factor, so a factor of 0 would end the process and one below it would run
/// board time backwards.
TEST(ReplayPlayback, AFactorBelowOneIsRefusedAndChangesNothing)
{
    PlayBoard board = replayOf(TwoRings, {"102#100000#"});
    board.setReplayFactor(2);
    board.update(0.01f);
    for (const int factor : {0, -1})
        EXPECT_ERROR(board.setReplayFactor(factor), "PlayBoard::setReplayFactor() factor is not valid.");

    EXPECT_EQ(board.getReplayFactor(), 2.0f);
    board.update(0.01f);
    // Two steps of 10 ms at factor 2 make 2 × 20 = 40 ms of board time. Had a refused factor been
    // stored, the second step would have added something else.
    EXPECT_EQ(board.getBoardTime(), 40);
}

/// A record need not close its attempt; one that doesn't must still end it, or the watcher waits for ever.
TEST(ReplayPlayback, AnAttemptEndsOnceWithOrWithoutAClosingEvent)
{
    const std::pair<libp::DynamicList, const char*> cases[]{
        {{"130#50#1#100#"}, "killed by 1"},
        {{"130#50#1#100#", "130#60#1#100#", "102#70#"}, "killed by 1"},
        {{"102#50#", "102#60#"}, "next attempt"},
        {{"101#50#"}, "next attempt"},
        {{}, "next attempt"},
    };
    for (const auto& [lines, ending] : cases) {
        BoardPlay play(replayOf(TwoRings, lines));
        // The run goes far past the latest event, at 70, so a second ending would show up as an
        // extra log entry.
        play.run(200);
        EXPECT_THAT(play.log, ElementsAre(ending));
    }
}

/// Seconds left of the player's buff of that type; -1 if it has none.
double secondsLeft(const PlayBoard& board, BuffType type)
{
    const auto& buffs = board.getPlayer().buffs;
    const auto buff = std::ranges::find(buffs, type, &CharacterObject::Buff::type);
    return buff == buffs.end() ? -1.0 : static_cast<double>(buff->secondsLeft);
}

TEST(ReplayPlayback, ARecordedHitLeavesItsBuffsForAsMuchLessAsTheReplayIsFaster)
{
    // Half the largest int in milliseconds, as the replay below runs at factor 2: 2147483647 / 2
    // is 1073741823 ms, or about 1073742 seconds.
    constexpr double Forever = std::numeric_limits<int>::max() / 2 * 0.001;
    const struct {
        const char* hit;
        BuffType left;
        double seconds;
        std::vector<std::string> told;
    } cases[]{
        {"130#0#1#102#", BuffType::ShieldBreak, 0.75, {"0 loses 152", "0 gains 160"}},
        {"130#0#1#103#", BuffType::Reviving, 0.65, {"0 loses 157", "0 gains 161", "0 gains 162"}},
        {"130#0#1#103#", BuffType::ReviveGrace, 1.4, {"0 loses 157", "0 gains 161", "0 gains 162"}},
        // Only a death and a banishment are done to the monster named; the others need none.
        {"130#0#9#102#", BuffType::ShieldBreak, 0.75, {"0 loses 152", "0 gains 160"}},
        {"130#0#9#103#", BuffType::Reviving, 0.65, {"0 loses 157", "0 gains 161", "0 gains 162"}},
        {"130#0#1#100#", BuffType::Halted, Forever, {"killed by 1"}},
        {"130#0#1#0#", BuffType::Halted, -1, {}},
    };
    for (const auto& each : cases) {
        ReplayEventList attempt;
        // The closing event at 1000 keeps the attempt open during the single frame that is run. A
        // record that runs out would add "next attempt" to the log, which is compared whole.
        attempt.deserialize(libp::DynamicList{std::string(each.hit), std::string("102#1000#")});
        BoardPlay play(replayOf(TwoRings.mapText(), attempt, 2));
        play.board.on_buff_expired += [&](CharacterObject& who, BuffType type) {
            play.log.push_back(libp::make_str("%0 loses %1", who.index, static_cast<int>(type)));
        };
        play.board.on_buff_attached += [&](CharacterObject& who, BuffType type, bool) {
            play.log.push_back(libp::make_str("%0 gains %1", who.index, static_cast<int>(type)));
        };
        play.run(BoardPlay::FrameMs);

        SCOPED_TRACE(each.hit);
        EXPECT_EQ(play.log, each.told);
        // The tolerance is a thousandth of the expected value, so it suits both 0.65 seconds and
        // the huge halt. The absolute value keeps it positive for the -1 that stands for a missing
        // buff.
        EXPECT_NEAR(secondsLeft(play.board, each.left), each.seconds, 0.001 * std::abs(each.seconds));
    }
}

TEST(ReplayPlayback, EventsComeInTheirOrderOnceTheirTimeIsReachedAndTheLastGemEndsThePlay)
{
    const std::vector<PlayBoard::Point> gems = TwoRings.board().getGems();
    ReplayEventList attempt;
    // With G gems the record holds G + 4 events: a banishment at 20, the gems and a spent shield
    // at 30, a reversal at 31 and the end at 40.
    attempt.events = {{20, 1, ReplayEventFlag::Banished, ReplayEventType::Collision}};
    std::vector<std::string> taken;
    for (const PlayBoard::Point gem : gems) {
        attempt.events.emplace_back(30, -1, gem, ReplayEventType::GemTaken);
        taken.push_back(libp::make_str("gem %0,%1", gem.x, gem.y));
    }
    attempt.events.emplace_back(30, 1, ReplayEventFlag::ShieldUsed, ReplayEventType::Collision);
    attempt.events.emplace_back(31, ReplayEventType::ReversePlayer);
    attempt.events.emplace_back(40, ReplayEventType::AttemptEnd);
    BoardPlay play(replayOf(TwoRings.mapText(), attempt));

    play.run(2 * BoardPlay::FrameMs);
    EXPECT_TRUE(play.character(1).hasBuff(BuffType::Banished));
    EXPECT_THAT(play.log, IsEmpty());
    // Two frames reach the event at 20 but not those at 30, so one of the G + 4 events is gone.
    EXPECT_EQ(play.board.getReplayData().events.size(), gems.size() + 3);

    play.run(BoardPlay::FrameMs);
    taken.emplace_back("finished");
    EXPECT_EQ(play.log, taken);
    EXPECT_FALSE(play.board.isEnabled());
    EXPECT_TRUE(play.player().hasBuff(BuffType::ShieldBreak)) << "the events of that step still count";
    // The reversal at 31 and the end at 40 stay in the queue, because the board was finished by
    // the step that handled the events at 30.
    EXPECT_EQ(play.board.getReplayData().events.size(), 2U);

    play.run(10 * BoardPlay::FrameMs);
    EXPECT_EQ(play.count("finished"), 1);
}

/// A play records no gem after the player's death; a record that does would clear a lost attempt.
TEST(ReplayPlayback, ADeadPlayerTakesNoRecordedGems)
{
    ReplayEventList attempt;
    attempt.events = {{10, 1, ReplayEventFlag::Dead, ReplayEventType::Collision}};
    const std::vector<PlayBoard::Point> gems = TwoRings.board().getGems();
    for (const PlayBoard::Point gem : gems)
        attempt.events.emplace_back(20, -1, gem, ReplayEventType::GemTaken);
    BoardPlay play(replayOf(TwoRings.mapText(), attempt));
    play.run(3 * BoardPlay::FrameMs);

    // The record takes every gem of the board after the death at 10, so counting them would have
    // logged the gems and finished the board.
    EXPECT_THAT(play.log, ElementsAre("killed by 1"));
    EXPECT_FALSE(play.board.isFinished());
}

TEST(ReplayPlayback, SkipsEventsThatNameWhatTheBoardLacks)
{
    // Every bad event here is due at time 0 and the closing one at 1000, so the run of 100 ms
    // meets them all while the attempt stays open. A collision that names monster 9 is skipped
    // here because it is a death; hits on the shield need no such monster.
    BoardPlay play(
        replayOf(TwoRings, {"130#0#9#100#", "121#0#-1#0.00#0.00#", "120#0#40.50#2.00#", "111#0#-1#399#",
                            "200#0#7#0#0#0#0#", "200#0#0#5#0#0#0#", "300#0#2#2.5#2.0#1.0#0.0#2.5#2.0#",
                            "300#0#0#9.0#9.0#1.0#0.0#9.0#9.0#", "300#0#0#900.0#2.0#1.0#0.0#2.5#2.0#",
                            "300#0#0#2.5#2.0#900.0#0.0#2.5#2.0#", "999#0#", "102#1000#"}));
    play.run(100);
    EXPECT_THAT(play.log, IsEmpty());
    // The player has simply walked on from its start; none of the skipped snapshots for character
    // 0 has moved it.
    EXPECT_THAT(play.player().position, IsAt(1.79, 2));

    // A starting item that is not known is an error, unlike the outfit 399 above, which is
    // skipped.
    EXPECT_ERROR(replayOf(TwoRings, {"110#0#-1#204#"}).update(0),
                 "PlayBoard::handleReplay(): ReplayEventFlag is invalid.");
    EXPECT_THROW(play.board.setReplayFactor(0), libp::error);
}

} // namespace
