#pragma once

#include "ui/widgets/CheckBox.h"

#include <string>

/// A check box that looks like the button of that stem, and is struck through while it is unchecked.
CheckBox* createMenuSwitch(const std::string& stem, engine::Size size);
