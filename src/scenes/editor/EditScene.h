#pragma once

#include "foundation/ObservableProperty.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/editor/ContextMenu.h"
#include "scenes/editor/EditBoardView.h"
#include "scenes/editor/EditIds.h"
#include "scenes/editor/MonsterDrag.h"
#include "scenes/editor/MonsterPanel.h"

#include <optional>

/// The maze editor, where the player arranges the monsters that invaders will meet.
///
/// It edits the session's `localmap_test`, which whoever comes here must have set. The result replaces the
/// stored maze only after two test clears in a row, or at the end of the tutorial; going back drops it.
/// Monsters that were bought or sold stay so. Each topic below has a source file of its own.
class EditScene : public BaseSceneEx {
public:
    static EditScene* create();

    EditScene();
    bool init() override;
    bool onEscaped() override;
    BaseSceneEx* create_inst() override { return create(); }

    const EditBoard& getBoard() const { return edit_board; }
    const EditBoardView& getView() const { return view; }

private:
    // Building the screen
    void initInterface();
    void initBackground(engine::Node& layer);
    void initUserInterface(engine::Node& layer);
    Panel& initUpperBar(engine::Node& layer);
    void initLayerPicker(engine::Node& layer);
    /// False if the maze cannot be shown.
    bool initMap();
    void updateCounters();
    void alertRefusal(ServerResult result, const RefusalTexts& texts = {});

    // Selecting, and the context menu
    void initContextMenu(engine::Node& layer);
    void handleBoardTouch(engine::Vec2 point);
    bool pickOnOtherLayer(EditBoard::Point point);
    /// Opens the menu on the focused object, or moves it there.
    void showContextMenu();
    void hideContextMenu();
    void rotateSelection();
    void dropSelection(engine::Vec2 point);
    void askToStoreSelection();
    void storeSelection();

    // The shop and the inventory
    void initInventory(engine::Node& layer);
    void handlePanelIcon(MonsterTab tab);
    void showInventory(MonsterTab tab);
    /// Slides the monster panel away, if it is open.
    void hideInventory();
    /// The roster slots of the monsters that are not on the board.
    std::vector<int> getStoredMonsters() const;
    void updateShop();
    void updateInventory();
    /// The cells of the shop's and the inventory's rows, from which a monster is dragged onto the board.
    InteractiveNode* initDragShopObject(int kind, int planet);
    InteractiveNode* initDragInventoryObject(int slot);
    void dropShopMonster(int kind, engine::Vec2 point);
    void buyMonster(int kind, EditBoard::Point target);
    void dropStoredMonster(int slot, engine::Vec2 point);
    bool placeMonster(int kind, int slot, EditBoard::Point target);
    void showInventorySellDialog(int slot);
    void sellMonster(int slot);
    void confirmTrade(const char* question, int gold, const Action& onYes);

    // The monster supply
    void initSupply(Panel& bar);
    void updateSupply();
    void convertOldSupply();
    /// Whether the cap holds the placed monsters and `extra` more; if not, the player is told.
    bool checkSupply(int extra);
    void showSupplyDialog();
    void buySupply();
    void reportSupplyExtended();

    // The ways out
    void initTestPlay(engine::Node& layer);
    void initBack(engine::Node& layer);
    void startTestPlay();
    void navigateToLobby();
    /// Has the server store the maze, and goes to the lobby even if it refuses.
    void saveAndLeave(const libp::shared_buf& maze, const std::string& operation);
    void alertAndLeave(const std::string& text);

    // Guidance
    /// The first visit after the move to the second planet.
    static bool isFirstVisit();
    void initGuidance();
    void setControlsTouchable(bool touchable);
    void continueTutorial(void (EditScene::*nextStep)());
    /// Points at the inventory's icon.
    void showTutorialStep0();
    /// Shows the drag of the stored monster onto the board.
    void showTutorialStep1();
    /// Points at the monster to move.
    void showTutorialStep2();
    /// Shows its move.
    void showTutorialStep4();
    /// Points at the test button.
    void showTutorialStep5();
    /// Saves the maze untested and hands the tutorial back to the lobby.
    void showTutorialStep6();
    /// Announces the new maze of a first visit.
    void showTutorialStep10();
    void endFirstVisit();

    EditBoard edit_board;
    EditBoardView view;
    /// Every assignment, also of the same layer, clears the selection and closes the menu.
    libp::ObservableProperty<EditLayer> edit_layer;
    // These three exist once the screen is built.
    std::optional<ContextMenu> menu;
    std::optional<MonsterDrag> drag;
    MonsterPanel* monster_panel = nullptr;
    /// The bar of a first visit, which stays when the guidance ends.
    bool gold_only_bar = false;
};
