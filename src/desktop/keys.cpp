#include "desktop/keys.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/input/EventDispatcher.h"
#include "scenes/play/PlayScene.h"

#include <memory>

namespace desktop {
namespace {

using engine::Director;
using engine::Key;

/// An `Overlay` lies at 0, and keeps the keys from what is behind it.
constexpr int BeforeOverlays = 1;
constexpr int BehindOverlays = -1;

/// Not the id of the mouse or of a finger.
constexpr int KeyTouch = -2;

std::optional<engine::Vec2> findZoneOf(Key key)
{
    auto* scene = BaseScene::getCurrentScene<PlayScene>();
    if (!scene || (key != Key::Left && key != Key::Right))
        return std::nullopt;
    return scene->findSteeringPoint(key == Key::Left ? Steering::Reverse : Steering::Rotate);
}

/// The arrow keys as one finger. A scene follows one touch at a time, so a second key lifts the first.
class ArrowKeys {
public:
    void press(Key key)
    {
        const std::optional<engine::Vec2> zone = findZoneOf(key);
        if (!zone)
            return;
        if (held)
            release(*held);
        held = key;
        point = *zone;
        Director::instance().getEventDispatcher().touchBegan(point, KeyTouch);
    }

    void release(Key key)
    {
        if (held != key)
            return;
        held.reset();
        Director::instance().getEventDispatcher().touchEnded(point, KeyTouch);
    }

private:
    std::optional<Key> held;
    engine::Vec2 point;
};

void listen(int z, engine::KeyListener listener)
{
    Director& director = Director::instance();
    engine::Node* owner = director.getOverlay().addChild(engine::Node::create(), z);
    director.getEventDispatcher().addKeyListener(*owner, std::move(listener));
}

void toggleFullscreen(Key key)
{
    if (key != Key::F11)
        return;
    engine::Window& window = Director::instance().getWindow();
    window.setFullscreen(!window.isFullscreen());
}

} // namespace

void bindKeys()
{
    listen(BeforeOverlays, {.onPressed = toggleFullscreen});

    const auto arrows = std::make_shared<ArrowKeys>();
    listen(BehindOverlays, {.onPressed = [arrows](Key key) { arrows->press(key); },
                            .onReleased = [arrows](Key key) { arrows->release(key); }});
}

} // namespace desktop
