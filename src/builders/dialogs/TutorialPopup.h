#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

#include <string>

namespace tutorial_popup {

/// Invisible, and as large as the screen.
constexpr int NextButton = DialogId::Close;
/// Marked once a page is shown.
constexpr int PageLabel = 1300000;

/// Replaces the page. The frame has room for five lines of about 55 Latin letters.
constexpr Command<std::string> ShowPage{1010000};

} // namespace tutorial_popup

namespace NodeBuilder {

/// A speaker and an empty speech frame. `portrait` and `namePlate` are frames; the portrait's left edge is at
/// `portraitX`.
Panel* createTutorialPopup(const std::string& portrait, const std::string& namePlate, int portraitX);

} // namespace NodeBuilder
