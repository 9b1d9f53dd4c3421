#pragma once

#include "builders/dialogs/DialogId.h"
#include "builders/dialogs/TextNodes.h"
#include "ui/widgets/Controls.h"

/// An empty panel that covers the screen.
Panel* createScreenPanel();

/// A dialog being built: a panel that covers the screen, with a frame in its middle that holds everything
/// else.
///
///     const Dialog dialog(Dialog::AlertFrame);
///     addLocalizedText(dialog.frame, FontId::Title, "shop", centered(0, 100).scaled(0.8F));
///     dialog.addCloseButton(-30, -30);
///     dialog.add(DialogId::Yes, createButton("dlg_outfit_btn"), docked(Dock::Bottom, 0, 40));
///     return &dialog.panel;
struct Dialog {
    static constexpr const char* AlertFrame = "dlg_frame_alert.png";
    static constexpr const char* PlayFrame = "dlg_frame_play.png";
    static constexpr const char* LargeFrame = "dlg_frame_large.png";

    explicit Dialog(const std::string& framePicture, const Place& where = centered());

    /// Places a control in the frame, or in a node within it, and registers it with the panel.
    template <class T>
    T* add(int id, T* control, const Place& where) const
    {
        return add(id, frame, control, where);
    }
    template <class T>
    T* add(int id, engine::Node& parent, T* control, const Place& where = centered()) const
    {
        return addControl(panel, id, parent, control, where);
    }

    /// The cross, offset from the frame's top right corner.
    Button* addCloseButton(float dx, float dy, int id = DialogId::Close) const;
    /// A round button of the frames "<stem>_on.png" and "<stem>_off.png" in its socket.
    void addAnswer(int id, const std::string& stem, const Place& where) const;

    Panel& panel;
    engine::Sprite& frame;
};

/// The wide button at the foot of a result, showing the frame `icon`.
Button* createActionButton(const std::string& icon);
/// The green button with a tick that ends a result or a notice.
Button* createOkButton();
/// The round button on the plate of a notice, still without a sign.
Button* createNoticeButton();

/// "+N" beside an icon that stands at `where`; the amount ends `width` to the right of it.
void addPrize(engine::Node& parent, const std::string& icon, const Place& where, float width, int amount);

/// Hides a notice's icon and, a moment later, lets it bounce to its full size.
void popIn(engine::Node& icon);
