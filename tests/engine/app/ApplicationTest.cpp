/*
 * Takes an application through launch, main loop, background hooks and shutdown, with an offscreen
 * window and events pushed into SDL's queue. The delegate's hooks and the touch listener append to
 * one log, so a single string comparison checks both what arrived and in which order. The fixture
 * launches and steps one frame before a test body begins, so the scene is already in place.
 * Separate tests at the end cover the locale and a surface that can't be had.
 */
#include "engine/app/Application.h"

#include "engine/actions/Actions.h"
#include "engine/app/Window.h"
#include "engine/core/PostQueue.h"
#include "engine/images/Image.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineFixture.h"
#include "support/ErrorMatchers.h"

#include <SDL.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <optional>

using namespace engine;

namespace {

/// Runs an empty scene in a world 200 points wide, and logs its hooks.
class Delegate : public Application {
public:
    std::string log;
    Ref<Scene> scene;

protected:
    bool onLaunch() override
    {
        Director::instance().setDesignSize({200, 100});
        scene = Scene::create();
        Director::instance().runScene(scene);
        return true;
    }

    void onBackground() override
    {
        log += "background ";
        Director::instance().stopAnimation();
    }

    void onForeground() override
    {
        log += "foreground ";
        Director::instance().startAnimation();
    }
};

class Applications : public testing::Test {
protected:
    Applications() { launch(); }

    void launch()
    {
        app.launch({.size = {400, 300}, .offscreen = true});
        Director::instance().step();
    }

    /// Runs the main loop until the events and a request to quit have been handled.
    void runWith(std::vector<SDL_Event> events)
    {
        // Pumping first brings what the system still holds into the queue, so that the flush
        // removes it too and the test sees its own events alone.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The quit goes last: without it, run() would not return after the events.
        events.push_back({.type = SDL_QUIT});
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        app.run();
    }

    void logTouches()
    {
        const auto note = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                // Converting to whole numbers cuts off fractions, so the expected strings needn't
                // spell out half points.
                app.log += phase +
                           testing::PrintToString(std::pair<int, int>(touch.location.x, touch.location.y)) +
                           " ";
                return true;
            };
        };
        Director::instance().getEventDispatcher().addTouchListener(
            *app.scene, {note("down"), note("move"), note("up"), note("cancel")});
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }

    static SDL_Event drag(int x, int y)
    {
        // The state says that the left button is held, which makes this motion a drag.
        return {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}};
    }

    static SDL_Event windowChange(Uint8 change)
    {
        return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
    }

    Delegate app;
};

TEST_F(Applications, TheVisibleHeightFollowsTheWindow)
{
    // The design width of 200 fills 400 pixels, so a point is 2 pixels and the 300 pixels of
    // height are 150 points, not the 100 designed.
    EXPECT_EQ(visibleSize(), (Size{200, 150}));
    EXPECT_EQ(app.scene->getContentSize(), visibleSize());
    EXPECT_EQ(Director::instance().getPixelsPerPoint(), 2);
}

TEST_F(Applications, TheLoopRunsUntilTheDirectorEnds)
{
    // The director is ended from inside a frame, while the action that does it is still running.
    app.scene->run(sequence(delay(0.05F), call([] { Director::instance().end(); })));
    app.run();
    EXPECT_FALSE(app.scene->hasActions());
}

TEST_F(Applications, MouseAndFingersArriveInWorldSpaceAndTheBarsTakeNoTouch)
{
    Director::instance().setDesignSize({200, 100}, Fit::Letterbox);
    logTouches();
    // At 2 pixels a point the picture is 200 pixels high, with bars of 50 above and below. The
    // first press lies in the upper bar and the second is not the left button, so neither is
    // logged. Row 229 is twenty rows above the picture's last row, 249, hence 10 points. The
    // release lies in a bar as well, but its touch began inside and must still end.
    runWith({mouse(SDL_MOUSEBUTTONDOWN, 20, 20),
             mouse(SDL_MOUSEBUTTONDOWN, 20, 100, SDL_BUTTON_RIGHT),
             mouse(SDL_MOUSEBUTTONDOWN, 20, 229),
             drag(40, 229),
             mouse(SDL_MOUSEBUTTONUP, 60, 29),
             {.tfinger = {.type = SDL_FINGERDOWN, .x = 0.501F, .y = 0.499F}}});
    EXPECT_EQ(app.log, "down(10, 10) move(20, 10) up(30, 110) down(100, 50) ");
}

TEST_F(Applications, AFastMouseMovesOnceAFrameAndLosesNoClick)
{
    logTouches();
    // The three drags before the release merge into one move to the last of them, 50 / 2 = 25.
    // That move has to be delivered before the release, and the second press before the drag to
    // 80.
    runWith({mouse(SDL_MOUSEBUTTONDOWN, 20, 279), drag(30, 279), drag(40, 279), drag(50, 279),
             mouse(SDL_MOUSEBUTTONUP, 50, 279), mouse(SDL_MOUSEBUTTONDOWN, 60, 279), drag(80, 279)});
    EXPECT_EQ(app.log, "down(10, 10) move(25, 10) up(25, 10) down(30, 10) move(40, 10) ");
}

TEST_F(Applications, EscapeIsTheBackKeyAndDoesNotRepeat)
{
    std::vector<Key> keys;
    const auto note = [&](Key key) { keys.push_back(key); };
    Director::instance().getEventDispatcher().addKeyListener(*app.scene, {note, note});
    const auto key = [](Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        return SDL_Event{.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
    };
    // The press flagged as a repeat and the control key add nothing. Escape is noted once going
    // down and once coming up, because the same function serves as both callbacks.
    runWith({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE),
             key(SDL_KEYDOWN, SDLK_w), key(SDL_KEYDOWN, SDLK_LCTRL)});
    EXPECT_THAT(keys, testing::ElementsAre(Key{6}, Key{6}, keyOf('W')));
}

