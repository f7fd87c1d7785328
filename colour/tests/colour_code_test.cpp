#include "colour/colour_code.h"

#include <gtest/gtest.h>

#include <string>

#include "colour/decimal_text.h"
#include "colour/pack_colour.h"
#include "colour/tests/named_rows.h"

namespace {

using named_rows::operator<<;

struct Hex {
  const char* name;
  Component component;
  std::string expected;
};

class ComponentHexIs : public testing::TestWithParam<Hex> {};

TEST_P(ComponentHexIs, Expected) {
  EXPECT_EQ(ComponentHex(GetParam().component), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ComponentHexIs,
                         testing::Values(Hex{"Zero", 0, "0"}, Hex{"Ten", 10, "A"},
                                         Hex{"Fifteen", 15, "F"}, Hex{"Sixteen", 16, "10"},
                                         Hex{"Max8Bit", 255, "FF"}, Hex{"ThreeDigits", 300, "12C"},
                                         Hex{"Max16Bit", 32767, "7FFF"},
                                         Hex{"MinusOne", -1, "FFFF"}, Hex{"MinusFive", -5, "FFFB"},
                                         Hex{"Min16Bit", -32768, "8000"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Code {
  const char* name;
  ColourComponents components;
  std::string expected;
};

class ColourCodeIs : public testing::TestWithParam<Code> {};

TEST_P(ColourCodeIs, Expected) {
  EXPECT_EQ(ColourCode(GetParam().components), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ColourCodeIs,
    testing::Values(Code{"Black", {0, 0, 0}, "000000"}, Code{"Orange", {255, 128, 0}, "FF8000"},
                    Code{"SingleDigitsPadded", {15, 16, 255}, "0F10FF"},
                    Code{"ThreeDigitRedKeptWhole", {300, 0, 0}, "12C0000"},
                    Code{"FourDigitBlueKeptWhole", {0, 0, 4096}, "00001000"},
                    Code{"NegativeGreenTwosComplement", {1, -1, 2}, "01FFFF02"},
                    Code{"RowOrderRedGreenBlue", {1, 2, 3}, "010203"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Pack {
  const char* name;
  ColourComponents components;
  ColourValue expected;
};

class PackColourIs : public testing::TestWithParam<Pack> {};

TEST_P(PackColourIs, Expected) {
  const auto result = PackColour(GetParam().components);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PackColourIs,
                         testing::Values(Pack{"Black", {0, 0, 0}, 0x000000},
                                         Pack{"Orange", {255, 128, 0}, 0x0080FF},
                                         Pack{"RedInLowByte", {1, 0, 0}, 0x000001},
                                         Pack{"GreenInMiddleByte", {0, 1, 0}, 0x000100},
                                         Pack{"BlueInHighByte", {0, 0, 1}, 0x010000},
                                         Pack{"AboveMaxCountsAsMax", {300, 0, 0}, 0x0000FF},
                                         Pack{"AllAboveMax", {32767, 256, 1000}, 0xFFFFFF}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackColour, GivesTheSameColourFor300AsFor255) {
  EXPECT_EQ(PackColour({300, 0, 0}).value(), PackColour({255, 0, 0}).value());
}

struct Negative {
  const char* name;
  ColourComponents components;
};

class PackColourRefuses : public testing::TestWithParam<Negative> {};

TEST_P(PackColourRefuses, NegativeComponent) {
  const auto result = PackColour(GetParam().components);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), ComponentError::InvalidArgument);
}

INSTANTIATE_TEST_SUITE_P(Values, PackColourRefuses,
                         testing::Values(Negative{"Red", {-1, 0, 0}}, Negative{"Green", {0, -1, 0}},
                                         Negative{"Blue", {0, 0, -32768}},
                                         Negative{"AfterAnAboveMax", {300, -1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Decimal {
  const char* name;
  Component component;
  std::string expected;
};

class DecimalTextIs : public testing::TestWithParam<Decimal> {};

TEST_P(DecimalTextIs, Expected) {
  EXPECT_EQ(DecimalText(GetParam().component), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextIs,
                         testing::Values(Decimal{"Zero", 0, "0"}, Decimal{"One", 1, "1"},
                                         Decimal{"Max8Bit", 255, "255"},
                                         Decimal{"Max16Bit", 32767, "32767"},
                                         Decimal{"Negative", -5, "-5"},
                                         Decimal{"Min16Bit", -32768, "-32768"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
