/*
 * Adds the controls and captions of a running board to the interface layer. The controls are
 * registered under `PlayId` values, which is how the sliding animation finds them later. They hold
 * no state of the play: presses go to the callbacks they were given, and the speed button reads
 * the board at each click and shows the new factor through its own command.
 */
#include "scenes/play/screens/PlayHud.h"

#include "builders/dialogs/TextNodes.h"
#include "game/board/PlayBoard.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/screens/ScreenParts.h"
#include "services/libgx/nodes.h"
#include "services/session/AppConf.h"
#include "ui/widgets/Controls.h"

namespace {

// The two zones need 1000 units of width to lie side by side without overlapping.
constexpr engine::Size ZoneSize{500, 500};
constexpr int FastestReplay = 3;

/// The picture sits in the corner of the screen, not in the middle of the zone.
engine::Node* createZoneFace(const std::string& frame, Dock corner)
{
    // The placeholder gives the face the full size of the zone, so docking the sprite puts it in
    // the zone's corner.
    engine::Node* face = libgx::createPlaceHolder(ZoneSize);
    addSprite(*face, frame, docked(corner));
    return face;
}

void addZone(BaseScene& scene, int id, const std::string& stem, Dock side,
             const BaseSceneEx::Action& onPressed)
{
    const Dock corner = side | Dock::Bottom;
    Button* zone = Button::create(ZoneSize, createZoneFace(stem + "_on.png", corner),
                                  createZoneFace(stem + "_off.png", corner));
    // Bound to the press rather than the click, so steering reacts before the finger is lifted.
    // `addScreenButton` takes a click handler, hence the plain control below.
    zone->on_pressed += [onPressed](Button*) { onPressed(); };
    addScreenControl(scene, id, zone, docked(corner));
}

void showSpeed(Button& button, int factor)
{
    // Replaces the text under its tag, so repeated calls do not stack labels. A factor of 2 reads
    // X2.
    replaceChild(button, DisplayTag::Value,
                 NodeBuilder::buildTextNode(FontId::Title, libp::make_str("X%0", factor)));
}

} // namespace

void play_hud::addSteeringZones(BaseScene& scene, const BaseSceneEx::Action& onReverse,
                                const BaseSceneEx::Action& onRotate)
{
    addZone(scene, PlayId::ReverseZone, "btn_reverse", Dock::Left, onReverse);
    addZone(scene, PlayId::RotateZone, "btn_rotate", Dock::Right, onRotate);
}

void play_hud::addPauseButton(BaseScene& scene, const BaseSceneEx::Action& onClicked)
{
    addScreenButton(scene, PlayId::PauseButton, createButton("btn_pause", {87, 87}),
                    docked(Dock::Left | Dock::Top), onClicked);
}

void play_hud::addSpeedButton(BaseScene& scene, PlayBoard& board)
{
    Button* button = createButton("lobby_btn0", {180, 180});
    addCommand(*button, ShowSpeed, [button](int factor) { showSpeed(*button, factor); });
    // The scene shows the replay's own speed once the board has it.
    sendCommand(*button, ShowSpeed, 1);
    // `board` is held by reference and must outlive the button.
    addScreenButton(scene, PlayId::SpeedButton, button, docked(Dock::Right | Dock::Bottom), [button, &board] {
        const auto current = static_cast<int>(board.getReplayFactor());
        // Steps from 1 to 2 to 3 and back to 1. A factor above 3 also returns to 1, and the cast
        // drops any fraction, so 1.5 would go to 2.
        const int next = current < FastestReplay ? current + 1 : 1;
        board.setReplayFactor(next);
        sendCommand(*button, ShowSpeed, next);
    });
}

void play_hud::addHiddenSpeedButton(BaseScene& scene)
{
    Button* button = createButton("lobby_btn0", {180, 180});
    button->setVisible(false);
    // The empty handler lets code that sends a speed to this id treat both buttons alike.
    addCommand(*button, ShowSpeed, [](int) {});
    addScreenControl(scene, PlayId::SpeedButton, button, docked(Dock::Right | Dock::Bottom));
}

void play_hud::playAnimationButton(BaseSceneEx& scene, bool show)
{
    const auto slide = [&](int id, ScreenEdge edge) {
        // Controls that were not added, or are already removed, are skipped.
        if (engine::Node* control = scene.getMarkedNode(id))
            scene.playAnimation(AniParam::slide(control, show ? Tween::SlideIn : Tween::SlideOut, edge,
                                                /*margin=*/0, /*duration=*/1));
    };
    slide(PlayId::PauseButton, ScreenEdge::Top);
    slide(PlayId::ReverseZone, ScreenEdge::Bottom);
    slide(PlayId::RotateZone, ScreenEdge::Bottom);
}

void play_hud::addTestCaption(const BaseScene& scene, int clears, int clearsNeeded)
{
    // English has a font of its own, with more room above the letters.
    const float lift = AppConf::instance()->locale() == "en" ? 10 : 0;
    engine::Node& layer = interfaceLayer(scene);
    addLocalizedText(layer, FontId::Title, "clear_the_maze_to_save", docked(Dock::Top, 0, lift).scaled(0.6F));
    // One clear out of three reads 1 / 3, set 50 lower to leave room for the title.
    addText(layer, FontId::Body, libp::make_str("%0 / %1", clears, clearsNeeded),
            docked(Dock::Top, 0, -50).scaled(0.6F));
}

void play_hud::addReplayCaption(const BaseScene& scene, const std::string& text)
{
    addText(interfaceLayer(scene), FontId::Body, text, docked(Dock::Top));
}
