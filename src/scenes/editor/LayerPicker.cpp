/*
 * Builds the row of switches and ticks the one that matches the current layer. A switch's index
 * serves as its place in the row, as its offset from `FirstSwitch` and, cast to `EditLayer`, as
 * the value handed to the callback, so the order of `LayerColors` has to follow the values of that
 * enum.
 */
#include "scenes/editor/LayerPicker.h"

#include "scenes/base/BaseScene.h"
#include "services/libgx/nodes.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/PushButton.h"

using namespace engine;

namespace {

constexpr int FirstSwitch = 1300000;
constexpr Size SwitchSize{76, 38};
constexpr std::array LayerColors{colors::White, colors::Blue, colors::Yellow, colors::Green};
constexpr int LayerCount = LayerColors.size();

} // namespace

Panel* layer_picker::create(const std::function<void(EditLayer)>& onPicked)
{
    Panel* picker = Panel::create({LayerCount * SwitchSize.width, SwitchSize.height});
    for (int layer = 0; layer < LayerCount; ++layer) {
        const Rgb color = LayerColors.at(layer);
        PushButton* button = PushButton::create(true, SwitchSize, libgx::createRectangle(SwitchSize, color),
                                                libgx::createRectangle(SwitchSize, color, 64));
        // The callback is copied into the switch, so the caller's own may go once `create`
        // returns; an empty one would throw on a press.
        button->on_pressed += [onPicked, layer](PushButton*) { onPicked(static_cast<EditLayer>(layer)); };

        const Vec2 corner{SwitchSize.width * static_cast<float>(layer),
                          BaseScene::getVisibleSize().height - 80};
        addControl(*picker, FirstSwitch + layer, *picker, button, at(corner).anchored(anchor::BottomLeft));
    }
    return picker;
}

void layer_picker::show(const Panel& picker, EditLayer current)
{
    for (int layer = 0; layer < LayerCount; ++layer)
        marked<PushButton>(picker, FirstSwitch + layer).setChecked(layer == static_cast<int>(current));
}
