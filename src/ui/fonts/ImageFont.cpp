/*
 * Draws texts from glyph rectangles on sprite pages. addSprite() and addTable() fill the font, and
 * both must be done before a text is built. build() makes a label whose builder calls
 * build_internal() for each new text; a Line then sets the characters side by side, with system
 * labels for those that have no glyph.
 */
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
    // No default means that the attribute is required.
    if (!whenAbsent)
        throw libp::error(libp::make_str("ImageFont::addTable() a Character lacks %0.", name));
    return *whenAbsent;
}

/// Reads the attributes in the order that decides which fault of a broken Character is reported.
FontMappingInfo readGlyph(const Element& element)
{
    FontMappingInfo glyph{.code = static_cast<char16_t>(attribute(element, "code"))};
    glyph.x = attribute(element, "texture_x");
    glyph.y = attribute(element, "texture_y");
    glyph.width = attribute(element, "texture_width");
    glyph.height = attribute(element, "texture_height");
    // Falls back to the width read above, so the order matters: a texture_width of 30 without
    // node_width gives an advance of 30.
    glyph.advance = attribute(element, "node_width", glyph.width);
    glyph.boxHeight = attribute(element, "node_height", glyph.height);
    glyph.page = attribute(element, "texture_index", 0);
    return glyph;
}

/// What stands in for a code unit that the font lacks. A character outside the basic plane is two units: the
/// first shows it whole, and the second shows nothing.
std::string standInText(std::u16string_view text, std::size_t at)
{
    // For a Latin letter followed by a two-unit character, position 1 gives the whole character;
    // position 2 looks back one unit, finds a length of 2 and gives nothing.
    if (at > 0 && firstCharacterLength(text.substr(at - 1)) == 2)
        return {};
    return toUtf8(text.substr(at, firstCharacterLength(text.substr(at))));
}

/// Sets characters side by side, in whole points.
class Line {
public:
    void addGlyph(const FontMappingInfo& glyph, const engine::SpriteFrame& page)
    {
        // A space draws nothing, but still moves the pen and counts towards the height.
        if (glyph.code != u' ') {
            // Counted from the page's rectangle in its texture, and not cut to it.
            const engine::Rect area{page.rect.x + static_cast<float>(glyph.x),
                                    page.rect.y + static_cast<float>(glyph.y),
                                    static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
            // The sprite is put at the middle of its box: with the pen at 10 and an advance of 20
            // it goes to x = 20, and the pen moves to 30.
            put(engine::Sprite::create(page.texture, area), glyph.advance * 0.5, glyph.boxHeight * 0.5);
        }
        pen += glyph.advance;
        height = std::max(height, glyph.boxHeight);
    }

    /// A character that the font lacks, sized to the line so far. Whatever it shows, it takes the room of a
    /// Latin letter.
    void addStandIn(const std::string& shown)
    {
        // Nothing has given the line a height yet, so the label is made at a fixed size and its
        // own height becomes the line's.
        if (height < 1) {
            auto* label = engine::Label::createWithSystemFont(shown, "Arial", 40);
            const float drawnHeight = label->getContentSize().height;
            put(label, 6, drawnHeight * 0.5);
            // A fixed step, whatever the width of the label.
            pen += 24;
            height = std::max(height, static_cast<int>(drawnHeight));
            return;
        }
        libp::log("height : %0", height);
        auto* label = engine::Label::createWithSystemFont(shown, "Arial", static_cast<float>(height * 0.6));
        // With a height of 50 the font size is 30, the label goes 7.5 past the pen and 25 up, and
        // the pen moves on by 18. The height stays as it is.
        put(label, height * 0.3 * 0.5, height * 0.5);
        pen = static_cast<int>(pen + height * 0.6 * 0.6);
    }

    Node* finish() const
    {
        // The characters were placed from the lower left corner, so setting the size last does not
        // move them.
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
    // The left edge of the next box; after the last character it is the width of the line.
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
    // Only the frame is kept, not the sprite. Its position in the list is the page number that
    // glyphs refer to, so pages must be added in that order.
    pages.push_back(page->getFrame());
}

void ImageFont::addChar(const FontMappingInfo& glyph)
{
    // The first glyph for a code wins; later duplicates are ignored.
    glyphs.try_emplace(glyph.code, glyph);
}

void ImageFont::addTable(const char* text)
{
    // rapidxml's default parsing writes into its buffer, so it gets a copy and the caller's table
    // can be parsed again. The copy must outlive the document, whose nodes point into it.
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
    // shared_from_this() needs a font that a shared_ptr owns, as create() provides. The captured
    // pointer keeps the font alive for as long as the label may rebuild itself.
    IFontLabel* label = IFontLabel::create(
        [font = shared_from_this()](const std::u16string& line) { return font->build_internal(line); });
    label->setText(text);
    return label;
}

Node* ImageFont::build_internal(const std::u16string& text) const
{
    // Null leaves the label without an inner node, and so with no size.
    if (text.empty())
        return nullptr;
    Line line;
    // A zero unit ends the text early: of 'A', 0, 'B' only the A is drawn.
    for (std::size_t at = 0; at < text.size() && text[at] != 0; ++at) {
        if (const auto glyph = glyphs.find(text[at]); glyph != glyphs.end())
            line.addGlyph(glyph->second, pages.at(glyph->second.page));
        else
            line.addStandIn(standInText(text, at));
    }
    return line.finish();
}
