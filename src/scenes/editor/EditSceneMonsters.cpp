/*
 * Carries a monster from a cell of the panel to the board, and through purchase or sale. Cells are
 * built per shop offer or per stored roster slot, and their callbacks keep the kind or slot until
 * the drop. A drop is checked against the supply cap first and the board second; a bought monster
 * also needs the player's consent and the server's answer. Both paths end in `placeMonster()`,
 * which ties the placed character to its roster slot. What is in store is not recorded but worked
 * out from roster and board.
 */
#include "builders/dialogs/TextNodes.h"
#include "game/rules/AppConst.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/editor/EditScene.h"
#include "scenes/editor/EditorTutorial.h"
#include "scenes/editor/MonsterCards.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"

using namespace engine;
using editor_tutorial::Step;

namespace {

// Gives the server's refusal the same text that `checkSupply()` shows before a purchase is even
// offered.
constexpr RefusalText NoSupply{RemoteBindResultCode::SupplyNotEnough, "you_need_to_upg_cap"};

MonsterInfoBaseRef<true> roster()
{
    return VolatileData::instance()->localuser().monster_info();
}

} // namespace

// The panel

void EditScene::initInventory(Node& layer)
{
    monster_panel = addSceneControl(*this, EditId::Monsters, layer, engine::create<MonsterPanel>(*this),
                                    at(MonsterPanel::ClosedPosition));
    monster_panel->on_icon_pressed += [this](MonsterTab tab) { handlePanelIcon(tab); };
    monster_panel->on_tab_pressed += [this](MonsterTab tab) { showInventory(tab); };

    // Must come before `updateShop()`, whose cells are made by `drag`.
    drag.emplace(layer, view);
    // The assignment also clears the selection and closes the menu, so neither is left over while
    // a new monster is on its way to the characters' layer.
    drag->on_lifted += [this] {
        edit_layer = EditLayer::Characters;
        hideInventory();
    };
    updateShop();
}

void EditScene::handlePanelIcon(MonsterTab tab)
{
    // Covers the icons only: a tab inside the panel goes straight to `showInventory()`, which is
    // why `initGuidance()` shuts the shop's tab for the tutorial.
    if (tab == MonsterTab::Shop && (editor_tutorial::isRunning() || isFirstVisit()))
        return;
    if (editor_tutorial::awaits(Step::OpenInventory))
        showTutorialStep1();
    else if (isFirstVisit())
        endFirstVisit();
    showInventory(tab);
}

void EditScene::showInventory(MonsterTab tab)
{
    hideContextMenu();
    // The shop's row is made once and keeps its scrolling; the store's changes with the board.
    if (tab == MonsterTab::Inventory)
        updateInventory();
    monster_panel->show(tab);
}

void EditScene::hideInventory()
{
    monster_panel->hide();
}

// Returns false and changes nothing if the board refuses the target. Otherwise `slot` goes onto
// the board with the character, which is what takes the monster out of `getStoredMonsters()`.
bool EditScene::placeMonster(int kind, int slot, EditBoard::Point target)
{
    const int key = edit_board.addCharacter(target, {monsterType(kind), libp::QuadDirection::None, slot});
    if (key == EditBoard::NoKey)
        return false;
    view.addCharNode(key);
    // The gauge is computed from the board, so it can be refreshed only after the character has
    // been added.
    updateSupply();
    VolatileData::instance()->localmap_changed(true);
    return true;
}

void EditScene::confirmTrade(const char* question, int gold, const Action& onYes)
{
    Panel* popup = makeConfirmDialog(localized(question), onYes);
    addSprite(*popup, "icon_gold.png", centered(-60, 20).scaled(0.7F));
    addText(*popup, FontId::Body, std::to_string(gold), centered(20, 20).scaled(40.F / 48));
    pushDialog(popup);
    playSound(Sound::Planet);
}

// The shop

void EditScene::updateShop()
{
    // Each planet brings one more kind into the shop.
    std::vector<InteractiveNode*> offers;
    offers.reserve(AppConst::PlanetCount);
    // The index serves as the planet level that opens the offer: at level 1 the cells 0 and 1 are
    // open and the later ones locked.
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet)
        offers.push_back(initDragShopObject(AppConst::ListMonsterOrder().at(planet), planet));
    monster_panel->setCells(MonsterTab::Shop, offers);
}

InteractiveNode* EditScene::initDragShopObject(int kind, int planet)
{
    const bool open = VolatileData::instance()->localuser().planet_level() >= planet;
    InteractiveNode* cell = drag->createCell(
        open ? monster_card::createOffer(kind) : monster_card::createLockedOffer(kind, planet),
        {.picture = AppConst::IconMonster(kind, 0),
         .drop = [this, kind](Vec2 point) { dropShopMonster(kind, point); },
         .focusOffset = {1, -1}});
    cell->setTouchable(open);
    return cell;
}

