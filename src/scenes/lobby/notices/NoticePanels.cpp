#include "scenes/lobby/notices/NoticePanels.h"

#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/UpgradeSummaries.h"
#include "game/rules/AppConst.h"
#include "services/files/TextData.h"

Panel* lobby::createMineNotice(int kind, int level)
{
    return NodeBuilder::createCompletedDialog(AppConst::IconMineUpgrade(kind).make_str(),
                                              localized("upgrade_complete"),
                                              NodeBuilder::createUpgradeCompleteMineContent(kind, level - 1));
}

Panel* lobby::createMonsterNotice(int kind, int level)
{
    return createMonsterNotice(kind, level, level);
}

// The content shows the damage at the level that it is given and at the next one. Given the level reached, it
// would promise a step beyond the one just taken, so it is given the level before.
Panel* lobby::createMonsterNotice(int kind, int level, int pictureLevel)
{
    return NodeBuilder::createCompletedDialog(
        AppConst::IconMonster(kind, pictureLevel), localized("upgrade_complete"),
        NodeBuilder::createUpgradeCompleteMonsterContent(kind, level - 1));
}

Panel* lobby::createQuestNotice(int quest)
{
    engine::Node* reward = engine::Node::create();
    addSprite(*reward, "icon_ruby.png", at(-120, 0).scaled(0.5F));
    addText(*reward, FontId::Body, libp::make_str("+%0", AppConst::ValueRewardQuest(quest)), at(0, 0));
    return NodeBuilder::createCompletedDialog("quest0_btn.png", localized("mission_complete"), reward);
}
