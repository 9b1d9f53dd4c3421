/*
 * Turns dynamic values into nested text blocks such as "[i4:7]" and back. Each kind is a record of
 * a tag, a type and two functions, registered when the serializer is constructed; writing finds
 * the record by type, reading by tag. The container records refer back to the bank that holds
 * them, so their elements are written through the same lookup. Reading a whole text cuts out the
 * outer block and leaves everything inside it to one BlockReader.
 */
#include "foundation/serializer/DynamicNetTextSerializer.h"

#include "foundation/codecs/binary_text.h"
#include "foundation/error.h"
#include "foundation/serializer/BlockReader.h"
#include "foundation/serializer/NetTextBlock.h"
#include "foundation/serializer/string_escape.h"
#include "foundation/text/parse.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"

#include <cstring>

namespace {

using namespace libp;

// Stops a null text with an error that names the kind, before a decoder follows the pointer. It
// hands the text back so that it can wrap an argument.
const char* checked(const char* text, const char* kindName)
{
    if (!text)
        throw error(make_str("DynamicNetTextSerializer::deserialize<%0>() input is null.", kindName));
    return text;
}

/// The record of kind T, from functions that write and read a T.
template <typename T, typename Write, typename Read>
SerializeableTypeInfo describe(const char* tag, Write write, Read read)
{
    return {
        .name = tag,
        .type = &typeid(T),
        .serializer =
            [write](const Dynamic& value, shared_buf& out) {
                // The count is taken from how far the cursor moved, so a write function need not
                // report one, and nested blocks are included.
                const int start = out.cursor();
                write(value.cast<T>(), out);
                return out.cursor() - start;
            },
        .deserializer = read,
    };
}

SerializeableTypeInfo makeSerializeableType_Void()
{
    return {
        .name = "void",
        .type = &typeid(void),
        .serializer = [](const Dynamic&, shared_buf&) { return 0; },
        .deserializer = [](const char*) { return Dynamic(); },
    };
}

template <typename T>
SerializeableTypeInfo makeSerializeableType_Scalar(const char* tag, T (*parse)(const char*))
{
    const auto write = [](T value, shared_buf& out) { out.print(value); };
    return describe<T>(tag, write, parse);
}

/// A number's parser ignores what follows it.
template <typename T>
SerializeableTypeInfo makeSerializeableType_Number(const char* tag, T (*parse)(const char*))
{
    SerializeableTypeInfo info = makeSerializeableType_Scalar(tag, parse);
    // Lets BlockReader pass the value where it stands, with its closing bracket and the rest of
    // the text behind it, which saves a copy. The bool record does not set this and gets a copy
    // that ends with the value.
    info.readsPrefix = true;
    return info;
}

SerializeableTypeInfo makeSerializeableType_Binary()
{
    const auto write = [](const shared_buf& bytes, shared_buf& out) {
        binary_encode(bytes.begin(), out, bytes.length());
    };
    const auto read = [](const char* text) {
        shared_buf bytes;
        binary_decode(checked(text, "shared_buf"), bytes);
        return bytes;
    };
    return describe<shared_buf>("bin", write, read);
}

SerializeableTypeInfo makeSerializeableType_StringAscii()
{
    const auto read = [](const char* text) { return internal::unescape_string(checked(text, "string")); };
    return describe<std::string>("as", internal::escape_string, read);
}

SerializeableTypeInfo makeSerializeableType_StringUnicode()
{
    const auto write = [](const std::u16string& units, shared_buf& out) {
        // The units are encoded as they lie in memory, so writer and reader must agree on the byte
        // order.
        binary_encode(units.data(), out, static_cast<int>(units.size() * sizeof(char16_t)));
    };
    const auto read = [](const char* text) {
        shared_buf bytes;
        // The decoder's result is a count of bytes; the division drops an odd last one, so 5 bytes
        // make 2 units.
        std::u16string units(binary_decode(checked(text, "u16string"), bytes) / sizeof(char16_t), u'\0');
        // memcpy must not be given a null pointer even for zero bytes, so an empty text skips it
        // whatever begin() returns.
        if (!units.empty())
            std::memcpy(units.data(), bytes.begin(), units.size() * sizeof(char16_t));
        return units;
    };
    return describe<std::u16string>("us", write, read);
}

/// Writes "[tag:" in place, which is markedly faster than printing its three parts.
void openBlock(std::string_view tag, shared_buf& out)
{
    // Two more than the tag, for the bracket and the colon: "i4" needs 4. An empty tag, as map
    // keys have, gives "[:".
    const int length = static_cast<int>(tag.size()) + 2;
    // The room is secured before the pointer is taken, since the writes below go past the cursor
    // without a check.
    out.ensure_extend(length);
    char* next = out.current();
    *next++ = '[';
    for (const char letter : tag)
        *next++ = letter;
    *next = ':';
    out.cursor_add(length);
}

// Calls itself through the container records: a list of the i4 values 1 and 2 becomes
// "[list:[i4:1][i4:2]]".
void writeBlock(const SerializeableTypeBank& bank, const Dynamic& value, shared_buf& out)
{
    const SerializeableTypeInfoReference kind = bank.getInstanceByType(value.get_type());
    openBlock(kind.name(), out);
    kind.serialize(value, out);
    out.print(']');
}

/// The blocks of a value part, cut out and read one after the other: a block that cannot be read fails before
/// the text after it is looked at. Their binary values share one allowance.
class BlockSequence {
public:
    BlockSequence(const SerializeableTypeBank& types, const char* text) : bank(types), next(text) {}

