/*
 * Tests the editor's monster panel as a place of trade: buying by dragging from the shop onto the
 * board, selling from the inventory, and extending the supply. Every purchase passes several
 * gates, namely an unlocked cell, a valid place, free supply and enough gold, and the tests close
 * one at a time. Results are read from the server's account, the board and the texts of the upper
 * bar, which must agree after a success. The sums rest on prices of 10'000 for the first monster
 * in the shop and 20'000 for the second.
 */
#include "EditorFixture.h"
#include "builders/gauges/SupplyBar.h"

namespace {

using namespace testing;

class Trade : public EditorFixture {
protected:
    void dragFromShop(int position, Point place)
    {
        hands.openPanel(MonsterTab::Shop);
        hands.dragFromPanel(MonsterTab::Shop, position, place);
    }

    // Takes the first card of the row, whichever monster that is at the time.
    void dragFromInventory(Point place)
    {
        hands.openPanel(MonsterTab::Inventory);
        hands.dragFromPanel(MonsterTab::Inventory, 0, place);
    }

    void openSupplyDialog()
    {
        // The button has no id of its own in the scene; it is reached through the mark on the
        // gauge's panel.
        tap(*node<Panel>(EditId::SupplyGauge).getMarkedNode(supply_bar::AddButton));
        waitForDialog();
    }

    std::vector<std::string> barTexts() const { return textsOf(BaseSceneEx::UpperBarId); }

