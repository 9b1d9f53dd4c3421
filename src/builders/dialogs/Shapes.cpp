/*
 * Builds two plain nodes: a filled polygon, and a flip-book that switches its tagged children with
 * an endless action.
 */
#include "builders/dialogs/Shapes.h"

#include "engine/actions/Actions.h"
#include "ui/Helper.h"

using engine::Node;

engine::DrawNode* NodeBuilder::createRegularPolygon(float radius, int sides, engine::RgbaF color)
{
    auto* polygon = engine::DrawNode::create();
    // A circle drawn with few segments is the polygon: 6 sides give a hexagon.
    polygon->drawCircle({}, radius, sides, color);
    return polygon;
}

Node* NodeBuilder::createRepeatNode(int tagBase, float seconds, int zOrder, const std::vector<Node*>& pages)
{
    Node* book = Node::create();
    book->setAnchor(engine::anchor::Center);
    const int count = static_cast<int>(pages.size());
    std::vector<engine::Action> steps;
    for (int i = 0; i < count; ++i) {
        // The tags must run on without holes, because `setActiveChild` is given only the first tag
        // and the count. The first page shows even before the action starts.
        book->addChild(pages[i], zOrder, tagBase + i)->setVisible(i == 0);
        steps.push_back(
            engine::call([=](Node& node) { Helper::setActiveChild(&node, tagBase, count, {i}); }));
        // Four pages in 2 seconds stay for half a second each.
        steps.push_back(engine::delay(seconds / static_cast<float>(count)));
    }
    book->run(engine::repeatForever(engine::sequence(std::move(steps))));
    return book;
}
