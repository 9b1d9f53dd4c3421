#pragma once

class BaseScene;

namespace engine {
class Node;
}

/// The six layers in which a board is drawn, from the back to the front. The scene owns them.
struct BoardLayers {
    explicit BoardLayers(BaseScene& scene);

    engine::Node& paths;
    engine::Node& bridges;
    engine::Node& pickups;
    engine::Node& underCharacters;
    engine::Node& characters;
    engine::Node& overCharacters;
};
