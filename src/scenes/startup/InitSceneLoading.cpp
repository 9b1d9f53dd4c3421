/*
 * Moves the start-up on as a state machine, one advanceLoading call at a time: sounds at once,
 * tables and maps in batches behind the splashes, then textures, then fonts. The two batched
 * phases share loading_bag, and wait_frames holds the next state back until the bag is empty and
 * the waits are used up. Each load here goes through tryLoad and is followed by finishLoadingStep,
 * which updates the percentage.
 */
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
#include <functional>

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
    // After a failure the later loads are skipped, though the callers here still count their
    // steps.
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
    const auto batchOfThePhase = [this] {
        // text_loading stays true once the texts have begun, so the sheets have to be asked about
        // first.
        if (sheet_loading)
            repeatLoadingSheet();
        else if (text_loading)
            repeatLoadingText();
    };
    if (loading_bag.size() > 0)
        batchOfThePhase();
    // With 20 names, the first batch leaves 14 and wait_frames at 2. The next call loads 12 and
    // leaves wait_frames at 5; the one after loads the last 2 and leaves it at 6. Six more calls
    // count that down, and the seventh reaches the switch, with the bag empty.
    if (wait_frames > 0) {
        --wait_frames;
        if (loading_bag.size() > 0)
            batchOfThePhase();
        return;
    }
    switch (loading_state) {
    case LoadingState::Starting:
        text_loading = sheet_loading = false;
        initSoundCache();
        initSplashScreen0();
        loading_state = LoadingState::Splashes;
        break;
    case LoadingState::ScreenShown: loading_state = LoadingState::FinishingFiles; break;
    case LoadingState::FilesDone:
        // Set before the call, because loadBatch puts TexturesDone here if there is nothing to
        // load.
        loading_state = LoadingState::Textures;
        beginLoadingSheet();
        break;
    case LoadingState::FinishingFiles: repeatLoadingText(); break;
    case LoadingState::Textures: repeatLoadingSheet(); break;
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
    for (const std::string& sound : StartupFiles::sounds()) {
        tryLoad(sound, [&sound] { engine::Audio::instance().preloadEffect(sound); });
        finishLoadingStep();
    }
    beginLoadingText();
}

void InitScene::beginLoadingText()
{
    fill(loading_bag, StartupFiles::tablesAndMaps());
    text_loading = true;
    repeatLoadingText();
}

void InitScene::beginLoadingSheet()
{
    fill(loading_bag, StartupFiles::textures());
    sheet_loading = true;
    repeatLoadingSheet();
}

void InitScene::repeatLoadingText()
{
    loadBatch(LoadingState::FilesDone, [](const std::string& name) { ResourceBank::instance()->load(name); });
}

void InitScene::repeatLoadingSheet()
{
    loadBatch(LoadingState::TexturesDone,
              [](const std::string& name) { TextureBank::instance()->load(name); });
}

void InitScene::loadBatch(LoadingState whenEmpty, const std::function<void(const std::string&)>& load)
{
    // Added for an empty bag too, so the state set below is acted on only after two more calls.
    wait_frames += FramesPerBatch;
    if (loading_bag.size() == 0) {
        loading_state = whenEmpty;
        return;
    }
    for (int left = std::min(BatchSize, loading_bag.size()); left > 0; --left) {
        const std::string name = loading_bag.pop();
        tryLoad(name, [&] { load(name); });
        finishLoadingStep();
    }
}

void InitScene::initFonts()
{
    for (const int font : FontId::All) {
        // StartupFiles::stepCount leaves out one font to match this skip.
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
    // Relies on the order in which LoadingState is declared. The division comes last and drops the
    // fraction: 67 of 200 steps show as 33%.
    if (label && loading_state >= LoadingState::ScreenShown)
        label->setTextFromUtf8(libp::make_str("%0%%", (loading_total - left) * 100 / loading_total));
}
