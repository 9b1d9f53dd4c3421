#pragma once

#include "engine/core/Geometry.h"

class BaseSceneEx;
namespace engine {
class Node;
}

/// The bobbing hand that shows where to touch. There is one at most, marked as `lobby::Pointer`.
class TutorialPointer {
public:
    /// How the picture is turned. Its finger, as drawn, points down to the right.
    enum class Look { AsDrawn, FlippedHorizontally, FlippedVertically, Rotated };

    explicit TutorialPointer(BaseSceneEx& scene) : scene(scene) {}

    /// Over the dialogs that are open now, or as part of `dialog`. The hand moves by `bob` and back, over and
    /// over, whichever way it looks.
    void show(engine::Vec2 position, engine::Vec2 bob, Look look = Look::AsDrawn,
              engine::Node* dialog = nullptr);
    void hide();

private:
    BaseSceneEx& scene;
};
