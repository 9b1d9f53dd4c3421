#include "scenes/editor/EditScene.h"
#include "scenes/editor/EditorTutorial.h"
#include "services/files/TextData.h"
#include "services/session/VolatileData.h"

using editor_tutorial::Step;
using engine::Vec2;

namespace {

bool isBeingUpgraded(const PlacedChar& monster)
{
    VolatileData* session = VolatileData::instance();
    const auto upgrade = session->localuser().monster_upgrade();
    return upgrade.index() == monster.index && upgrade.time_to() > session->time_estimated();
}

/// In the tutorial, the menu serves only to move the monster.
BaseSceneEx::Action outsideTutorial(const BaseSceneEx::Action& action)
{
    return [action] {
        if (!editor_tutorial::isRunning())
            action();
    };
}

} // namespace

void EditScene::initContextMenu(engine::Node& layer)
{
    menu.emplace(*this, layer);
    menu->on_touched_outside += outsideTutorial([this] { hideContextMenu(); });
    menu->on_rotate += outsideTutorial([this] { rotateSelection(); });
    menu->on_remove += outsideTutorial([this] { askToStoreSelection(); });
    menu->on_ok += outsideTutorial([this] {
        hideContextMenu();
        hideInventory();
    });
    menu->on_dragged += [this](Vec2 point) { view.updatePlacingMark(point); };
    menu->on_dropped += [this](Vec2 point) { dropSelection(point); };
}

void EditScene::handleBoardTouch(Vec2 point)
{
    if (!editor_tutorial::awaits(Step::PlaceMonster))
        hideInventory();
    const EditBoard::Point place = view.toBoardPoint(point);
    if (edit_board.pickObject(place) == EditBoard::NoKey && !pickOnOtherLayer(place))
        return;
    // During the lesson only the tap that it asks for opens a menu, in its later steps and for an object
    // found on another layer too: the lesson gives its menu no way to close, so any other menu would stay
    // open over the controls that the lesson points at.
    if (!editor_tutorial::isRunning() ||
        (editor_tutorial::awaits(Step::SelectMonster) &&
         edit_board.getFocusedPosition() == editor_tutorial::FirstMonsterPlace))
        showContextMenu();
}

/// Tries the characters and then the items, and stays on the first layer where an object is found.
bool EditScene::pickOnOtherLayer(EditBoard::Point point)
{
    const EditLayer current = edit_board.getFocusedLayer();
    for (const EditLayer other : {EditLayer::Characters, EditLayer::Items}) {
        if (other == current)
            continue;
        edit_layer = other;
        if (edit_board.pickObject(point) != EditBoard::NoKey)
            return true;
    }
    edit_layer = current;
    return false;
}

void EditScene::showContextMenu()
{
    const EditBoard::Point place = edit_board.getFocusedPosition();
    const bool opens = !menu->isOpen();
    // During the lesson the menu can neither be closed nor move anything but to one place, so it must not
    // open on the new monster's place, whatever is found there.
    if (opens && editor_tutorial::isRunning() && place == editor_tutorial::NewMonsterPlace)
        return;
    menu->showAt(view.toWorldPoint(place));
    if (opens && editor_tutorial::awaits(Step::SelectMonster))
        showTutorialStep4();
}

void EditScene::hideContextMenu()
{
    menu->hide();
}

void EditScene::rotateSelection()
{
    const EditLayer layer = edit_board.getFocusedLayer();
    if (layer == EditLayer::Characters || (layer == EditLayer::Bridges && edit_board.checkRotateable())) {
        edit_board.rotateFocusedObject();
        view.turnFocusedNode();
    }
}

void EditScene::dropSelection(Vec2 point)
{
    view.hidePlacingMark();
    if (edit_board.placeFocusedObject(view.toBoardPoint(point))) {
        view.moveFocusedNode();
        // The board has let the tutorial's monster go nowhere but to its target.
        if (editor_tutorial::isRunning())
            continueTutorial(&EditScene::showTutorialStep5);
    }
    showContextMenu();
}

void EditScene::askToStoreSelection()
{
    if (edit_board.getFocusedLayer() != EditLayer::Characters)
        return;
    const PlacedChar& character = edit_board.getCharacter(edit_board.getFocusedObject());
    if (character.type == CharacterType::Player)
        pushAlertDialog(localized("player_cant_removed"));
    else if (isBeingUpgraded(character))
        pushAlertDialog(localized("this_monster_is_upg"));
    else
        pushConfirmDialog(
            localized("are_you_sure_to_store"), [this] { storeSelection(); }, 36);
}

void EditScene::storeSelection()
{
    view.removeFocusedNode();
    edit_board.removeFocusedObject();
    updateSupply();
    hideContextMenu();
    VolatileData::instance()->localmap_changed(true);
}
