/*
 * Puts the package's own art on screen for tests and plays the part of a scene and of a player.
 * Pictures and fonts go into shared banks, from which the widgets under test then draw. A drag is
 * a run of touch events with frames in between, fed to the engine's dispatcher, whose listeners
 * carry them on to the shown widget. Texts are read back by walking down the node tree.
 */
#include "support/UiFixture.h"

#include "engine/text/Label.h"
#include "foundation/text/make_str.h"
#include "scenes/base/BaseSceneEx.h"
#include "ui/Helper.h"
#include "ui/fonts/FontId.h"
#include "ui/fonts/IFontLabel.h"
#include "ui/fonts/LabelText.h"
#include "ui/textures/TextureBank.h"

#include <filesystem>

using engine::Node;
using engine::Touch;
using engine::Vec2;

void loadGameArt()
{
    const std::filesystem::path images = QUANTIVER_PACKAGE_DIR "/images";
    for (const auto& file : std::filesystem::directory_iterator(images / "sheets")) {
        if (file.path().extension() == ".plist")
            TextureBank::instance()->load(file.path().filename());
    }
    for (const auto& file : std::filesystem::directory_iterator(images)) {
        if (file.path().filename().string().starts_with("bg_level"))
            TextureBank::instance()->load(file.path().filename());
    }
    // Fonts come last: an image font takes its pages from the texture bank and fails to load if
    // they are not there yet.
    for (const int font : FontId::All)
        Helper::loadFont(font);
}

void loadTrackSet(int set)
{
    BaseSceneEx::setSheetSet(set);
}

void switchLanguage(const std::string& language)
{
    PackageServices::setLanguage(language);
    Helper::loadFont(FontId::Title);
}

std::vector<std::string> visibleTexts(const Node& root)
{
    if (!root.isVisible())
        return {};
    // A font label ends the walk here, so that a plain Label drawing one of its glyphs is not
    // listed as a text of its own.
    if (const auto* label = dynamic_cast<const IFontLabel*>(&root))
        return {toUtf8(label->getText())};
    if (const auto* label = dynamic_cast<const engine::Label*>(&root))
        return {label->getText()};

    std::vector<std::string> texts;
    for (const Node* child : root.getChildren())
        std::ranges::move(visibleTexts(*child), std::back_inserter(texts));
    return texts;
}

Vec2 middleOf(const Node& node)
{
    return node.toWorldSpace(node.getContentCenter());
}

void dragAcross(engine::EventDispatcher& input, Vec2 from, Vec2 to, int moves,
                const std::function<void()>& stepFrame)
{
    input.touchBegan(from);
    // With 4 moves from 0 to 200 the touch passes 50, 100, 150 and 200; with no moves it goes down
    // and up, and nothing is divided by zero.
    for (int move = 1; move <= moves; ++move) {
        stepFrame();
        input.touchMoved(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    input.touchEnded(to);
}

void TouchFixture::drag(Vec2 from, Vec2 to, int moves)
{
    dragAcross(input(), from, to, moves, [this] { step(); });
}

void TouchFixture::routeTouchesTo(InteractiveNode& node)
{
    const auto begin = [&node](const Touch& touch) {
        if (!node.isTouchable() || !node.checkTouched(touch.location))
            return false;
        node.invokeTouchBegan(touch.location);
        return true;
    };
    input().addTouchListener(
        node, {.onBegan = begin,
               .onMoved = [&node](const Touch& touch) { node.invokeTouchMoved(touch.location); },
               .onEnded = [&node](const Touch& touch) { node.invokeTouchReleased(touch.location); },
               .onCancelled = [&node](const Touch& touch) { node.invokeTouchCanceled(touch.location); },
               .swallows = true});
}
