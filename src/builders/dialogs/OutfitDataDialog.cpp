/*
 * Builds a help sheet of up to four lines, each an icon with a plate that explains it.
 */
#include "builders/dialogs/OutfitDataDialog.h"

#include "builders/dialogs/HelpSheet.h"
#include "game/rules/OutfitData.h"

namespace {

void addLine(const Dialog& sheet, int line, const std::string& icon, const std::string& key)
{
    engine::Node* group = addGroup(sheet.frame, helpSheetLine(line));
    addSprite(*group, icon);
    addLabelPlate(*group, {46, 0}, NodeBuilder::buildLocalizedTextNode(FontId::Body, key), 0.7F);
}

void addAttributeLine(const Dialog& sheet, int line, const OutfitAttribute& attribute)
{
    if (attribute.type != OutfitAttributeType::None)
        addLine(sheet, line, attribute.icon(), attribute.desc());
}

} // namespace

Panel* NodeBuilder::createOutfitDataDialog(const OutfitData& data)
{
    const Dialog sheet = createHelpSheet("attribute");
    addLine(sheet, 3, "icon_skill_life.png", "hit_point");
    addAttributeLine(sheet, 2, data.attribute1);
    addAttributeLine(sheet, 1, data.attribute2);
    if (data.revival)
        addLine(sheet, 0, "icon_skill_revive.png", "revival");
    return &sheet.panel;
}
