/*
 * Slides a tray of monster rows in and out and switches between its tabs. `init` registers an
 * icon, a tab and an empty row for each tab under numbers that the other methods look up;
 * `setCells` later swaps a row for a scroll view under the same number. Presses on icons and tabs
 * are only reported through events, and nothing slides until `show` or `hide` is called. `opened`
 * flips at the start of a slide and from then on decides which touches count.
 */
#include "scenes/editor/MonsterPanel.h"

#include "foundation/geometry/intpol.h"
#include "services/files/TextData.h"
#include "services/libgx/nodes.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/ScrollView.h"

using namespace engine;

struct MonsterPanel::TabLook {
    MonsterTab tab;
    /// The icon is "<stem>.png", and "<stem>_gray.png" on the tab that is not selected.
    std::string stem;
    const char* textKey;
    /// From the panel's middle.
    float iconX;
    float tabY;
};

namespace {

// `init` has its own list of looks. A tab named here but not there would have no nodes for
// `marked` to look up.
constexpr std::array Tabs{MonsterTab::Shop, MonsterTab::Inventory};
constexpr long long SlideMs = 250;
constexpr float TabX = 125;
constexpr float RowHeight = 170;
constexpr float CellPitch = 164;
/// In the touch map of a row's scroll view.
constexpr int RowContent = 1300000;

Panel* createRow(const std::vector<InteractiveNode*>& cells)
{
    // Cells 160 wide and anchored at their centres leave gaps of 4. Three of them make a row of
    // 502: the first starts at 12, the last ends at 500.
    Panel* row = Panel::create({CellPitch * static_cast<float>(cells.size()) + 10, RowHeight});
    int position = 0;
    for (InteractiveNode* cell : cells) {
        place(*row, cell, at(CellPitch * static_cast<float>(position) + 92, 89));
        row->addInteractiveNode(MonsterPanel::FirstCell + position++, cell);
    }
    return row;
}

} // namespace

bool MonsterPanel::init()
{
    if (!initWidget([this](Node*, Vec2 point) { return covers(point); }))
        return false;
    setContentSize({BaseScene::getVisibleSize().width - 2 * ClosedPosition.x, 300});
    tray = addSprite(*this, "edit_tab_frame.png", docked(Dock::Bottom));

    for (const TabLook& look :
         {TabLook{MonsterTab::Shop, "edit_icon_shop", "edit_shop", -50, 140},
          TabLook{MonsterTab::Inventory, "edit_icon_inventory", "edit_inventory", 50, 60}}) {
        addIcon(look);
        addTab(look);
        // An empty node holds the row's number, so that `show` and the first `setCells` find
        // something there.
        addControl(*this, rowId(look.tab), *tray, InteractiveNode::create());
    }
    // Looks up both icons, so it has to follow the loop.
    showTray(false);
    return true;
}

void MonsterPanel::addIcon(const TabLook& look)
{
    Button* icon = createPictureButton(look.stem + ".png");
    icon->on_pressed += [this, tab = look.tab](Button*) { on_icon_pressed(tab); };
    addControl(*this, iconId(look.tab), *this, icon, at(getContentCenter().x + look.iconX, 220));
}

void MonsterPanel::addTab(const TabLook& look)
{
    Sprite* selected = createSprite(look.stem + ".png");
    Sprite* unselected = createSprite(look.stem + "_gray.png");
    selected->setScale(0.7F);
    unselected->setScale(0.7F);
    // As a child of the selected picture, the cursor shows only with it and takes on its scale:
    // 0.7 times 1.5 makes 1.05 across.
    addSprite(*selected, "edit_tab_cursor.png", centered(50, 0))->setScale(1.5F, 1.3F);

    PushButton* button = PushButton::create(true, {80, 80}, selected, unselected);
    button->on_pressed += [this, tab = look.tab](PushButton*) { on_tab_pressed(tab); };
    addControl(*this, tabId(look.tab), *tray, button, at(TabX, look.tabY));
    place(*tray, libgx::createTextLabel(localized(look.textKey), 18, colors::White),
          at(TabX, look.tabY - 35));
}

/// Open, the panel takes every touch in its rectangle. Closed, it still spans the lowest track of the board,
/// whose objects would then be out of reach; so it takes only the touches on its two icons.
bool MonsterPanel::covers(Vec2 point)
{
    if (opened)
        return libgx::containsPoint(this, point.x, point.y);
    return std::ranges::any_of(
        Tabs, [&](MonsterTab tab) { return marked<Button>(*this, iconId(tab)).checkTouched(point); });
}

void MonsterPanel::setCells(MonsterTab tab, const std::vector<InteractiveNode*>& cells)
{
    Panel* row = createRow(cells);
    ScrollView* view = ScrollView::create({getContentSize().width - 230, RowHeight}, row, {0, 0});
    view->setTouchMoveEvent(true);
    view->addInteractiveNode(RowContent, row);

    // The old row is asked for its visibility before it goes, so new cells for the open tab show
    // at once and those for the other stay hidden. Its number is given up before the new view
    // takes it.
    Node& previous = marked(*this, rowId(tab));
    view->setVisible(previous.isVisible());
    previous.removeFromParent();
    unregisterControl(*this, rowId(tab));
    addControl(*this, rowId(tab), *tray, view, at(170, 0).anchored(anchor::BottomLeft));
}

void MonsterPanel::show(MonsterTab tab)
{
    for (const MonsterTab each : Tabs) {
        marked<PushButton>(*this, tabId(each)).setChecked(each == tab);
        marked(*this, rowId(each)).setVisible(each == tab);
    }
    // On an open panel only the tab changes; a second slide would start again from the bottom.
    if (std::exchange(opened, true))
        return;

    showTray(true);
    // Undone in the slide's last step, so that input stays blocked just as long as the panel
    // moves.
    scene.pushAnimationStack();
    animate(this, SlideMs, [this](float ratio, bool last) {
        setPositionY(libp::intpolu(ClosedPosition.y, 0, ratio));
        if (last)
            scene.popAnimationStack();
    });
}

void MonsterPanel::hide()
{
    if (!std::exchange(opened, false))
        return;
    for (const MonsterTab tab : Tabs)
        marked<PushButton>(*this, tabId(tab)).setChecked(false);

    scene.pushAnimationStack();
    animate(this, SlideMs, [this](float ratio, bool last) {
        setPositionY(libp::intpold(0, ClosedPosition.y, ratio));
        // The tray stays visible until it is down; the icons come back in the same step.
        if (last) {
            scene.popAnimationStack();
            showTray(false);
        }
    });
}

void MonsterPanel::showTray(bool shown)
{
    tray->setVisible(shown);
    for (const MonsterTab tab : Tabs)
        marked(*this, iconId(tab)).setVisible(!shown);
}
