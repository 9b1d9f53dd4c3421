/*
 * Shows the player's league with tabs for the tiers, its trophy range and rewards, and a ranking
 * of players. createLeagueDialog() sets up only the frame, the page and a bare header; the `Fill`
 * command reads the local user's league and adds the rest. `Fill` also creates the holder that
 * `SetRemainingTime` writes to, so it has to come first. It adds its nodes without clearing
 * earlier ones, which makes it a command to send once for each dialog.
 */
#include "builders/dialogs/LeagueDialog.h"

#include "builders/dialogs/LeagueNames.h"
#include "builders/dialogs/Lists.h"
#include "game/rules/AppConst.h"
#include "services/session/VolatileData.h"

using namespace league_dialog;
using engine::Node;
using libp::make_str;
namespace anchor = engine::anchor;

namespace {

constexpr int LeaguesPerTier = 3;
constexpr engine::Size RowSize{850, 65};
constexpr float ListHeight = 330;

// Layers within the frame: the tab of the player's own tier and the list lie over the page, the
// other tabs behind it.
constexpr int BehindPage = 0;
constexpr int Page = 1;
constexpr int OverPage = 2;

Node* createOwnTab(const std::string& badge)
{
    Node* tab = createSprite("dlg_league_tab_focused.png");
    addSprite(*tab, badge, centered(0, 20).scaled(0.7F));
    return tab;
}

Node* createOtherTab(const std::string& badge, int trophies)
{
    Node* tab = createSprite("dlg_league_tab_other.png");
    addSprite(*tab, badge, centered(-30, -16).scaled(0.3F));
    addText(*tab, FontId::Small, make_str("%0+", trophies), centered(41, 4).scaled(0.9F));
    addSprite(*tab, "icon_trophy_on.png", centered(40, -25).scaled(0.5F));
    return tab;
}

void addTierTabs(Node& background, int league)
{
    float x = 120;
    const float y = background.getContentSize().height - 207;
    // By integer division, as the tiers are numbered.
    const int ownTier = (league - 1) / LeaguesPerTier;
    // Makes one tab for every three leagues. Leagues 4, 5 and 6 give 3 / 3, 4 / 3 and 5 / 3, which
    // are all 1, so equal quotients mean the same tier.
    for (int first = AppConst::LowestLeague; first <= AppConst::HighestLeague; first += LeaguesPerTier) {
        const int last = first + LeaguesPerTier - 1;
        const bool own = (first - 1) / LeaguesPerTier == ownTier;
        // The badge is that of the tier's last league, while the trophies on another tier's tab
        // are the boundary of its first: what it takes to get in.
        const std::string badge = AppConst::IconLeague(last);
        Node* tab = own ? createOwnTab(badge) : createOtherTab(badge, AppConst::ValueLeagueBoundary(first));
        const Place where = own ? at(x, y).layered(OverPage) : at(x, y - 2).layered(BehindPage);
        place(background, tab, where.anchored(anchor::BottomLeft));
        x += tab->getContentSize().width - 40;
    }
}

/// Returns where the name ends.
float addLeagueName(Node& parent, const std::string& name, engine::Vec2 start, float scaleX, float scaleY)
{
    Node* label = addText(parent, FontId::Title, name, at(start).anchored(anchor::Left));
    label->setScaleX(scaleX);
    label->setScaleY(scaleY);
    // The content size leaves out the scale, so it is applied here: a label 400 wide, at 0.55 and
    // from x 175, ends at 395.
    return start.x + label->getContentSize().width * scaleX;
}

void addTrophyRange(Node& range, int league)
{
    addSprite(*addSprite(range, "dlg_league_border1.png"), "icon_trophy_on.png", centered().scaled(0.6F));
    const int lowest = AppConst::ValueLeagueBoundary(league);
    // The highest league has no boundary above it to read. For the others, boundaries of 400 and
    // 600 would give "400-599".
    const std::string text = league == AppConst::HighestLeague
                                 ? make_str("%0+", lowest)
                                 : make_str("%0-%1", lowest, AppConst::ValueLeagueBoundary(league + 1) - 1);
    addText(range, FontId::Small, text, at(28, 4).scaled(0.8F).anchored(anchor::Left));
}

void addSeasonReward(Node& line, int league)
{
    const auto [gold, rubies] = AppConst::ValueRewardLeague(league);
    const Node* caption = addText(line, FontId::Body, make_str("%0:", localized("season_reward")),
                                  at(0, 0).scaled(0.5F).anchored(anchor::Left));
    // `x` moves along the line as the widths become known. A caption 300 wide gives 150 and puts
    // the gold icon at 170; a number 100 wide then moves `x` to 210 and the ruby icon to 280.
    float x = caption->getContentSize().width * 0.5F;
    addSprite(line, "icon_gold.png", at(x + 20, 0).scaled(0.6F));
    x += addNumber(line, gold, at(x + 80, 0).scaled(0.6F))->getContentSize().width * 0.6F;
    if (rubies > 0) {
        addSprite(line, "icon_ruby.png", at(x + 70, 0).scaled(0.3F));
        addNumber(line, rubies, at(x + 125, 0).scaled(0.6F));
    }
}

// `league` is the one being previewed, so the caller passes the player's league plus one and must
// not call this for the highest.
void addNextLeague(Node& preview, int league)
{
    addSprite(preview, "edit_expander.png", at(-40, -45))->setRotation(90);
    Node& border = *addSprite(preview, "dlg_league_border3.png", at(25, -45));
    addSprite(border, AppConst::IconLeague(league), centered().scaled(0.4F));

    const auto addAmount = [&preview](const char* icon, float iconScale, int amount, float y) {
        addSprite(preview, icon, at(80, y).scaled(iconScale));
        addNumber(preview, amount, at(105, y).scaled(0.6F).anchored(anchor::Left));
    };
    const auto [gold, rubies] = AppConst::ValueRewardLeague(league);
    // Without rubies the name and the gold both move down by 30, and the gold takes the line that
    // the rubies would have had.
    const float goldY = rubies > 0 ? -36 : -66;
    addLeagueName(preview, NodeBuilder::createLeagueShortName(league), {63, goldY + 32}, 0.36F, 0.4F);
    addAmount("icon_gold.png", 0.6F, gold, goldY);
    if (rubies > 0)
        addAmount("icon_ruby.png", 0.3F, rubies, -66);
}

void fillHeader(Panel& panel, Node& header, int league)
{
    addSprite(header, AppConst::IconLeague(league), docked(Dock::Left, 4, 2).scaled(0.55F));
    const float nameEnd =
        addLeagueName(header, NodeBuilder::createLeagueName(league), {175, 130}, 0.55F, 0.6F);
    // An empty group that keeps the place, marked so that setRemainingTime() can find it through
    // the panel.
    panel.addMarkedNode(RemainingTimeHolder, addGroup(header, at(175, 90)));
    addSeasonReward(*addGroup(header, at(175, 60)), league);
    addTrophyRange(*addGroup(header, at(nameEnd + 30, 130)), league);
    if (league < AppConst::HighestLeague)
        addNextLeague(*addGroup(header, at(650, 130)), league + 1);
}

Node* createRow(int rank, BasicUserDataBaseRef<true> player)
{
    const bool own = player.idx_user() == VolatileData::instance()->localuser().idx_user();
    Node* row = libgx::createPlaceHolder(RowSize);
    addSprite(*row, own ? "dlg_league_row_focused.png" : "dlg_league_row_other.png");
    addNumber(*row, rank, docked(Dock::Left, 50, 0).scaled(0.7F));
    addSprite(*row, AppConst::IconLeague(player.idx_league()), docked(Dock::Left, 125, 0).scaled(0.25F));
    place(*row, libgx::createTextLabel(player.nickname(), 24, engine::colors::White),
          docked(Dock::Left, 258, 0));
    addSprite(*row, "icon_trophy_on.png", docked(Dock::Right, -200, 0).scaled(0.9F));
    addNumber(*row, player.trophy(), docked(Dock::Right, -60, 0).scaled(0.8F));
    return row;
}

std::vector<Node*> createRows(const libp::DynamicList& players)
{
    std::vector<Node*> rows;
    ListRows built("league table");
    // The rank is the place in the received list, so a player who is left out leaves a gap: 1, 3,
    // 4.
    for (int index = 0; index < players.size(); ++index) {
        const auto build = [index](const auto& entry) {
            return createRow(index + 1, BasicUserDataBaseRef<true>(entry));
        };
        if (Node* row = built.tryBuild(players.get(index), build))
            rows.push_back(row);
    }
    built.logLeftOut();
    return rows;
}

void addRanking(const Dialog& dialog, const libp::DynamicList& players)
{
    const std::vector<Node*> rows = createRows(players);
    // At least as high as the view, so that a short table starts at its top: three rows need 195
    // but get 330, and the first stands at 331 - 65 = 266.
    const float height = std::max(ListHeight, RowSize.height * static_cast<float>(rows.size()));
    Node* content = Node::create();
    content->setContentSize({RowSize.width, height});
    float y = height + 1;
    for (Node* row : rows) {
        y -= RowSize.height;
        place(*content, row, at(0, y).anchored(anchor::BottomLeft));
    }
    addScrollBar(addList(dialog, List, content, ListHeight, centered(0, -103).layered(OverPage)), 399, 326);
}

void setRemainingTime(const Panel& panel, const std::string& text)
{
    // Takes the place of the text set before, so the command can be sent again as time runs down.
    replaceChild(marked(panel, RemainingTimeHolder), DisplayTag::Value,
                 NodeBuilder::buildTextNode(FontId::Body, text),
                 at(0, 0).scaled(0.5F).anchored(anchor::Left));
}

} // namespace

Panel* NodeBuilder::createLeagueDialog()
{
    const Dialog dialog("dlg_league.png");
    dialog.addCloseButton(-60, -60);
    Node& page = *addSprite(dialog.frame, "dlg_league_frame.png", centered(0, -40).layered(Page));
    Node* header = addSprite(page, "dlg_league_header.png", docked(Dock::Top, -3, -30));

    // The league is read when the command runs, not when the dialog is built. `dialog` is captured
    // by value, as its references stay usable after the local variable is gone.
    addCommand(dialog.panel, Fill, [dialog, header](const libp::DynamicList& players) {
        const int league = VolatileData::instance()->localuser().idx_league();
        addTierTabs(dialog.frame, league);
        fillHeader(dialog.panel, *header, league);
        addRanking(dialog, players);
    });
    addCommand(dialog.panel, SetRemainingTime,
               [dialog](const std::string& text) { setRemainingTime(dialog.panel, text); });
    return &dialog.panel;
}
