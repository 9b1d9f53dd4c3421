/*
 * Builds notices that consist of an icon, a title and a plate with content. The overloads turn
 * names, numbers and records into nodes and hand them on until they reach the one that takes three
 * nodes, which alone lays out the frame and registers the button. The helpers above it make the
 * content, each as a bare node whose children are offset so that the right end of the plate stays
 * free for the button. Promotion and demotion start from text keys and so build their title node
 * themselves.
 */
#include "builders/dialogs/CompletedDialog.h"

#include "builders/board/OutfitNodes.h"
#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/LeagueNames.h"
#include "builders/dialogs/OutfitParts.h"
#include "foundation/text/make_str.h"
#include "game/map/CharacterInfo.h"
#include "game/rules/AppConst.h"

using engine::Node;

namespace {

// Titles made from a string and from a text key both pass through here, so they come out at the
// same size.
Node* scaleTitle(Node* title)
{
    title->setScale(0.65F);
    return title;
}

Node* createTitle(const std::string& text)
{
    return scaleTitle(NodeBuilder::buildTextNode(FontId::Title, text));
}

Node* createCompletedText(const std::string& text)
{
    Node* content = Node::create();
    addText(*content, FontId::Body, text, at(-250, 0).anchored(engine::anchor::Left).scaled(0.7F));
    return content;
}

Node* createGoldRewardContent(int gold)
{
    Node* content = Node::create();
    addText(*content, FontId::Body, "Reward", at(-140, 0));
    addSprite(*content, "icon_gold.png", at(-20, 0));
    addNumber(*content, gold, at(65, 0));
    return content;
}

Node* createMonsterDamageContent(int kind, int level)
{
    Node* content = Node::create();
    addSprite(*content, "lobby_icon_invade.png", at(-80, 0));
    addNumber(*content, AppConst::ValueMonsterDamage(kind, level), at(20, 0));
    return content;
}

Node* createOutfitContent(const OutfitData& outfit)
{
    // Row `n - 1` of the table holds the x positions for `n` stats: two stats stand at -190 and
    // -40. The list may have three at most. An empty one draws nothing, as the table is read only
    // inside the loop.
    constexpr float Columns[3][3]{{-115}, {-190, -40}, {-243, -120, 21}};

    Node* content = Node::create();
    const std::vector<OutfitStat> stats = listOutfitStats(outfit);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        Node* group = addGroup(*content, at(Columns[stats.size() - 1][i], 0));
        addSprite(*group, stats[i].icon, at(20, 0).scaled(0.5F));
        addText(*group, FontId::Body, stats[i].text, at(52, 0).anchored(engine::anchor::Left).scaled(0.6F));
    }
    return content;
}

Node* createSeasonRewardContent(int league)
{
    const auto [gold, rubies] = AppConst::ValueRewardLeague(league);
    Node* content = Node::create();
    addSprite(*content, "icon_gold.png", at(-210, 0));
    addText(*content, FontId::Body, std::to_string(gold), at(-110, 0));
    // A league that gives no rubies shows its gold alone, without a zero beside a ruby.
    if (rubies != 0) {
        addSprite(*content, "icon_ruby.png", at(10, 0).scaled(0.5F));
        addText(*content, FontId::Body, std::to_string(rubies), at(80, 0));
    }
    return content;
}

Panel* createLeagueChangeDialog(int league, const char* titleKey, const char* bodyKey)
{
    // The localized body is itself the pattern, with the league's name as its argument, so a
    // translation decides where the name goes.
    const std::string body = libp::make_str(localized(bodyKey), NodeBuilder::createLeagueName(league));
    return NodeBuilder::createCompletedDialog(
        createSprite(AppConst::IconLeague(league)),
        scaleTitle(NodeBuilder::buildLocalizedTextNode(FontId::Title, titleKey)), createCompletedText(body));
}

} // namespace

Panel* NodeBuilder::createCompletedDialog(Node* icon, Node* title, Node* content)
{
    const Dialog dialog(Dialog::AlertFrame);
    place(dialog.frame, title, docked(Dock::Top, 0, -80));

    Node* iconBorder = addSprite(dialog.frame, "dlg_completed_border0.png", docked(Dock::Left, 60, -50));
    // popIn() ends at scale 1, so a scale set on the icon beforehand is lost. The border is not
    // animated and shows at once.
    popIn(*place(*iconBorder, icon));

    Node* contentBorder = addSprite(dialog.frame, "dlg_completed_border1.png", centered(90, -50));
    place(*contentBorder, content);
    Button* ok = dialog.add(DialogId::Close, *contentBorder, createNoticeButton(), centered(200, 0));
    addSprite(*ok, "icon_action_ok.png");
    return &dialog.panel;
}

Panel* NodeBuilder::createCompletedDialog(const std::string& icon, const std::string& title,
                                          const std::string& body)
{
    return createCompletedDialog(icon, title, createCompletedText(body));
}

Panel* NodeBuilder::createCompletedDialog(const std::string& icon, const std::string& title, Node* content)
{
    return createCompletedDialog(createSprite(icon), createTitle(title), content);
}

Panel* NodeBuilder::createCompletedDialog(const std::string& icon, const std::string& title, int gold)
{
    return createCompletedDialog(icon, title, createGoldRewardContent(gold));
}

Panel* NodeBuilder::createCompletedDialog(const std::string& title, const OutfitData& outfit)
{
    return createCompletedDialog(createMergedPortrait(outfit.outfit), createTitle(title),
                                 createOutfitContent(outfit));
}

Panel* NodeBuilder::createCompletedDialog(const std::string& title, const CharacterInfo& monster, int level)
{
    // The same kind and level choose both the picture and the damage, so the two agree.
    const int kind = monster.monster_type();
    return createCompletedDialog(AppConst::IconMonster(kind, level), title,
                                 createMonsterDamageContent(kind, level));
}

Panel* NodeBuilder::createPromotionDialog(int league)
{
    return createLeagueChangeDialog(league, "promotion", "promotion_desc");
}

Panel* NodeBuilder::createDemotionDialog(int league)
{
    return createLeagueChangeDialog(league, "demotion", "demotion_desc");
}

Panel* NodeBuilder::createLeagueRewardDialog(int league)
{
    // Joined here from a translated phrase and the league's name, since the overload called next
    // does not look its title up as a key.
    const std::string title = libp::make_str("%0 %1", localized("season_reward"), createLeagueName(league));
    return createCompletedDialog(AppConst::IconLeague(league), title, createSeasonRewardContent(league));
}
