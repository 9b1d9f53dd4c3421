/*
 * Builds a bar that shows how much of a supply is in use, as a fill and as text. show() packs both
 * numbers into the one value that the Redraw command carries, and the handler unpacks them. The
 * panel stores neither number, so an update must pass both.
 */
#include "builders/gauges/SupplyBar.h"

#include "builders/dialogs/TextNodes.h"
#include "builders/gauges/BarParts.h"
#include "foundation/text/make_str.h"
#include "foundation/views/IntTupleRef.h"
#include "ui/widgets/Controls.h"

using namespace engine;
using namespace supply_bar;

namespace {

constexpr Size BarSize{192, 28};

using SupplyPair = libp::IntTupleRef<int, true>;
constexpr int Supply = 0;
constexpr int InUse = 1;

} // namespace

void supply_bar::show(InteractiveNode& bar, int supply, int inUse)
{
    sendCommand(bar, Redraw, SupplyPair::create(supply, inUse));
}

Panel* NodeBuilder::createSupplyBar(int supply, int inUse)
{
    Panel* gauge = Panel::create({238, 74});
    addSprite(*gauge, "edit_supply_bar_back.png");

    Panel* front = Panel::create(BarSize);
    addSprite(*front, "edit_supply_bar_front.png");
    ClippingView* bar = place(*gauge, ClippingView::create(front, BarSize), centered().layered(1));
    IFontLabel* label = addText(*bar, FontId::Small, "", centered().tagged(DisplayTag::Value));

    addSprite(*gauge, "edit_supply_icon.png", at(30, 37).layered(2));
    Sprite* plate = addSprite(*gauge, "edit_supply_add_back.png", at(198, 37).layered(2));
    addControl(*gauge, AddButton, *plate, createPictureButton("edit_supply_add_front.png"));

    addCommand(*gauge, Redraw, [bar, label](long long packed) {
        // The indices follow the order in which show() packs the pair. For 48 in use of 192, the
        // window goes to -144 and the text reads 48/192.
        const SupplyPair pair(packed);
        fillBar(*bar, BarSize.width, pair.get(InUse), pair.get(Supply));
        label->setTextFromUtf8(libp::make_str("%0/%1", pair.get(InUse), pair.get(Supply)));
    });
    // Fills the empty label, so Redraw must be registered before it.
    show(*gauge, supply, inUse);
    return gauge;
}
