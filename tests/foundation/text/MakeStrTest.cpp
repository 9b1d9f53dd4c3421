/*
 * Checks how placeholders are filled and arguments rendered as text, when a string object copies
 * or refers to its source, and that two forms of a hash agree.
 */
#include "foundation/text/NumberText.h"
#include "foundation/text/hashcompute.h"
#include "foundation/text/make_str.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

using namespace libp;

TEST(MakeStr, FillsPlaceholdersInAnyOrder)
{
    EXPECT_EQ(make_str("%1%0%1 100%%", "x", std::string("y")), "yxy 100%");
    // A and a both stand for index ten, the eleventh argument.
    EXPECT_EQ(make_str("%A%a", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "z"}), "zz");
    // Text put in for a placeholder is not scanned again, so the %0 it brings stays.
    EXPECT_EQ(make_str(std::string("%0 of %1"), 1, "%0"), "1 of %0");
    EXPECT_EQ(make_str("a%0b", 7), "a7b");
    EXPECT_EQ(make_str("100%%"), "100%");
}

TEST(MakeStr, RendersEachKindOfArgument)
{
    const char* const nothing = nullptr;
    // -0.004 is rounded to two decimals but keeps its sign, and a null text becomes an empty one.
    EXPECT_EQ(make_str("%0 %1 %2 %3 %4 %5 (%6)", -5, 10'000'000'000LL, 2.F, -0.004, false, 'c', nothing),
              "-5 10000000000 2.00 -0.00 false c ()");
    EXPECT_EQ(internal::make_str_from_digit(1e30, 3), "1000000000000000019884624838656.000");
    // A sign, 309 whole digits, the point and 255 decimals have to fit in the result.
    EXPECT_EQ(internal::make_str_from_digit(-1.7e308, 255).size(), 1U + 309 + 1 + 255);
}

TEST(MakeStr, RefusesBrokenPatterns)
{
    EXPECT_ERROR(make_str("50%", 1), "libp::make_str() unknown entity");
    EXPECT_ERROR(make_str("%-", 1), "libp::make_str() unknown entity");
    EXPECT_ERROR(make_str("%2", 1, 2), "libp::make_str() argument is not exists.");
}

TEST(ImmutableString, CopiesATextButRefersToALiteral)
{
    const constant_string<char> literal("abc");
    EXPECT_EQ(immutable_string<char>(literal).get(), literal.get());
    EXPECT_EQ(immutable_string<char>(literal).length(), 3);
    EXPECT_STREQ(immutable_string<char>(literal.get(), 2).get(), "ab");

    const char* const nothing = nullptr;
    const std::pair<immutable_string<char>, std::string_view> texts[]{
        {true, "true"}, {false, "false"}, {nothing, ""}, {'c', "c"}, {std::string("xy"), "xy"}};
    for (const auto& [text, expected] : texts) {
        EXPECT_EQ(text.get(), expected);
        EXPECT_EQ(text.length(), static_cast<int>(expected.size())) << expected;
    }
}

TEST(HashCompute, BothFormsAgreeAndReadBytesAsSigned)
{
    // Starting from 5381, each byte is added after multiplying by 33: (5381 * 33 + 101) * 33 + 110
    // is 5863352.
    EXPECT_EQ(internal::hashcompute_r("en"), 5863352U);
    EXPECT_EQ(internal::hashcompute_c("en", 2, 0, 5381), 5863352U);
    EXPECT_EQ(internal::hashcompute_r("\xFF"), 5381U * 33 - 1);
    EXPECT_EQ(internal::hashcompute_r(""), 5381U);
}

} // namespace
