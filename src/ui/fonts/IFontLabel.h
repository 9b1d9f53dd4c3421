#pragma once

#include "engine/nodes/Node.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// A text in any kind of font: anchored at its centre, as large as what it shows, and rebuilt when the text
/// changes. What draws is the inner node, so tints and fades must be set recursively. The inner node is put
/// at the label's centre: it fills the label when it is anchored at its own centre, as every font's is.
class IFontLabel : public engine::Node {
public:
    /// May return null for an empty text.
    using Builder = std::function<engine::Node*(const std::u16string&)>;

    /// Its text cannot be changed.
    static IFontLabel* create(engine::Node* picture);
    static IFontLabel* create(engine::Label* systemLabel);
    /// Empty at first.
    static IFontLabel* create(Builder textBuilder);

    const std::u16string& getText() const { return text; }
    /// Does nothing if the text is the same, so it may be called every frame.
    void setText(std::u16string value);
    /// Takes any bytes; what is not UTF-8 shows as replacement characters.
    void setTextFromUtf8(const std::string& value);
    void renewText();

    /// Null after a bitmap text was set to nothing.
    engine::Node* getInternalNode() const { return getChildByTag(InnerTag); }

    /// Makes this label the outline of `label`, which is drawn over it and follows its text from then on.
    void addFront(IFontLabel* label);

private:
    enum class BuildMode { Picture, SystemLabel, Built };

    static constexpr int InnerTag = 0;

    static IFontLabel* wrap(engine::Node* inner, BuildMode buildMode);
    void adopt(engine::Node* inner);
    void fitToInnerNode();

    Builder builder;
    BuildMode mode = BuildMode::Picture;
    std::u16string text;
    engine::Ref<IFontLabel> front;
};
