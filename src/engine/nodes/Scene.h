#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

/// The root of a tree that the director can run.
class Scene : public Layer {
public:
    static Scene* create() { return engine::create<Scene>(); }
};

} // namespace engine
