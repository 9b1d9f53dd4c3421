#include "foundation/serializer/DynamicNetTextSerializer.h"

#include "foundation/geometry/Point.h"
#include "foundation/log.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <tuple>

namespace {

using namespace libp;

std::string write(const Dynamic& value)
{
    shared_buf out;
    const int written = DynamicNetTextSerializer::instance()->serialize(value, out);
    EXPECT_EQ(written, out.length());
    return out.make_str();
}

Dynamic read(const char* text)
{
    return DynamicNetTextSerializer::instance()->deserialize(text);
}

template <typename Key>
DynamicMap<Key> mapOf(const Key& key, Dynamic value)
{
    DynamicMap<Key> map;
    map.insert(key, std::move(value));
    return map;
}

std::string nestedLists(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "[list:";
    return text + std::string(depth, ']');
}

TEST(Serializer, EveryKindHasItsTextAndIsReadBack)
{
    const std::pair<Dynamic, const char*> cases[]{
        {nullptr, "[void:]"},
        {false, "[bool:false]"},
        {-7, "[i4:-7]"},
        {1LL << 40, "[i8:1099511627776]"},
        {1.5F, "[f4:1.50]"},
        {0.333, "[f8:0.33]"},
        {shared_buf(), "[bin:#0]"},
        {shared_buf::create_from_string("abc"), "[bin:MGFiYw#3]"},
        {" \t\r\n[]{}:%é", "[as:%0%1%2%3%4%5%6%7%8%9é]"},
        {std::u16string(), "[us:#0]"},
        {std::u16string(u"hi"), "[us:QGgAaQA#4]"},
        {DynamicList{true, DynamicList(), nullptr}, "[list:[bool:true][list:][void:]]"},
        {mapOf(-3LL, mapOf<std::string>("a b", "")), "[imap:[:-3][smap:[:a%0b][as:]]]"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(write(value), text);
        EXPECT_EQ(write(read(text)), text);
    }
}

TEST(Serializer, FloatsKeepTwoDecimalsAndOnlyFiniteOnesReadBack)
{
    const std::tuple<Dynamic, const char*, const char*> cases[]{
        {0.333, "[f8:0.33]", "[f8:0.33]"},
        {-0.001, "[f8:-0.00]", "[f8:0.00]"},
        {2.5F, "[f4:2.50]", "[f4:2.50]"},
        {std::numeric_limits<double>::quiet_NaN(), "[f8:nan]", "parse_f8() input is not valid!"},
        {std::numeric_limits<float>::infinity(), "[f4:inf]", "parse_f4() input is not valid!"},
    };
    for (const auto& [value, text, readBack] : cases) {
        EXPECT_EQ(write(value), text);
        const std::string got = readBack[0] == '[' ? write(read(text)) : errorOf([&] { read(text); });
        EXPECT_EQ(got, readBack) << text;
    }
}

TEST(Serializer, BinaryValuesReadBackWithTheirCursorAtTheEnd)
{
    const shared_buf bytes = read("[bin:MGFiYw#3]").cast<shared_buf>();
    EXPECT_EQ(bytes.make_str(), "abc");
    EXPECT_EQ(bytes.cursor(), 3);
    EXPECT_EQ(read("[bin:#0]").cast<shared_buf>().begin(), nullptr);

    // Three bytes make one unit of a 16-bit string; the odd one is dropped.
    EXPECT_EQ(read("[us:MGFiYw#3]").cast<std::u16string>(), u"\u6261");
}

TEST(Serializer, MapsAreWrittenInTheOrderTheyWereRead)
{
    for (const char* text : {
             "[smap:[:zeta][i4:1][:alpha][i4:2][:mid][as:x][:beta][void:]]",
             "[imap:[:9][void:][:-1][void:][:4294967296][void:][:4][void:]]",
         })
        EXPECT_EQ(write(read(text)), text);
}

TEST(Serializer, TheReaderAcceptsMoreThanTheWriterWrites)
{
    for (const auto& [text, plain] : {
             std::pair{"[ i4 :\t1\r\n2 ]", "[i4:12]"},
             {" {level} [i{]}4:{count}12] trailing {{", "[i4:12]"},
             {"[i4:0x10]", "[i4:16]"},
             {"[i4:7x]", "[i4:7]"},
             {"[list:[void][void:any[th:ing]][list][as:a:}[b]]]",
              "[list:[void:][void:][list:][as:a%8%7%4b%5]]"},
             {"[smap:[x:a] {why} [i4:1]]", "[smap:[:a][i4:1]]"},
             {"[smap:[[x:a]][i4:1]]", "[smap:[:a%5][i4:1]]"},
         })
        EXPECT_EQ(write(read(text)), plain) << text;
}

TEST(Serializer, OnlyTheFirstBlockIsRead)
{
    for (const auto& [text, plain] : {
             std::pair{"[i4:7]8", "[i4:7]"},
             {"[i8:-12]34]", "[i8:-12]"},
             {"[f8:1.25]e+5]", "[f8:1.25]"},
             {"[as:ab]cd]", "[as:ab]"},
             {"[bool:true]x]", "[bool:true]"},
             {"[void]x", "[void:]"},
             {"[list:[i4:1]][i4:2]", "[list:[i4:1]]"},
             {"[list:[i4:1]]{ [i4:2] }", "[list:[i4:1]]"},
             {"[imap:[:5][as:a]][:6]", "[imap:[:5][as:a]]"},
             {"[list:[i4:1] ][i4:2]", "[list:[i4:1]]"},
             // A file that adds a note after its value, cut short inside the note.
             {"[smap:[:a][i4:1]]\n{check 01ab", "[smap:[:a][i4:1]]"},
             {"[i4:1]{a{b}", "[i4:1]"},
         })
        EXPECT_EQ(write(read(text)), plain) << text;
}

TEST(Serializer, BadTextNamesItsFault)
{
    for (const auto& [text, complaint] : std::initializer_list<std::pair<const char*, const char*>>{
             {nullptr, "Dynamic::deserialize() input is null."},
             {"", "DynamicNetTextSerializer::deserialize() failed to load block."},
             {"[list:[i4:x]", "DynamicNetTextSerializer::deserialize() failed to load block."},
             {"[i4:1{]", "DynamicNetTextSerializer::deserialize() failed to load block."},
             {"x[i4:1]", "__load_block() unexcepted state!"},
             {"[list:[i4:1]x]", "__load_block() unexcepted state!"},
             {"{{}}[i4:1]", "__load_block() unexcepted comment entry symbol found!"},
             {"[I4:1]", "SerializeableTypeBank::getInstanceByName() name is not exists. - I4"},
             {"[bool:True]", "DynamicParser::invoke() input is not valid."},
             {"[i4:]", "parse_i4() input is not valid!"},
             {"[imap:[:a][i4:1]]", "parse_i8() input is not valid!"},
             {"[f4:inf]", "parse_f4() input is not valid!"},
             {"[f8:3]", "parse_f8() input is not valid!"},
             {"[as:5%]", "DynamicNetTextSerializer::deserialize<string>() input is not valid."},
             {"[as:%A]", "DynamicNetTextSerializer::deserialize<string>() input is not valid."},
             {"[as:a%]b", "DynamicNetTextSerializer::deserialize<string>() input is not valid."},
             {"[bool:true[]]", "DynamicParser::invoke() input is not valid."},
             {"[x[:1]]", "SerializeableTypeBank::getInstanceByName() name is not exists. - x["},
             {"[smap:[:a]][i4:1]",
              "DynamicNetTextSerializer::deserialize<DynamicMap<T>>() input is not valid."},
             {"[smap:[:a]]", "DynamicNetTextSerializer::deserialize<DynamicMap<T>>() input is not valid."},
             {"[smap:[:a][i4:1][:a][i4:2]]", "DynamicMap::insert() Key already exists!"},
         }) {
        const char* const input = text;
        EXPECT_ERROR(read(input), complaint) << input;
    }
}

TEST(Serializer, AbsurdNestingIsRefused)
{
    EXPECT_EQ(write(read(nestedLists(100).c_str())), nestedLists(100));
    EXPECT_ERROR(read(nestedLists(200'000).c_str()),
                 "DynamicNetTextSerializer::deserialize() input is nested too deeply.");
}

TEST(Serializer, APointHasNoWrittenForm)
{
    const std::string complaint =
        std::string("SerializeableTypeBank::getInstanceByType() type is not exists. - ") +
        typeid(Point<float>).name();
    EXPECT_ERROR(write(Point<float>()), complaint);

    // What was written before the point stays in the buffer.
    shared_buf out;
    out.print("x");
    EXPECT_ERROR(DynamicNetTextSerializer::instance()->serialize(DynamicList{1, Point<float>()}, out),
                 complaint);
    EXPECT_EQ(out.make_str(), "x[list:[i4:1]");
}

TEST(Serializer, TheRecordOfAKindReadsAValuePartByItself)
{
    const SerializeableTypeInfoReference list =
        DynamicNetTextSerializer::instance()->getInstanceByName("list");
    EXPECT_EQ(write(list.deserialize(" [i4:1] {note} [void] [i4:2")), "[list:[i4:1][void:]]");
    EXPECT_ERROR(list.deserialize(nullptr),
                 "DynamicNetTextSerializer::deserialize<DynamicList>() input is null.");

    // Each block is read before the text after it is looked at.
    for (const auto& [tag, text, complaint] : {
             std::tuple{"list", "[i4:x] y", "parse_i4() input is not valid!"},
             {"list", "[void][list:[as:%A]]{{",
              "DynamicNetTextSerializer::deserialize<string>() input is not valid."},
             {"imap", "[:z][i4:1]x", "parse_i8() input is not valid!"},
             {"smap", "[:a][I4:1]{{", "SerializeableTypeBank::getInstanceByName() name is not exists. - I4"},
             {"smap", "[:a][i4:1][:a]x", "__load_block() unexcepted state!"},
         })
        EXPECT_ERROR(DynamicNetTextSerializer::instance()->getInstanceByName(tag).deserialize(text),
                     complaint)
            << text;
    EXPECT_ERROR(
        DynamicNetTextSerializer::instance()->addSerializeableType({.name = "int", .type = &typeid(int)}),
        "SerializeableTypeBank::addSerializeableType() Type already exists.");
}

TEST(SerializerLimits, BinaryValuesShareOneAllowance)
{
    constexpr int Megabyte = 1 << 20;
    const Dynamic zeros = [] {
        shared_buf bytes;
        bytes.print(std::string(12 * Megabyte, '\0'));
        return bytes;
    }();
    const std::string block = write(zeros);

    EXPECT_EQ(read(("[list:" + block + block + "]").c_str()).cast<DynamicList>().size(), 2);
    EXPECT_ERROR(read(("[list:" + block + block + "[list:" + block + "]]").c_str()),
                 "DynamicNetTextSerializer::deserialize() input holds too much binary data.");
    EXPECT_ERROR(DynamicNetTextSerializer::instance()->getInstanceByName("list").deserialize(
                     (block + block + "[list:" + block + "]").c_str()),
                 "DynamicNetTextSerializer::deserialize() input holds too much binary data.");

    // A reader may be handed a lower limit.
    const auto readWithin = [&](long long limit) {
        return DynamicNetTextSerializer::instance()->deserialize(block.c_str(), limit);
    };
    EXPECT_EQ(readWithin(12 * Megabyte).cast<shared_buf>().length(), 12 * Megabyte);
    EXPECT_ERROR(readWithin(12 * Megabyte - 1),
                 "DynamicNetTextSerializer::deserialize() input holds too much binary data.");
}

/// The handler is registered first, so it runs after the destructors of all statics made later.
[[noreturn]] void useValuesBeforeAndAfterExit()
{
    const auto useValues = [] {
        log(write(read("[list:[as:late]]")));
        if (read("[as:late]").get_info().direct)
            std::abort();
    };
    std::atexit(useValues);
    useValues();
    std::exit(0);
}

TEST(SerializerDeathTest, StillWorksWhileStaticsAreDestroyed)
{
    EXPECT_EXIT(useValuesBeforeAndAfterExit(), testing::ExitedWithCode(0), "");
}

} // namespace
