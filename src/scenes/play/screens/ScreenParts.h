#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"

// What the screens of a play have in common. All of it goes on the interface layer.

engine::Node& interfaceLayer(const BaseScene& scene);

/// Places a control, marks it and lets it take touches on the top surface.
void addScreenControl(BaseScene& scene, int id, InteractiveNode* control, const Place& where);
void addScreenButton(BaseScene& scene, int id, Button* button, const Place& where,
                     const BaseSceneEx::Action& onClicked);

/// Undoes `addScreenControl` for those of the ids that are marked.
void removeSurfaceNodes(BaseScene& scene, std::initializer_list<int> ids);

/// Puts a bar of the `NodeBuilder` along the top, fills it, keeps its fuel up to date and binds its shop
/// buttons.
Panel& addUpperBar(BaseSceneEx& scene, Panel* bar);

Button& addBackButton(BaseScene& scene, const BaseSceneEx::Action& onClicked);

/// Shows the gold at stake and the pile for the stars that are held; `shown` is how much of it. The gauge
/// stands on the bottom edge, or `drop` below it.
Panel& addGoldGauge(BaseScene& scene, int shown, float drop = 0);

/// The screen between the bars, with a blinking "tap to start".
Button* createStartArea(const BaseSceneEx::Action& onPressed);
