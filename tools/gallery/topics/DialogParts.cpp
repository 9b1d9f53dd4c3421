/*
 * Shows the parts that dialogs are made of: fonts, buttons, league names and upgrade summaries, as
 * well as the pop-in effect and the loading cover. The first four pictures begin with showSheet,
 * which opens an empty dialog and hands back its frame, and then lay their samples out in
 * coordinates measured from that frame. The last two work without a sheet: one films a single
 * sprite, the other fills the scene itself.
 */
#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/LeagueNames.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "builders/dialogs/UpgradeSummaries.h"
#include "gallery/Topic.h"
#include "game/rules/AppConst.h"
#include "game/rules/MonsterKind.h"
#include "ui/Helper.h"

using engine::Node;
using gallery::Studio;
using namespace NodeBuilder;

namespace {

Node& showSheet(Studio& studio)
{
    const Dialog dialog(Dialog::LargeFrame);
    dialog.addCloseButton(-30, -30);
    studio.showDialog(&dialog.panel);
    // The caller goes on adding to the frame after the local Dialog is gone, so the frame has to
    // live on with the panel that is being shown.
    return dialog.frame;
}

void fonts(Studio& studio)
{
    struct Sample {
        int font;
        std::string text;
    };
    const std::string league = createLeagueName(11);
    const Sample lines[]{{FontId::Title, league},           {FontId::Body, league},
                         {FontId::Caption, league},         {FontId::Small, league},
                         {FontId::Button, "Play again"},    {FontId::Digits, "+0123456789 -5/7 12:30"},
                         {FontId::PlayDigits, "0123456789"}};
    Node& sheet = showSheet(studio);
    float top = 300;
    for (const auto& [font, text] : lines)
        top -= addText(sheet, font, text, centered(0, top).anchored(engine::anchor::Top))
                   ->getContentSize()
                   .height +
               14;

    // The dark and the red font go on the plates that they are drawn on in the lobby and the shops.
    Node* offer = addSprite(sheet, "lobby_event2_frame.png", centered(-150, top - 70));
    addText(*offer, FontId::SmallBlack, "23h", centered(0, -32).scaled(0.65F));
    Node* locked = addSprite(sheet, "dlg_outfit_btn_off.png", centered(150, top - 70));
    addText(*locked, FontId::SmallRed, localized("planet3_name"));
}

void buttons(Studio& studio)
{
    Node& sheet = showSheet(studio);
    Button* const samples[]{createPurchaseButtonCash(1999),
                            createPurchaseButtonRuby(15),
                            createPurchaseButtonRuby(1500),
                            createPurchaseButtonGold(3000),
                            createPurchaseButtonGold(250000),
                            createPurchaseButtonFree(),
                            createOkButton()};
    // Four buttons go in a row, at x -375, -125, 125 and 375. The fifth sample has i = 4, so it
    // starts the lower row at -375, -80.
    for (int i = 0; i < std::ssize(samples); ++i)
        place(sheet, samples[i], centered(static_cast<float>(i % 4 * 250 - 375), i < 4 ? 80 : -80));
    studio.snap();
    // No touch end follows, so the second picture catches the buttons while they are held down.
    for (Button* button : samples)
        button->invokeTouchBegan({});
    studio.snap("pressed");
}

void leagueNames(Studio& studio)
{
    Node& sheet = showSheet(studio);
    for (int league = AppConst::LowestLeague; league <= AppConst::HighestLeague; ++league) {
        // League 1 lands at 280 and league 12 at -160; both names of a league share the line.
        const float y = 320 - 40 * static_cast<float>(league);
        addText(sheet, FontId::Title, createLeagueName(league), centered(-200, y).scaled(0.55F));
        addText(sheet, FontId::Title, createLeagueShortName(league), centered(200, y).scaled(0.4F));
    }
}

void upgrades(Studio& studio)
{
    Node& sheet = showSheet(studio);
    for (int kind = 0; kind < MineKind::Count; ++kind) {
        Node& row = *addGroup(sheet, centered(-440, 200 - 140 * static_cast<float>(kind)));
        addText(row, FontId::Title, createMineUpgradeTitle(kind, 11),
                at(0, 20).anchored(engine::anchor::Left).scaled(0.5F));
        addText(row, FontId::Small, createMineUpgradeDesc(kind, 11),
                at(0, -24).anchored(engine::anchor::Left).scaled(0.85F));
        place(row, createUpgradeCompleteMineContent(kind, 11), at(750, 0));
    }
    // Lines up with the mine contents above, which sit at -440 + 750 = 310. The height is that of
    // a row with index 3: 200 - 140 * 3 = -220.
    place(sheet, createUpgradeCompleteMonsterContent(MonsterKind::Walker, 9), centered(310, -220));
}

void popInFilm(Studio& studio)
{
    popIn(*studio.put(createSprite("rank_gold2.png")));
    studio.film({.shots = 12, .seconds = 1.375F, .area = {260, 260}});
}

void loadingCover(Studio& studio)
{
    Helper::initLoadingScreenFirst(&studio.scene());
}

const gallery::Topic DialogParts("parts", {{"fonts", fonts},
                                           {"buttons", buttons},
                                           {"league_names", leagueNames},
                                           {"upgrades", upgrades},
                                           {"pop_in", popInFilm},
                                           {"loading_cover", loadingCover}});

} // namespace
