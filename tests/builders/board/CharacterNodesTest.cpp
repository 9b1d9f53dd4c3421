/*
 * Builds board characters, outfits and portraits with NodeBuilder and checks their looks by the
 * texture names found in the node tree. The fixture puts a character into the scene and hands back
 * its interactive node; tests then drive it with commands from player_node or monster_node, or
 * dress it through wearOutfit. Time moves only when a test asks for it, by play or stepAfter, so
 * most expectations belong to a total of milliseconds since the node was made or the command sent.
 * Changing a step therefore shifts the checks that follow it in the same test.
 */
#include "builders/board/CharacterNodes.h"

#include "builders/NodeFixture.h"
#include "builders/board/OutfitNodes.h"
#include "foundation/text/make_str.h"
#include "game/board/CharacterObject.h"
#include "game/rules/OutfitData.h"
#include "services/tasks/DependentRepeatTask.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class CharacterNodes : public NodeFixture {
public:
    // Heading (0, -1) is the one that rotationFor turns into 0 degrees in the test below. An
    // invalid type passes straight through to the builder, which lets a test expect its error
    // here.
    InteractiveNode* showCharacter(CharacterType type, int level = 0)
    {
        CharacterObject character;
        character.info.type = type;
        character.heading = {0, -1};
        return put(NodeBuilder::createCharacterNode(character, level));
    }

    InteractiveNode* showPlayer() { return showCharacter(CharacterType::Player); }

    // Collects the numbers of the mouth pictures on display, in rising order. A single element
    // thus means that one mouth is showing and the other three are not, and an empty result means
    // that the player has no mouth at all.
    static std::vector<int> mouths(Node* player)
    {
        std::vector<int> shown;
        for (int mouth = 0; mouth < 4; ++mouth)
            if (displays(player, libp::make_str("char_player0_b%0.png", mouth)))
                shown.push_back(mouth);
        return shown;
    }
};

TEST(CharacterHeading, SnapsToTheNearestQuarter)
{
    // Diagonals go to the vertical neighbour: (1, 1) turns like (0, 1) and (1, -1) like (0, -1). A
    // zero heading turns like (1, 0). The case with -0.F is there because atan2 gives pi or -pi
    // for a point on the negative x axis depending on the sign of the zero, and both must end at
    // 90.
    const std::pair<Vec2, float> cases[]{{{1, 0}, -90}, {{0, 1}, 180}, {{-1, 0}, 90}, {{-1, -0.F}, 90},
                                         {{0, -1}, 0},  {{0, 0}, -90}, {{1, 1}, 180}, {{1, -1}, 0}};
    for (const auto& [heading, rotation] : cases)
        EXPECT_EQ(character_node::rotationFor(heading), rotation) << heading.x << ", " << heading.y;
}

TEST_F(CharacterNodes, EveryMonsterChangesItsLookAtLevels10And20)
{
    // The levels stand on both sides of each threshold: 9 gives stage 0, 10 and 19 give stage 1,
    // and 20 gives stage 2. Only the first pair names its type; the others take it over.
    for (const int kind : {0, 1, 2, 4, 6, 10, 13, 14, 15})
        for (const auto& [level, stage] : {std::pair{9, 0}, {10, 1}, {19, 1}, {20, 2}})
            EXPECT_TRUE(displays(showCharacter(monsterType(kind), level),
                                 libp::make_str("char_enemy%0_%1.png", kind, stage)));

    // The Beamer has an additional sprite from level 20 on, and at 19 it must not even exist in
    // the tree.
    EXPECT_TRUE(sprites(showCharacter(monsterType(MonsterKind::Beamer), 19), "char_enemy2_b0.png").empty());
    EXPECT_FALSE(sprites(showCharacter(monsterType(MonsterKind::Beamer), 20), "char_enemy2_b0.png").empty());
    // An unknown type has to fail rather than yield an empty node. The expected text names
    // PlayScene::addCharacterNode() and not the builder called here, so it must be kept word for
    // word.
    for (const int type : {0, 511, 515, 528})
        EXPECT_ERROR(showCharacter(CharacterType{type}), "PlayScene::addCharacterNode() Type is not valid.");
}

TEST_F(CharacterNodes, AChompRunsThroughTheMouthsAndIsNotRestarted)
{
    InteractiveNode* player = showPlayer();
    // The command is sent again every 13 ms, while the run through the mouths is still going. At
    // 13, 26, 39, 52 and 65 ms the mouths are 1, 2, 3, 0 and 1. If each command restarted the run,
    // mouth 1 would come back every time.
    for (const int mouth : {1, 2, 3, 0, 1}) {
        sendCommand(*player, player_node::Chomp);
        stepAfter(13);
        EXPECT_THAT(mouths(player), ElementsAre(mouth));
    }
}

