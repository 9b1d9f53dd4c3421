#include "engine/app/Application.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/input/EventDispatcher.h"
#include "foundation/error.h"

#include <SDL_locale.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <string_view>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// How long posted work may wait while animation is stopped.
constexpr auto IdlePatience = 100ms;

Application* currentApplication = nullptr;

/// Holds the loop to 60 frames a second, whatever the display's own rate.
class FramePacer {
public:
    /// Waits until the next frame is due and returns the seconds since the last.
    float awaitFrame()
    {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        // A frame that is a little late is made up for; a stall is not.
        due = std::max(due + Period, now);
        return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto Period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Director::FrameSeconds));

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame + Period;
};

/// Pictures are decoded into buffers of many megabytes that live for a moment, at every change of scene. Each
/// time glibc frees such a buffer it raises the size from which it maps a buffer alone, so that the next ones
/// come from the heap, where they leave holes that are never given back (some 40 MB in a game). A fixed size
/// keeps them apart and returns them when they are freed.
void returnLargeBuffersWhenFreed()
{
#ifdef __GLIBC__
    constexpr int SmallestMappedBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBytes);
    // Fixing that size also fixes the free space kept at the heap's end, at a size so small that the heap
    // would shrink and grow again many times a frame.
    constexpr int KeptAtTheEndBytes = 4 * SmallestMappedBytes;
    mallopt(M_TRIM_THRESHOLD, KeptAtTheEndBytes);
#endif
}

/// A mouse may report a thousand moves a second. Listeners hear only the last of a frame's, as on a touch
/// screen, so that whatever counts moves feels the same with every device.
bool continuesMove(const WindowEvent& event, const WindowEvent& next)
{
    return event.kind == WindowEvent::Kind::TouchMoved && next.kind == event.kind &&
           next.touchId == event.touchId;
}

} // namespace

Application* Application::current()
{
    return currentApplication;
}

std::string Application::getLocale()
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL leaves out the "C" locale but passes on its other name, which says as little about the user.
    if (!preferred || !preferred->language || preferred->language == std::string_view("POSIX"))
        return {};
    const std::string language = preferred->language;
    return preferred->country ? language + "_" + preferred->country : language;
}

Application::Application()
{
    if (currentApplication)
        throw libp::error("Application::Application() another application exists.");
    currentApplication = this;
    returnLargeBuffersWhenFreed();
}

Application::~Application()
{
    shutDown();
    currentApplication = nullptr;
}

void Application::launch(WindowOptions options)
{
    options.surface = getSurfaceAttributes();
    director = std::make_unique<Director>(options);
    inBackground = false;
    if (!onLaunch())
        throw libp::error("Application::launch() the application failed to start.");
}

void Application::run()
{
    if (!director)
        throw libp::error("Application::run() the application has not been launched.");

    FramePacer pacer;
    while (!director->hasEnded()) {
        if (!director->isAnimating()) {
            if (const auto event = director->getWindow().nextEvent(IdlePatience))
                handle(*event);
            director->step(0);
            pacer = {};
            continue;
        }
        const float seconds = pacer.awaitFrame();
        handleEvents();
        director->step(seconds);
        director->draw();
        director->getWindow().present();
    }
}

void Application::shutDown()
{
    director.reset();
}

void Application::enterBackground()
{
    inBackground = true;
    if (director)
        director->getEventDispatcher().cancelTouches();
    onBackground();
}

void Application::enterForeground()
{
    inBackground = false;
    onForeground();
}

void Application::handleEvents()
{
    Window& window = director->getWindow();
    for (auto event = window.nextEvent(0ms); event;) {
        const auto next = window.nextEvent(0ms);
        if (!next || !continuesMove(*event, *next))
            handle(*event);
        event = next;
    }
}

void Application::handle(const WindowEvent& event)
{
    using Kind = WindowEvent::Kind;
    EventDispatcher& input = director->getEventDispatcher();
    const Vec2 location = director->toWorld(event.pixel);
    switch (event.kind) {
    case Kind::TouchBegan:
        // The black bars are not part of the world, though things may wait out of sight behind them.
        if (const Size visible = director->getVisibleSize();
            Rect(0, 0, visible.width, visible.height).contains(location))
            input.touchBegan(location, event.touchId);
        break;
    case Kind::TouchMoved: input.touchMoved(location, event.touchId); break;
    case Kind::TouchEnded: input.touchEnded(location, event.touchId); break;
    case Kind::KeyPressed: input.keyPressed(event.key); break;
    case Kind::KeyReleased: input.keyReleased(event.key); break;
    // The window tells of every gain of focus; only a change of state reaches the delegate.
    case Kind::Hidden:
        if (!inBackground)
            enterBackground();
        break;
    case Kind::Shown:
        if (inBackground)
            enterForeground();
        break;
    case Kind::Closed: director->end(); break;
    }
}

} // namespace engine
