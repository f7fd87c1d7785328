#include "colour/parse_component.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "colour/digit_zeros.h"
#include "colour/tests/digits_in_script.h"
#include "colour/tests/named_rows.h"

namespace {

using named_rows::operator<<;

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
                    Accepted{"SignAndBlanks", " -12 ", -12},
                    Accepted{"PastedLineBreak", "128\n", 128},
                    Accepted{"PastedWindowsLineBreak", "128\r\n", 128},
                    Accepted{"MathMinus",
                             "\u2212"
                             "5",
                             -5},
                    Accepted{"MathMinusZero",
                             "\u2212"
                             "0",
                             0},
                    Accepted{"MathMinusMin16Bit",
                             "\u2212"
                             "32768",
                             -32768},
                    Accepted{"FullWidthMinusFullWidthDigit", "\uFF0D\uFF10", 0},
                    Accepted{"MarksAndSpacesMixed", "\uFEFF\u00A0\u200B 7\u2060\r\n", 7},
                    Accepted{"IsolatedNumber",
                             "\u2067"
                             "42"
                             "\u2069",
                             42},
                    Accepted{"ArabicIndicDigit", "\u0661", 1},
                    Accepted{"ArabicIndicDigits", "\u0662\u0668", 28},
                    Accepted{"ExtendedArabicIndicDigits", "\u06F1\u06F2\u06F8", 128},
                    Accepted{"DevanagariDigits", "\u0967\u0968\u096E", 128},
                    Accepted{"ThaiDigits", "\u0E51\u0E52\u0E58", 128},
                    Accepted{"AdlamDigitsPastTheBmp", "\U0001E951\U0001E952\U0001E958", 128},
                    Accepted{"ArabicIndicMathMinusAndMarks", "\u00A0\u2212\u0662\u0668\u200F", -28},
                    Accepted{"ArabicIndicMin16BitInLetterMarks",
                             "\u061C-\u0663\u0662\u0667\u0666\u0668\u061C", -32768},
                    Accepted{"ExtendedArabicIndicIsolated", "\u2067\u06F2\u06F5\u06F5\u2069", 255},
                    Accepted{"FullWidthPlusExtendedArabicIndic", "\uFF0B\u06F5", 5},
                    Accepted{"ArabicIndicLeadingZeros", "\u0660\u0660\u0667", 7}),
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
        Refused{"InnerNoBreakSpace",
                "1\u00A0"
                "000",
                ComponentError::NotANumber},
        Refused{"InnerNewline", "1\n2", ComponentError::NotANumber},
        Refused{"BlankAfterPlus", "+ 5", ComponentError::NotANumber},
        Refused{"LeftToRightOverride",
                "\u202D"
                "12",
                ComponentError::NotANumber},
        Refused{"RightToLeftOverride",
                "\u202E"
                "21",
                ComponentError::NotANumber},
        Refused{"OverrideAfterNumber", "12\u202E", ComponentError::NotANumber},
        Refused{"TwoMinusSigns",
                "\u2212\u2212"
                "1",
                ComponentError::NotANumber},
        Refused{"HyphenIsNotMinus",
                "\u2010"
                "1",
                ComponentError::NotANumber},
        Refused{"EnDashIsNotMinus",
                "\u2013"
                "1",
                ComponentError::NotANumber},
        Refused{"OtherFormatMark",
                "\u00AD"
                "1",
                ComponentError::NotANumber},
        Refused{"MinusAboveMax",
                "\u2212"
                "32769",
                ComponentError::OutOfRange},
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
                ComponentError::NotANumber},
        Refused{"AsciiThenArabicIndic", "1\u0662", ComponentError::NotANumber},
        Refused{"ArabicIndicThenAscii",
                "\u0661"
                "2",
                ComponentError::NotANumber},
        Refused{"ArabicIndicThenExtended", "\u0662\u06F2", ComponentError::NotANumber},
        Refused{"FullWidthThenArabicIndic", "\uFF11\u0662", ComponentError::NotANumber},
        Refused{"DevanagariThenBengali", "\u0967\u09E8", ComponentError::NotANumber},
        Refused{"AdjacentDigitSets", "\U0001D7D7\U0001D7D8", ComponentError::NotANumber},
        Refused{"MixedScriptsSignAndBlanks", " -\u0661\u06F2 ", ComponentError::NotANumber},
        Refused{"MixedScriptsPastRange",
                "\u0663\u0662\u0667\u0666\u0668"
                "0",
                ComponentError::NotANumber},
        Refused{"ArabicIndicAboveMax", "\u0663\u0662\u0667\u0666\u0668",
                ComponentError::OutOfRange},
        Refused{"ExtendedArabicIndicBelowMin", "-\u06F3\u06F2\u06F7\u06F6\u06F9",
                ComponentError::OutOfRange},
        Refused{"ArabicIndicInnerBlank", "\u0661 \u0662", ComponentError::NotANumber},
        Refused{"ArabicDecimalSeparator", "\u0661\u066B\u0665", ComponentError::NotANumber},
        Refused{"ArabicThousandsSeparator", "\u0661\u066C\u0660\u0660\u0660",
                ComponentError::NotANumber},
        Refused{"PastArabicIndicNine", "\u066A", ComponentError::NotANumber},
        Refused{"BeforeArabicIndicZero", "\u065F", ComponentError::NotANumber},
        Refused{"SuperscriptDigit", "\u00B2", ComponentError::NotANumber},
        Refused{"CircledDigit", "\u2460", ComponentError::NotANumber},
        Refused{"RomanNumeral", "\u216B", ComponentError::NotANumber},
        Refused{"EthiopicDigitWithoutZero", "\u1369", ComponentError::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

// Every run of ten digits in the table, written out: each digit alone, numbers with signs and
// blanks, the range's edges, and the same number begun in one script and ended in another.
TEST(ParseComponentScripts, ReadsEveryScriptsDigitsAndRefusesMixedOnes) {
  const auto parses = [](const std::string& text, Component expected) {
    const auto result = ParseComponent(text);
    return result.ok() && result.value() == expected;
  };
  const auto refuses = [](const std::string& text, ComponentError expected) {
    const auto result = ParseComponent(text);
    return !result.ok() && result.error() == expected;
  };
  for (auto zero = std::begin(kDigitZeros); zero != std::end(kDigitZeros); ++zero) {
    SCOPED_TRACE(testing::Message() << "digits from U+" << std::hex << std::uppercase
                                    << static_cast<std::uint32_t>(*zero));
    const auto in = [&](std::string_view ascii) { return DigitsInScript(ascii, *zero); };
    for (int digit = 0; digit <= 9; ++digit) {
      EXPECT_TRUE(parses(in(std::to_string(digit)), static_cast<Component>(digit))) << digit;
    }
    EXPECT_TRUE(parses(in("128"), 128));
    EXPECT_TRUE(parses(in("\u00A0+255\u200F"), 255));
    EXPECT_TRUE(parses(in(" -32768 "), -32768));
    EXPECT_TRUE(parses(in("\u2212"
                          "32767"),
                       -32767));
    EXPECT_TRUE(refuses(in("32768"), ComponentError::OutOfRange));
    EXPECT_TRUE(refuses(in("1 2"), ComponentError::NotANumber));
    const bool countsAsAscii = *zero == U'0' || *zero == U'\uFF10';
    if (!countsAsAscii) {
      EXPECT_TRUE(refuses("1" + in("2"), ComponentError::NotANumber));
      EXPECT_TRUE(refuses(" -" + in("1") + "2 ", ComponentError::NotANumber));
    }
    const auto next = zero + 1;
    if (next == std::end(kDigitZeros)) {
      continue;
    }
    // The search relies on ascending runs that do not overlap.
    ASSERT_GE(*next - *zero, 10u);
    EXPECT_TRUE(refuses(in("9") + DigitsInScript("0", *next), ComponentError::NotANumber));
    if (*next - *zero > 10) {
      // The code point after the nine is past the run: no digit.
      EXPECT_TRUE(refuses(in("1") + DigitsInScript("0", *zero + 10), ComponentError::NotANumber));
    }
  }
}

// Every blank and invisible mark that pasted and typed text carries: around a number it is
// ignored; inside the number, or between the sign and the digits, it is not.
struct Blank {
  const char* name;
  std::string text;
};

class ParseComponentBlank : public testing::TestWithParam<Blank> {};

TEST_P(ParseComponentBlank, IsIgnoredAroundTheNumberOnly) {
  const std::string& blank = GetParam().text;
  for (const std::string& around :
       {blank + "42", "42" + blank, blank + blank + "42" + blank, blank + "-42" + blank}) {
    const auto result = ParseComponent(around);
    ASSERT_TRUE(result.ok()) << "refused with the blank around it";
    EXPECT_EQ(result.value() < 0 ? -result.value() : result.value(), 42);
  }
  for (const std::string& inside : {"4" + blank + "2", "-" + blank + "42", blank}) {
    const auto result = ParseComponent(inside);
    ASSERT_FALSE(result.ok()) << "accepted with the blank inside it";
    EXPECT_EQ(result.error(), ComponentError::NotANumber);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WhiteSpaceAndMarks, ParseComponentBlank,
    testing::Values(Blank{"Tab", "\t"}, Blank{"LineFeed", "\n"}, Blank{"CarriageReturn", "\r"},
                    Blank{"FormFeed", "\f"}, Blank{"VerticalTab", "\v"}, Blank{"Space", " "},
                    Blank{"NextLine", "\u0085"}, Blank{"NoBreakSpace", "\u00A0"},
                    Blank{"OghamSpace", "\u1680"}, Blank{"EnQuad", "\u2000"},
                    Blank{"EmSpace", "\u2003"}, Blank{"ThinSpace", "\u2009"},
                    Blank{"HairSpace", "\u200A"}, Blank{"LineSeparator", "\u2028"},
                    Blank{"ParagraphSeparator", "\u2029"}, Blank{"NarrowNoBreakSpace", "\u202F"},
                    Blank{"MediumMathSpace", "\u205F"}, Blank{"IdeographicSpace", "\u3000"},
                    Blank{"ZeroWidthSpace", "\u200B"}, Blank{"WordJoiner", "\u2060"},
                    Blank{"ByteOrderMark", "\uFEFF"}, Blank{"LeftToRightMark", "\u200E"},
                    Blank{"RightToLeftMark", "\u200F"}, Blank{"ArabicLetterMark", "\u061C"},
                    Blank{"LeftToRightEmbedding", "\u202A"},
                    Blank{"RightToLeftEmbedding", "\u202B"}, Blank{"PopDirectional", "\u202C"},
                    Blank{"LeftToRightIsolate", "\u2066"}, Blank{"RightToLeftIsolate", "\u2067"},
                    Blank{"FirstStrongIsolate", "\u2068"}, Blank{"PopIsolate", "\u2069"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
