#pragma once

namespace engine {
class Node;
}

namespace background {

/// Tags of the two copies of the nebula, in the first strip.
constexpr int LeftImage = 1300000;
constexpr int RightImage = 1300001;

} // namespace background

// Strips of nebula and stars that drift to the left for ever, each at its own speed. They fill the visible
// area from the parent's origin. The image of the tile set `set` must be loaded.
namespace NodeBuilder {

/// With stars that blink and twinkle.
engine::Node* createPlayBackground(int set);

/// The calm one, for the lobby, the editor and the preview.
engine::Node* createDefaultBackground(int set);

} // namespace NodeBuilder
