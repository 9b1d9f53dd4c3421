/*
 * Creates rectangles, placeholders and labels, and offers helpers that swap, fade and hit-test
 * nodes. The label overloads build on each other: the plain ones choose the font and tint, and the
 * shadowed ones call those and add the shadow. Both replacement functions share one check and one
 * swap, and differ in what they copy in between.
 */
#include "services/libgx/nodes.h"

#include "foundation/error.h"

namespace libgx {

using namespace engine;

namespace {

constexpr auto SystemFont = "Arial";

Label* tinted(Label* label, Rgb color)
{
    label->setColor(color);
    return label;
}

Label* shadowed(Label* label, Vec2 offset, Rgba color)
{
    label->setShadow(color, offset);
    return label;
}

// Runs before anything is changed, so a replacement that throws leaves both nodes as they were.
void checkReplacement(const Node* oldNode, const Node* newNode)
{
    if (!oldNode)
        throw libp::error("replaceNode(): oldnode is null!");
    if (!newNode)
        throw libp::error("replaceNode(): newnode is null!");
    if (!oldNode->getParent())
        throw libp::error("replaceNode(): oldnode has no parent!");
}

void swapIntoParent(Node* oldNode, Node* newNode)
{
    // The parent has to be read first, because the old node no longer has one after its removal.
    Node* parent = oldNode->getParent();
    oldNode->removeFromParent();
    parent->addChild(newNode);
}

} // namespace

Sprite* createRectangle(Size size, Rgba color)
{
    return createRectangle(size, color.rgb(), color.a);
}

Sprite* createRectangle(Size size, Rgb color, int opacity)
{
    return Sprite::createRectangle(size, color, opacity);
}

Node* createPlaceHolder(Size size)
{
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchor(anchor::Center);
    return node;
}

Label* createTextLabel(const std::string& text, int pointSize, Rgb color)
{
    return tinted(Label::createWithSystemFont(text, SystemFont, static_cast<float>(pointSize)), color);
}

Label* createTextLabel(const std::string& text, int pointSize, Rgb color, Vec2 shadowOffset, Rgba shadowColor)
{
    return shadowed(createTextLabel(text, pointSize, color), shadowOffset, shadowColor);
}

Label* createTextLabel(const std::string& fontFile, const std::string& text, int pointSize, Rgb color)
{
    // The engine takes the text first and the font file second, the reverse of this function's
    // order. Both are strings, so a mix-up would still compile.
    return tinted(Label::createWithFontFile(text, fontFile, static_cast<float>(pointSize)), color);
}

Label* createTextLabel(const std::string& fontFile, const std::string& text, int pointSize, Rgb color,
                       Vec2 shadowOffset, Rgba shadowColor)
{
    return shadowed(createTextLabel(fontFile, text, pointSize, color), shadowOffset, shadowColor);
}

Sprite* makeCloneSprite(const Sprite* sprite)
{
    return Sprite::create(sprite->getTexture(), sprite->getTextureRect());
}

void replaceNode(Node* oldNode, Node* newNode)
{
    checkReplacement(oldNode, newNode);
    newNode->setPosition(oldNode->getPosition());
    newNode->setAnchor(oldNode->getAnchor());
    newNode->setScale(oldNode->getScaleX(), oldNode->getScaleY());
    newNode->setRotation(oldNode->getRotation());
    swapIntoParent(oldNode, newNode);
}

void replaceNodeSimple(Node* oldNode, Node* newNode)
{
    checkReplacement(oldNode, newNode);
    swapIntoParent(oldNode, newNode);
}

// Every node in the tree gets the same value, so differences in opacity between children are lost
// and a later call cannot bring them back.
void setOpacityRecursively(Node* node, int opacity)
{
    node->setOpacity(opacity);
    for (Node* child : node->getChildren())
        setOpacityRecursively(child, opacity);
}

bool containsPoint(const Node* node, float x, float y)
{
    // With the origin at (10, 20) and a size of 30 by 40, the points from (10, 20) to (40, 60) are
    // inside.
    const Vec2 origin = node->toWorldSpace({0, 0});
    const Size size = node->getContentSize();
    return origin.x <= x && x <= origin.x + size.width && origin.y <= y && y <= origin.y + size.height;
}

} // namespace libgx