    /// Cuts out the next block; false when the text holds no more.
    bool advance()
    {
        // The returned position is where the next call goes on, so the blocks can only be visited
        // once, in order.
        next = internal::load_block(block, next);
        return block.loaded;
    }

    /// The value of the current block, read by the record of its tag.
    Dynamic read()
    {
        const SerializeableTypeInfoReference kind = bank.getInstanceByName(block.tag);
        internal::BlockReader reader(bank, block.value.data(), allowance);
        Dynamic value = reader.readValue(kind);
        // What this block claimed is taken off for the ones after it. If the first claims 20 MiB
        // of the 32, the rest together may claim 12.
        allowance -= reader.binaryBytesRead();
        return value;
    }

    /// The value of the current block, read by the record of `kind` whatever its tag says.
    Dynamic readAs(SerializeableTypeInfoReference kind) const
    {
        // The copy ends where the value ends. The deserializer gets only a pointer, and a string
        // key would otherwise run on into the text behind it.
        return kind.deserialize(std::string(block.value).c_str());
    }

private:
    const SerializeableTypeBank& bank;
    const char* next;
    NetTextBlock block;
    long long allowance = internal::BlockReader::MaxBinaryBytes;
};

// The bank is captured by reference and consulted only when a value is written or read, so the
// record can be made before the other kinds are registered. The bank must outlive the record.
SerializeableTypeInfo makeSerializeableType_DynamicList(const SerializeableTypeBank& bank)
{
    const auto write = [&bank](const DynamicList& list, shared_buf& out) {
        for (const Dynamic& element : list)
            writeBlock(bank, element, out);
    };
    // BlockReader reads lists by itself without calling this function, so a change to the list
    // format has to be made in both places. The same holds for the maps below.
    const auto read = [&bank](const char* text) {
        BlockSequence blocks(bank, checked(text, "DynamicList"));
        DynamicList list;
        while (blocks.advance())
            list.push_back(blocks.read());
        return list;
    };
    return describe<DynamicList>("list", write, read);
}

template <typename Key, typename WriteKey>
SerializeableTypeInfo describeMap(const SerializeableTypeBank& bank, const char* tag, WriteKey writeKey)
{
    // An entry is two blocks in a row, the key with an empty tag and then the value with its own.
    // In an imap, key 5 with the i4 value 7 is "[:5][i4:7]".
    const auto write = [&bank, writeKey](const DynamicMap<Key>& map, shared_buf& out) {
        for (const auto& [key, value] : map) {
            openBlock("", out);
            writeKey(key, out);
            out.print(']');
            writeBlock(bank, value, out);
        }
    };
    const auto read = [&bank](const char* text) {
        // A key block carries no tag to look up, so its record is found by the key type of the
        // map.
        const SerializeableTypeInfoReference keyKind = bank.getInstanceByType(&typeid(Key));
        BlockSequence blocks(bank, checked(text, "DynamicMap<T>"));
        DynamicMap<Key> map;
        while (blocks.advance()) {
            const Key key = blocks.readAs(keyKind).template cast<Key>();
            // An odd number of blocks leaves the last key without a value, which refuses the whole
            // map.
            if (!blocks.advance())
                throw error("DynamicNetTextSerializer::deserialize<DynamicMap<T>>() input is not valid.");
            map.insert(key, blocks.read());
        }
        return map;
    };
    return describe<DynamicMap<Key>>(tag, write, read);
}

SerializeableTypeInfo makeSerializeableType_DynamicInt64Map(const SerializeableTypeBank& bank)
{
    return describeMap<long long>(bank, "imap", [](long long key, shared_buf& out) { out.print(key); });
}

SerializeableTypeInfo makeSerializeableType_DynamicStringMap(const SerializeableTypeBank& bank)
{
    return describeMap<std::string>(bank, "smap", internal::escape_string);
}

} // namespace