    // Returns the node that holds the cards and moves when the row is scrolled, not the scroll
    // view around it. Its children are therefore the cards, and its position is the scroll offset.
    const engine::Node& row(MonsterTab tab) const
    {
        return *node<ScrollView>(MonsterPanel::rowId(tab)).getContentNode();
    }
};

TEST_F(Trade, TheOpenPanelTakesEveryTouchInItsRectangleAndTheClosedOneOnlyOnItsIcons)
{
    constexpr Point BottomTrack{6.5F, 1};
    enter();
    const MonsterPanel& panel = node<MonsterPanel>(EditId::Monsters);
    hands.openPanel(MonsterTab::Shop);
    ASSERT_TRUE(panel.isOpen());
    tapAt({400, 250});
    stepFor(500);
    EXPECT_TRUE(panel.isOpen()) << "above the tab frame, yet on the panel";
    // At this x the panel's edge lies between 250 and 310, so this touch is outside and closes it.
    tapAt({400, 310});
    stepFor(500);
    ASSERT_FALSE(panel.isOpen());

    // The closed panel still spans the lowest track, where the board must be reached.
    hands.select(Home);
    hands.move(Home, BottomTrack);
    ASSERT_TRUE(characterAt(BottomTrack));
    // Closes the menu left by the move. Otherwise the touch on the lowest track would close it and
    // never test the board there.
    hands.select(OffTrack);
    ASSERT_FALSE(menuIsOpen());
    hands.select(BottomTrack);
    EXPECT_TRUE(menuIsOpen());
    EXPECT_FALSE(panel.isOpen());
}

TEST_F(Trade, AMonsterIsBoughtWhereItIsDroppedAndSoldFromTheInventory)
{
    enter([](server::User user) {
        user.gold(25'000);
        user.planet_level(1);
    });
    dragFromShop(1, UpperTrack);
    EXPECT_THAT(visibleTexts(dialog()), Contains("20000"));
    hands.choose(DialogId::Yes);
    EXPECT_EQ(characterAt(UpperTrack).value().monster_type(), MonsterKind::Turner);
    // Index 0 is the monster at Home and 1 the one in the inventory, so the new one gets 2. Of
    // 25'000 gold, 5000 is left, and two monsters on the board fill the supply of 8.
    EXPECT_EQ(characterAt(UpperTrack).value().index, 2);
    EXPECT_THAT(barTexts(), IsSupersetOf({"5000", "8/8"}));

    store(UpperTrack);
    hands.openPanel(MonsterTab::Inventory);
    // Position 1, because the monster that was stored from the start comes first. The sale pays a
    // tenth of the price, 2000, which makes 7000.
    hands.touchSellStrip(1);
    hands.choose(DialogId::Yes);
    EXPECT_EQ(account().user().gold(), 7000);
    EXPECT_FALSE(account().user().monster_info().has_monster(2));
    EXPECT_THAT(barTexts(), Contains("7000"));
    EXPECT_EQ(row(MonsterTab::Inventory).getChildren().size(), 1U);
    // The strip is drawn with its sign, in every language.
    EXPECT_THAT(textsOf(MonsterPanel::rowId(MonsterTab::Inventory)), Not(Contains("Sell")));
}

TEST_F(Trade, OnlyTheStripAtTheFootOfAStoredMonsterSellsIt)
{
    enter();
    hands.openPanel(MonsterTab::Inventory);
    // From the card's centre: just above the strip, and just left of it
    for (const engine::Vec2 offset : {engine::Vec2{0, -43}, engine::Vec2{-43, -53}}) {
        tapAt(hands.cell(MonsterTab::Inventory, 0) + offset);
        EXPECT_EQ(dialogCount(), 0) << offset.x << ", " << offset.y;
    }
    hands.touchSellStrip(0);
    EXPECT_TRUE(showsText(localized("are_you_sure_to_sell")));
    EXPECT_TRUE(row(MonsterTab::Inventory).getChildren().at(0)->getChildByTag(1530000)->isVisible())
        << "the monster on sale is shown touched behind the question";
}

TEST_F(Trade, ASaleChangesOnlyTheGoldCounter)
{
    enter();
    // Changed behind the game's back after the scene was built. The sale brings the new count into
    // the session, yet the bar must go on showing 50: only the gold is drawn again.
    server.edit(player.id, [](server::User user) { user.ruby(80); });
    hands.openPanel(MonsterTab::Inventory);
    hands.touchSellStrip(0);
    hands.choose(DialogId::Yes);
    ASSERT_EQ(session().localuser().ruby(), 80);
    EXPECT_THAT(barTexts(), AllOf(Contains(std::to_string(session().localuser().gold())), Contains("50"),
                                  Not(Contains("80"))));
}

TEST_F(Trade, TheShopKeepsItsRowWhereItWasScrolled)
{
    enter([](server::User user) { user.planet_level(8); });
    hands.openPanel(MonsterTab::Shop);
    // The address is kept to show later that the panel reuses this row. A row built anew would
    // start unscrolled.
    const engine::Node* cells = &row(MonsterTab::Shop);
    drag(hands.cell(MonsterTab::Shop, 3), hands.cell(MonsterTab::Shop, 0));
    step(30);
    const float scrolled = cells->getPosition().x;
    ASSERT_LT(scrolled, -100);

    // A touch outside the panel closes it, so the next line truly opens it again.
    hands.select(OffTrack);
    hands.openPanel(MonsterTab::Shop);
    EXPECT_EQ(&row(MonsterTab::Shop), cells);
    EXPECT_NEAR(cells->getPosition().x, scrolled, 5);
}

TEST_F(Trade, TheMoveThatLiftsAMonsterOutOfThePanelLeavesItWhereItWasTouched)
{
    enter();
    hands.openPanel(MonsterTab::Shop);
    const engine::Vec2 from = hands.cell(MonsterTab::Shop, 0);
    // Finds the carried figure by its opacity, since it has no id, and gives null when nothing is
    // being carried.
    const auto carried = [this]() -> const engine::Node* {
        for (const engine::Node* child : scene<EditScene>().getLayer(EditZ::Interface)->getChildren()) {
            if (child->getOpacity() == 64)
                return child;
        }
        return nullptr;
    };

    hands.hold(from, {from.x, 400});
    ASSERT_THAT(carried(), NotNull());
    // One long move takes the finger straight out of the panel. The figure appears where the touch
    // began, without the mark, and only the next move brings it to the finger.
    EXPECT_EQ(carried()->getPosition(), from);
    EXPECT_FALSE(placingMark().isVisible());

    input().touchMoved(hands.onScreen(UpperTrack));
    step();
    EXPECT_EQ(carried()->getPosition(), hands.onScreen(UpperTrack));
    EXPECT_TRUE(placingMark().isVisible());
}

TEST_F(Trade, NothingIsBoughtFromALockedCellOffTheTracksOrWithoutGold)
{
    // One short of the price, so the question still comes up and it is the answer Yes that fails.
    enter([](server::User user) { user.gold(9999); });
    const std::string before = editedMaze();
    // This place is off the tracks. The next drag goes to a good place but starts from a cell that
    // is locked at this planet level. Neither may raise a question.
    dragFromShop(0, {5.5F, 8});
    EXPECT_EQ(dialogCount(), 0);
    dragFromShop(1, MiddleTrack);
    EXPECT_EQ(dialogCount(), 0);

    hands.dragFromPanel(MonsterTab::Shop, 0, UpperTrack);
    hands.choose(DialogId::Yes);
    dismiss("you_need_more_gems");
    EXPECT_EQ(editedMaze(), before);
}

TEST_F(Trade, TheGoldIsShownAsSpentEvenIfTheBoardRefusesTheMonster)
{
    enter([](server::User user) { user.gold(10'500); });
    dragFromShop(0, UpperTrack);
    // Fills the place while the question is open, so that the purchase is paid for but the board
    // then turns the monster away. The gold falls from 10'500 to 500 and the supply stays at 4.
    const_cast<EditBoard&>(scene<EditScene>().getBoard()).addCharacter(UpperTrack, CharacterInfo());
    hands.choose(DialogId::Yes);
    EXPECT_THAT(barTexts(), IsSupersetOf({"500", "4/8"}));
}

TEST_F(Trade, TheSupplyLimitsTheMonstersUntilItIsExtended)
{
    enter([](server::User user) { user.gold(20'000); });
    // Puts the second monster on the board, which uses up the supply: 8 of 8.
    dragFromInventory(UpperTrack);
    EXPECT_EQ(characterAt(UpperTrack).value().index, 1);
    dragFromShop(0, MiddleTrack);
    dismiss("you_need_to_upg_cap");
    // The supply is checked before the server is asked, so no gold can be lost to a monster that
    // does not fit.
    EXPECT_THAT(requests.of(RemoteBindSignal::Buy), IsEmpty());

    openSupplyDialog();
    hands.choose(DialogId::Yes);
    hands.choose(DialogId::Close);
    // The extension costs 10'000 and adds 4, room for one more monster. The remaining gold pays
    // for exactly that one.
    EXPECT_THAT(barTexts(), IsSupersetOf({"10000", "8/12"}));

    dragFromShop(0, MiddleTrack);
    hands.choose(DialogId::Yes);
    EXPECT_THAT(barTexts(), Contains("12/12"));
}

TEST_F(Trade, TheLastExtensionsCostRubies)
{
    enter([](server::User user) {
        user.planet_level(5);
        user.monster_supply(36);
        user.ruby(1523);
    });
    openSupplyDialog();
    hands.choose(DialogId::Yes);
    hands.choose(DialogId::Close);
    // The step from 36 to 40 takes 1500 of the 1523 rubies. At 40 the dialog offers nothing more
    // to buy.
    EXPECT_THAT(barTexts(), IsSupersetOf({"23", "4/40"}));

    openSupplyDialog();
    EXPECT_TRUE(showsText("MAX"));
    hands.choose(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(Trade, ASupplyCountedInThreesIsConvertedOnce)
{
    enter([](server::User user) { user.monster_supply(21); });
    // 21 counted in threes is room for 7 monsters, which at 4 each makes 28. The second visit
    // finds a converted value and must not upload it again.
    EXPECT_EQ(account().user().monster_supply(), 28);
    EXPECT_THAT(barTexts(), Contains("4/28"));

    hands.openEditor();
    EXPECT_THAT(requests.of(RemoteBindUploadCategory::MonsterSupply), SizeIs(1));
}

TEST_F(Trade, ARefusedConversionOfTheSupplyEndsTheGameAndKeepsTheCap)
{
    signIn([](server::User user) { user.monster_supply(21); });
    // Placed between sign-in and opening, because the conversion is uploaded as the editor opens.
    spoilUploads();
    hands.openEditor();
    waitForText("An error occured:\n  monster_supply()\n  ");
    EXPECT_EQ(session().localuser().monster_supply(), 21);
    EXPECT_THAT(barTexts(), Contains("4/21"));
}

} // namespace
