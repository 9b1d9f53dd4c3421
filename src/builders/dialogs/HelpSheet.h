#pragma once

#include "builders/dialogs/Dialog.h"

// The layout of the sheets that explain up to four things, a line each.

/// With its title and close button.
Dialog createHelpSheet(const std::string& titleKey);

/// Where the icon of a line goes; line 0 is the lowest.
Place helpSheetLine(int line);

/// A plate that runs to the right from `leftEnd` and carries the label.
void addLabelPlate(engine::Node& parent, engine::Vec2 leftEnd, engine::Node* label, float labelScale);
