#include "desktop/keys.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/input/EventDispatcher.h"

namespace desktop {
namespace {

using engine::Director;
using engine::Key;

/// An `Overlay` lies at 0, and keeps the keys from what is behind it.
constexpr int BeforeOverlays = 1;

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
}

} // namespace desktop
