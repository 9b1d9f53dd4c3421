#include "engine/audio/Audio.h"
#include "foundation/log.h"
#include "scenes/startup/InitScene.h"
#include "scenes/startup/StartupFiles.h"
#include "services/files/ResourceBank.h"
#include "ui/Helper.h"
#include "ui/fonts/FontId.h"
#include "ui/fonts/IFontLabel.h"
#include "ui/textures/TextureBank.h"

#include <algorithm>

namespace {

constexpr int BatchSize = 6;
constexpr int FramesPerBatch = 2;

void fill(libp::Bag<std::string>& bag, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        bag.push(name);
}

} // namespace

bool InitScene::tryLoad(const std::string& file, const Action& load)
{
    if (isErrorShown())
        return false;
    try {
        load();
        return true;
    } catch (const std::exception& failure) {
        libp::log(failure.what());
        showErrorMessage(libp::make_str("An error occured:\n  %0\n  %1", "Cannot load", file));
        return false;
    }
}

void InitScene::advanceLoading()
{
    if (loading_bag.size() > 0)
        repeatLoading();
    if (wait_frames > 0) {
        --wait_frames;
        if (loading_bag.size() > 0)
            repeatLoading();
        return;
    }
    switch (loading_state) {
    case LoadingState::Starting:
        initSoundCache();
        beginLoadingText();
        initSplashScreen0();
        loading_state = LoadingState::Splashes;
        break;
    case LoadingState::ScreenShown: loading_state = LoadingState::FinishingFiles; break;
    case LoadingState::FilesDone:
        loading_state = LoadingState::Textures;
        beginLoadingSheet();
        break;
    case LoadingState::FinishingFiles:
    case LoadingState::Textures: repeatLoading(); break;
    case LoadingState::TexturesDone:
        initFonts();
        loading_state = LoadingState::FontsDone;
        break;
    case LoadingState::FontsDone:
        onLoadingFinished();
        loading_state = LoadingState::Finished;
        break;
    case LoadingState::Splashes:
    case LoadingState::Finished: break;
    }
}

void InitScene::initSoundCache()
{
    for (const Sound::File sound : Sound::All) {
        tryLoad(sound.get(), [sound] { engine::Audio::instance().preloadEffect(sound.get()); });
        finishLoadingStep();
    }
}

void InitScene::beginLoadingText()
{
    fill(loading_bag, StartupFiles::tablesAndMaps());
    repeatLoading();
}

void InitScene::beginLoadingSheet()
{
    fill(loading_bag, StartupFiles::textures());
    sheet_loading = true;
    repeatLoading();
}

void InitScene::repeatLoading()
{
    wait_frames += FramesPerBatch;
    if (loading_bag.size() == 0)
        loading_state = sheet_loading ? LoadingState::TexturesDone : LoadingState::FilesDone;
    for (int left = std::min(BatchSize, loading_bag.size()); left > 0; --left) {
        const std::string name = loading_bag.pop();
        tryLoad(name, [&] {
            if (sheet_loading)
                TextureBank::instance()->load(name);
            else
                ResourceBank::instance()->load(name);
        });
        finishLoadingStep();
    }
}

void InitScene::initFonts()
{
    for (const int font : FontId::All) {
        if (font == FontId::Body)
            continue;
        tryLoad(libp::make_str("font %0", font), [font] { Helper::loadFont(font); });
        finishLoadingStep();
    }
}

void InitScene::finishLoadingStep()
{
    applyLoading(--loading_left);
}

void InitScene::applyLoading(int left)
{
    auto* label = getMarkedNode<IFontLabel>(PercentLabel);
    if (label && loading_state >= LoadingState::ScreenShown)
        label->setTextFromUtf8(libp::make_str("%0%%", (loading_total - left) * 100 / loading_total));
}
