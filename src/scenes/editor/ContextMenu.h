#pragma once

#include "scenes/base/BaseScene.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Panel.h"

/// The ring of buttons around the selected object, with an invisible grip in its middle by which the object
/// is dragged. While it is open, nothing else of the scene takes a touch. It only reports; the scene acts.
class ContextMenu {
public:
    static constexpr int OkButton = 1200;
    static constexpr int RemoveButton = 1201;
    static constexpr int MoveGrip = 1202;
    static constexpr int RotateButton = 1203;

    /// Builds the closed menu in a layer at the world's origin.
    ContextMenu(BaseScene& owner, engine::Node& layer);
    ContextMenu(const ContextMenu&) = delete;
    ContextMenu& operator=(const ContextMenu&) = delete;

    bool isOpen() const { return menu_panel->isVisible(); }
    /// Opens it around a world point, or moves it there.
    void showAt(engine::Vec2 centre);
    void hide();

    libp::event<> on_ok;
    libp::event<> on_remove;
    libp::event<> on_rotate;
    libp::event<> on_touched_outside;
    /// The menu has followed the finger to this world point, and stays there until it is shown elsewhere.
    libp::event<engine::Vec2> on_dragged;
    /// Only for a release on the grip.
    libp::event<engine::Vec2> on_dropped;

private:
    void addEntry(int id, engine::Vec2 offset, const std::string& pressedIcon, const std::string& normalIcon,
                  libp::event<>& clicked);
    void addMoveGrip();

    BaseScene& scene;
    Panel* menu_panel;
    Button* catcher;
    BaseSceneSurface::Id surface{};
};
