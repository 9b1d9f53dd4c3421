/*
 * Builds a black rectangle of the visible size, anchored bottom left so that its position is its
 * lower left corner.
 */
#include "scenes/base/screenCover.h"

#include "engine/app/Director.h"
#include "engine/nodes/Sprite.h"
#include "services/libgx/nodes.h"

engine::Node* createScreenCover(int opacity)
{
    engine::Node* cover = libgx::createRectangle(engine::visibleSize(), engine::colors::Black, opacity);
    cover->setAnchor(engine::anchor::BottomLeft);
    return cover;
}