TEST_F(Applications, MinimisingCancelsTouchesAndTheHooksAlternate)
{
    logTouches();
    const SDL_Event hide = windowChange(SDL_WINDOWEVENT_MINIMIZED);
    const SDL_Event show = windowChange(SDL_WINDOWEVENT_RESTORED);
    // The first show finds the application already in the foreground, and the second hide and the
    // second show change nothing, so each hook is logged once. The touch still held is cancelled
    // before the background hook runs.
    runWith({show, mouse(SDL_MOUSEBUTTONDOWN, 0, 299), hide, hide, show, show});
    EXPECT_EQ(app.log, "down(0, 0) cancel(0, 0) background foreground ");
}

TEST_F(Applications, AHostsNoticesReachTheHooksWhateverTheState)
{
    app.enterForeground();
    // Direct calls are not filtered by the current state as window events are, so the second one
    // reaches the hook again.
    app.enterBackground();
    app.enterBackground();
    EXPECT_EQ(app.log, "foreground background background ");
}

TEST_F(Applications, AWindowCanBeClosedFromTheBackground)
{
    app.enterBackground();
    const auto frames = Director::instance().getFrameCount();
    // The quit is handled although no frame is counted in the background.
    runWith({});
    EXPECT_EQ(Director::instance().getFrameCount(), frames);
}

TEST_F(Applications, ShuttingDownFreesEverythingAndTheEngineStartsAgain)
{
    // Copies of this pointer are handed to whatever the engine might keep. The count falls back to
    // 1 when all of them have been freed.
    const auto token = std::make_shared<int>();
    const Ref<Texture> survivor = Texture::createBlank({4, 4});
    // The scene owns an action that owns the scene. This cycle doesn't end by itself, so the
    // shutdown has to break it.
    app.scene->run(sequence(delay(9), call([self = app.scene] {})));
    // The exchange empties the delegate's reference, and the temporary it returns is gone after
    // this statement, so the test no longer keeps the scene alive.
    std::exchange(app.scene, nullptr)->keepAlive(token);
    Director::instance().getOverlay().addChild(Node::create())->keepAlive(token);
    Director::instance().shared<std::shared_ptr<int>>() = token;
    // This node never gets a parent, and the callback posted next never gets a frame to run in.
    Node::create()->keepAlive(token);
    post([token] {});

    EXPECT_THAT([] { Director({.offscreen = true}); }, FailsWith("another director"));
    app.shutDown();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_THAT([] { Texture::createBlank({1, 1}); }, FailsWith("no GL context"));

    launch();
    app.scene->addChild(Sprite::createRectangle({999, 999}, colors::Red));
    // The rectangle is far larger than the world, so this pixel must be red if drawing works after
    // the second launch.
    EXPECT_THAT(Director::instance().capture().pixel(9, 9), testing::ElementsAre(255, 0, 0, 255));
    app.scene->addChild(Sprite::create(survivor));
    // The texture object outlived the shutdown, but it belongs to the GL context that went with
    // it.
    EXPECT_THAT([] { Director::instance().draw(); }, FailsWith("earlier director"));
}

/// Sets an environment variable, and puts back what it was.
class ScopedVariable {
public:
    explicit ScopedVariable(const char* variableName) : name(variableName)
    {
        // The value is copied, because a later setenv may invalidate the pointer that getenv
        // returns. The name is kept as a bare pointer and must outlive this object, as a literal
        // does.
        if (const char* value = getenv(name))
            saved = value;
    }
    // A variable that was not set is removed again instead of being left empty.
    ~ScopedVariable() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }

    void set(const char* value) const { setenv(name, value, 1); }

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST_F(Applications, ThePixelsOfAPictureAreGivenBackWhenItIsFreed)
{
    constexpr int Side = 2048;
    // The bytes that malloc holds as free but has not returned to the system.
    const auto heldFree = [] { return static_cast<long long>(mallinfo2().fordblks); };
    // Freeing the first picture is what would move the next into the heap, where the second leaves a hole.
    std::optional<Image> picture(std::in_place, Side, Side);
    picture.reset();
    const long long before = heldFree();
    picture.emplace(Side, Side);
    // A small block allocated after the picture keeps the picture from being the end of the heap,
    // where freeing it could simply shrink the heap.
    const auto keptAfterIt = std::make_unique<std::array<char, 1024>>();
    picture.reset();

    // The allowance is one byte for each pixel, 4 MiB.
    EXPECT_LT(heldFree() - before, 1LL * Side * Side);
}

TEST(Locales, TheUsersLanguageAndRegionComeFromTheEnvironment)
{
    const ScopedVariable locale("LANG");
    const ScopedVariable fallbacks("LANGUAGE");
    // The encoding after the dot is dropped, the first entry of the list stands in for an empty
    // LANG, and C and POSIX name no language.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "", "de_AT"}, {"ja", "", "ja"},  {"", "fr_CA:en", "fr_CA"},
        {"C.UTF-8", "", ""},          {"POSIX", "", ""}, {"", "", ""},
    };
    for (const auto& [language, others, expected] : cases) {
        locale.set(language);
        fallbacks.set(others);
        EXPECT_EQ(Application::getLocale(), expected) << language << " " << others;
    }
}

TEST(Windows, ASurfaceThatTheDriverLacksIsNamedInTheError)
{
    EXPECT_THAT([] { Window({.offscreen = true, .surface = {.stencilBits = 99}}); },
                FailsWith("OpenGL ES 2"));
}

} // namespace
