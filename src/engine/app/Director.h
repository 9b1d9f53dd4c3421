#pragma once

#include "engine/app/WindowOptions.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class EventDispatcher;
class Image;
class Window;

/// How the design size meets a window of another shape. Whatever the user does to the window afterwards, the
/// visible size stays, and black bars fill the rest.
enum class Fit {
    FixedWidth, ///< The visible height follows the shape that the window was asked to have.
    Letterbox,  ///< Exactly the design size is visible.
};

/// The running engine: it owns the window, runs one scene and steps it frame by frame. There is one at a
/// time; destroying it frees everything, and another may follow.
class Director {
public:
    static constexpr float FrameSeconds = 1.F / 60;
    /// A longer frame counts as this long, so that a stall doesn't make things jump.
    static constexpr float LongestFrameSeconds = 0.1F;

    /// Throws when there is none.
    static Director& instance();
    static bool exists();

    explicit Director(const WindowOptions& options);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    Window& getWindow() { return *window; }
    Renderer& getRenderer() { return *renderer; }
    EventDispatcher& getEventDispatcher() { return *dispatcher; }

    /// The director's one T, made on first use and destroyed while the GL context still exists: the home of
    /// caches that hold textures or nodes.
    template <class T>
    T& shared()
    {
        for (const auto& entry : sharedObjects)
            if (entry.first == typeid(T))
                return *static_cast<T*>(entry.second.get());
        const auto object = std::make_shared<T>();
        sharedObjects.emplace_back(typeid(T), object);
        return *object;
    }

    /// Forgets all sprite frames and the textures of Texture::load. Sprites keep what they show.
    void purgeCaches();

    // The screen

    void setDesignSize(Size design, Fit fit = Fit::FixedWidth);
    /// The world runs from (0, 0) at the lower left to this size.
    Size getVisibleSize() const { return visibleSize; }
    /// The part of the window that shows it.
    Surface getScreen() const;
    float getPixelsPerPoint() const;
    /// The world point under a pixel of the window, counted from its lower left corner.
    Vec2 toWorld(Vec2 pixel) const;

    // Scenes

    /// Makes `scene` the running scene at the start of the next frame, in place of any other.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene; }
    /// A node that always runs, is drawn over every scene and hears input before it.
    Node& getOverlay() { return *overlay; }

    // The loop

    /// While animation is stopped, a step only runs posted work.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    /// Ends the application's loop after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    /// Advances by one frame without drawing: posted work, the change of scene, actions, updates, and last
    /// the release pool. An exception from a callback passes out, and the engine stays usable.
    void step(float seconds = FrameSeconds);
    /// Draws the scene and the overlay; Window::present shows them.
    void draw();
    /// Draws and reads back the whole window.
    Image capture();

    std::uint64_t getFrameCount() const;
    /// Of the latest `draw`.
    DrawStats getDrawStats() const { return drawStats; }

private:
    void changeScene();
    void releaseEverything();

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Scheduler> scheduler;
    Ref<Node> overlay;
    std::unique_ptr<EventDispatcher> dispatcher;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> sharedObjects;
    Ref<Scene> runningScene;
    Ref<Scene> nextScene;

    PixelSize requestedSize;
    Size visibleSize;
    DrawStats drawStats;
    bool animating = true;
    bool ended = false;
};

/// Short for the current director's visible size.
Size visibleSize();

} // namespace engine
