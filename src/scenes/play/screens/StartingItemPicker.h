#pragma once

#include "engine/core/Ref.h"
#include "game/board/BuffType.h"
#include "game/rules/StartingItem.h"

class BaseSceneEx;
class Panel;

/// The row of starting items on the ready screen: one of them can be chosen, and what is missing be bought.
/// Choosing costs nothing; the item is used up when the play starts.
class StartingItemPicker {
public:
    /// Adds the row to the screen. It keeps `choice`, a `StartingItem`, up to date.
    StartingItemPicker(BaseSceneEx& owner, int& choice);
    StartingItemPicker(const StartingItemPicker&) = delete;
    StartingItemPicker& operator=(const StartingItemPicker&) = delete;

    static BuffType buffOf(int item);

private:
    void bindStartingItemMenu();
    void showStock();
    void choose(int item);
    void handleClick(int item);

    void showStartingItemPurchaseDialog(int item);
    void bindStartingItemPurchase(Panel& dialog, int item);
    void showStartimgItemDescriptionDialog();
    /// Binds nothing: the sheet has no control of its own.
    static void bindStartingItemDescription(Panel& sheet);
    void showPurchase(const Panel& dialog, int item);

    BaseSceneEx& scene;
    int& chosen;
    engine::Ref<Panel> menu;
};
