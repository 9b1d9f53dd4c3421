#include "foundation/codecs/base64.h"
#include "foundation/codecs/binary_text.h"
#include "foundation/codecs/escape.h"
#include "foundation/codecs/lz4.h"
#include "foundation/codecs/numtext.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace libp;

/// What a codec of zero-terminated texts writes.
std::string run(int (*codec)(const char*, shared_buf&), const char* text)
{
    shared_buf out;
    const int written = codec(text, out);
    EXPECT_EQ(written, out.length());
    return out.make_str();
}

template <typename Codec, typename... Options>
std::string runSized(Codec codec, const std::string& input, Options... options)
{
    shared_buf out;
    const int written = codec(input.data(), out, static_cast<int>(input.size()), options...);
    EXPECT_EQ(written, out.length());
    return out.make_str();
}

TEST(Base64, WritesNoPaddingAndReadsEither)
{
    for (const auto& [bytes, text] :
         {std::pair{"a", "YQ"}, {"ab", "YWI"}, {"abc", "YWJj"}, {"\xFB\xFF", "+/8"}}) {
        EXPECT_EQ(runSized(base64_encode, bytes, false), text);
        EXPECT_EQ(runSized(base64_decode, text, false), bytes);
    }
    EXPECT_EQ(runSized(base64_decode, "YQ==", false), "a");
    EXPECT_EQ(runSized(base64_decode, "YWI=", false), "ab");
    EXPECT_EQ(runSized(base64_decode, "YWJjY", false), "abc");
    EXPECT_ERROR(runSized(base64_encode, "", false), "libp::base64_encode() length is zero.");
}

TEST(Base64, EachAlphabetReadsTheOthersMarksAsZero)
{
    EXPECT_EQ(runSized(base64_encode, "\xFB\xFF", true), "-_8");
    EXPECT_EQ(runSized(base64_decode, "-_8", true), "\xFB\xFF");
    EXPECT_EQ(runSized(base64_decode, "-_8", false), std::string("\0\x0F", 2));
}

TEST(BinaryText, HasItsKnownForm)
{
    EXPECT_EQ(runSized(binary_encode, "abc"), "MGFiYw#3");
    EXPECT_EQ(runSized(binary_encode, ""), "#0");
    EXPECT_EQ(run(binary_decode, "MGFiYw#100"), "abc");
    EXPECT_EQ(run(binary_decode, "#7"), "");
    // Without bytes the count is not used.
    EXPECT_EQ(run(binary_decode, "#-1"), "");
}

TEST(BinaryText, CarriesNoiseAndTheMostRepetitiveData)
{
    std::mt19937 random(1);
    std::string noise(8192, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());

    for (const std::string& bytes : {noise, std::string(4'000'000, 'x')})
        EXPECT_TRUE(run(binary_decode, runSized(binary_encode, bytes).c_str()) == bytes);
}

TEST(BinaryText, ImpossibleCountsReserveNothing)
{
    for (const char* text :
         {"MGFiYw#-3", "MGFiYw#0xFFFFFFFF", "MGFiYw#1000000", "MGFiYw#2147483647", "MGFiYw"}) {
        shared_buf out;
        EXPECT_THROW(binary_decode(text, out), error) << text;
        EXPECT_EQ(out.capacity(), 0) << text;
    }
    EXPECT_ERROR(run(binary_decode, "MGFiYw#2"), "libp::lz4_decompress() failed.");
    EXPECT_ERROR(run(binary_decode, "MGFiYw#-3"), "libp::lz4_decompress() failed.");
    EXPECT_ERROR(run(binary_decode, "MGFiYw#0"), "libp::lz4_decompress() output_size is zero.");
    EXPECT_ERROR(run(binary_decode, "#x"), "parse_i4() input is not valid!");
}

TEST(Lz4, WritesBehindWhatTheBufferHolds)
{
    shared_buf out = shared_buf::create_from_string("head");
    EXPECT_EQ(lz4_compress("abc", out, 3), 4);
    EXPECT_EQ(out.make_str(), "head0abc");
    // Even a small block reserves its 4096 bytes.
    EXPECT_EQ(out.capacity(), 8192);
    EXPECT_ERROR(lz4_compress(nullptr, out, 3), "libp::lz4_compress() src is null.");
}

TEST(Lz4, NoiseJustBelowAPowerOfTwoFits)
{
    std::mt19937 random(2);
    std::string noise(4096, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    for (const int cursor : {0, 4}) {
        shared_buf out;
        out.print(std::string(cursor, '.'));
        const int written = lz4_compress(noise.data(), out, static_cast<int>(noise.size()));
        EXPECT_GT(written, 4096);
        EXPECT_LE(out.length(), out.capacity());
        shared_buf back;
        EXPECT_EQ(lz4_decompress(out.begin() + cursor, back, written, 4096), 4096);
        EXPECT_TRUE(back.make_str() == noise);
    }
}

TEST(Codecs, NegativeCountsWriteNothing)
{
    shared_buf out;
    EXPECT_EQ(base64_encode("abc", out, -3, false), 0);
    EXPECT_EQ(base64_decode("YWJj", out, -4, false), 0);
    EXPECT_EQ(out.length(), 0);
    EXPECT_ERROR(lz4_compress("abc", out, -3), "libp::lz4_compress() failed.");
    EXPECT_ERROR(lz4_decompress("0abc", out, -4, 3), "libp::lz4_decompress() failed.");
    EXPECT_ERROR(lz4_decompress("0abc", out, 4, -3), "libp::lz4_decompress() failed.");
    EXPECT_ERROR(numtext_enc("1.5", out, -3), "libp::numtext_enc() failed.");
    EXPECT_ERROR(numtext_dec("\xA1", out, -1), "libp::numtext_dec() failed.");
    EXPECT_EQ(out.length(), 0);
}

TEST(NumText, PacksTwoSymbolsToAByte)
{
    EXPECT_EQ(runSized(numtext_enc, "1.5"), "\xA1\xF5");
    EXPECT_EQ(runSized(numtext_dec, runSized(numtext_enc, "-1.09e+5#")), "-1.09E+5#");
    EXPECT_ERROR(runSized(numtext_enc, "1x"), "libp::numtext_enc() failed.");
}

TEST(Escape, Xml)
{
    EXPECT_EQ(run(xml_escape, "<a b=\"c\">&'"), "&lt;a b=&quot;c&quot;&gt;&amp;&apos;");
    EXPECT_EQ(run(xml_unescape, "&lt;a&gt;&amp;lt;&quot;&apos;"), "<a>&lt;\"'");
    for (const char* text : {"&#65;", "&nbsp;", "&lt"})
        EXPECT_ERROR(run(xml_unescape, text), "libp::unescape_xml() unknown entity");
}

TEST(Escape, Uri)
{
    EXPECT_EQ(run(uri_escape, "a b/~\xC3"), "a+b%2f~%c3");
    for (const auto& [text, plain] :
         {std::pair{"a+b%2F%c3", "a b/\xC3"}, {"%4", "4"}, {"%", ""}, {"%zz", "3"}})
        EXPECT_EQ(run(uri_unescape, text), plain);
}

} // namespace
