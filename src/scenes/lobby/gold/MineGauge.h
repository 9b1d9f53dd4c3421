#pragma once

#include "scenes/base/InputGate.h"

#include <functional>

class BaseSceneEx;
class Panel;
namespace engine {
class Node;
}

/// Shows the gold that the mine has stored, and collects it when it is pressed.
class MineGauge {
public:
    explicit MineGauge(BaseSceneEx& scene) : scene(scene) {}

    void build(engine::Node& hud);
    /// Follows the mine, unless a collection is draining the gauge.
    void update();

private:
    void collect();
    /// Claims the stored gold and, once the server has paid it, calls `done(goldBefore, goldAfter)`.
    void onTouchAbsorb(const std::function<void(int, int)>& done, int goldBefore, int goldAfter);
    void flyCoins(int goldBefore, int amount);
    void endCollection();
    void blockInputBriefly();

    BaseSceneEx& scene;
    Panel* gauge = nullptr;
    bool absorbing = false;
    InputGate::Hold inputHold;
};
