#pragma once

#include "engine/app/WindowEvent.h"
#include "engine/app/WindowOptions.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Image;

/// The resizable window and its GL context. There is one at a time.
class Window {
public:
    /// Throws an error that names the cause when there is no display or no GL context.
    explicit Window(const WindowOptions& options);
    ~Window();

    void setTitle(const std::string& title);
    void setIcon(const Image& icon);
    bool isFullscreen() const;
    void setFullscreen(bool fullscreen);

    /// On a high-density display this is more than the size that was asked for.
    PixelSize getPixelSize() const;

    /// The next event, waiting at most `patience` for one.
    std::optional<WindowEvent> nextEvent(std::chrono::milliseconds patience);
    /// Shows what has been drawn.
    void present();

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

/// Shows a native message box and waits for it to be closed. It needs no window; without a display it does
/// nothing.
void showErrorBox(const std::string& title, const std::string& message);

} // namespace engine
