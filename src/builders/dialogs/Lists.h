#pragma once

#include "builders/dialogs/Dialog.h"
#include "foundation/values/DynamicMap.h"
#include "ui/widgets/ScrollView.h"

// What the dialogs with a scrolling list share.

/// Shows the top of `content` in a view of that height, which takes touches under `id`.
ScrollView& addList(const Dialog& dialog, int id, engine::Node* content, float height, const Place& where);

/// The position bar of a list, `dx` to the right of its middle.
void addScrollBar(ScrollView& list, float dx, float height);

using RowBuilder = std::function<engine::Node*(const libp::DynamicMap<std::string>& entry)>;

/// The row of an entry from the server. One that cannot be shown is logged, and gives null.
engine::Node* tryBuildRow(const libp::Dynamic& entry, const RowBuilder& build);

/// Another player's name, starting at `start` and shrunk if it is wider than `room`.
void addNickname(engine::Node& row, const std::string& nickname, engine::Vec2 start, float room);
