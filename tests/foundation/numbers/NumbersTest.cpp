#include "foundation/numbers/rounding.h"
#include "foundation/numbers/scan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

template <typename Number>
struct Scan {
    const char* text;
    int used;
    Number value;
};

template <typename Number>
void expectScans(int (*scan)(const char*, Number*), std::initializer_list<Scan<Number>> accepted,
                 std::initializer_list<const char*> refused)
{
    Number value{};
    for (const Scan<Number>& expected : accepted) {
        EXPECT_EQ(scan(expected.text, &value), expected.used) << expected.text;
        EXPECT_EQ(value, expected.value) << expected.text;
    }
    for (const char* text : refused)
        EXPECT_EQ(scan(text, &value), 0) << text;
}

TEST(Scan, Integers)
{
    expectScans<int>(scan_i4,
                     {{"2147483647", 10, INT_MAX},
                      {"-2147483648", 11, INT_MIN},
                      {"0x1F#3", 4, 31},
                      {"0xFFFFFFFF", 10, -1},
                      {"0#5", 1, 0},
                      {"0X1", 1, 0},
                      {"12abc", 2, 12}},
                     {nullptr, "", "-", "2147483648", "0x", "0x000000001", "01", "-0", "+1", " 1"});
    expectScans<long long>(scan_i8,
                           {{"0x123456789", 11, 4886718345}, {"-9223372036854775808", 20, LLONG_MIN}},
                           {"9223372036854775808"});
}

TEST(Scan, Decimals)
{
    expectScans<double>(scan_f8,
                        {{"12.34", 5, 12.34},
                         {"0.25", 4, 0.25},
                         {"0.05", 4, 0.05},
                         {"1.5e+3", 6, 1500},
                         {"0.5E-1", 6, 0.05},
                         {"-2.50#7", 5, -2.5},
                         {"1.5.7", 3, 1.5},
                         {"0.0e+5", 3, 0},
                         {"1.0e-2147483647", 15, 0},
                         {"2.5e+0", 6, 2.5}},
                        {nullptr, "1", "1.", ".5", "05.0", "1e+5", "12.5e+3", "1.0e5", "1.0e+", "1.0e+05",
                         "1.0e+2147483648", "nan"});
    expectScans<float>(scan_f4, {{"1.23456789012", 13, 1.23456789F}, {"123456789012.00", 15, 1.23456789e11F}},
                       {});

    float zero = 1;
    EXPECT_EQ(scan_f4("-0.00", &zero), 5);
    EXPECT_FALSE(std::signbit(zero));
}

TEST(Rounding, HalvesGoAwayFromZeroAndResultsSaturate)
{
    EXPECT_EQ(fconv_i2(2.5F), 3);
    EXPECT_EQ(fround(-2.5F), -3);
    EXPECT_EQ(fconv_i1(127.5F), 127);
    EXPECT_EQ(lfconv_i1(-200), -128);
    EXPECT_EQ(fconv_i4(2147483648.F), INT_MAX);
    EXPECT_EQ(lfconv_i8(0x1p63), LLONG_MAX);
    EXPECT_EQ(lfround(NAN), 0);
}

TEST(Rounding, MultiplesAndTolerances)
{
    EXPECT_EQ(froundex(7, 2), 8);
    EXPECT_EQ(lfroundex(5, 2), 4);
    EXPECT_TRUE(fdevided(1.5F, 0.5F));
    EXPECT_FALSE(fdevided(1, 0));
    EXPECT_TRUE(fequals(1, 1.00009F));
    EXPECT_FALSE(fequals(1, 1.0002F));
    EXPECT_FALSE(lfequals(1, 1.00009));
}

} // namespace