DynamicNetTextSerializer* DynamicNetTextSerializer::instance()
{
    // Never deleted, so it can still be used while other statics are destroyed. The first call
    // constructs it, and only once even if several threads arrive together.
    static auto* const serializer = new DynamicNetTextSerializer;
    return serializer;
}

DynamicNetTextSerializer::DynamicNetTextSerializer()
{
    init();
}

void DynamicNetTextSerializer::init()
{
    addSerializeableType(makeSerializeableType_Void());
    addSerializeableType(makeSerializeableType_Scalar("bool", parse_bool));
    addSerializeableType(makeSerializeableType_Number("i4", parse_i4));
    addSerializeableType(makeSerializeableType_Number("i8", parse_i8));
    addSerializeableType(makeSerializeableType_Number("f4", parse_f4));
    addSerializeableType(makeSerializeableType_Number("f8", parse_f8));
    addSerializeableType(makeSerializeableType_Binary());
    addSerializeableType(makeSerializeableType_StringAscii());
    addSerializeableType(makeSerializeableType_StringUnicode());
    addSerializeableType(makeSerializeableType_DynamicList(*this));
    addSerializeableType(makeSerializeableType_DynamicInt64Map(*this));
    addSerializeableType(makeSerializeableType_DynamicStringMap(*this));
}

int DynamicNetTextSerializer::serialize(const Dynamic& value, shared_buf& out) const
{
    const int start = out.cursor();
    writeBlock(*this, value, out);
    return out.cursor() - start;
}

Dynamic DynamicNetTextSerializer::deserialize(const char* text) const
{
    return deserialize(text, internal::BlockReader::MaxBinaryBytes);
}

Dynamic DynamicNetTextSerializer::deserialize(const char* text, long long maxBinaryBytes) const
{
    if (!text)
        throw error("Dynamic::deserialize() input is null.");
    NetTextBlock block;
    // The returned position is not used, so text behind the first block is not refused here.
    internal::load_block(block, text);
    if (!block.loaded)
        throw error("DynamicNetTextSerializer::deserialize() failed to load block.");
    // The reader gets only the start of the value and finds its end by the brackets. It reads from
    // the caller's text, which has to stay in place until the call returns.
    return internal::BlockReader(*this, block.value.data(), maxBinaryBytes)
        .readValue(getInstanceByName(block.tag));
}
