/*
 * Gives scenes their common base: input, layers, clocks, music and the change to the next scene.
 * The current scene, both time origins and the music's name live in one shared object, so they
 * carry over from scene to scene. `initTimer` has to run before game or real time means anything.
 * A scene registers itself in `init`, and `navigateTo` builds its successor while the old one
 * still runs.
 */
#include "scenes/base/BaseScene.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/threads/AsyncTaskReleasePool.h"
#include "foundation/time/Clock.h"
#include "scenes/base/BaseSceneSharedData.h"
#include "services/AudioHandle.h"
#include "services/session/AppConf.h"
#include "services/tasks/DependentTask.h"

namespace {

constexpr int LayerTagBase = 2100000;
constexpr float HandOverSeconds = 0.1F;

BaseSceneSharedData& shared()
{
    return *BaseSceneSharedData::instance();
}

} // namespace

// The shell's callbacks find the current scene on their own thread; after a scene that is still the current
// one is gone (its set-up failed, or the game is closing) they must find none rather than a destroyed one.
BaseScene::~BaseScene()
{
    // A successor registers itself while this scene may still exist, so clearing without the
    // comparison could wipe out the newer scene.
    if (shared().currentScene == this)
        shared().currentScene = nullptr;
}

bool BaseScene::init()
{
    if (!Layer::init())
        return false;
    shared().currentScene = this;
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    // Drops the listeners of the scene before, and must precede the two calls below, whose
    // listeners it would otherwise remove.
    dispatcher.removeAllListeners();
    initTouch(dispatcher);
    initKeyboard(dispatcher);
    return true;
}

void BaseScene::addMarkedNode(int id, Node* node)
{
    // `try_emplace` leaves the first node in place when the id is taken, so a duplicate throws
    // without changing the map.
    if (!markedNodes.try_emplace(id, node).second)
        throw libp::error(libp::make_str("BaseScene::addMarkedNode() Already key exists! %0", id));
}

engine::Node* BaseScene::getMarkedNode(int id) const
{
    const auto marked = markedNodes.find(id);
    return marked == markedNodes.end() ? nullptr : marked->second.get();
}

void BaseScene::addLayer(Node* layer, int z)
{
    // The tag is derived from `z` for `getLayer` to find: `z` 5 gives 2100005. Two layers at one
    // `z` would share a tag and could not be told apart.
    addChild(layer, z, LayerTagBase + z);
}

engine::Node* BaseScene::addLayer(int z)
{
    Node* layer = engine::Layer::create();
    addLayer(layer, z);
    return layer;
}

engine::Node* BaseScene::getLayer(int z) const
{
    return getChildByTag(LayerTagBase + z);
}

void BaseScene::invokeActivation(bool isActive)
{
    libp::log("BaseScene::invokeActivation() %0", isActive ? 1 : 0);
    active = isActive;
    // Both hooks run before the clock changes: `onActivated` still sees the paused game time,
    // while `onInactivated` runs with the clock going.
    if (active) {
        onActivated();
        shared().gameClock.resume();
    } else {
        onInactivated();
        shared().gameClock.stop();
    }
    libp::log("BaseScene::invokeActivation() ret");
}

void BaseScene::initTimer()
{
    shared().startTime = libp::now();
    shared().gameClock.start();
    DependentTask::setGameClock(&shared().gameClock);
    libp::AsyncTaskReleasePool::instance()->timer_init(&shared().gameClock);
}

long long BaseScene::getGameTime()
{
    return shared().gameClock.get();
}

long long BaseScene::getRealTime()
{
    // Goes on counting while the scene is inactive, unlike the game time.
    return libp::now() - shared().startTime;
}

BaseScene* BaseScene::getCurrentScene()
{
    return shared().currentScene;
}

std::shared_ptr<NavigatePayload> BaseScene::getNavigatePayload()
{
    return shared().payload;
}

engine::Size BaseScene::getVisibleSize()
{
    return engine::visibleSize();
}

void BaseScene::playBackgroundMusic(Sound::File name)
{
    constexpr float Inaudible = 0.0001F;
    AudioHandle* audio = AudioHandle::instance();
    if (name.length() == 0) {
        // Forgetting the name lets the same track start again when it is next asked for.
        shared().musicName.clear();
        audio->stopBackground();
        return;
    }
    // Comes before the comparison of names, so that asking again for the track already playing
    // still applies a changed volume without restarting it.
    if (const float volume = AppConf::instance()->volume_bgm(); volume > Inaudible)
        audio->setBackgroundVolume(volume);
    if (shared().musicName == name.get())
        return;
    shared().musicName = name.get();
    audio->stopBackground();
    audio->playBackground(name.get(), true);
}

void BaseScene::playSound(Sound::File name, bool loop)
{
    AudioHandle::instance()->playEffect(name.get(), loop);
}

void BaseScene::stopEffect()
{
    AudioHandle::instance()->stopEffects();
}

void BaseScene::present(BaseScene* scene)
{
    engine::Scene* holder = engine::Scene::create();
    holder->addChild(scene);
    engine::Director::instance().runScene(holder);
}

void BaseScene::navigateTo(const std::function<BaseScene*()>& factory)
{
    sfstack.clear();
    // The factory runs after the delay, once this method has returned, which leaves time for the
    // loading screen set up below to appear. The lambda therefore holds its own copy of `factory`;
    // a reference could outlive the caller's object.
    run(engine::sequence(engine::delay(HandOverSeconds), engine::call([factory] { present(factory()); })));
    stopEffect();
    initLoadingScreen();
}
