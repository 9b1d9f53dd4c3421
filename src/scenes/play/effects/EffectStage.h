#pragma once

#include "scenes/play/effects/Pace.h"

class BaseScene;

namespace engine {
class Node;
}

/// Where the effects of a play are shown, and how fast.
///
/// An effect returns at once, runs on its own and removes what it has added. It copies what it needs of the
/// stage. If its nodes are removed early it just ends, and its remaining callbacks are never called.
struct EffectStage {
    BaseScene& scene;
    /// The scene's layers behind and in front of the characters. Both share the board's space.
    engine::Node& underCharacters;
    engine::Node& overCharacters;
    Pace pace;
};
