#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

#include <string>

namespace quit_popup {
constexpr int MoreGamesButton = 1220005;
} // namespace quit_popup

// The text is shown as it stands, at `size` points; it grows downwards, and `offset` moves it.
namespace NodeBuilder {

constexpr int PopupTextSize = 40;

/// Its button is `DialogId::Close`.
Panel* createAlertPopup(const std::string& text, int size = PopupTextSize, engine::Vec2 offset = {});
/// Its buttons are `DialogId::Yes` and `DialogId::No`.
Panel* createConfirmPopup(const std::string& text, int size = PopupTextSize, engine::Vec2 offset = {});
/// Asks whether to quit the game. Beside `DialogId::Yes` and `DialogId::No` it has a `MoreGamesButton`.
Panel* createQuitPopup();

/// A spinner without buttons. It stays blank for half a second, so that a short wait shows nothing.
Panel* createWaitPopup();

} // namespace NodeBuilder