TEST_F(CharacterNodes, ASlowFrameLeavesExactlyOneMouth)
{
    // One long frame jumps over several mouths: 5 + 100 ms ends on mouth 0, and 5 + 35 ms on mouth
    // 3. A skipped mouth that was switched on but not off again would turn up as a second element.
    for (const auto& [slowFrame, mouth] : {std::pair{100, 0}, {35, 3}}) {
        InteractiveNode* player = showPlayer();
        sendCommand(*player, player_node::Chomp);
        stepAfter(5);
        stepAfter(slowFrame);
        EXPECT_THAT(mouths(player), ElementsAre(mouth)) << slowFrame;
        player->removeFromParent();
    }
}

TEST_F(CharacterNodes, AChompLastsHalfASecondAndItsTailRunsBesideTheNext)
{
    InteractiveNode* player = showPlayer();
    // A running chomp is a DependentRepeatTask among the player's children, so counting these
    // shows when one has ended and removed itself.
    const auto chomps = [player] {
        return std::ranges::count_if(player->getChildren(), [](const Node* child) {
            return dynamic_cast<const DependentRepeatTask*>(child) != nullptr;
        });
    };
    sendCommand(*player, player_node::Chomp);
    stepAfter(60);
    EXPECT_THAT(mouths(player), ElementsAre(0));
    EXPECT_EQ(chomps(), 1);

    // At 60 ms the run through the mouths is over though its task still lives, so this command is
    // accepted and adds a second task beside the first.
    sendCommand(*player, player_node::Chomp);
    stepAfter(10);
    EXPECT_THAT(mouths(player), ElementsAre(1));
    // The first chomp's tail shows the resting mouth again under the second's frames.
    stepAfter(20);
    EXPECT_THAT(mouths(player), ElementsAre(0, 2));
    EXPECT_EQ(chomps(), 2);

    // This reaches 510 ms, past the half second of the first chomp. The second began at 60 ms, so
    // it is still alive here and gone at 570 ms.
    stepAfter(420);
    EXPECT_EQ(chomps(), 1);
    stepAfter(60);
    EXPECT_EQ(chomps(), 0);
    EXPECT_THAT(mouths(player), ElementsAre(0));
}

TEST_F(CharacterNodes, ADressedRunnerWearsTheLatestMergedPortraitOnItsFace)
{
    InteractiveNode* player = showPlayer();
    Node* face = player->getMarkedNode(player_node::Face);
    player_node::wearOutfit(*player, 3);
    player_node::wearOutfit(*player, 5);
    EXPECT_FALSE(displays(player, "char_outfit3.png"));
    const std::vector<Sprite*> portraits = sprites(face, "char_player0_def_merged.png");
    // An assertion, because portraits[0] is read below and must exist. Two portraits would mean
    // that the second outfit was put over the first instead of replacing it.
    ASSERT_EQ(portraits.size(), 1U);
    EXPECT_EQ(face->getChildByTag(player_node::Portrait), portraits[0]);
    EXPECT_EQ(portraits[0]->getPosition(), face->getContentCenter());
    EXPECT_TRUE(displays(portraits[0], "char_outfit5.png"));

    // The starter outfit takes the portrait off instead of adding one, and the player must show
    // its own pictures afterwards.
    player_node::wearOutfit(*player, Outfit::Starter);
    EXPECT_EQ(face->getChildByTag(player_node::Portrait), nullptr);
    play(800);
    EXPECT_TRUE(displays(player, "char_player0_a1.png"));
}

TEST_F(CharacterNodes, PowerUpsReplaceTheFaceAndIgnoreEachOther)
{
    InteractiveNode* player = showPlayer();
    const auto looks = [player] {
        return std::array{displays(player, "char_player0_def.png"),
                          displays(player, "char_player0_cloak.png"),
                          displays(player, "char_player0_cannon.png")};
    };
    // Either power-up hides the plain face when it is switched on. Switching the cloak off brings
    // the face back although the cannon is still on: the commands do not look at each other's
    // state.
    sendCommand(*player, player_node::ShowCloak, true);
    sendCommand(*player, player_node::ShowCannon, true);
    EXPECT_THAT(looks(), ElementsAre(false, true, true));
    sendCommand(*player, player_node::ShowCloak, false);
    EXPECT_THAT(looks(), ElementsAre(true, false, true));

    // After five seconds the number of these sprites must lie between 8 and 12, so they neither
    // pile up nor run out.
    play(5000);
    EXPECT_NEAR(sprites(player, "ani_cannon_q0.png").size(), 10, 2);
}