// Nothing is bought here. With a cap of 20 and 18 in use, a monster worth 3 ends in the supply
// alert (21 > 20), while one worth 2 goes on to the board check. A place that is not free ends the
// drop without a question.
void EditScene::dropShopMonster(int kind, Vec2 point)
{
    if (!checkSupply(AppConst::ValueMonsterSupply(kind, 0)))
        return;
    const EditBoard::Point target = view.toBoardPoint(point);
    if (edit_board.checkPlaceable(target, nullptr) == Placement::Free)
        confirmTrade("are_you_sure_to_place", AppConst::CostMonsterNew(kind),
                     [this, kind, target] { buyMonster(kind, target); });
}

// The server's answer carries the roster slot of the new monster, so it can be placed only once
// that answer is in.
void EditScene::buyMonster(int kind, EditBoard::Point target)
{
    const auto answered = [this, kind, target](ServerResult result) {
        if (!isOkay(result)) {
            alertRefusal(result, {Refusal::NoGold, NoSupply});
            return;
        }
        // The gold is shown even when the board then refuses the monster: the server has taken it, and a
        // counter left as it was would show gold that the player no longer has.
        updateCounters();
        // If the board refuses it, the monster waits in the inventory.
        placeMonster(kind, result.ret().cast<int>(), target);
    };
    invokeRemoteBind(RemoteBind::instance()->buy(RemoteBindBuyCategory::MonsterNew, kind), answered,
                     /*modal=*/true);
    playSound(Sound::BuyMonster);
}

// The inventory

std::vector<int> EditScene::getStoredMonsters() const
{
    // If slots 0, 1 and 3 hold monsters and 1 is on the board, the result is 0 and 3. The tutorial
    // also relies on an empty result to tell that its monster has already been placed.
    const auto placed = edit_board.getCharactersIndex();
    std::vector<int> slots;
    for (int slot = 0; slot < roster().size(); ++slot) {
        if (roster().has_monster(slot) && !placed.contains(slot))
            slots.push_back(slot);
    }
    return slots;
}

void EditScene::updateInventory()
{
    std::vector<InteractiveNode*> cells;
    for (const int slot : getStoredMonsters())
        cells.push_back(initDragInventoryObject(slot));
    monster_panel->setCells(MonsterTab::Inventory, cells);
}

InteractiveNode* EditScene::initDragInventoryObject(int slot)
{
    // True only when the sale dialog was opened. In the tutorial it stays false even on the strip,
    // so the monster that the lesson needs cannot be sold.
    const auto sellFromStrip = [this, slot](Vec2 point) {
        const bool sells = monster_card::isOnSellStrip(point) && !editor_tutorial::isRunning();
        if (sells)
            showInventorySellDialog(slot);
        return sells;
    };
    const auto monster = roster().get(slot);
    return drag->createCell(monster_card::createStored(monster.type(), monster.level()),
                            {.picture = AppConst::IconMonster(monster.type(), monster.level()),
                             .drop = [this, slot](Vec2 point) { dropStoredMonster(slot, point); },
                             .intercept = sellFromStrip});
}

void EditScene::dropStoredMonster(int slot, Vec2 point)
{
    const auto monster = roster().get(slot);
    if (!checkSupply(AppConst::ValueMonsterSupply(monster.type(), monster.level())))
        return;

    EditBoard::Point target;
    // `target` receives the board's own version of the dropped point, and it is this one that is
    // compared with the lesson's place and used for placing.
    const Placement placement = edit_board.checkPlaceable(view.toBoardPoint(point), &target);
    const bool guided = editor_tutorial::awaits(Step::PlaceMonster);
    // Lifting the monster has closed the panel, so the lesson goes back to pointing at the
    // inventory's icon.
    if (guided && target != editor_tutorial::NewMonsterPlace) {
        showTutorialStep0();
        return;
    }
    // `guided` is tested last because placing must happen outside the lesson too.
    if (placement == Placement::Free && placeMonster(monster.type(), slot, target) && guided)
        continueTutorial(&EditScene::showTutorialStep2);
}

void EditScene::showInventorySellDialog(int slot)
{
    const auto monster = roster().get(slot);
    confirmTrade("are_you_sure_to_sell", AppConst::ValueMonsterSell(monster.type(), monster.level()),
                 [this, slot] { sellMonster(slot); });
}

void EditScene::sellMonster(int slot)
{
    const auto answered = [this](ServerResult result) {
        // Only the code is kept for the delayed part, which needs nothing else from the result.
        whenIdle([this, code = result.code()] {
            if (code != RemoteBindResultCode::Okay) {
                pushAlertDialog(libp::make_str("An error occured.\n  %0", nameOf(code)));
                return;
            }
            setUpperText(UpperTextType::Gold, VolatileData::instance()->localuser().gold());
            // Cells are bound to slots, so the row is rebuilt to drop the one that was sold.
            updateInventory();
        });
    };
    invokeRemoteBind(RemoteBind::instance()->sell(RemoteBindSellCategory::Monster, slot), answered,
                     /*modal=*/true);
    playSound(Sound::SellMonster);
}
