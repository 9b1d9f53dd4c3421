/*
 * Shows two splashes one after the other, then builds the loading screen. Each splash is an
 * animation on the scene whose last step removes it and calls the next action, so the chain runs
 * on callbacks while advanceLoading loads files in the meantime. The second callback sets
 * ScreenShown, which lets the loading go on past the splashes.
 */
#include "builders/dialogs/TextNodes.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/nodes/Sprite.h"
#include "foundation/geometry/intpol.h"
#include "scenes/base/screenCover.h"
#include "scenes/startup/InitScene.h"
#include "services/files/TextData.h"
#include "services/libgx/nodes.h"
#include "services/tasks/FrameTasks.h"
#include "ui/fonts/FontId.h"

using engine::Node;

namespace {

constexpr int BackLayer = 999;
constexpr int ScreenLayer = 1000;

/// The share of a splash's time after which it fades to black.
constexpr float SplashFadeStart = 0.8F;

constexpr long long DotMs = 750;
constexpr int DotStates = 3;

// The corner of the loading screen: the room kept for the percentage, with a margin of 20, and the room
// left between the line and the percentage for the line's dots.
constexpr float PercentFromRight = 120;
constexpr float LineFromRight = 160;

} // namespace

void InitScene::initSplashScreen0()
{
    if (Node* logo = showSplash({0, 170, 227}, "logo0.png", [this] { initSplashScreen1(); })) {
        logo->setPositionY(logo->getPosition().y + 20);
        logo->setScale(1.3F, 1.5F);
    }
}

void InitScene::initSplashScreen1()
{
    Node* logo = showSplash({124, 204, 200}, "logo1.png", [this] {
        initInterface();
        // A std::exception from the music is reported by tryLoad and goes no further, so
        // ScreenShown is still set.
        tryLoad(Music::Lobby.get(), [] { playBackgroundMusic(Music::Lobby); });
        loading_state = LoadingState::ScreenShown;
    });
    using engine::scaleTo;
    if (logo)
        logo->run(sequence(engine::delay(0.75F), scaleTo(0.1F, 1.1F), scaleTo(0.1F, 0.95F),
                           scaleTo(0.1F, 1.02F), scaleTo(0.1F, 1)));
}

Node* InitScene::showSplash(engine::Rgb background, const std::string& logoFile, const Action& next)
{
    Node* logo = nullptr;
    // Without its logo a splash starts no animation, so next never runs and the chain stops at the
    // error message.
    if (!tryLoad(logoFile, [&] { logo = engine::Sprite::createFromFile(logoFile); }))
        return nullptr;
    Node* splash = place(*this, libgx::createRectangle(getVisibleSize(), background));
    place(*splash, logo);
    Node* cover = splash->addChild(createScreenCover(0));
    // The steps outlast this method, so they hold copies of the pointers and of next.
    animate(this, SplashMs, [splash, cover, next](float ratio, bool last) {
        if (last) {
            // The order matters: next runs last, so what it creates comes after the purge.
            splash->removeFromParent();
            engine::Director::instance().purgeCaches();
            next();
        } else {
            // Negative until ratio reaches 0.8; from there 0.9 gives 0.5, halfway through the
            // fade.
            const float faded = (ratio - SplashFadeStart) / (1 - SplashFadeStart);
            cover->setOpacity(static_cast<int>(libp::intpol(0, engine::Opaque, faded)));
        }
    });
    return logo;
}

void InitScene::initInterface()
{
    const std::string picture = "bg_load.jpg";
    Node* background = nullptr;
    if (!tryLoad(picture, [&] { background = engine::Sprite::createFromFile(picture); }))
        return;
    pushSurface();
    addLayer(BackLayer);
    Node& screen = *addLayer(ScreenLayer);
    addLayer(SceneZ::Dialogs);
    place(screen, background);

    const auto addLabel = [&](int id, const std::string& text) {
        IFontLabel* label =
            addText(screen, FontId::Body, text, at(0, 10).anchored(engine::anchor::BottomLeft));
        // The id is how applyLoading finds the percentage's label later.
        addMarkedNode(id, label);
        return label;
    };
    const std::string nowLoading = localized("now_loading");
    IFontLabel* line = addLabel(NowLoadingLabel, nowLoading);
    everyFrame(this, [line, nowLoading] {
        // At a game time of 1600 this gives 1600 / 750 % 3 = 2 dots; the cycle of none, one and
        // two takes 2250 ms.
        line->setTextFromUtf8(nowLoading + std::string(getGameTime() / DotMs % DotStates, '.'));
    });

    // Both keep their left edges however the line's dots and the percentage's digits grow.
    const float right = getVisibleSize().width;
    // On a screen 1000 wide, a text of 300 starts at 540 and ends at 840. The percentage starts at
    // 880, which leaves 40 for the dots.
    line->setPositionX(right - line->getContentSize().width - LineFromRight);
    addLabel(PercentLabel, "0%")->setPositionX(right - PercentFromRight);
    applyLoading(loading_left);
}
