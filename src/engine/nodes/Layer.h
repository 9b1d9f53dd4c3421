#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// A node that covers the visible area.
class Layer : public Node {
public:
    static Layer* create();

    bool init() override;
};

} // namespace engine
