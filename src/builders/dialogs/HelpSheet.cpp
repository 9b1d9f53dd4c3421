/*
 * Lays out explanatory sheets: a titled frame, evenly spaced lines and plates for the labels.
 */
#include "builders/dialogs/HelpSheet.h"

using engine::Node;

Dialog createHelpSheet(const std::string& titleKey)
{
    const Dialog sheet(Dialog::PlayFrame);
    addLocalizedText(sheet.frame, FontId::Title, titleKey,
                     at(sheet.frame.getContentCenter().x, 540).scaled(0.8F));
    sheet.addCloseButton(-20, -20);
    return sheet;
}

Place helpSheetLine(int line)
{
    return at(145, 114 + 106 * static_cast<float>(line));
}

void addLabelPlate(Node& parent, engine::Vec2 leftEnd, Node* label, float labelScale)
{
    Node* plate = addSprite(parent, "dlg_attr_frame.png", at(leftEnd).anchored(engine::anchor::Left));
    place(*plate, label,
          at(40, plate->getContentCenter().y).anchored(engine::anchor::Left).scaled(labelScale));
}