TEST_F(CharacterNodes, AStrikeLeavesNothingBehind)
{
    InteractiveNode* player = showPlayer();
    sendCommand(*player, player_node::ShowBlade, true);
    sendCommand(*player, player_node::Strike);
    play(140);
    EXPECT_TRUE(displays(player, "ani_blade_p0.png") && displays(player, "ani_blade_s0.png"));
    EXPECT_GT(sprite(player, "ani_blade_r0.png")->getRotation(), 90);

    play(260);
    EXPECT_TRUE(sprites(player, "ani_blade_s0.png").empty());
    EXPECT_FALSE(displays(player, "ani_blade_p2.png") || displays(player, "ani_blade_q0.png"));
    // std::remainder folds whole turns away, so 300 or 660 degrees also count as -60, the angle at
    // which the blade comes to rest.
    EXPECT_NEAR(std::remainder(sprite(player, "ani_blade_r0.png")->getRotation(), 360), -60, 0.01);
}

TEST_F(CharacterNodes, MonstersAnswerTheirCommands)
{
    InteractiveNode* sprinter = showCharacter(monsterType(MonsterKind::Sprinter));
    EXPECT_TRUE(displays(sprinter, "ani_accel_a1.png"));
    sendCommand(*sprinter, monster_node::ShowTrail, false);
    EXPECT_FALSE(displays(sprinter, "ani_accel_a1.png"));

    for (const int level : {0, 20}) {
        InteractiveNode* charger = showCharacter(monsterType(MonsterKind::Charger), level);
        sendCommand(*charger, monster_node::FlashEyes);
        sendCommand(*charger, monster_node::FlashSteam);
        play(900);
        // at(1) throws when there are fewer than two such sprites, so a missing one fails the test
        // instead of reading past the end.
        EXPECT_GT(sprites(charger, "char_enemy13_a0.png").at(1)->getOpacity(), 240);
        // Both levels get the same commands, but this picture belongs to level 20 alone. Level 0
        // has to accept them without showing it.
        EXPECT_EQ(displays(charger, "char_enemy13_a1.png"), level == 20);
    }

    InteractiveNode* hopper = showCharacter(monsterType(MonsterKind::Hopper));
    sendCommand(*hopper, monster_node::Vanish);
    play(300);
    sendCommand(*hopper, monster_node::Appear);
    play(100);
    // 100 ms after Appear the hopper is still hidden and the cross of its vanishing is gone; at
    // 250 ms the hopper stands there and the cross of its arrival has left.
    EXPECT_FALSE(displays(hopper, "char_enemy15_0.png") || displays(hopper, "ani_crossy_fade_out.png"));
    play(150);
    EXPECT_TRUE(displays(hopper, "char_enemy15_0.png") && !displays(hopper, "ani_crossy_fade_in.png"));
}

TEST_F(CharacterNodes, AHopperVanishingAgainRestartsItsCrossFromScaleOne)
{
    InteractiveNode* hopper = showCharacter(monsterType(MonsterKind::Hopper));
    // The cross is in the tree before any command and serves every vanishing, so whatever scale
    // and opacity an interrupted run leaves on it must be reset.
    Sprite* cross = sprite(hopper, "ani_crossy_fade_out.png");
    sendCommand(*hopper, monster_node::Vanish);
    play(100);
    sendCommand(*hopper, monster_node::Vanish);
    play(50);
    // 50 ms after the second command the scale has gone from 1 to 1.5, and the opacity is three
    // quarters of 255, cut to 191. Going on from the first run would give a larger cross. By 210
    // ms it is hidden.
    EXPECT_FLOAT_EQ(cross->getScaleX(), 1.5F);
    EXPECT_EQ(cross->getOpacity(), 191);
    play(160);
    EXPECT_FALSE(cross->isVisible());
}

TEST_F(CharacterNodes, EveryOutfitButThePlainOneDressesThePortrait)
{
    EXPECT_EQ(NodeBuilder::createOutfitNode(0), nullptr);
    // Both -1 and 0 still give a portrait, only without a costume.
    for (int outfit = -1; outfit < Outfit::Count; ++outfit)
        EXPECT_EQ(NodeBuilder::createMergedPortrait(outfit)->getChildByTag(outfit_node::Costume) != nullptr,
                  outfit > 0);
}

