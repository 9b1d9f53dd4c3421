#include "builders/dialogs/TextNodes.h"
#include "scenes/editor/EditScene.h"
#include "scenes/editor/EditorTutorial.h"
#include "scenes/editor/Guide.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"

using editor_tutorial::Step;
using engine::Vec2;

namespace {

Vec2 fromCentre(float dx, float dy)
{
    return BaseScene::getVisibleSize().center() + Vec2{dx, dy};
}

Vec2 fromBottomCentre(float dx, float y)
{
    return {BaseScene::getVisibleSize().center().x + dx, y};
}

void pointAtInventoryIcon(BaseScene& scene)
{
    guide::showTap(scene, fromBottomCentre(-25, 135));
}

} // namespace

bool EditScene::isFirstVisit()
{
    return AppConf::instance()->first10_safe() && VolatileData::instance()->localuser().planet_level() == 1;
}

void EditScene::initGuidance()
{
    if (isFirstVisit()) {
        setControlsTouchable(false);
        showTutorialStep10();
    } else if (editor_tutorial::isRunning()) {
        setControlsTouchable(false);
        // A monster bought now would take the supply that the stored one needs.
        marked<InteractiveNode>(*monster_panel, MonsterPanel::tabId(MonsterTab::Shop)).setTouchable(false);
        // With none in store, the lesson was finished before the game was last closed. Asking again for a
        // stored monster to be placed would leave the player stuck: there is none to drag, and the way out is
        // shut.
        if (getStoredMonsters().empty())
            showTutorialStep5();
        else
            showTutorialStep0();
    }
}

void EditScene::setControlsTouchable(bool touchable)
{
    for (const int id : {UpperBarId, EditId::TestButton, EditId::BackButton})
        getMarkedNode<InteractiveNode>(id)->setTouchable(touchable);
}

/// The step waits a frame, so that the touch that has earned it can end first.
void EditScene::continueTutorial(void (EditScene::*nextStep)())
{
    guide::clear(*this);
    pushAnimationStack();
    after(this, 0, [this, nextStep] {
        popAnimationStack();
        hideContextMenu();
        (this->*nextStep)();
    });
}

void EditScene::showTutorialStep0()
{
    pointAtInventoryIcon(*this);
    editor_tutorial::await(Step::OpenInventory);
}

void EditScene::showTutorialStep1()
{
    guide::showDrag(*this, fromBottomCentre(-335, 150), {130, 425}, fromCentre(-153, 124));
    editor_tutorial::await(Step::PlaceMonster);
}

void EditScene::showTutorialStep2()
{
    guide::showTap(*this, fromCentre(-300, 50));
    monster_panel->setTouchable(false);
    editor_tutorial::await(Step::SelectMonster);
}

void EditScene::showTutorialStep4()
{
    guide::showDrag(*this, fromCentre(-300, -12), {175, 155}, fromCentre(-76, 47));
    editor_tutorial::await(Step::MoveMonster);
}

void EditScene::showTutorialStep5()
{
    guide::showTap(*this, {getVisibleSize().width - 180, 180});
    getSurfaceBack().set_focused(EditId::TestButton);

    auto* button = getMarkedNode<Button>(EditId::TestButton);
    button->setTouchable(true);
    button->on_clicked.clear();
    button->on_clicked += [this](Button*) { showTutorialStep6(); };
    editor_tutorial::await(Step::Finish);
}

void EditScene::showTutorialStep6()
{
    VolatileData::instance()->tutorial().stage = TutorialStage::MonsterUpgrade;
    libp::shared_buf maze;
    edit_board.build(maze);
    saveAndLeave(maze, "EditScene::showTutorialStep6()");
}

void EditScene::showTutorialStep10()
{
    pointAtInventoryIcon(*this);
    addLocalizedText(*getLayer(EditZ::Top), FontId::Title, "new_maze", docked(Dock::Top).scaled(0.6F));
}

void EditScene::endFirstVisit()
{
    AppConf::instance()->first10(false);
    guide::clear(*this);
    setControlsTouchable(true);
}
