#include "colour/parse_component.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Table rows print as their names, so the test listing stays readable.
template <class TableRow>
requires requires(TableRow row) {
  row.name;
}
std::ostream& operator<<(std::ostream& os, const TableRow& row) {
  return os << row.name;
}

struct Accepted {
  const char* name;
  std::string text;
  Component expected;
};

class ParseComponentAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseComponentAccepts, GivesTheNumber) {
  const auto result = ParseComponent(GetParam().text);
  ASSERT_TRUE(result.ok()) << "refused: " << GetParam().text;
  EXPECT_EQ(result.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseComponentAccepts,
    testing::Values(Accepted{"Zero", "0", 0}, Accepted{"Max8Bit", "255", 255},
                    Accepted{"Max16Bit", "32767", 32767}, Accepted{"Min16Bit", "-32768", -32768},
                    Accepted{"Negative", "-5", -5}, Accepted{"MinusZero", "-0", 0},
                    Accepted{"PlusSign", "+12", 12}, Accepted{"LeadingZeros", "007", 7},
                    Accepted{"ManyLeadingZeros", "000000000000000000000000032767", 32767},
                    Accepted{"SpacesAround", "  42 ", 42}, Accepted{"TabsAround", "\t42\t", 42},
                    Accepted{"IdeographicSpaceAround",
                             "\u3000"
                             "42"
                             "\u3000",
                             42},
                    Accepted{"FullWidthDigits", "\uFF11\uFF12\uFF18", 128},
                    Accepted{"FullWidthPlus", "\uFF0B\uFF15", 5},
                    Accepted{"FullWidthMinus", "\uFF0D\uFF15", -5},
                    Accepted{"MixedWidthDigits",
                             "1\uFF12"
                             "8",
                             128},
                    Accepted{"SignAndBlanks", " -12 ", -12}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  std::string text;
  ComponentError expected;
};

class ParseComponentRefuses : public testing::TestWithParam<Refused> {};

TEST_P(ParseComponentRefuses, GivesTheError) {
  const auto result = ParseComponent(GetParam().text);
  ASSERT_FALSE(result.ok()) << "accepted: " << GetParam().text;
  EXPECT_EQ(result.error(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseComponentRefuses,
    testing::Values(
        Refused{"AboveMax", "32768", ComponentError::OutOfRange},
        Refused{"BelowMin", "-32769", ComponentError::OutOfRange},
        Refused{"ThirtyDigits", "123456789012345678901234567890", ComponentError::OutOfRange},
        Refused{"ThirtyDigitsNegative", "-123456789012345678901234567890",
                ComponentError::OutOfRange},
        Refused{"FullWidthAboveMax", "\uFF14\uFF10\uFF10\uFF10\uFF10", ComponentError::OutOfRange},
        Refused{"Empty", "", ComponentError::NotANumber},
        Refused{"BlanksOnly", " \t\u3000", ComponentError::NotANumber},
        Refused{"SignOnly", "-", ComponentError::NotANumber},
        Refused{"TwoSigns", "+-1", ComponentError::NotANumber},
        Refused{"SignAfterBlank", "- 1", ComponentError::NotANumber},
        Refused{"Letters", "red", ComponentError::NotANumber},
        Refused{"Fraction", "1.5", ComponentError::NotANumber},
        Refused{"Grouping", "1,000", ComponentError::NotANumber},
        Refused{"HexPrefix", "0x1F", ComponentError::NotANumber},
        Refused{"Exponent", "1e3", ComponentError::NotANumber},
        Refused{"InnerBlank", "1 2", ComponentError::NotANumber},
        Refused{"TrailingLetter", "12a", ComponentError::NotANumber},
        Refused{"NoBreakSpace",
                "\u00A0"
                "1",
                ComponentError::NotANumber},
        Refused{"Newline", "1\n", ComponentError::NotANumber},
        Refused{"EmbeddedNul",
                std::string("1\0"
                            "2",
                            3),
                ComponentError::NotANumber},
        Refused{"OtherFullWidthForm", "\uFF21", ComponentError::NotANumber},
        Refused{"InvalidUtf8", "1\xFF", ComponentError::NotANumber},
        Refused{"TruncatedUtf8", "1\xEF\xBC", ComponentError::NotANumber},
        Refused{"OverlongDigit", "\xC0\xB1", ComponentError::NotANumber},
        Refused{"LongLetterRunAfterDigits", "1" + std::string(1000, 'x'),
                ComponentError::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
