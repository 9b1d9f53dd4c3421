/*
 * Offers the languages as a scrolling list in which one row is checked. addRows() makes a button
 * for each description, a group takes them with the starting row pressed, and `GetCheckedRow`
 * later asks that group for its index. The index is used as a place in `AppConst::LocaleList`, so
 * the lists of codes and of descriptions must agree in order and length.
 */
#include "builders/dialogs/LanguageDialog.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/Lists.h"
#include "foundation/text/utf.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/PushButtonGroup.h"

using namespace language_dialog;

namespace {

constexpr engine::Size RowSize{500, 72};

engine::Node* createRowFace(const std::string& name, bool checked)
{
    engine::Node* face = engine::Node::create();
    const engine::Rgb color = checked ? engine::colors::White : engine::Rgb{128, 128, 128};
    const engine::Node* label =
        place(*face, libgx::createTextLabel(name, 48, color, {2, -2}, {0, 0, 0, 128}), at(26, 0));
    // Placed by the width of the name, so that the tick stays to the left of it: a width of 200
    // puts it at -120.
    if (checked)
        addSprite(*face, "btn_alert_yes_off.png", at(-label->getContentSize().width / 2 - 20, 0));
    return face;
}

int rowOf(const std::string& language)
{
    const auto& codes = AppConst::LocaleList();
    for (int row = 0; row < std::ssize(codes); ++row)
        if (codes.at(row).make_str() == language)
            return row;
    return 0;
}

std::vector<PushButton*> addRows(Panel& rows)
{
    std::vector<PushButton*> buttons;
    int id = FirstRow;
    float y = rows.getContentSize().height;
    // Goes from the top down: the first description gets the id `FirstRow` and the highest row.
    for (const auto& description : AppConst::LocaleDescripionList()) {
        const std::string name = libp::conv_to_u8(description);
        PushButton* button =
            PushButton::create(false, RowSize, createRowFace(name, true), createRowFace(name, false));
        y -= RowSize.height;
        rows.addInteractiveNode(id++, place(rows, button, at(0, y).anchored(engine::anchor::BottomLeft)));
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace

Panel* NodeBuilder::createLanguageDialog(const std::string& language)
{
    const Dialog dialog(Dialog::PlayFrame);
    addLocalizedText(dialog.frame, FontId::Title, "language", centered(0, 210));
    dialog.addCloseButton(-20, -20);

    const auto count = static_cast<float>(AppConst::LocaleList().size());
    Panel* rows = Panel::create({RowSize.width, RowSize.height * count});
    const std::vector<PushButton*> buttons = addRows(*rows);
    PushButtonGroup* group = PushButtonGroup::create(false, rowOf(language), buttons);
    rows->addChild(group);
    dialog.panel.addMarkedNode(Group, group);
    dialog.panel.addMarkedNode(List, group);

    // `List`, `Rows` and `FirstRow` share one value without a clash, since each is registered with
    // another owner: the dialog's panel, the scroll view and the panel of rows.
    addList(dialog, List, rows, 400, centered(0, -50)).addInteractiveNode(Rows, rows);
    addCommand(dialog.panel, GetCheckedRow, [group] { return group->getPressedButton(); });
    return &dialog.panel;
}
