/*
 * Turns a raw SDL event into the engine's own kind, or into nothing when the engine has no use for
 * it. Window::nextEvent passes events in here and keeps waiting while it gets nothing. Fingers and
 * the left mouse button both become touches in window pixels, with y flipped to point up.
 */
#include "engine/app/WindowEvent.h"

#include <SDL.h>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

// The mouse passes for one more finger under this id. Window turns off the mouse events that SDL
// makes from touches, so a tap doesn't arrive twice.
constexpr int MouseTouchId = -1;

std::optional<Key> keyFor(SDL_Keycode code)
{
    // SDL's letter codes are lower case, so SDLK_c becomes 'C'; its digit codes already are the
    // characters.
    if (code >= SDLK_a && code <= SDLK_z)
        return keyOf(static_cast<char>('A' + code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return keyOf(static_cast<char>(code));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F11: return Key::F11;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> keyEvent(Kind kind, const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = keyFor(event.keysym.sym);
    // A held key repeats its press; without this check one KeyReleased could follow many
    // KeyPressed.
    if (!key || event.repeat != 0)
        return std::nullopt;
    return WindowEvent{.kind = kind, .key = *key};
}

std::optional<WindowEvent> visibilityEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{.kind = Kind::Hidden};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Gaining focus counts too, so Shown can come several times in a row or with no Hidden before
    // it.
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{.kind = Kind::Shown};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<WindowEvent> WindowEvent::from(const SDL_Event& event, PixelSize units, PixelSize pixels)
{
    // `across` and `down` are fractions of the window, from its top left corner.
    const auto touch = [pixels](Kind phase, int id, float across, float down) {
        return WindowEvent{phase, id, {across * pixels.width, (1 - down) * pixels.height}};
    };
    const auto finger = [&](Kind phase) {
        return touch(phase, static_cast<int>(event.tfinger.fingerId), event.tfinger.x, event.tfinger.y);
    };
    const auto mouse = [&](Kind phase, bool isLeftButton, int x, int y) -> std::optional<WindowEvent> {
        if (!isLeftButton)
            return std::nullopt;
        // The half aims at the middle of a unit: with 100 units on 200 pixels, x = 0 gives 0.005
        // and so pixel 1, while y = 0 gives pixel 199.
        return touch(phase, MouseTouchId, (x + 0.5F) / units.width, (y + 0.5F) / units.height);
    };
    const auto click = [&](Kind phase) {
        return mouse(phase, event.button.button == SDL_BUTTON_LEFT, event.button.x, event.button.y);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return click(Kind::TouchBegan);
    case SDL_MOUSEBUTTONUP: return click(Kind::TouchEnded);
    case SDL_MOUSEMOTION:
        // Motion carries a mask of the buttons held, not a single button; moving without the left
        // one yields nothing.
        return mouse(Kind::TouchMoved, (event.motion.state & SDL_BUTTON_LMASK) != 0, event.motion.x,
                     event.motion.y);
    case SDL_FINGERDOWN: return finger(Kind::TouchBegan);
    case SDL_FINGERMOTION: return finger(Kind::TouchMoved);
    case SDL_FINGERUP: return finger(Kind::TouchEnded);
    case SDL_KEYDOWN: return keyEvent(Kind::KeyPressed, event.key);
    case SDL_KEYUP: return keyEvent(Kind::KeyReleased, event.key);
    case SDL_WINDOWEVENT: return visibilityEvent(event.window);
    case SDL_QUIT: return WindowEvent{.kind = Kind::Closed};
    default: return std::nullopt;
    }
}

} // namespace engine
