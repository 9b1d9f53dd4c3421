/*
 * Checks that UTF-8 and 16-bit text convert both ways, refuse what one unit cannot hold, and
 * report status and progress when the output is full.
 */
#include "foundation/text/utf.h"

#include "foundation/text/unicode.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

namespace {

using namespace libp;

std::tuple<int, int, int> fields(unicode_result result)
{
    return {result.status, result.consumed, result.produced};
}

TEST(Utf, LongTextsConvertBothWaysAcrossTheScratchAreas)
{
    std::string narrow;
    std::u16string wide;
    for (int i = 0; i < 200; ++i) {
        narrow += "aé€";
        wide += u"aé€";
        // Comparing on each round takes the conversion through lengths from 3 to 600 units.
        ASSERT_TRUE(conv_to_u16(narrow) == wide);
        ASSERT_EQ(conv_to_u8(wide), narrow);
    }
    EXPECT_EQ(measure_s8(narrow.c_str()), 600);
}

TEST(Utf, RefusesWhatOneUnitCannotHold)
{
    // A stray continuation byte, two cut-off sequences, and a whole character that would need two
    // units.
    for (const char* broken : {"\x80", "\xC3", "\xE2\x82", "\xF0\x9F\x98\x80"})
        EXPECT_ERROR(conv_to_u16(broken), "libp::conv_to_u16() input is not valid");
    for (const char16_t unit : {0xD800, 0xDFFF, 0xFFFF})
        EXPECT_ERROR(conv_to_u8(std::u16string(1, unit)), "libp::conv_to_u8() input is not valid");
    EXPECT_ERROR(measure_s8("\xFE"), "Code is not valid.");
    EXPECT_EQ(measure_s8("a\xE2\x82"), 1);
}

TEST(Utf, ThePlainConversionsStopWhenTheOutputIsFull)
{
    unsigned short units[8];
    EXPECT_EQ(fields(unicode_utf8_to_ucs2("€", units, 1)), std::tuple(1, 3, 1));
    // The counts include the terminating zero, and the units written here are the input of the
    // calls below.
    EXPECT_EQ(fields(unicode_utf8_to_ucs2("€", units, 8)), std::tuple(0, 4, 2));

    char bytes[8];
    EXPECT_EQ(fields(unicode_ucs2_to_utf8(units, bytes, 2)), std::tuple(1, 0, 0));
    EXPECT_EQ(fields(unicode_ucs2_to_utf8(units, bytes, 5)), std::tuple(1, 1, 3));
    EXPECT_EQ(fields(unicode_ucs2_to_utf8(units, bytes, 8)), std::tuple(0, 2, 4));
}

} // namespace
