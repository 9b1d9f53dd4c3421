#include "foundation/serializer/BlockReader.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "foundation/numbers/scan.h"
#include "foundation/serializer/NetTextBlock.h"
#include "foundation/serializer/string_escape.h"
#include "foundation/text/findtext.h"
#include "foundation/text/parse.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"

namespace libp::internal {
namespace {

constexpr BlockReader::Stops stopsAt(std::string_view letters)
{
    BlockReader::Stops stops{};
    for (const char letter : letters)
        stops[static_cast<unsigned char>(letter)] = true;
    return stops;
}

/// A tag ends at its colon, and both it and a value at a bracket or at the end of the text.
constexpr BlockReader::Stops TagStops = stopsAt({"[]:\0", 4});
constexpr BlockReader::Stops ValueStops = stopsAt({"[]\0", 3});

} // namespace

BlockReader::BlockReader(const SerializeableTypeBank& types, const char* valuePart, long long maxBinaryBytes)
    : bank(types), next(valuePart), binaryLimit(maxBinaryBytes)
{
}

Dynamic BlockReader::readValue(SerializeableTypeInfoReference kind)
{
    if (kind.type() == &typeid(DynamicList))
        return readList();
    if (kind.type() == &typeid(DynamicMap<std::string>))
        return readMap<std::string>();
    if (kind.type() == &typeid(DynamicMap<long long>))
        return readMap<long long>();
    if (kind.type() == &typeid(std::string))
        return unescape_string(readUpTo(ValueStops));
    if (kind.readsPrefix())
        return kind.deserialize(valueInPlace());

    const char* const text = terminatedValue();
    if (kind.type() == &typeid(shared_buf) || kind.type() == &typeid(std::u16string))
        chargeBinary(text);
    return kind.deserialize(text);
}

/// Counts what a binary text claims to unpack to, before any of it is reserved. Malformed ones are left for
/// the codec to refuse.
void BlockReader::chargeBinary(const char* text)
{
    const char* const mark = findtext(text, "#");
    int count = 0;
    if (!mark || mark == text || scan_i4(mark + 1, &count) == 0 || count < 0)
        return;
    binaryBytes += count;
    if (binaryBytes > binaryLimit)
        throw error("DynamicNetTextSerializer::deserialize() input holds too much binary data.");
}

Dynamic BlockReader::readBlock()
{
    if (++depth > MaxDepth)
        throw error("DynamicNetTextSerializer::deserialize() input is nested too deeply.");
    Dynamic value = readValue(bank.getInstanceByName(openBlock()));
    closeBlock();
    --depth;
    return value;
}

Dynamic BlockReader::readList()
{
    DynamicList list;
    while (atBlock())
        list.push_back(readBlock());
    return list;
}

template <typename Key>
Dynamic BlockReader::readMap()
{
    DynamicMap<Key> map;
    while (atBlock()) {
        const Key key = readKey<Key>();
        if (!atBlock())
            throw error("DynamicNetTextSerializer::deserialize<DynamicMap<T>>() input is not valid.");
        map.insert(key, readBlock());
    }
    return map;
}

template <typename Key>
Key BlockReader::readKey()
{
    openBlock();
    Key key;
    if constexpr (std::is_same_v<Key, std::string>)
        key = unescape_string(readUpTo(ValueStops));
    else
        key = parse_i8(valueInPlace());
    closeBlock();
    return key;
}

/// False at the end of the enclosing block.
bool BlockReader::atBlock() const
{
    if (*next != '[' && *next != ']' && *next != '\0')
        refuse_stray_content();
    return *next == '[';
}

/// Steps to the value part and returns the tag.
std::string_view BlockReader::openBlock()
{
    ++next;
    const std::string_view tag = readUpTo(TagStops);
    if (*next == ':')
        ++next;
    return tag;
}

/// Reads up to a stop, skipping brackets that close again, or to the end of the current block.
std::string_view BlockReader::readUpTo(const Stops& stops)
{
    const char* const first = next;
    const char* end = first;
    for (;; ++end) {
        while (!stops[static_cast<unsigned char>(*end)])
            ++end;
        if (*end == '[')
            ++openBrackets;
        else if (*end == ']' && openBrackets > 0)
            --openBrackets;
        else
            break;
    }
    next = end;
    return {first, end};
}

/// Steps over the value, but returns it where it stands, followed by the rest of the text.
const char* BlockReader::valueInPlace()
{
    const char* const value = next;
    readUpTo(ValueStops);
    return value;
}

/// A copy of the value, which ends with it.
const char* BlockReader::terminatedValue()
{
    scratch = readUpTo(ValueStops);
    return scratch.c_str();
}

void BlockReader::closeBlock()
{
    if (*next == ']')
        ++next;
}

} // namespace libp::internal
