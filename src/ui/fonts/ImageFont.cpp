#include "ui/fonts/ImageFont.h"

#include "engine/text/Label.h"
#include "foundation/buffers/textbuf.h"
#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/text/parse.h"
#include "services/libgx/nodes.h"
#include "ui/fonts/LabelText.h"

#include <rapidxml/rapidxml.hpp>

using engine::Node;

namespace {

using Element = rapidxml::xml_node<>;

int attribute(const Element& element, const char* name, std::optional<int> whenAbsent = {})
{
    if (const auto* found = element.first_attribute(name))
        return libp::parse_i4(found->value());
    if (!whenAbsent)
        throw libp::error(libp::make_str("ImageFont::addTable() a Character lacks %0.", name));
    return *whenAbsent;
}

FontMappingInfo readGlyph(const Element& element)
{
    const int width = attribute(element, "texture_width");
    const int height = attribute(element, "texture_height");
    return {.code = static_cast<char16_t>(attribute(element, "code")),
            .page = attribute(element, "texture_index", 0),
            .x = attribute(element, "texture_x"),
            .y = attribute(element, "texture_y"),
            .width = width,
            .height = height,
            .advance = attribute(element, "node_width", width),
            .boxHeight = attribute(element, "node_height", height)};
}

/// Sets characters side by side, in whole points.
class Line {
public:
    void addGlyph(const FontMappingInfo& glyph, const engine::SpriteFrame& page)
    {
        if (glyph.code != u' ') {
            const engine::Rect area{static_cast<float>(glyph.x), static_cast<float>(glyph.y),
                                    static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
            put(engine::Sprite::create(page.part(area)), glyph.advance * 0.5, glyph.boxHeight * 0.5);
        }
        pen += glyph.advance;
        height = std::max(height, glyph.boxHeight);
    }

    /// A character that the font lacks, sized to the line so far.
    void addStandIn(std::u16string_view character)
    {
        const bool first = height < 1;
        if (!first)
            libp::log("height : %0", height);
        const double size = first ? 40 : height * 0.6;
        auto* label =
            engine::Label::createWithSystemFont(toUtf8(character), "Arial", static_cast<float>(size));
        const engine::Size drawn = label->getContentSize();

        // Other scripts are wider than the box of a Latin letter, and get the room they need.
        const bool ascii = character.front() < 0x80;
        const double middle = first ? 6 : height * 0.3 * 0.5;
        put(label, ascii ? middle : drawn.width * 0.5, first ? drawn.height * 0.5 : height * 0.5);
        pen += static_cast<int>(ascii ? size * 0.6 : std::ceil(drawn.width));
        if (first)
            height = static_cast<int>(drawn.height);
    }

    Node* finish() const
    {
        node->setAnchor(engine::anchor::Center);
        node->setContentSize({static_cast<float>(pen), static_cast<float>(height)});
        return node;
    }

private:
    void put(Node* character, double afterPen, double y) const
    {
        node->addChild(character)->setPosition(static_cast<float>(pen + afterPen), static_cast<float>(y));
    }

    Node* node = Node::create();
    int pen = 0;
    int height = 0;
};

} // namespace

std::shared_ptr<ImageFont> ImageFont::create()
{
    return std::make_shared<ImageFont>();
}

void ImageFont::addSprite(engine::Sprite* page)
{
    pages.push_back(page->getFrame());
}

void ImageFont::addChar(const FontMappingInfo& glyph)
{
    glyphs.try_emplace(glyph.code, glyph);
}

void ImageFont::addTable(const char* text)
{
    libp::shared_buf copy = libp::make_xmlbuf(text);
    rapidxml::xml_document<> document;
    document.parse<rapidxml::parse_default>(copy.get());
    const Element* table = document.first_node("FontTable");
    if (!table)
        throw libp::error("ImageFont::addTable() there is no FontTable.");
    for (const Element* glyph = table->first_node("Character"); glyph;
         glyph = glyph->next_sibling("Character"))
        addChar(readGlyph(*glyph));
}

IFontLabel* ImageFont::build(const std::u16string& text) const
{
    IFontLabel* label = IFontLabel::create(
        [font = shared_from_this()](const std::u16string& line) { return font->build_internal(line); });
    label->setText(text);
    return label;
}

Node* ImageFont::build_internal(const std::u16string& text) const
{
    if (text.empty())
        return nullptr;
    Line line;
    for (std::u16string_view rest = text; !rest.empty() && rest.front() != 0;) {
        const std::size_t length = firstCharacterLength(rest);
        if (const auto glyph = glyphs.find(rest.front()); glyph != glyphs.end())
            line.addGlyph(glyph->second, pages.at(glyph->second.page));
        else
            line.addStandIn(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return line.finish();
}
