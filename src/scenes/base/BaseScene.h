#pragma once

#include "engine/input/Key.h"
#include "engine/nodes/Layer.h"
#include "scenes/base/BaseSceneSurface.h"
#include "scenes/base/InputGate.h"
#include "services/Sounds.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class NavigatePayload;

namespace engine {
class EventDispatcher;
}

/// The z orders that every scene keeps free.
namespace SceneZ {
constexpr int Dialogs = 3000;
constexpr int ErrorOverlay = 9998;
constexpr int Fade = 9999;
} // namespace SceneZ

/// The root of every screen. It routes touches to the top one of a stack of input surfaces, refuses all input
/// while a blocking animation runs, and finds its nodes by id and its layers by z.
class BaseScene : public engine::Layer {
public:
    ~BaseScene() override;

    /// Makes this the current scene and takes all input from the one before, even before it is shown.
    bool init() override;

    /// The back key was released. Returns whether it was handled.
    virtual bool onEscaped() { return false; }
    virtual void onKeyPressed(engine::Key /*key*/) {}
    virtual void onKeyReleased(engine::Key /*key*/) {}
    /// The application has come back from the background, or has gone there.
    virtual void onActivated() {}
    virtual void onInactivated() {}
    virtual bool canAcceptInput() const { return gate->isOpen(); }
    /// The scene has faded out and is about to be replaced.
    virtual void initLoadingScreen() {}

    // Input surfaces. Changing the top one drops the rest of a touch that is down.

    BaseSceneSurface::Id pushSurface();
    void popSurface();
    /// Closes that surface, even if others have been opened above it or it is gone already.
    void popSurface(BaseSceneSurface::Id id);
    /// Level 0 is the bottom. These throw `std::out_of_range`, and their result is good until the stack
    /// changes.
    BaseSceneSurface& getSurface(int level) { return sfstack.at(level); }
    BaseSceneSurface& getSurfaceBack() { return getSurface(getSurfaceCount() - 1); }
    int getSurfaceCount() const { return static_cast<int>(sfstack.size()); }

    /// Both work on the top surface, and throw if there is none. The newest node is offered a touch first.
    void addSurfaceNode(int key, InteractiveNode* node);
    void removeSurfaceNode(int key);
    /// Visits the node that a touch at the world point would reach now; false if there is none.
    bool findSurfaceNode(engine::Vec2 point, const std::function<void(int key, InteractiveNode*)>& visitor);

    // Marked nodes

    /// Holds the node without adding it to the tree. Throws if the id is taken.
    void addMarkedNode(int id, engine::Node* node);
    void removeMarkedNode(int id) { markedNodes.erase(id); }
    /// Null when the id is free.
    engine::Node* getMarkedNode(int id) const;
    /// Null also when the node is no T: an unchecked cast would hand out a pointer to the wrong kind of node.
    template <class T>
    T* getMarkedNode(int id) const
    {
        return dynamic_cast<T*>(getMarkedNode(id));
    }

    // Layers

    void addLayer(engine::Node* layer, int z);
    /// Adds an empty one of the visible size.
    engine::Node* addLayer(int z);
    /// Null when there is none.
    engine::Node* getLayer(int z) const;

    // Blocking animations

    void pushAnimationStack() { gate->push(); }
    void popAnimationStack() { gate->pop(); }
    int getAnimationStack() const { return gate->count(); }
    /// The pair above in a form that cannot be forgotten.
    [[nodiscard]] InputGate::Hold holdInput() { return InputGate::Hold(gate); }

    // Time

    /// Tells the scene that the application has come back or gone, and resumes or stops the game clock.
    void invokeActivation(bool isActive);
    bool isActive() const { return active; }
    /// Starts the game clock, once for each launch.
    static void initTimer();
    /// Milliseconds since `initTimer`, without and with the time spent in the background.
    static long long getGameTime();
    static long long getRealTime();

    // What all scenes share

    static BaseScene* getCurrentScene();
    /// Null also when the scene is no T.
    template <class T>
    static T* getCurrentScene()
    {
        return dynamic_cast<T*>(getCurrentScene());
    }
    static std::shared_ptr<NavigatePayload> getNavigatePayload();
    static engine::Size getVisibleSize();

    /// Loops the music, unless it is playing already. `Sound::None` stops it.
    static void playBackgroundMusic(Sound::File name);
    static void playSound(Sound::File name, bool loop = false);
    static void stopEffect();

    /// Shows a new scene as the director's next.
    static void present(BaseScene* scene);
    /// Drops the surfaces, stops the effects and, a tenth of a second later, presents the factory's scene.
    void navigateTo(const std::function<BaseScene*()>& factory);

private:
    static constexpr int NoFocus = -1;

    void initTouch(engine::EventDispatcher& dispatcher);
    void initKeyboard(engine::EventDispatcher& dispatcher);
    void beginTouch(engine::Vec2 point);
    void continueTouch(void (InteractiveNode::*step)(engine::Vec2), engine::Vec2 point);

    bool active = true;
    std::shared_ptr<InputGate> gate = std::make_shared<InputGate>();
    /// Counted, so that a node which has left the tree while still marked is not handed out after it is gone.
    std::unordered_map<int, engine::Ref<engine::Node>> markedNodes;
    /// The key, on the top surface, of the node that the current touch began on.
    int touchFocus = NoFocus;
    std::vector<BaseSceneSurface> sfstack;
    int surfacesOpened = 0;
};
