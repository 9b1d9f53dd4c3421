#include "scenes/play/tutorial/TutorialScript.h"

#include "game/board/PlayBoard.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/Tutorial.h"
#include "scenes/play/board/PickupViews.h"
#include "scenes/play/screens/ScreenParts.h"
#include "scenes/play/tutorial/TutorialSigns.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"

#include <array>

using namespace tutorial_signs;

namespace {

constexpr long long MessageMs = 3000;

TutorialContext& tutorial()
{
    return VolatileData::instance()->tutorial();
}

/// Each map has two pages, and two more close the tutorial.
std::vector<std::string> pagesOf(int chapter)
{
    return tutorialScript({2 * chapter, 2 * chapter + 1});
}

/// `offset` counts from the middle of the screen.
void showMessage(BaseScene& scene, const char* key, engine::Vec2 offset)
{
    showTutorialEventMessage(scene, localized(key), BaseScene::getVisibleSize().center() + offset, MessageMs);
}

} // namespace

/// One stop of the board, and the press that ends it.
struct TutorialScript::Lesson {
    Map map;
    /// The middle of the piece on which the board stops. Without one, it stops right after the lesson before.
    std::optional<libp::Point<float>> piece;
    Steering press;
    /// The key of what is said after the press, and where from the middle of the screen.
    const char* praise = nullptr;
    engine::Vec2 praiseOffset{};
};

const TutorialScript::Lesson* TutorialScript::currentLesson() const
{
    using Point = libp::Point<float>;
    static constexpr std::array<Lesson, 6> Lessons{{
        {Reversing, Point{5, 4.5F}, Steering::Reverse, "tutorial_event1", {-217, 50}},
        {Turning, Point{6.5F, 4}, Steering::Rotate, "tutorial_event2", {50, 50}},
        {Turning, Point{8.5F, 5}, Steering::Rotate},
        {Both, Point{8.5F, 6}, Steering::Reverse},
        {Both, std::nullopt, Steering::Rotate, "tutorial_event3", {-167, 100}},
        {Both, Point{8.5F, 3}, Steering::Rotate},
    }};

    int toSkip = lessonsDone;
    for (const Lesson& lesson : Lessons) {
        if (lesson.map == map && toSkip-- == 0)
            return &lesson;
    }
    return nullptr;
}

TutorialScript::TutorialScript(BaseSceneEx& owner, PlayBoard& playBoard, const PickupViews& pickups,
                               int mapIndex)
    : scene(owner), board(playBoard), map(static_cast<Map>(mapIndex))
{
    addStartArea();
    addGoalAndHints(scene);
    if (engine::Node* pauseButton = scene.getMarkedNode(PlayId::PauseButton))
        pauseButton->setVisible(false);

    switch (map) {
    case Reversing: initTutorial0(); break;
    case Turning: initTutorial1(); break;
    case Both: initTutorial2(pickups); break;
    }
}

void TutorialScript::addStartArea()
{
    Button* area = createStartArea([this] {
        zone(Steering::Reverse).setVisible(true);
        scene.getMarkedNode(PlayId::StartButton)->setVisible(false);
        board.setEnabled(true);
        showTutorialBlockDialog();
    });
    area->setVisible(false);
    addScreenControl(scene, PlayId::StartButton, area, centered().layered(1));
    // A press before the start would be kept by the board, and lead the runner away from the script.
    scene.getSurfaceBack().set_focused(PlayId::StartButton);
    area->on_pressed += [this](Button*) { scene.getSurfaceBack().unset_focused(); };
}

void TutorialScript::initTutorial0()
{
    zone(Steering::Reverse).setVisible(false);
    zone(Steering::Rotate).setVisible(false);
    addTip(scene, 1, {300, 84}, {300, 34});
    addTip(scene, 2, {300, -30}, {300, -80});
    showPages([this] {
        AppConf::instance()->tutostep(TutorialStage::FirstLevels);
        AppConf::instance()->save();
        showMessage(scene, "tutorial_your_character", {100, 60});
    });
}

void TutorialScript::initTutorial1()
{
    addTip(scene, 3, {320, 130}, {320, -120});
    addSprite(interfaceLayer(scene), "tut_desc0.png", centered(300, 10).scaled(0.5F));
    showPages();
}

void TutorialScript::initTutorial2(const PickupViews& pickups)
{
    addTip(scene, 4, {300, 20}, {300, -50});
    for (const ItemObject& item : board.getItems())
        addOrderLabel(pickups.itemNode(item.index), item.duration);
    showPages();
}

void TutorialScript::showPages(const BaseSceneEx::Action& onClosed)
{
    showTutorialDialog(scene, TutorialSpeaker::Coach, pagesOf(map), [this, onClosed] {
        if (onClosed)
            onClosed();
        scene.getMarkedNode(PlayId::StartButton)->setVisible(true);
    });
}

void TutorialScript::updateTutorialEvent()
{
    const Lesson* lesson = currentLesson();
    if (!lesson || awaitsPress || !board.isEnabled())
        return;
    if (!lesson->piece)
        ask(*lesson);
    else if (lesson->piece == board.getGraph().piece(board.getPlayer().segment).midpoint)
        handleTutorialEvent(tutorial().step + 1);
}

void TutorialScript::handleTutorialEvent(int event)
{
    const Lesson* lesson = currentLesson();
    if (!lesson)
        return;
    tutorial().step = event;
    awaitsPress ? finish(*lesson) : ask(*lesson);
}

void TutorialScript::ask(const Lesson& lesson)
{
    awaitsPress = true;
    board.setEnabled(false);
    for (const Steering steering : {Steering::Reverse, Steering::Rotate})
        zone(steering).setTouchable(steering == lesson.press);
    showHint(scene, lesson.press);
    hideTutorialBlockDialog();
}

void TutorialScript::handlePress(Steering press)
{
    if (awaitsPress && press == currentLesson()->press)
        handleTutorialEvent(tutorial().step + 1);
}

void TutorialScript::finish(const Lesson& lesson)
{
    awaitsPress = false;
    ++lessonsDone;
    board.setEnabled(true);
    showHint(scene, std::nullopt);
    if (lesson.praise)
        showMessage(scene, lesson.praise, lesson.praiseOffset);
    if (const Lesson* next = currentLesson(); !next || next->piece)
        showTutorialBlockDialog();
}

void TutorialScript::showTutorialClearDialog()
{
    if (map != Both) {
        BaseScene::getNavigatePayload()->index(map + 1);
        scene.navigate(Route::Play);
        return;
    }
    hideTutorialBlockDialog();
    showTutorialDialog(scene, TutorialSpeaker::Coach, pagesOf(map + 1), [this] {
        tutorial() = {.stage = TutorialStage::FirstLevels};
        scene.navigate(Route::Level);
    });
}

void TutorialScript::handleTutorialBegin()
{
    showTutorialBlockDialog();
    if (map == Reversing)
        releaseMessage(scene, 1500);
}

InteractiveNode& TutorialScript::zone(Steering steering) const
{
    return *scene.getMarkedNode<InteractiveNode>(zoneOf(steering));
}

void TutorialScript::showTutorialBlockDialog()
{
    hideTutorialBlockDialog();
    scene.addMarkedNode(PlayId::WaitStrip, scene.getLayer(PlayZ::Top)->addChild(createWaitStrip()));
    inputHold = scene.holdInput();
}

void TutorialScript::hideTutorialBlockDialog()
{
    removeSurfaceNodes(scene, {PlayId::WaitStrip});
    inputHold.release();
}
