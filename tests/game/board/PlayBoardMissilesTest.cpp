/*
 * Puts missiles straight on a board, steps them with updateMissiles and checks how they fly, when
 * they go and which ids they take; the last test asks pathSearch how many pieces lie between two
 * characters. A missile is known by its id and looked up again through getMissile. Times given to
 * the missiles are in seconds, a piece is one unit long, and y grows upwards.
 */
#include "support/BoardPlay.h"
#include "support/ErrorMatchers.h"

namespace {

using enum libp::QuadDirection;
using testing::ElementsAre;

constexpr int Player = 0;
constexpr int Monster = 1;

/// The player on a long straight line, and a walker two pieces ahead of it.
const BoardDrawing Line{{"+>+-+a+-+-+-+-+", //
                         "|             |", //
                         "+-+-+-+-+-+-+-+"},
                        {{'a', {MonsterKind::Walker, Right}}}};

TEST(Missiles, AStraightMissileFliesOnItsHeadingAndGoesOnceItsLifeIsBelowZero)
{
    BoardPlay play(Line);
    CharacterObject& player = play.player();
    player.position = {2.5f, 3.0f};
    player.heading = {0, -1};
    // The missile starts at the player, at y 3, and is pushed on half a piece by hand. At 10
    // pieces a second it then goes from 2.5 to 1.5 to 0.5 in two steps of 0.1, while its life
    // falls from 0.2 to about 0.
    const int id = play.board.addMissile(player, MissileType::Straight, 0.2f);
    play.board.getMissile(id).position += play.board.getMissile(id).heading * 0.5f;

    bool stillThere = false;
    // The handler looks for the missile while it is being told of the removal, which shows that it
    // is erased only afterwards.
    play.board.on_missile_removed += [&](CharacterObject&, MissileObject& missile) {
        stillThere = play.board.getMissiles().contains(missile.id);
    };
    play.board.updateMissiles(0.1f);
    EXPECT_THAT(play.board.getMissile(id).position, IsAt(2.5, 1.5));

    play.board.updateMissiles(0.1f);
    EXPECT_NEAR(play.board.getMissile(id).life, 0, 1e-6) << "at about nought it still flies";
    EXPECT_THAT(play.board.getMissile(id).position, IsAt(2.5, 0.5));

    // Clearing a copy must leave the board's own missiles alone: the next step still finds one to
    // remove.
    auto copy = play.board.getMissiles();
    copy.clear();
    play.board.updateMissiles(0.1f);
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(play.board.getMissiles().empty());
    EXPECT_EQ(play.count("missile of 0 goes"), 1);
}

TEST(Missiles, AnUnknownTypeIsRefusedAfterTakingItsId)
{
    PlayBoard board = Line.board();
    const int first = board.addMissile(board.getPlayer(), MissileType::Still, 1);
    EXPECT_ERROR(board.addMissile(board.getPlayer(), static_cast<MissileType>(3), 1),
                 "CharacterObject::addMissile() Should not reach here!");
    // The refused call used up first + 1, so this missile gets first + 2.
    EXPECT_EQ(board.addMissile(board.getPlayer(), MissileType::Still, 1), first + 2);
    EXPECT_EQ(board.getMissiles().size(), 2U);
    EXPECT_EQ(board.getMissile(first).heading, PlayBoard::Point());
}

/// A step of no time leaves a path missile heading as it was, rather than along a direction made up from a
/// step of no length.
TEST(Missiles, APathMissileKeepsItsHeadingThroughAStepOfNoTime)
{
    PlayBoard board = BoardDrawing{{"+>+-+", "a   |", "+-+-+"}, {{'a', {MonsterKind::Walker, Down}}}}.board();
    CharacterObject& monster = board.getCharacter(Monster);
    const int down = board.addMissile(monster, MissileType::Path, 1);
    const int up = board.addMissile(monster, MissileType::Path, 1);
    // Turned round by hand, so that both ways along the piece are tried.
    board.getMissile(up).heading *= -1;

    board.updateMissiles(0);
    EXPECT_EQ(board.getMissile(down).heading, PlayBoard::Point(0, -1));
    EXPECT_EQ(board.getMissile(up).heading, PlayBoard::Point(0, 1));
}

TEST(PathSearch, CountsThePiecesBetweenTwoCharactersInTheWayLookedIn)
{
    PlayBoard board = Line.board();
    const CharacterObject& player = board.getCharacter(Player);
    CharacterObject& monster = board.getCharacter(Monster);

    // The ring has 16 pieces. The monster is 2 ahead of the player, so a limit of 2 finds it and a
    // limit of 1 does not; the other way round it is 14 off, beyond the limit.
    EXPECT_EQ(board.pathSearch(player, monster, 2, true), 2);
    EXPECT_EQ(board.pathSearch(player, monster, 1, true), PlayBoard::NotFound);
    EXPECT_EQ(board.pathSearch(monster, player, 2, false), 2);
    EXPECT_EQ(board.pathSearch(player, monster, 2, false), PlayBoard::NotFound);

    // On a shared piece the count is 0 and the positions decide the side. The player is at x 1.5
    // looking right, so 1.8 is ahead and 1.2 behind.
    const struct {
        float monsterX;
        int ahead;
        int behind;
    } onePiece[]{{1.8f, 0, PlayBoard::NotFound}, {1.2f, PlayBoard::NotFound, 0}};
    for (const auto& each : onePiece) {
        monster.segment = player.segment;
        monster.position = {each.monsterX, player.position.y};
        EXPECT_EQ(board.pathSearch(player, monster, 1, true), each.ahead) << each.monsterX;
        EXPECT_EQ(board.pathSearch(player, monster, 1, false), each.behind) << each.monsterX;
    }
}

} // namespace
