#pragma once

#include "engine/core/Geometry.h"

class BaseSceneEx;
namespace engine {
class Node;
}

/// The bobbing hand that shows where to touch. There is one at most, marked as `lobby::Pointer`.
class TutorialPointer {
public:
    /// Which way the finger points.
    enum class Aim { DownRight, DownLeft, UpRight, UpLeft };

    explicit TutorialPointer(BaseSceneEx& scene) : scene(scene) {}

    /// Over the dialogs that are open now, or as part of `dialog`.
    void show(engine::Vec2 position, Aim aim, engine::Node* dialog = nullptr);
    void hide();

private:
    BaseSceneEx& scene;
};
