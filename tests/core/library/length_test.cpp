/*
 * Tests lengths, which are held as whole ten-thousandths of a millimetre, and the number helpers
 * for rounding, clamping and decimal text. Inputs without a usable result yield a fixed value, and
 * those that are too large stop at a limit.
 */
#include "core/library/length.h"

#include "support/test_support.h"

TEST(Length, Parses) {
    // Four inches are 101.6 mm, hence 1016000. Surplus decimals are cut, not rounded, at a place
    // that depends on the unit: mils keep none, millimetres three, centimetres four. A missing
    // number, a missing unit or an unknown one gives 0.
    const std::pair<const char*, i32> cases[] = {{"4 in", 1016000},
                                                 {" 4.000Inches ", 1016000},
                                                 {"101.6 mm", 1016000},
                                                 {"1.9 mils", 254},
                                                 {"12 pt", 42333},
                                                 {"12.000 points", 42333},
                                                 {"1.23456 mm", 12340},
                                                 {"1.23456 cm", 123450},
                                                 {"-0.5 mm", -5000},
                                                 {"5 furlongs", 0},
                                                 {"mm", 0},
                                                 {"5", 0},
                                                 {"9000 in", INT32_MAX},
                                                 {"-99999999999.9 pt", INT32_MIN}};
    for (const auto& [text, count] : cases) EXPECT_EQ(Length::FromText(text).GetCount(), count) << text;
}

TEST(Length, Formats) {
    // The digit after the point sets the decimals, of which at most six appear. 12700 is 0.05
    // inches and rounds to .1, without a leading zero because the pattern has none.
    const std::tuple<i32, const char*, const char*> cases[] = {{1016000, "0.2 in", "4.00 in"},
                                                               {-5000, "0.2 mm", "-0.50 mm"},
                                                               {12700, ".1 in", ".1 in"},
                                                               {42333, "0.0 pt", "12 pt"},
                                                               {0, ".0 cm", "0 cm"},
                                                               {INT32_MAX, "0.9 mm", "214748.364700 mm"},
                                                               {1, "0.2", ""},
                                                               {1, "0.2 yards", ""}};
    for (const auto& [count, pattern, text] : cases) EXPECT_EQ(Length::FromCount(count).Format(pattern), text);
}

TEST(Numbers, RoundHalvesAwayFromZero) {
    // The product needs more than 32 bits: 31357824000 / 72 is 435525333.3.
    EXPECT_EQ(MulDivRound(123456, 254000, 72), 435525333);
    EXPECT_EQ(MulDivRound(-15, 1, 10), -2);
    EXPECT_EQ(DivRound(-7, -2), 4);
    EXPECT_EQ(DivRound(5, 0), 0);
    // The limits are reversed here, and the lower one is tested first: 5 is below 10 and gives 10,
    // while 15 passes that test and is cut to 1.
    EXPECT_EQ(Clamp(15, 10, 1), 1);
    EXPECT_EQ(Clamp(5, 10, 1), 10);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
}

TEST(Numbers, DecimalTexts) {
    EXPECT_EQ(FormatPercent(1.0f), "100%");
    EXPECT_EQ(FormatPercent(0.755f), "75.5%");
    // This format drops the sign, a zero decimal and a leading zero, whereas FormatDecimal keeps
    // the sign and the zero.
    EXPECT_EQ(FormatOneDecimal(-10.04), "10");
    EXPECT_EQ(FormatOneDecimal(0.5), ".5");
    EXPECT_EQ(FormatDecimal(-0.056, 2), "-0.06");
    EXPECT_EQ(ParsePercent(" 150 %"), 1.5f);
    // Text without a number gives 2.5 percent, and an overflowing number stops at 4000 percent.
    EXPECT_EQ(ParsePercent("none"), 0.025f);
    EXPECT_EQ(ParsePercent("1e999"), 40.0f);
    EXPECT_EQ(ParseDecimal("-12.5.3"), -12.5);
}
