#pragma once

#include "support/PackageFixture.h"
#include "ui/widgets/InteractiveNode.h"

#include <string>
#include <vector>

/// Loads the sheets, shared images and fonts that the start-up scene loads. The track sets are not among
/// them.
void loadGameArt();

/// Loads a track set and its background in place of the one that the session names, as a scene does.
void loadTrackSet(int set);

/// Switches the texts and the title font, as the language dialog does.
void switchLanguage(const std::string& language);

/// The texts of the labels in a tree, in the order they were added; without those that are hidden.
std::vector<std::string> visibleTexts(const engine::Node& root);

/// The world point in the middle of a node.
engine::Vec2 middleOf(const engine::Node& node);

/// Down, `moves` even moves with a frame before each, and up.
void dragAcross(engine::EventDispatcher& input, engine::Vec2 from, engine::Vec2 to, int moves,
                const std::function<void()>& stepFrame);

/// For widgets: routes the engine's touches to the nodes that are shown, as a scene does.
class TouchFixture : public PackageFixture {
public:
    using PackageFixture::PackageFixture;

    /// Adds the node to the running scene, on top.
    template <class T>
    T* show(T* node)
    {
        scene().addChild(node);
        if constexpr (std::derived_from<T, InteractiveNode>)
            routeTouchesTo(*node);
        return node;
    }

    using PackageFixture::tap;
    void tap(const engine::Node& node) { tap(middleOf(node)); }
    /// Down, `moves` even moves a frame apart, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 4);

private:
    void routeTouchesTo(InteractiveNode& node);
};

/// For dialogs: the same with the game's art and fonts.
class UiFixture : public TouchFixture {
public:
    explicit UiFixture(engine::PixelSize window = {1334, 750}) : TouchFixture("en", window) { loadGameArt(); }
};
