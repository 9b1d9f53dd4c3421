#pragma once

#include "services/Sounds.h"

#include <functional>

class Panel;

/// How a dialog opens and closes; see `Tween`.
enum class DialogAnimation {
    Grow = 1000,
    Pop = 1010,
    Rise = 1020,
    PopInShrinkOut = 1030,
    /// At once and in silence.
    None = 1040,
};

struct PushDialogParams {
    /// As most dialogs open: popping up with a click, over a dimmed screen.
    static PushDialogParams standard(Panel* panel = nullptr)
    {
        return {.panel = panel, .animation = DialogAnimation::Pop, .sound = Sound::Click, .shadow = true};
    }

    Panel* panel = nullptr;
    DialogAnimation animation = DialogAnimation::None;
    /// Played on opening, and again on closing.
    Sound::File sound = Sound::None;
    /// Whether everything behind the dialog is dimmed.
    bool shadow = false;
    /// Called when the closing tween starts, and when it has ended but the panel is still there.
    std::function<void(Panel*)> onClosing;
    std::function<void(Panel*)> onClosed;
};
