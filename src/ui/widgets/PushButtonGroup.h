#pragma once

#include "foundation/containers/StandardContainerRef.h"
#include "ui/widgets/PushButton.h"

/// Keeps exactly one of several push buttons on. It neither shows nor registers them, and like any node it
/// must be added to the tree to last.
class PushButtonGroup : public engine::Node {
public:
    /// `immediate` must be what the buttons were made with. Throws if there is no button at `index`.
    static PushButtonGroup* create(bool immediate, int index,
                                   libp::StandardContainerRef<PushButton*> buttons);

    /// Fires no event. Throws `std::out_of_range` if there is no such button.
    void setPressedButton(int index);
    int getPressedButton() const { return pressedIndex; }

    /// With the index of the button that a touch has turned on.
    libp::event<int> on_changed;

private:
    void listenTo(libp::event<PushButton*>& turnedOn, int index);

    int pressedIndex = 0;
    std::vector<engine::Ref<PushButton>> members;
    /// Tells the handlers of buttons that outlive the group that it has gone.
    std::shared_ptr<void> lifetime = std::make_shared<bool>();
};
