/*
 * Takes the visible size as its content size when it is initialised.
 */
#include "engine/nodes/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer* Layer::create()
{
    return engine::create<Layer>();
}

bool Layer::init()
{
    setContentSize(visibleSize());
    return Node::init();
}

} // namespace engine
