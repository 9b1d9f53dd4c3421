#pragma once

#include "game/edit/EditBoard.h"

class Panel;

/// A row of coloured switches, one for each `EditLayer`. The editor keeps it hidden, because players arrange
/// only what stands on their tracks.
namespace layer_picker {

Panel* create(const std::function<void(EditLayer)>& onPicked);
void show(const Panel& picker, EditLayer current);

} // namespace layer_picker
