#pragma once

#include "engine/core/Geometry.h"
#include "game/tiles/PathSpriteInfo.h"

#include <vector>

class ClippingView;

namespace engine {
class Node;
}

/// The marks on the way from the player to the focused bridge. Each disappears as the player reaches it.
class RouteDisplay {
public:
    /// Of the display in the path layer.
    static constexpr int Tag = 101800;

    explicit RouteDisplay(engine::Node& pathLayer) : layer(pathLayer) {}

    /// The route's last tile is the one nearest to the player.
    void updatePlayerRoute(const std::vector<PathSpriteInfo>& route);

    void follow(engine::Vec2 player);
    void clear();

private:
    engine::Node& layer;
    /// Hides the marks right around the player. Null while no route is shown.
    ClippingView* view = nullptr;
    std::vector<engine::Node*> marks;
};
