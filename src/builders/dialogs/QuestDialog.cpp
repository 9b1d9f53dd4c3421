/*
 * Lays out the mission dialog for one planet on a fixed frame: picture, star count, reward and
 * mission text, then the one button. Everything is filled in at once from the arguments and the
 * rules, so the dialog has no commands to update it later.
 */
#include "builders/dialogs/QuestDialog.h"

#include "builders/dialogs/Dialog.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"

using libp::make_str;

Panel* NodeBuilder::createQuestDialog(int quest, int stars)
{
    constexpr int StarsPerPlanet = AppConst::LevelsPerPlanet * AppConst::MaxStars;
    const Dialog dialog("quest0_frame.png");
    addLocalizedText(dialog.frame, FontId::Title, "mission_for_rookies", at(360, 560).scaled(0.6F));
    addSprite(dialog.frame, make_str("quest0_planet%0.png", quest), centered(-250, 70));
    addText(dialog.frame, FontId::Small, make_str("%0/%1", stars, StarsPerPlanet), centered(-80, 134));
    addNumber(dialog.frame, AppConst::ValueRewardQuest(quest), centered(-95, -100).scaled(0.8F));
    // The translated sentence is itself the format, and the planet's translated name is put into
    // its placeholder.
    const std::string mission =
        make_str(localized("clear_all_the_levels"), localized(make_str("planet%0_name", quest)));
    addText(dialog.frame, FontId::Body, mission, centered(-55, 40).scaled(0.55F));

    Button* ok = dialog.add(DialogId::Yes, createButton("quest0_btn_ok", {256, 126}), centered(-100, -220));
    addSprite(*ok, "icon_action_ok.png");
    return &dialog.panel;
}
