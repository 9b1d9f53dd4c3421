#include "engine/app/Window.h"

#include "engine/images/Image.h"
#include "engine/render/GlObject.h"
#include "foundation/error.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {
namespace {

/// How much of the desktop a new window may take; the rest is for its frame.
constexpr float LargestShareOfDesktop = 0.94F;
constexpr int SmallestWindowDivisor = 4;

[[noreturn]] void fail(const std::string& what)
{
    throw libp::error("Window::Window() " + what + ": " + SDL_GetError());
}

/// SDL's video system, for as long as the object lives.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen)
    {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("cannot reach the display");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    bool isOffscreen() const { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

    /// Without a display SDL falls back to drawing off screen, where a player would wait for ever.
    bool lacksDisplay() const { return isOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER); }
};

void requestSurface(const SurfaceAttributes& surface)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencilBits);
}

/// Makes the shared libraries that are loaded now stay until the process ends.
void pinLoadedLibraries()
{
    using Names = std::vector<std::string>;
    Names names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<Names*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The driver for OpenGL ES 2, for as long as the object lives.
class GlDriver {
public:
    GlDriver()
    {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        if (SDL_GL_LoadLibrary(nullptr) != 0)
            fail("cannot load a driver for OpenGL ES 2");
        // Mesa leaks its global state each time its code is unloaded.
        pinLoadedLibraries();
    }
    GlDriver(const GlDriver&) = delete;
    GlDriver& operator=(const GlDriver&) = delete;
    ~GlDriver() { SDL_GL_UnloadLibrary(); }
};

PixelSize fitToDesktop(PixelSize wanted)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 ||
        (wanted.width <= desktop.w && wanted.height <= desktop.h))
        return wanted;
    const float scale = LargestShareOfDesktop * std::min(static_cast<float>(desktop.w) / wanted.width,
                                                         static_cast<float>(desktop.h) / wanted.height);
    return {static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale)};
}

} // namespace

struct Window::Handles {
    explicit Handles(bool offscreen) : video(offscreen) {}

    VideoSystem video;
    std::optional<GlDriver> driver;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) : handles(std::make_unique<Handles>(options.offscreen))
{
    if (handles->video.lacksDisplay())
        throw libp::error("Window::Window() there is no display; set DISPLAY or WAYLAND_DISPLAY.");

    handles->driver.emplace();
    requestSurface(options.surface);
    const PixelSize size = handles->video.isOffscreen() ? options.size : fitToDesktop(options.size);
    handles->window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!handles->window)
        fail("cannot open a window for OpenGL ES 2");
    SDL_SetWindowMinimumSize(handles->window.get(), size.width / SmallestWindowDivisor,
                             size.height / SmallestWindowDivisor);

    handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
    if (!handles->context)
        fail("cannot create an OpenGL ES 2 context");
    SDL_GL_SetSwapInterval(1);
    // Keys steer the game; an input method must not catch them.
    SDL_StopTextInput();
    GlObject::contextCreated();
}

Window::~Window()
{
    GlObject::contextDestroyed();
}

void Window::setTitle(const std::string& title)
{
    SDL_SetWindowTitle(handles->window.get(), title.c_str());
}

void Window::setIcon(const Image& icon)
{
    // SDL has no read-only surfaces, but it only copies the pixels.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.data()), icon.getWidth(),
                                           icon.getHeight(), Image::BytesPerPixel * 8,
                                           icon.getWidth() * Image::BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(handles->window.get(), view.get());
}

bool Window::isFullscreen() const
{
    return (SDL_GetWindowFlags(handles->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool fullscreen)
{
    SDL_SetWindowFullscreen(handles->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

PixelSize Window::getPixelSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(handles->window.get(), &size.width, &size.height);
    return size;
}

std::optional<WindowEvent> Window::nextEvent(std::chrono::milliseconds patience)
{
    SDL_Event raw;
    for (auto wait = static_cast<int>(patience.count()); SDL_WaitEventTimeout(&raw, wait) != 0; wait = 0) {
        PixelSize units;
        SDL_GetWindowSize(handles->window.get(), &units.width, &units.height);
        if (const auto event = WindowEvent::from(raw, units, getPixelSize()))
            return event;
    }
    return std::nullopt;
}

void Window::present()
{
    // Off screen the swap neither sends the frame nor waits for the last, so the driver would queue frame
    // upon frame, each with its own copy of the commands and vertices.
    if (handles->video.isOffscreen())
        glFinish();
    SDL_GL_SwapWindow(handles->window.get());
}

void showErrorBox(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace engine
