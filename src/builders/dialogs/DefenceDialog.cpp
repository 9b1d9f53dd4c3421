/*
 * Shows the attacks on the player as a scrolling list, with a row for each usable record. The
 * dialog opens with a text for the empty log; the `Fill` command later builds the rows, removes
 * that text and stacks the rows upwards. A row is kept only once it has been built whole, and a
 * record that fails is skipped. The numbers that go into the button ids are counted over the
 * records and not over the kept rows, so an id leads back to its record.
 */
#include "builders/dialogs/DefenceDialog.h"

#include "builders/board/OutfitNodes.h"
#include "builders/dialogs/Lists.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "records/DefenceUserDataBaseRef.h"

using namespace defence_dialog;
using engine::Node;
using libp::make_str;
namespace anchor = engine::anchor;

namespace {

using Attack = DefenceUserDataBaseRef<true>;

constexpr int EmptyTextTag = 1530000;
constexpr float ListHeight = 500;
constexpr float RowPitch = 120;

// `number` counts records from the end of the log. The pointers are set while the node is being
// built, so the buttons may be used only where `node` is not null.
struct Row {
    int number = 0;
    Node* node = nullptr;
    Button* revenge = nullptr;
    Button* replay = nullptr;
};

/// In the largest unit that has passed, and at least a minute.
std::string timeAgoText(libp::TimeSpanByDays elapsed)
{
    const auto text = [](long long count, const char* unit) {
        return make_str("%0 %1 %2", count, localized(unit), localized("ago"));
    };
    if (elapsed.days() > 0)
        return text(elapsed.days(), "day");
    if (elapsed.hours() > 0)
        return text(elapsed.hours(), "hour");
    // Less than a minute counts as one: 20 seconds have 0 minutes and are shown as 1.
    return text(std::max(elapsed.minutes(), 1LL), "minute");
}

void addAttacker(Node& row, Attack attack)
{
    const float middle = row.getContentCenter().y;
    Node& border = *addSprite(row, "dlg_def_portrait.png", at(12, middle).anchored(anchor::Left));
    place(border, NodeBuilder::createMergedPortrait(attack.outfit()), centered(0, -2).scaled(0.7F));
    addSprite(row, AppConst::IconLeague(attack.idx_league()), docked(Dock::Left, 65, 25).scaled(0.3F));
    place(row, libgx::createTextLabel(attack.nickname(), 24, engine::colors::White),
          docked(Dock::Left, 210, 25));
    addText(row, FontId::Body, timeAgoText(libp::TimeSpanByDays(attack.elapsed())),
            at(150, 28).scaled(0.6F).anchored(anchor::BottomLeft));
}

/// An icon with a number, which comes out at the same size whatever the icon's scale.
void addFigure(Node& row, const char* icon, const Place& where, Node* figure, float x, engine::Vec2 side)
{
    // A child is drawn at its parent's scale too, and the division cancels that: on an icon at 0.8
    // the figure gets 0.8, and 0.8 * 0.8 = 0.64. The offset `x` is not corrected and shrinks with
    // the icon.
    Node& picture = *addSprite(row, icon, where);
    place(picture, figure,
          at(x, picture.getContentCenter().y).anchored(side).scaled(0.64F / picture.getScaleX()));
}

void addOutcome(Node& row, Attack attack)
{
    for (int star = 0; star < AppConst::MaxStars; ++star)
        addSprite(row, star < attack.star() ? "dlg_def_icon_star_on.png" : "dlg_def_icon_star_off.png",
                  docked(Dock::Left, 625 + 50 * static_cast<float>(star), 28).scaled(0.8F));
    addFigure(row, "dlg_def_icon_dead.png", docked(Dock::Left, 520, 25).scaled(0.8F),
              createNumber(attack.death_count()), 65, anchor::Left);
    addFigure(row, "icon_gold.png", docked(Dock::Left, 370, 25).scaled(0.7F),
              createNumber(attack.gold_lost()), 74, anchor::Left);
    addFigure(row, "icon_trophy_on.png", docked(Dock::Left, 700, -27).scaled(0.7F),
              NodeBuilder::buildTextNode(FontId::Body, make_str("-%0", attack.trophy_changed())), 5,
              anchor::Right);
    if (attack.starting_item() > 0)
        addSprite(row, AppConst::IconStartingItem(attack.starting_item()).make_str(),
                  docked(Dock::Left, 525, -27).scaled(0.5F));
}

Button* addRowButton(Node& row, const char* frame, const char* key, float dy)
{
    Button* button = place(row, createPictureButton(frame), docked(Dock::Right, -30, dy));
    addLocalizedText(*button, FontId::Small, key);
    return button;
}

/// Throws unless the entry has what its buttons will need.
void requireIds(Attack attack)
{
    // Reading a field is the check, so these calls are needed although their results are dropped.
    // They run before any node of the row is made.
    attack.idx_user();
    attack.idx_replay();
}

/// From the bottom up.
std::vector<Row> createRows(const libp::DynamicList& attacks)
{
    std::vector<Row> rows;
    ListRows built("defence log");
    // Number 0 takes the last record. If number 1 of four records fails, the kept rows are 0, 2
    // and 3.
    for (int number = 0; number < attacks.size(); ++number) {
        Row row{.number = number};
        row.node = built.tryBuild(attacks.get(attacks.size() - 1 - number), [&row](const auto& entry) {
            const Attack attack(entry);
            requireIds(attack);
            Node* node = createSprite("dlg_def_frame.png");
            addAttacker(*node, attack);
            addOutcome(*node, attack);
            row.revenge = addRowButton(*node, "dlg_def_btn_revenge.png", "revenge", 25);
            row.revenge->setVisible(attack.can_revenge() != 0);
            row.replay = addRowButton(*node, "dlg_def_btn_replay.png", "replay", -25);
            return node;
        });
        if (row.node)
            rows.push_back(row);
    }
    built.logLeftOut();
    return rows;
}

void fill(const Dialog& dialog, const libp::DynamicList& attacks)
{
    const std::vector<Row> rows = createRows(attacks);
    if (rows.empty())
        return;
    // Removed only at this point, so that the text stays when the log is empty or none of its
    // records could be used.
    dialog.frame.removeChildByTag(EmptyTextTag);

    Node* content = Node::create();
    content->setContentSize({1050, RowPitch * static_cast<float>(rows.size())});
    ScrollView& list = addList(dialog, List, content, ListHeight, centered(0, -50));
    const auto registerButton = [&](int id, Button* button) {
        list.addInteractiveNode(id, button);
        dialog.panel.addMarkedNode(id, button);
    };
    float y = -14;
    for (const Row& row : rows) {
        place(*content, row.node, at(0, y).anchored(anchor::BottomLeft));
        registerButton(FirstRevengeButton + row.number, row.revenge);
        registerButton(FirstReplayButton + row.number, row.replay);
        // Positions count kept rows, so a skipped record leaves no gap: if number 1 is missing,
        // rows 0 and 2 stand at -14 and 106.
        y += RowPitch;
    }
    addScrollBar(list, 511, ListHeight);
}

} // namespace

Panel* NodeBuilder::createDefenceDialog()
{
    const Dialog dialog(Dialog::LargeFrame);
    addLocalizedText(dialog.frame, FontId::Title, "defence_logs", docked(Dock::Top, 0, -80));
    dialog.addCloseButton(-30, -30);
    addLocalizedText(dialog.frame, FontId::Body, "no_invaders", centered().tagged(EmptyTextTag));
    // Captured by value: the references in the copy still lead to the panel and the frame when
    // this function has returned and the local `dialog` is gone.
    addCommand(dialog.panel, Fill, [dialog](const libp::DynamicList& attacks) { fill(dialog, attacks); });
    return &dialog.panel;
}
