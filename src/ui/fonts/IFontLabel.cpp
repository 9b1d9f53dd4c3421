/*
 * Keeps an inner node, found by its tag, that draws the text, and optionally a front label that
 * repeats it. wrap() sets up all three kinds. setText() stores a changed text, renewText() updates
 * or rebuilds the inner node according to the mode, and fitToInnerNode() then takes over its size.
 */
#include "ui/fonts/IFontLabel.h"

#include "engine/text/Label.h"
#include "foundation/error.h"
#include "ui/fonts/LabelText.h"

using engine::Node;

IFontLabel* IFontLabel::create(Node* picture)
{
    return wrap(picture, BuildMode::Picture);
}

IFontLabel* IFontLabel::create(engine::Label* systemLabel)
{
    IFontLabel* label = wrap(systemLabel, BuildMode::SystemLabel);
    // Takes over what the label already shows, so that setting the same text again does nothing.
    label->text = toUtf16(systemLabel->getText());
    return label;
}

IFontLabel* IFontLabel::create(Builder textBuilder)
{
    IFontLabel* label = wrap(Node::create(), BuildMode::Built);
    // The builder is not called yet: an empty node serves as the inner one until a text that is
    // not empty is set.
    label->builder = std::move(textBuilder);
    return label;
}

IFontLabel* IFontLabel::wrap(Node* inner, BuildMode buildMode)
{
    auto* label = engine::make<IFontLabel>();
    engine::initOrThrow(*label, "IFontLabel::create() failed to initialize.");
    label->mode = buildMode;
    label->setAnchor(engine::anchor::Center);
    label->adopt(inner);
    label->fitToInnerNode();
    return label;
}

void IFontLabel::setText(std::u16string value)
{
    if (value == text)
        return;
    text = std::move(value);
    renewText();
}

void IFontLabel::setTextFromUtf8(const std::string& value)
{
    setText(toUtf16(value));
}

void IFontLabel::renewText()
{
    switch (mode) {
    case BuildMode::SystemLabel: getChildByTag<engine::Label>(InnerTag)->setText(toUtf8(text)); break;
    case BuildMode::Built:
        // The old node goes first, so that the tag finds only the new one. If the builder returns
        // null, the label is left with no inner node and a size of zero.
        removeChildByTag(InnerTag);
        if (Node* inner = builder(text))
            adopt(inner);
        break;
    case BuildMode::Picture: throw libp::error("IFontLabel::renewText() Not supported!");
    }
    if (front)
        front->setText(text);
    fitToInnerNode();
}

void IFontLabel::addFront(IFontLabel* label)
{
    front = addChild(label);
    fitToInnerNode();
}

void IFontLabel::adopt(Node* inner)
{
    // However often it is rebuilt, it stays behind the other children: a rebuilt outline would cover its
    // front.
    constexpr int Behind = -1;
    addChild(inner, Behind, InnerTag);
}

void IFontLabel::fitToInnerNode()
{
    Node* inner = getInternalNode();
    // The size comes first, because getContentCenter() depends on it below.
    setContentSize(inner ? inner->getContentSize() : engine::Size{});
    if (inner)
        inner->setPosition(getContentCenter());
    if (front)
        front->setPosition(getContentCenter());
}
