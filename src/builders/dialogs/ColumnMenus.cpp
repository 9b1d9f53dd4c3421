/*
 * Builds menus that are one column of equal square cells, each a panel filled from the bottom up
 * with controls that carry the ids of their menu.
 */
#include "builders/dialogs/ColumnMenus.h"

#include "builders/dialogs/MenuSwitch.h"
#include "ui/widgets/Controls.h"

namespace {

constexpr engine::Size Cell{159, 159};

struct Row {
    int id;
    InteractiveNode* control;
};

/// The first row is the lowest.
Panel* createColumn(std::initializer_list<Row> rows)
{
    Panel* column = Panel::create({Cell.width, Cell.height * static_cast<float>(rows.size())});
    // Half a cell up is the centre of the lowest row: four rows make a panel 636 high, with
    // centres at 79.5, 238.5, 397.5 and 556.5.
    float y = Cell.height / 2;
    for (const Row& row : rows) {
        addControl(*column, row.id, *column, row.control, at(Cell.width / 2, y));
        y += Cell.height;
    }
    return column;
}

CheckBox* createPlainSwitch(const std::string& stem)
{
    return CheckBox::create(false, Cell, createSprite(stem + "_on.png"), createSprite(stem + "_off.png"));
}

// The two expanded menus share their ids and differ in the picture of the lowest button, so a
// caller must know which one it made to tell what `BottomButton` stands for.
Panel* createExpandedMenu(const std::string& bottomStem)
{
    using namespace expanded_menu;
    return createColumn({{BottomButton, createButton(bottomStem, Cell)},
                         {HelpButton, createButton("menu_help", Cell)},
                         {MusicSwitch, createPlainSwitch("menu_music")},
                         {SoundSwitch, createPlainSwitch("menu_sound")}});
}

} // namespace

Panel* NodeBuilder::createExpandedMenu0()
{
    return createExpandedMenu("menu_option");
}

Panel* NodeBuilder::createExpandedMenu1()
{
    return createExpandedMenu("menu_back");
}

Panel* NodeBuilder::createLeftMenu()
{
    using namespace left_menu;
    return createColumn({{MusicSwitch, createMenuSwitch("menu_music", Cell)},
                         {SoundSwitch, createMenuSwitch("menu_sound", Cell)},
                         {LanguageButton, createButton("menu_locale", Cell)}});
}
