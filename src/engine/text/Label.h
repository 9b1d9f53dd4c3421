#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/text/TextAlignment.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FontFace;
class TextLayout;

/// A UTF-8 text in the node's colour, anchored at its centre. It breaks at "\n" only, and its content size,
/// valid at once, is the same in every window. The glyphs are drawn at the size they have on the screen.
class Label : public Node {
public:
    /// Sizes are in points. Characters that the font lacks come from the system's other fonts.
    static Label* createWithSystemFont(const std::string& text, const std::string& family, float fontSize);
    static Label* createWithFontFile(const std::string& text, const std::string& file, float fontSize);

    Label(std::string text, const FontFace& face, float fontSize);
    ~Label() override;

    const std::string& getText() const { return text; }
    void setText(const std::string& value);

    float getFontSize() const { return fontSize; }
    /// Left at first.
    void setAlignment(TextAlignment value);

    /// The shadow fades with the label, but neither takes its colour nor counts towards its size.
    void setShadow(Rgba color, Vec2 offset) { shadow = Shadow{color, offset}; }
    bool hasShadow() const { return shadow.has_value(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shadow {
        Rgba color;
        Vec2 offset;
    };

    struct PageQuads {
        Ref<Texture> page;
        std::vector<Quad> quads;
    };

    void layOut();
    void buildQuads(float newDensity);
    void drawGlyphs(Renderer& renderer, const Transform& pixelsToWorld, Rgba color) const;

    std::string text;
    const FontFace& face;
    float fontSize;
    TextAlignment alignment = TextAlignment::Left;
    std::optional<Shadow> shadow;
    std::unique_ptr<TextLayout> layout;

    /// In pixels, of which there are `density` to the point; 0 while the quads are out of date.
    std::vector<PageQuads> pages;
    float density = 0;
    std::optional<float> lastDrawnScale;
};

} // namespace engine
