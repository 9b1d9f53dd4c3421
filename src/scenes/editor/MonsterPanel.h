#pragma once

#include "scenes/base/BaseScene.h"
#include "ui/widgets/ContainerNode.h"

#include <vector>

enum class MonsterTab { Shop = 0, Inventory = 1 };

/// The tray that slides up from the bottom of the screen with a row of monsters: those on sale, or those in
/// store. While it is closed, only the two icons that open it show, and only they take touches.
class MonsterPanel : public ContainerNode {
public:
    static constexpr int iconId(MonsterTab tab) { return 1320000 + static_cast<int>(tab); }
    static constexpr int tabId(MonsterTab tab) { return 1300000 + static_cast<int>(tab); }
    /// A scroll view, once the tab has been given its cells.
    static constexpr int rowId(MonsterTab tab) { return 1310000 + static_cast<int>(tab); }
    /// In a row's touch map.
    static constexpr int FirstCell = 1300000;

    /// Where it belongs in a layer of the visible size: closed.
    static constexpr engine::Vec2 ClosedPosition{150, -160};

    /// The slides block the scene's input.
    explicit MonsterPanel(BaseScene& owner) : scene(owner) {}
    bool init() override;

    /// Replaces the tab's row, scrolled to its start.
    void setCells(MonsterTab tab, const std::vector<InteractiveNode*>& cells);

    bool isOpen() const { return opened; }
    /// Opens the panel on the tab, or switches to it.
    void show(MonsterTab tab);
    void hide();

    libp::event<MonsterTab> on_icon_pressed;
    /// Only for the tab that is not selected.
    libp::event<MonsterTab> on_tab_pressed;

private:
    struct TabLook;

    void addIcon(const TabLook& look);
    void addTab(const TabLook& look);
    bool covers(engine::Vec2 point);
    void showTray(bool shown);

    BaseScene& scene;
    /// The frame with all that lies on it.
    engine::Node* tray = nullptr;
    bool opened = false;
};
