/*
 * Supplies the building blocks shared by the screens of a play. Most of them place nodes on the
 * interface layer and record them under ids, so that other code can find or remove them without
 * holding pointers. The start area is returned unplaced instead, and the caller decides where it
 * goes and whether it is marked.
 */
#include "scenes/play/screens/ScreenParts.h"

#include "builders/dialogs/UpperBar.h"
#include "builders/gauges/GoldGauge.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/dialogs/Shop.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/Stakes.h"
#include "services/session/AppConf.h"
#include "ui/widgets/Controls.h"

using namespace engine;

namespace {

/// Above and below the start area.
constexpr float BarRoom = 170;

std::string startHintFrame()
{
    const std::string language = AppConf::instance()->locale();
    // These three share the frame without a suffix, while "de" would give ani_start_wait_de.png.
    const bool readsEnglish = language == "en" || language == "ja" || language == "ko";
    return readsEnglish ? "ani_start_wait.png" : libp::make_str("ani_start_wait_%0.png", language);
}

} // namespace

Node& interfaceLayer(const BaseScene& scene)
{
    return *scene.getLayer(PlayZ::Interface);
}

void addScreenControl(BaseScene& scene, int id, InteractiveNode* control, const Place& where)
{
    addSceneControl(scene, id, interfaceLayer(scene), control, where);
}

void addScreenButton(BaseScene& scene, int id, Button* button, const Place& where,
                     const BaseSceneEx::Action& onClicked)
{
    addSceneButton(scene, id, interfaceLayer(scene), button, where, onClicked);
}

void removeSurfaceNodes(BaseScene& scene, std::initializer_list<int> ids)
{
    for (const int id : ids) {
        // The node is found through its mark, so the mark is removed last. An id without a mark
        // still has its surface entry cleared.
        if (Node* node = scene.getMarkedNode(id))
            node->removeFromParent();
        scene.removeSurfaceNode(id);
        scene.removeMarkedNode(id);
    }
}

Panel& addUpperBar(BaseSceneEx& scene, Panel* bar)
{
    // On a screen 640 high, a bar 80 high gets y = 560 and ends exactly at the top edge.
    const float y = BaseScene::getVisibleSize().height - bar->getContentSize().height;
    addScreenControl(scene, BaseSceneEx::UpperBarId, bar, at(0, y).anchored(anchor::BottomLeft));
    onClick(*bar, upper_bar::RubyShopButton, [&scene] { showShop(scene, ShopTab::Rubies); });
    onClick(*bar, upper_bar::FuelShopButton, [&scene] { showShop(scene, ShopTab::Fuel); });
    // The refresh is not handed the bar, so the bar must already be marked by then.
    scene.refreshUpperBar();
    scene.initFuelUpdator(bar);
    return *bar;
}

Button& addBackButton(BaseScene& scene, const BaseSceneEx::Action& onClicked)
{
    Button* button = createBackButton();
    addScreenButton(scene, PlayId::BackButton, button, docked(Dock::Left | Dock::Bottom), onClicked);
    return *button;
}

Panel& addGoldGauge(BaseScene& scene, int shown, float drop)
{
    Panel* gauge = NodeBuilder::createGoldGauge(BaseScene::getNavigatePayload()->gold_cansteal(), shown,
                                                /*local=*/false);
    // The pile is counted from zero: 3 stars send 2.
    sendCommand(*gauge, gold_gauge::ShowPile, stakes::stars() - 1);
    // Marked but not put on the surface, since the gauge is only looked at.
    scene.addMarkedNode(PlayId::GoldGauge,
                        place(interfaceLayer(scene), gauge, docked(Dock::Bottom, 0, -drop)));
    return *gauge;
}

Button* createStartArea(const BaseSceneEx::Action& onPressed)
{
    const Size screen = BaseScene::getVisibleSize();
    // Keeps the same room free at both ends: a height of 640 leaves 640 - 2 * 170 = 300, which
    // suits an area placed in the center.
    Button* area = Button::create(Size{screen.width, screen.height - 2 * BarRoom});
    area->on_pressed += [onPressed](Button*) { onPressed(); };

    const auto toggle = [](Node& hint) { hint.setVisible(!hint.isVisible()); };
    // The hint toggles every half second, so a full blink takes one second.
    addSprite(*area, startHintFrame())->run(repeatForever(sequence(delay(0.5F), call(toggle))));
    return area;
}
