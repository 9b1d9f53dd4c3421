/*
 * Parses frame tables with rapidxml and keeps their frames by name for later lookup. Adding a
 * sheet reads the whole table into a `Table`, then gives its density to the texture and moves the
 * frames into the map. Removing a sheet parses its table again to learn which names to erase.
 * Errors in a table are thrown through `reject` during parsing, before the cache is touched.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/app/Director.h"
#include "foundation/error.h"

#include <rapidxml/rapidxml.hpp>

#include <charconv>
#include <vector>

namespace engine {
namespace {

using Element = rapidxml::xml_node<>;

struct Table {
    float density = 1;
    std::vector<std::pair<std::string, SpriteFrame>> frames;
};

[[noreturn]] void reject(const std::string& reason)
{
    throw libp::error("SpriteFrameCache: the frame table is malformed: " + reason);
}

const Element& valueAfter(const Element& key)
{
    const Element* value = key.next_sibling();
    if (!value)
        reject(std::string(key.value()) + " has no value.");
    return *value;
}

// Looks at direct children alone, so equal names in nested dictionaries don't interfere. Of
// duplicate keys the first wins.
const Element& lookUp(const Element& dictionary, const std::string& name)
{
    for (const Element* key = dictionary.first_node("key"); key; key = key->next_sibling("key")) {
        if (key->value() == name)
            return valueAfter(*key);
    }
    reject(name + " is missing.");
}

// The whole text must be digits: "12" gives 12, while "12.5" stops at the dot and is rejected, as
// are "-3", empty text and numbers too large for an int.
float count(const Element& dictionary, const std::string& name)
{
    const Element& text = lookUp(dictionary, name);
    const char* end = text.value() + text.value_size();
    int value = 0;
    const auto result = std::from_chars(text.value(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < 0)
        reject(name + " is not a whole number.");
    return static_cast<float>(value);
}

SpriteFrame readFrame(const Element& entry, float density)
{
    // Converts pixels to points: at density 2, a width of 64 becomes 32.
    const auto points = [&](const char* name) { return count(entry, name) / density; };
    return {.rect = {points("x"), points("y"), points("width"), points("height")},
            .margin = {points("left"), points("top")},
            .size = {points("sourceWidth"), points("sourceHeight")}};
}

Table readTable(std::string_view text)
{
    // rapidxml parses in place and needs a terminating zero, so it gets its own copy. The nodes
    // point into this buffer, which must outlive their use.
    std::string buffer(text);
    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_default>(buffer.data());
    } catch (const rapidxml::parse_error& failure) {
        reject(failure.what());
    }
    const Element* list = document.first_node("plist");
    const Element* root = list ? list->first_node("dict") : nullptr;
    if (!root)
        reject("it is no property list.");

    Table table{.density = count(lookUp(*root, "metadata"), "density")};
    if (table.density == 0)
        reject("density is 0.");
    const Element& frames = lookUp(*root, "frames");
    for (const Element* key = frames.first_node("key"); key; key = key->next_sibling("key"))
        table.frames.emplace_back(key->value(), readFrame(valueAfter(*key), table.density));
    return table;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance()
{
    return Director::instance().shared<SpriteFrameCache>();
}

void SpriteFrameCache::addSheet(std::string_view table, Texture& texture)
{
    Table sheet = readTable(table);
    texture.setDensity(sheet.density);
    for (auto& [name, frame] : sheet.frames) {
        frame.texture = &texture;
        frames.insert_or_assign(std::move(name), std::move(frame));
    }
}

void SpriteFrameCache::removeSheet(std::string_view table)
{
    for (const auto& entry : readTable(table).frames)
        frames.erase(entry.first);
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    // The pointer stays valid while other frames come and go, but not once this frame is erased.
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

} // namespace engine
