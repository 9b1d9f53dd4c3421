/*
 * Reads map text into six tables, split by kind of record and orientation. `parse` empties the
 * tables, lets RapidXML work on a copy of the text, checks version and size, and then reads paths,
 * items and characters, each kind in document order. One function per kind turns an element into a
 * record, and a missing attribute or a number beyond its limits ends the parse through `refuse`.
 * Type numbers are cast without a check, so users of the tables must expect values outside the
 * enums.
 */
#include "game/map/MapData.h"

#include "foundation/buffers/textbuf.h"
#include "foundation/error.h"
#include "foundation/text/parse.h"
#include "game/map/MapFormat.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <string_view>

namespace {

using Element = rapidxml::xml_node<char>;

// Far beyond any real maze, and small enough that no map can stall the board or overflow its arithmetic.
constexpr int MaxSide = 128;
constexpr int MaxCoordinate = 1024;
// RapidXML recurses into every element, so their number bounds the stack that it needs.
constexpr int MaxTags = 4096;

// Callers rely on this not returning: `requiredText`, for one, dereferences its pointer right
// after the test.
[[noreturn]] void refuse(const std::string& problem)
{
    throw libp::error("MapData::parse() " + problem);
}

// The result points into the parsed text buffer and lives no longer than that.
const char* requiredText(const Element& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    if (!attribute)
        refuse(std::string(name) + " attribute is missing.");
    return attribute->value();
}

int requiredNumber(const Element& element, const char* name)
{
    return libp::parse_i4(requiredText(element, name));
}

int optionalNumber(const Element& element, const char* name, int fallback)
{
    return element.first_attribute(name) ? requiredNumber(element, name) : fallback;
}

int readSide(const Element& root, const char* name)
{
    const int cells = requiredNumber(root, name);
    if (cells < 1 || cells > MaxSide)
        refuse(std::string(name) + " attribute is out of range.");
    return cells;
}

// Negative cells have to pass, because the top and left borders have row or column -1. The cell is
// not compared with the map's own rows and columns.
libp::Point<int> readCell(const Element& element)
{
    libp::Point<int> cell;
    cell.deserialize(requiredText(element, "pos"));
    if (std::min(cell.x, cell.y) < -MaxCoordinate || std::max(cell.x, cell.y) > MaxCoordinate)
        refuse("pos attribute is out of range.");
    return cell;
}

PathInfo readPath(const Element& element)
{
    const int warp = optionalNumber(element, "warp", PathInfo::NoWarp);
    return {.type = static_cast<PathType>(requiredNumber(element, "type")), .warp = warp};
}

ItemInfo readItem(const Element& element)
{
    return {static_cast<ItemType>(requiredNumber(element, "type")), requiredNumber(element, "dur")};
}

CharacterInfo readCharacter(const Element& element)
{
    const auto type = static_cast<CharacterType>(requiredNumber(element, "type"));
    const auto dir = static_cast<std::size_t>(requiredNumber(element, "dir"));
    // A negative number has become a huge unsigned one, so this single comparison refuses -1 as
    // well as 4.
    if (dir >= map_format::Headings.size())
        refuse("Character::dir attribute is not valid.");
    return {type, map_format::Headings[dir], optionalNumber(element, "index", CharacterInfo::NoRosterIndex)};
}

template <typename Record>
void readRecords(const Element& root, const char* name, Record (&read)(const Element&),
                 CellMap<Record>& horizontal, CellMap<Record>& vertical)
{
    for (const Element* element = root.first_node(name); element; element = element->next_sibling(name)) {
        const libp::Point<int> cell = readCell(*element);
        // An `ori` other than 0 counts as vertical.
        auto& records = requiredNumber(*element, "ori") == map_format::Horizontal ? horizontal : vertical;
        // Within a table the first record of a cell wins, but a repeated one is still read and can
        // still throw.
        records.insert(cell, read(*element));
    }
}

const Element& parseRoot(rapidxml::xml_document<char>& document, char* text)
{
    // Has to precede the parse that it bounds. Each element has at least one '<', and closing tags
    // count too, so 2048 pairs of opening and closing tags just pass.
    if (std::ranges::count(std::string_view(text), '<') > MaxTags)
        refuse("text has too many elements.");
    document.parse<rapidxml::parse_default>(text);

    const Element* root = document.first_node();
    if (!root)
        refuse("root element is missing.");
    return *root;
}

} // namespace

std::shared_ptr<MapData> MapData::create()
{
    return std::make_shared<MapData>();
}

void MapData::parse(const char* text)
{
    clearRecords();

    // RapidXML writes into the text that it parses and its nodes point there, so the copy must
    // outlive `document`.
    libp::shared_buf copy = libp::make_xmlbuf(text);
    rapidxml::xml_document<char> document;
    const Element& root = parseRoot(document, copy.get());

    if (requiredNumber(root, "version") != map_format::Version)
        refuse("version is not matches.");
    rows = readSide(root, "rows");
    cols = readSide(root, "cols");

    readRecords(root, "Path", readPath, pathH, pathV);
    readRecords(root, "Item", readItem, itemH, itemV);
    readRecords(root, "Character", readCharacter, charH, charV);
}

void MapData::clearRecords()
{
    pathH.clear();
    pathV.clear();
    itemH.clear();
    itemV.clear();
    charH.clear();
    charV.clear();
}
