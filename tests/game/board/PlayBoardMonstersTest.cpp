/*
 * Plays small drawn boards with one kind of monster, starting buff or outfit at a time and
 * compares event times, positions and recorded lines with expected values. BoardPlay steps the
 * board and keeps a log: run plays on for some milliseconds, and runUntil gives the time at which
 * a logged event next comes, or -1 if it does not. Calls on one BoardPlay go on from where the
 * last one stopped, so their order matters. The hit rule tables call the board's two hit handlers
 * directly instead. Characters are numbered in the order in which they are drawn, so a monster
 * drawn before the player is 0.
 */
#include "foundation/values/DynamicList.h"
#include "game/rules/AppConst.h"
#include "support/BoardPlay.h"
#include "support/ErrorMatchers.h"

#include <algorithm>
#include <limits>

namespace {

using enum libp::QuadDirection;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int Monster = 1;

/// The player and a monster on a ring of 26 pieces. The gem beside it keeps the board from being cleared.
BoardDrawing ring(const char* top, int kind, libp::QuadDirection heading)
{
    // The top row must be 12 pieces wide and hold the player and the letter a, because the rows
    // below are drawn to fit it: 12 + 12 + 2 sides = 26.
    return {{top,                         //
             "|                       |", //
             "+-+-+-+-+-+-+-+-+-+-+-+-+ +-+"},
            {{'a', {kind, heading}}}};
}

/// The monster, 8 pieces ahead of the player, comes towards it.
BoardDrawing headOn(int kind = MonsterKind::Walker)
{
    return ring("+>+-+-+-+-+-+-+-+a+-+-+-+", kind, Left);
}

void standStill(CharacterObject& character)
{
    character.speed = 0;
}

TEST(Monsters, TheWalkerKillsWhatItMeetsAndTheSprinterDoesSoSooner)
{
    BoardPlay walker(headOn());
    EXPECT_THAT(walker.runUntil("killed by 1"), IsAbout(1300));
    // The last field of a 130 line is the outcome of the hit: 100 for the death, 101 for a
    // banished monster, 102 for a used shield and 103 for a used revival.
    EXPECT_THAT(walker.recorded("130#"), ElementsAre(EndsWith("#1#100#")));

    const auto whereKilled = walker.player().position;
    walker.run(20'000);
    EXPECT_EQ(walker.player().position, whereKilled);
    EXPECT_EQ(walker.count("killed by 1"), 1);

    BoardPlay sprinter(headOn(MonsterKind::Sprinter));
    EXPECT_THAT(sprinter.runUntil("killed by 1"), IsAbout(955));
}

TEST(Monsters, TheOneUnderUpgradeSitsThePlayOut)
{
    BoardPlay play(headOn(MonsterKind::Launcher));
    // The monster's index is passed as the one under upgrade. In 10 s the player runs about 29
    // pieces, more than the whole ring, so it passes the monster's place and must come through
    // alive.
    play.run(10'000, play.character(Monster).info.index);

    EXPECT_THAT(play.character(Monster).position, IsAt(9.5, 2));
    EXPECT_EQ(play.count("1 fires"), 0);
    EXPECT_FALSE(play.board.isDead());
}

TEST(Monsters, TheLurkerFadesAwayAndShowsAgainWhenThePlayerIsNear)
{
    BoardPlay play(headOn(MonsterKind::Lurker));
    const TriggerInfo& lurking = play.character(Monster).triggers.back();

    // The view is down to 300 by 200 ms and 0 at 770 ms. With the player near it rises by about
    // one a millisecond, to some 200 at 970 ms, and is full at 1370 ms.
    play.run(200);
    EXPECT_EQ(lurking.value, 300);
    play.run(570);
    EXPECT_EQ(lurking.value, 0);
    play.run(200);
    EXPECT_THAT(lurking.value, IsAbout(200));
    play.run(400);
    EXPECT_EQ(lurking.value, PlayBoard::LurkerVisible);
}

/// A replay may hand the lurker any trigger; it still shows no more than in full view and no less than not.
TEST(Monsters, TheLurkerKeepsItsViewInBoundsWhateverItsTriggerHolds)
{
    // The ends of both number ranges are paired crosswise. A plain difference of times would not
    // do here: 10 minus the least long long already overflows.
    const struct {
        long long time;
        int value;
        int expected;
    } cases[]{
        {std::numeric_limits<long long>::min(), std::numeric_limits<int>::max(), PlayBoard::LurkerVisible},
        {std::numeric_limits<long long>::max(), std::numeric_limits<int>::min(), 0},
    };
    for (const auto& each : cases) {
        BoardPlay play(headOn(MonsterKind::Lurker));
        TriggerInfo& lurking = play.character(Monster).triggers.back();
        lurking.time = each.time;
        lurking.value = each.value;
        play.player().position = play.character(Monster).position;
        play.run(10);
        EXPECT_EQ(lurking.value, each.expected) << each.time;
    }
}

TEST(Monsters, TheBeamerStopsToChargeAndHitsWhateverIsInLine)
{
    // The player is shut in a loop one piece wide and the beamer has a ring of its own, so the two
    // cannot touch and a kill must come from the beam.
    const auto beamer = [](const char* top, const char* bottom) {
        return BoardDrawing{{top, "| | |                 |", bottom}, {{'a', {MonsterKind::Beamer, Right}}}};
    };
    BoardPlay inLine(beamer("+>+ +a+-+-+-+-+-+-+-+-+", "+-+ +-+-+-+-+-+-+-+-+-+"));
    standStill(inLine.player());
    EXPECT_THAT(inLine.runUntil("1 acts 0"), IsAbout(2746));
    // The charge lasts 1500 ms, from 2746 to 4246, so 1400 ms into it the beamer must not have
    // moved.
    const auto whereItCharges = inLine.character(Monster).position;
    inLine.run(1400);
    EXPECT_EQ(inLine.character(Monster).position, whereItCharges);
    EXPECT_THAT(inLine.runUntil("killed by 1"), IsAbout(4246));
    EXPECT_EQ(inLine.count("1 acts 1"), 1);
    // The line is written in the first step, at 10 ms, and already holds the 2746 at which the
    // charge will start.
    EXPECT_THAT(inLine.recorded("200#"), ElementsAre("200#10#1#0#2746#1#0#"));

    BoardPlay below(beamer("+-+ +a+-+-+-+-+-+-+-+-+", "+>+ +-+-+-+-+-+-+-+-+-+"));
    standStill(below.player());
    // Drawn in the row above the player, the beamer is character 0 here. It fires at the same time
    // as before, but along its own row, one above the player.
    EXPECT_THAT(below.runUntil("0 acts 1"), IsAbout(4246));
    EXPECT_FALSE(below.board.isDead());
}

TEST(Monsters, TheTurnerTurnsRoundOnlyForAPlayerWhoIsNearerBehindIt)
{
    // The player is 4 pieces behind the turner and 22 ahead of it round the ring, so behind is
    // nearer.
    BoardPlay followed(ring("+>+-+-+-+a+-+-+-+-+-+-+-+", MonsterKind::Turner, Right));
    EXPECT_THAT(followed.runUntil("1 acts 0"), IsAbout(1010));
    EXPECT_THAT(followed.character(Monster).heading, IsAt(-1, 0));
    EXPECT_TRUE(followed.character(Monster).hasBuff(BuffType::Halted));

    BoardPlay following(ring("+>+-+-+-+a+-+-+-+-+-+-+-+", MonsterKind::Turner, Left));
    // With both running left, the player is 4 pieces ahead of the turner and 22 behind. The
    // heading is changed directly, since reversePlayer would take effect only in the next step.
    following.player().heading *= -1;
    EXPECT_EQ(following.runUntil("1 acts 0"), -1);
}

TEST(Monsters, TheFreezerLocksTheBridgeItCrosses)
{
    BoardPlay play({{"+>+-+ +-+-+-+-+-+-+-+", //
                     "|    V              |", //
                     "+-+-+ +a+-+-+-+-+-+-+"},
                    {{'a', {MonsterKind::Freezer, Left}}}});
    play.runUntil("1 acts 0");

    // The lock is timed from the moment the freezer acts: 3050 ms later the bridge still refuses,
    // 3150 ms later it can be turned.
    play.run(3050);
    EXPECT_EQ(play.board.rotateBridge(), NoBridge);
    play.run(100);
    EXPECT_EQ(play.board.rotateBridge(), 0);
}

/// Whatever trigger it is run with, it tells of the freeze with its first; without one it cannot tell.
TEST(Monsters, TheFreezerTellsOfAFreezeWithItsFirstTrigger)
{
    const BoardDrawing onTheBridge{{"+>+-+ +-+", //
                                    "|    Va |", //
                                    "+-+-+ +-+"},
                                   {{'a', {MonsterKind::Freezer, Up}}}};
    PlayBoard board = onTheBridge.board();
    CharacterObject& freezer = board.getCharacter(Monster);
    ASSERT_NE(freezer.bridge, NoBridge);
    const TriggerInfo* told = nullptr;
    board.on_triggered += [&](CharacterObject&, TriggerInfo& info, int) { told = &info; };

    TriggerInfo other;
    // This trigger is not one of the freezer's own. Comparing addresses shows that the handler is
    // handed the first of the freezer's list and not the one passed in.
    board.trigger_update(0, freezer, other);
    EXPECT_EQ(told, &freezer.triggers.at(0));

    PlayBoard without = onTheBridge.board();
    without.getCharacter(Monster).triggers.clear();
    EXPECT_THROW(without.trigger_update(0, without.getCharacter(Monster), other), std::out_of_range);
}

TEST(Monsters, TheChargerRushesAtAPlayerWithinFivePieces)
{
    BoardPlay near(ring("+>+-+-+-+-+a+-+-+-+-+-+-+", MonsterKind::Charger, Right));
    EXPECT_THAT(near.runUntil("1 acts 0"), IsAbout(1010));
    // The rush is three times the player's 2.9. Of the 760 ms up to the kill, 500 are the halt, in
    // which the player comes on 1.45 pieces; in the other 260 the two close at 8.7 + 2.9 = 11.6 a
    // second, about 3 pieces.
    EXPECT_THAT(near.character(Monster).getVelocity(), IsAt(-8.7, 0));
    EXPECT_THAT(near.runUntil("killed by 1"), IsAbout(1770)) << "after a halt of half a second";

    BoardPlay far(ring("+>+-+-+-+-+-+-+a+-+-+-+-+", MonsterKind::Charger, Right));
    EXPECT_EQ(far.runUntil("1 acts 0"), -1);
}

TEST(Monsters, TheLauncherFiresBothWaysTwiceAndThenSkipsAPeriod)
{
    BoardPlay play(ring("+>+-+-+-+-+-+-+-+-+-+-+a+", MonsterKind::Launcher, Right));
    standStill(play.player());
    standStill(play.character(Monster));

    EXPECT_THAT(play.runUntil("1 fires"), IsAbout(3010));
    play.run(390);
    // Two pieces from (12.5, 2), the first missile has gone right to x 13, down to y 1 and back to
    // 12.5, and the other straight left to 10.5.
    EXPECT_THAT(play.board.getMissiles().begin()->second.position, IsAt(12.5, 1)) << "round two corners";
    EXPECT_THAT(play.board.getMissiles().rbegin()->second.position, IsAt(10.5, 2));
    // In its 1800 ms a missile gets about 9 pieces far. The standing player is 11 pieces off one
    // way and 15 the other, out of reach until it runs again below.
    EXPECT_THAT(play.runUntil("missile of 1 goes"), IsAbout(4810));
    EXPECT_THAT(play.runUntil("1 fires"), IsAbout(6020));
    // Shots are due every 3010 ms; the one at 9030 is the period left out.
    EXPECT_THAT(play.runUntil("1 fires"), IsAbout(12040));

    play.player().speed = 2.9f;
    EXPECT_THAT(play.runUntil("killed by 1"), IsAbout(13365));
    // The missile that hit is gone, and the one sent the other way still flies.
    EXPECT_EQ(play.board.getMissiles().size(), 1U);
}

TEST(Monsters, TheHopperHopsToTheOtherArmOncePerVisit)
{
    BoardPlay play({{"+>+ +a+ +-+-+-+", //
                     "| | |  H      |", //
                     "+-+ +-+ +-+-+-+"},
                    {{'a', {MonsterKind::Hopper, Right}}}});

    const long long entered = play.runUntil("1 enters 0");
    EXPECT_THAT(play.runUntil("1 acts 1") - entered, IsAbout(370));
    // The hopper came in along the top arm, at y 2, and is now on the bottom one, at y 1.
    EXPECT_THAT(play.character(Monster).position, IsAt(4.55, 1));
    EXPECT_EQ(play.recorded("300#").size(), 1U);
    play.runUntil("1 leaves 0");
    EXPECT_EQ(play.count("1 acts 1"), 1);
}

TEST(StartingItems, TheBladeBanishesWhatIsAheadButNotWhatComesFromBehind)
{
    BoardPlay play(headOn());
    play.board.setInitBuff(BuffType::Blade);
    play.run(1220);
    ASSERT_TRUE(play.player().hasBuff(BuffType::BladeRush));
    // Asked for during the rush, the reversal must be dropped, so no 101 line is recorded.
    play.board.reversePlayer();
    play.run(150);

    EXPECT_THAT(play.recorded("101#"), IsEmpty()) << "a lunge cannot be reversed";
    EXPECT_THAT(play.recorded("130#"), ElementsAre(EndsWith("#1#101#")));
    const auto whereBanished = play.character(Monster).position;
    // The buff runs out before the monster walks again: after 5100 ms it is gone but the monster
    // has not moved, and 500 ms later it has.
    play.run(5100);
    EXPECT_FALSE(play.character(Monster).hasBuff(BuffType::Banished));
    EXPECT_EQ(play.character(Monster).position, whereBanished);
    play.run(500);
    EXPECT_NE(play.character(Monster).position, whereBanished);

    BoardPlay chased(ring("+a+-+>+-+-+-+-+-+-+-+-+-+", MonsterKind::Sprinter, Right));
    chased.board.setInitBuff(BuffType::Blade);
    // The sprinter is drawn first and so is character 0. It starts 2 pieces behind and catches up
    // with the player in spite of the blade.
    EXPECT_THAT(chased.runUntil("killed by 0"), IsAbout(740));
}

TEST(StartingItems, TheCannonFiresForTwelveSecondsAndBanishesWhatItHits)
{
    BoardPlay play(headOn());
    play.board.setInitBuff(BuffType::Cannon);

    EXPECT_EQ(play.runUntil("0 fires"), 100);
    EXPECT_EQ(play.runUntil("0 fires"), 500);
    play.run(200);
    EXPECT_THAT(play.recorded("130#"), ElementsAre(EndsWith("#1#101#")));

    play.run(15'000, play.character(Monster).info.index);
    // A shot every 400 ms from 100 on puts the 30th at 100 + 29 * 400 = 11700; the next would come
    // at 12100, past the twelve seconds.
    EXPECT_EQ(play.count("0 fires"), 30);
    EXPECT_THAT(play.board.getMissiles(), IsEmpty());
}

TEST(StartingItems, TheCloakLetsMonstersPassUntilItRunsOut)
{
    BoardPlay play(headOn());
    play.board.setInitBuff(BuffType::Cloak);

    // Closing at about 5.8 pieces a second, the two meet every 26 / 5.8 = 4.48 s, at about 1.3,
    // 5.8, 10.3 and 14.75 s. The cloak covers the first three.
    EXPECT_THAT(play.runUntil("killed by 1"), IsAbout(14750)) << "the fourth meeting";
    EXPECT_EQ(play.recorded().front(), "110#0#-1#202#");
}

TEST(StartingItems, TheShieldTakesOneHitAndTheRevivalTheNext)
{
    BoardPlay play(headOn());
    // The outfit brings the revival and the buff brings the shield. The order of these calls is
    // the order of the first two recorded lines.
    play.board.setOutfit(Outfit::Legend);
    play.board.setInitBuff(BuffType::Shield);
    play.runUntil("killed by 1");

    EXPECT_EQ(play.recorded().at(0), "111#0#-1#312#");
    EXPECT_EQ(play.recorded().at(1), "110#0#-1#203#");
    EXPECT_THAT(play.recorded("130#"), ElementsAre(EndsWith("#102#"), EndsWith("#103#"), EndsWith("#100#")));
}

/// A play refuses it in every step, once it is on the player; a replay has no record of it to make and takes
/// it.
TEST(StartingItems, AnyOtherBuffIsRefusedInAPlayButNotInAReplay)
{
    BoardPlay play(headOn());
    play.board.setInitBuff(BuffType::Haste);
    EXPECT_ERROR(play.run(10), "PlayBoard::update() init_buff is not valid.");
    EXPECT_TRUE(play.player().hasBuff(BuffType::Haste));
    EXPECT_ERROR(play.run(10), "PlayBoard::update() init_buff is not valid.");

    BoardPlay replay(headOn());
    ReplayEventList attempt;
    attempt.deserialize(libp::DynamicList{"102#60000#"});
    replay.board.setReplayData(attempt);
    replay.board.setInitBuff(BuffType::Haste);
    replay.run(20);
    const auto& buffs = replay.player().buffs;
    ASSERT_EQ(buffs.size(), 1U);
    EXPECT_EQ(buffs[0].type, BuffType::Haste);
    // Twelve seconds less the 20 ms played.
    EXPECT_NEAR(buffs[0].secondsLeft, 11.98, 0.001);
}

TEST(Outfits, AResistanceSoftensOnlyTheBlowOfItsOwnKindAndRevivesNobody)
{
    for (const auto& [kind, percent] :
         {std::pair(MonsterKind::Walker, 90), std::pair(MonsterKind::Sprinter, 100)}) {
        constexpr int AgainstWalkers = 1;
        BoardPlay play(headOn(kind));
        // Without a death this stays 0 and matches neither percentage, so the check also shows
        // that the outfit revived nobody.
        int share = 0;
        play.board.on_dead += [&](CharacterObject& killer) {
            share = AppConst::MakeOutfitData(AgainstWalkers, 0).damage_ratio(killer.info.type).value();
        };
        play.board.setOutfit(AgainstWalkers);
        play.run(1500);
        EXPECT_EQ(share, percent);
    }
}

TEST(HitRules, EachBuffProtectsAgainstWhatItShould)
{
    using enum ReplayEventFlag;
    // Three buffs tell the two kinds of hit apart: Reviving stops an attack but not a touch,
    // BladeRush a touch but not an attack, and Invincible banishes on a touch but only withstands
    // an attack.
    const struct {
        BuffType buff;
        ReplayEventFlag touched;
        ReplayEventFlag attacked;
    } cases[]{
        {BuffType::None, Dead, Dead},
        {BuffType::Cloak, None, None},
        {BuffType::ShieldBreak, None, None},
        {BuffType::ReviveGrace, None, None},
        {BuffType::Reviving, Dead, None},
        {BuffType::Invincible, Banished, None},
        {BuffType::BladeRush, Banished, Dead},
        {BuffType::Shield, ShieldUsed, ShieldUsed},
        {BuffType::Revival, RevivalUsed, RevivalUsed},
    };
    for (const auto& each : cases) {
        PlayBoard touched = headOn().board();
        touched.getPlayer().setBuff(each.buff, 1000);
        // Handling a hit can change the player's buffs, so each rule gets its own board, copied
        // before either handler runs.
        PlayBoard attacked = touched;

        SCOPED_TRACE(static_cast<int>(each.buff));
        EXPECT_EQ(touched.handlePlayerCollided(touched.getCharacter(Monster)), each.touched);
        EXPECT_EQ(attacked.handlePlayerAttacked(attacked.getCharacter(Monster)), each.attacked);
    }
}

/// At a replay's higher speed, what a contact leaves on the player is as much shorter; what a beam or a
/// missile leaves is not.
TEST(HitRules, OnlyAContactsAftermathFollowsTheReplaySpeed)
{
    constexpr double Forever = std::numeric_limits<int>::max() * 0.001;
    // At factor 2 a touch leaves ShieldBreak for 1.5 / 2 = 0.75 s and an attack for the full 1.5.
    // The two Revival rows expect the same time from either kind of hit.
    const struct {
        BuffType protection;
        BuffType left;
        double touchedSeconds;
        double attackedSeconds;
    } cases[]{
        {BuffType::Shield, BuffType::ShieldBreak, 0.75, 1.5},
        {BuffType::Revival, BuffType::Reviving, 0.65, 0.65},
        {BuffType::Revival, BuffType::ReviveGrace, 1.4, 1.4},
        {BuffType::None, BuffType::Halted, Forever / 2, Forever},
    };
    for (const auto& each : cases) {
        PlayBoard touched = headOn().board();
        touched.setReplayFactor(2);
        touched.getPlayer().setBuff(each.protection, 1000);
        PlayBoard attacked = touched;
        touched.handlePlayerCollided(touched.getCharacter(Monster));
        attacked.handlePlayerAttacked(attacked.getCharacter(Monster));

        const auto secondsLeft = [&](const PlayBoard& board) {
            const auto& buffs = board.getPlayer().buffs;
            const auto buff = std::ranges::find(buffs, each.left, &CharacterObject::Buff::type);
            // A missing buff gives -1, which is outside the tolerance of each expected time.
            return buff == buffs.end() ? -1.0 : static_cast<double>(buff->secondsLeft);
        };
        SCOPED_TRACE(static_cast<int>(each.left));
        EXPECT_NEAR(secondsLeft(touched), each.touchedSeconds, 0.001 * each.touchedSeconds);
        EXPECT_NEAR(secondsLeft(attacked), each.attackedSeconds, 0.001 * each.attackedSeconds);
    }
}

TEST(HitRules, APlayerKilledBesideTheLastGemDoesNotTakeIt)
{
    BoardPlay play({{"+>+-+", //
                     "*   *", //
                     "+*+*+"}});
    // The player is now at 1.5 + 0.18 * 2.9 = 2.02, with the one gem at 2.5 not yet taken. No
    // monster is drawn, so the player stands in as its own killer.
    play.run(180);
    play.board.handlePlayerAttacked(play.player());
    play.player().position.x = 2.5f;
    play.run(100);

    EXPECT_EQ(play.board.getGems().size(), 1U);
    EXPECT_THAT(play.log, ElementsAre("killed by 0"));
}

} // namespace