TEST_F(CharacterNodes, ACostumeFlickersTwiceAtTheEndOfItsPeriod)
{
    Node* outfit = put(NodeBuilder::createOutfitNode(4));
    stepAfter(1250);
    std::string seen;
    // Samples fall at 1350, 1450 and so on up to 1950 ms. Each adds the pictures on display and a
    // comma, so "0," is the first picture alone, and a bare comma is neither. The expected string
    // reads: nothing, 0, 1, nothing, 0, 1, nothing.
    for (int i = 0; i < 7; ++i) {
        stepAfter(100);
        seen += displays(outfit, "char_outfit4_ex0.png") ? "0" : "";
        seen += displays(outfit, "char_outfit4_ex1.png") ? "1," : ",";
    }
    EXPECT_EQ(seen, ",0,1,,0,1,,");
}

TEST_F(CharacterNodes, ThePhoenixThrowsOffItsFlamesWithoutAJumpAndCanTurnToAshes)
{
    Node* portrait = put(NodeBuilder::createMergedPortrait(Outfit::Legend));
    stepAfter(899);
    const auto flames = sprites(portrait, "char_outfit12b_ex0.png");
    // The boxes are kept as copies, since the flames move on. The two steps end at 899 and 901 ms,
    // on either side of the throw. Boxes are compared because they show where the picture lies,
    // even if anchor and position change together.
    const std::array swollen{flames.at(0)->getBoundingBox(), flames.at(1)->getBoundingBox()};
    stepAfter(2);
    for (const int i : {0, 1}) {
        EXPECT_NEAR(flames[i]->getBoundingBox().x, swollen[i].x, 1);
        EXPECT_NEAR(flames[i]->getBoundingBox().y, swollen[i].y, 1);
    }
    stepAfter(300);
    EXPECT_FALSE(displays(portrait, "char_outfit12b_ex0.png") || displays(portrait, "char_outfit12a.png"));

    outfit_node::showAshes(*portrait, true);
    EXPECT_TRUE(displays(portrait, "char_outfit12a.png") && !displays(portrait, "char_outfit12b.png"));
}

TEST_F(CharacterNodes, ThePhoenixFlamesSwellInTheLightThatTheirFadeInLeftThem)
{
    Node* portrait = put(NodeBuilder::createMergedPortrait(Outfit::Legend));
    const auto flames = sprites(portrait, "char_outfit12b_ex0.png");
    stepAfter(675);
    const int lit = flames.at(0)->getOpacity();
    // About nine tenths of 255. The swelling, checked at 825 ms, may change the scale but must
    // leave this opacity exactly as it is on both flames.
    EXPECT_NEAR(lit, 229, 1);
    stepAfter(150);
    EXPECT_GT(flames[0]->getScaleY(), 1);
    EXPECT_EQ(flames[0]->getOpacity(), lit);
    EXPECT_EQ(flames[1]->getOpacity(), lit);
}

TEST_F(CharacterNodes, AFlameThatSkipsItsFadeInSwellsWhereItsThrowLeftIt)
{
    Node* portrait = put(NodeBuilder::createMergedPortrait(Outfit::Legend));
    const auto flames = sprites(portrait, "char_outfit12b_ex0.png");
    stepAfter(1400);
    stepAfter(925); // ends the first burst late
    stepAfter(1);   // and lands in the second one's swelling
    for (const int i : {0, 1}) {
        // Flame 0 lies to the left and flame 1 to the right, at mirrored places. Their opacity is
        // still 0 because no frame fell into the fade-in, and std::abs lets a flame mirrored by a
        // negative scale count as swollen.
        const float side = i == 0 ? -1 : 1;
        EXPECT_EQ(flames.at(i)->getAnchor(), Vec2(1, 1));
        EXPECT_EQ(flames[i]->getPosition(), Vec2(side * 158, 80.4F));
        EXPECT_EQ(flames[i]->getOpacity(), 0);
        EXPECT_GT(std::abs(flames[i]->getScaleX()), 1);
    }
}

TEST_F(CharacterNodes, TheTestSpriteIsRedderToTheRightAndBluerUpwards)
{
    const Node* ramp = put(NodeBuilder::createDynamicSpriteTest());
    step();
    // 204 is 0.8 of 255 and 51 is 0.2, which fits the point (80, 20) on a ramp with sides of 100:
    // red follows x, blue follows y, and green stays full.
    EXPECT_TRUE(shows(ramp->toWorldSpace({80, 20}), {204, 255, 51}, 4));
}

} // namespace
