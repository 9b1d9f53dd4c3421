#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "ui/widgets/Controls.h"

// What several scenes show around their own content.

/// Places a control in `layer`, marks it on the scene and lets it take touches on the top surface.
template <class T>
T* addSceneControl(BaseScene& scene, int id, engine::Node& layer, T* control, const Place& where)
{
    scene.addSurfaceNode(id, control);
    scene.addMarkedNode(id, control);
    return place(layer, control, where);
}

/// The same for a button, with what its click does.
Button* addSceneButton(BaseScene& scene, int id, engine::Node& layer, Button* button, const Place& where,
                       const BaseSceneEx::Action& onClicked);

/// The small square button of the screen's corners.
Button* createCornerButton(const std::string& icon);
Button* createBackButton();

/// Puts the bar of `createLobbyMenu` along the top and fills it from the user's record. Its buttons do
/// nothing until `bindLobbyBar` makes them open the shop, the options and the league.
Panel& addLobbyBar(BaseSceneEx& scene, engine::Node& layer);
void bindLobbyBar(BaseSceneEx& scene, const Panel& bar);

/// Makes a node move by `offset` and back, for ever.
void swing(engine::Node& node, engine::Vec2 offset);
/// The tutorial's swinging hand, which points to the lower right.
engine::Sprite* addTutorialPointer(engine::Node& parent, const Place& where, engine::Vec2 offset);

/// The answer of a button that the tutorial keeps closed.
void alertTutorialUnfinished(BaseSceneEx& scene);
