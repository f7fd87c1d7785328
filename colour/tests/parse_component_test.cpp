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
  std::u32string text;
  Component expected;
};

class ParseComponentAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseComponentAccepts, GivesTheNumber) {
  const auto result = ParseComponent(GetParam().text);
  ASSERT_TRUE(result.ok()) << "refused: " << testing::PrintToString(GetParam().text);
  EXPECT_EQ(result.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseComponentAccepts,
    testing::Values(Accepted{"Zero", U"0", 0}, Accepted{"Max8Bit", U"255", 255},
                    Accepted{"Max16Bit", U"32767", 32767}, Accepted{"Min16Bit", U"-32768", -32768},
                    Accepted{"Negative", U"-5", -5}, Accepted{"MinusZero", U"-0", 0},
                    Accepted{"PlusSign", U"+12", 12}, Accepted{"LeadingZeros", U"007", 7},
                    Accepted{"ManyLeadingZeros", U"000000000000000000000000032767", 32767},
                    Accepted{"SpacesAround", U"  42 ", 42}, Accepted{"TabsAround", U"\t42\t", 42},
                    Accepted{"IdeographicSpaceAround",
                             U"\u3000"
                             U"42"
                             U"\u3000",
                             42},
                    Accepted{"FullWidthDigits", U"\uFF11\uFF12\uFF18", 128},
                    Accepted{"FullWidthPlus", U"\uFF0B\uFF15", 5},
                    Accepted{"FullWidthMinus", U"\uFF0D\uFF15", -5},
                    Accepted{"MixedWidthDigits",
                             U"1\uFF12"
                             U"8",
                             128},
                    Accepted{"SignAndBlanks", U" -12 ", -12},
                    Accepted{"PastedLineBreak", U"128\n", 128},
                    Accepted{"PastedWindowsLineBreak", U"128\r\n", 128},
                    Accepted{"MathMinus",
                             U"\u2212"
                             U"5",
                             -5},
                    Accepted{"MathMinusZero",
                             U"\u2212"
                             U"0",
                             0},
                    Accepted{"MathMinusMin16Bit",
                             U"\u2212"
                             U"32768",
                             -32768},
                    Accepted{"FullWidthMinusFullWidthDigit", U"\uFF0D\uFF10", 0},
                    Accepted{"MarksAndSpacesMixed", U"\uFEFF\u00A0\u200B 7\u2060\r\n", 7},
                    Accepted{"IsolatedNumber",
                             U"\u2067"
                             U"42"
                             U"\u2069",
                             42},
                    Accepted{"ArabicIndicDigit", U"\u0661", 1},
                    Accepted{"ArabicIndicDigits", U"\u0662\u0668", 28},
                    Accepted{"ExtendedArabicIndicDigits", U"\u06F1\u06F2\u06F8", 128},
                    Accepted{"DevanagariDigits", U"\u0967\u0968\u096E", 128},
                    Accepted{"ThaiDigits", U"\u0E51\u0E52\u0E58", 128},
                    Accepted{"AdlamDigitsPastTheBmp", U"\U0001E951\U0001E952\U0001E958", 128},
                    Accepted{"ArabicIndicMathMinusAndMarks", U"\u00A0\u2212\u0662\u0668\u200F",
                             -28},
                    Accepted{"ArabicIndicMin16BitInLetterMarks",
                             U"\u061C-\u0663\u0662\u0667\u0666\u0668\u061C", -32768},
                    Accepted{"ExtendedArabicIndicIsolated", U"\u2067\u06F2\u06F5\u06F5\u2069", 255},
                    Accepted{"FullWidthPlusExtendedArabicIndic", U"\uFF0B\u06F5", 5},
                    Accepted{"ArabicIndicLeadingZeros", U"\u0660\u0660\u0667", 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  std::u32string text;
  ComponentError expected;
};

class ParseComponentRefuses : public testing::TestWithParam<Refused> {};

TEST_P(ParseComponentRefuses, GivesTheError) {
  const auto result = ParseComponent(GetParam().text);
  ASSERT_FALSE(result.ok()) << "accepted: " << testing::PrintToString(GetParam().text);
  EXPECT_EQ(result.error(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseComponentRefuses,
    testing::Values(
        Refused{"AboveMax", U"32768", ComponentError::OutOfRange},
        Refused{"BelowMin", U"-32769", ComponentError::OutOfRange},
        Refused{"ThirtyDigits", U"123456789012345678901234567890", ComponentError::OutOfRange},
        Refused{"ThirtyDigitsNegative", U"-123456789012345678901234567890",
                ComponentError::OutOfRange},
        Refused{"FullWidthAboveMax", U"\uFF14\uFF10\uFF10\uFF10\uFF10", ComponentError::OutOfRange},
        Refused{"Empty", U"", ComponentError::NotANumber},
        Refused{"BlanksOnly", U" \t\u3000", ComponentError::NotANumber},
        Refused{"SignOnly", U"-", ComponentError::NotANumber},
        Refused{"TwoSigns", U"+-1", ComponentError::NotANumber},
        Refused{"SignAfterBlank", U"- 1", ComponentError::NotANumber},
        Refused{"Letters", U"red", ComponentError::NotANumber},
        Refused{"Fraction", U"1.5", ComponentError::NotANumber},
        Refused{"Grouping", U"1,000", ComponentError::NotANumber},
        Refused{"HexPrefix", U"0x1F", ComponentError::NotANumber},
        Refused{"Exponent", U"1e3", ComponentError::NotANumber},
        Refused{"InnerBlank", U"1 2", ComponentError::NotANumber},
        Refused{"TrailingLetter", U"12a", ComponentError::NotANumber},
        Refused{"InnerNoBreakSpace",
                U"1\u00A0"
                U"000",
                ComponentError::NotANumber},
        Refused{"InnerNewline", U"1\n2", ComponentError::NotANumber},
        Refused{"BlankAfterPlus", U"+ 5", ComponentError::NotANumber},
        Refused{"LeftToRightOverride",
                U"\u202D"
                U"12",
                ComponentError::NotANumber},
        Refused{"RightToLeftOverride",
                U"\u202E"
                U"21",
                ComponentError::NotANumber},
        Refused{"OverrideAfterNumber", U"12\u202E", ComponentError::NotANumber},
        Refused{"TwoMinusSigns",
                U"\u2212\u2212"
                U"1",
                ComponentError::NotANumber},
        Refused{"HyphenIsNotMinus",
                U"\u2010"
                U"1",
                ComponentError::NotANumber},
        Refused{"EnDashIsNotMinus",
                U"\u2013"
                U"1",
                ComponentError::NotANumber},
        Refused{"OtherFormatMark",
                U"\u00AD"
                U"1",
                ComponentError::NotANumber},
        Refused{"MinusAboveMax",
                U"\u2212"
                U"32769",
                ComponentError::OutOfRange},
        Refused{"EmbeddedNul", std::u32string{U'1', U'\0', U'2'}, ComponentError::NotANumber},
        Refused{"OtherFullWidthForm", U"\uFF21", ComponentError::NotANumber},
        // Values that are no code point; Qt gives none of them, but the parser takes any.
        Refused{"LoneHighSurrogate", std::u32string{U'1', 0xD800}, ComponentError::NotANumber},
        Refused{"LoneLowSurrogate", std::u32string{0xDFFF, U'1'}, ComponentError::NotANumber},
        Refused{"DigitAsSurrogateHalves", std::u32string{0xD835, 0xDFCF},
                ComponentError::NotANumber},
        Refused{"PastMaximum", std::u32string{U'1', 0x110000}, ComponentError::NotANumber},
        Refused{"DigitPlusPlaneCount", std::u32string{0x110031}, ComponentError::NotANumber},
        Refused{"AllBitsSet", std::u32string{U'1', 0xFFFFFFFF}, ComponentError::NotANumber},
        Refused{"LongLetterRunAfterDigits", U"1" + std::u32string(1000, U'x'),
                ComponentError::NotANumber},
        Refused{"AsciiThenArabicIndic", U"1\u0662", ComponentError::NotANumber},
        Refused{"ArabicIndicThenAscii",
                U"\u0661"
                U"2",
                ComponentError::NotANumber},
        Refused{"ArabicIndicThenExtended", U"\u0662\u06F2", ComponentError::NotANumber},
        Refused{"FullWidthThenArabicIndic", U"\uFF11\u0662", ComponentError::NotANumber},
        Refused{"DevanagariThenBengali", U"\u0967\u09E8", ComponentError::NotANumber},
        Refused{"AdjacentDigitSets", U"\U0001D7D7\U0001D7D8", ComponentError::NotANumber},
        Refused{"MixedScriptsSignAndBlanks", U" -\u0661\u06F2 ", ComponentError::NotANumber},
        Refused{"MixedScriptsPastRange",
                U"\u0663\u0662\u0667\u0666\u0668"
                U"0",
                ComponentError::NotANumber},
        Refused{"ArabicIndicAboveMax", U"\u0663\u0662\u0667\u0666\u0668",
                ComponentError::OutOfRange},
        Refused{"ExtendedArabicIndicBelowMin", U"-\u06F3\u06F2\u06F7\u06F6\u06F9",
                ComponentError::OutOfRange},
        Refused{"ArabicIndicInnerBlank", U"\u0661 \u0662", ComponentError::NotANumber},
        Refused{"ArabicDecimalSeparator", U"\u0661\u066B\u0665", ComponentError::NotANumber},
        Refused{"ArabicThousandsSeparator", U"\u0661\u066C\u0660\u0660\u0660",
                ComponentError::NotANumber},
        Refused{"PastArabicIndicNine", U"\u066A", ComponentError::NotANumber},
        Refused{"BeforeArabicIndicZero", U"\u065F", ComponentError::NotANumber},
        Refused{"SuperscriptDigit", U"\u00B2", ComponentError::NotANumber},
        Refused{"CircledDigit", U"\u2460", ComponentError::NotANumber},
        Refused{"RomanNumeral", U"\u216B", ComponentError::NotANumber},
        Refused{"EthiopicDigitWithoutZero", U"\u1369", ComponentError::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

// Every run of ten digits in the table, written out: each digit alone, numbers with signs and
// blanks, the range's edges, and the same number begun in one script and ended in another.
TEST(ParseComponentScripts, ReadsEveryScriptsDigitsAndRefusesMixedOnes) {
  const auto parses = [](const std::u32string& text, Component expected) {
    const auto result = ParseComponent(text);
    return result.ok() && result.value() == expected;
  };
  const auto refuses = [](const std::u32string& text, ComponentError expected) {
    const auto result = ParseComponent(text);
    return !result.ok() && result.error() == expected;
  };
  for (auto zero = std::begin(kDigitZeros); zero != std::end(kDigitZeros); ++zero) {
    SCOPED_TRACE(testing::Message() << "digits from U+" << std::hex << std::uppercase
                                    << static_cast<std::uint32_t>(*zero));
    const auto in = [&](std::u32string_view ascii) { return DigitsInScript(ascii, *zero); };
    for (int digit = 0; digit <= 9; ++digit) {
      EXPECT_TRUE(parses(in(std::u32string(1, U'0' + digit)), static_cast<Component>(digit)))
          << digit;
    }
    EXPECT_TRUE(parses(in(U"128"), 128));
    EXPECT_TRUE(parses(in(U"\u00A0+255\u200F"), 255));
    EXPECT_TRUE(parses(in(U" -32768 "), -32768));
    EXPECT_TRUE(parses(in(U"\u2212"
                          U"32767"),
                       -32767));
    EXPECT_TRUE(refuses(in(U"32768"), ComponentError::OutOfRange));
    EXPECT_TRUE(refuses(in(U"1 2"), ComponentError::NotANumber));
    const bool countsAsAscii = *zero == U'0' || *zero == U'\uFF10';
    if (!countsAsAscii) {
      EXPECT_TRUE(refuses(U"1" + in(U"2"), ComponentError::NotANumber));
      EXPECT_TRUE(refuses(U" -" + in(U"1") + U"2 ", ComponentError::NotANumber));
    }
    const auto next = zero + 1;
    if (next == std::end(kDigitZeros)) {
      continue;
    }
    // The search relies on ascending runs that do not overlap.
    ASSERT_GE(*next - *zero, 10u);
    EXPECT_TRUE(refuses(in(U"9") + DigitsInScript(U"0", *next), ComponentError::NotANumber));
    if (*next - *zero > 10) {
      // The code point after the nine is past the run: no digit.
      EXPECT_TRUE(refuses(in(U"1") + DigitsInScript(U"0", *zero + 10), ComponentError::NotANumber));
    }
  }
}

// Every blank and invisible mark that pasted and typed text carries: around a number it is
// ignored; inside the number, or between the sign and the digits, it is not.
struct Blank {
  const char* name;
  std::u32string text;
};

class ParseComponentBlank : public testing::TestWithParam<Blank> {};

TEST_P(ParseComponentBlank, IsIgnoredAroundTheNumberOnly) {
  const std::u32string& blank = GetParam().text;
  for (const std::u32string& around :
       {blank + U"42", U"42" + blank, blank + blank + U"42" + blank, blank + U"-42" + blank}) {
    const auto result = ParseComponent(around);
    ASSERT_TRUE(result.ok()) << "refused with the blank around it";
    EXPECT_EQ(result.value() < 0 ? -result.value() : result.value(), 42);
  }
  for (const std::u32string& inside : {U"4" + blank + U"2", U"-" + blank + U"42", blank}) {
    const auto result = ParseComponent(inside);
    ASSERT_FALSE(result.ok()) << "accepted with the blank inside it";
    EXPECT_EQ(result.error(), ComponentError::NotANumber);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WhiteSpaceAndMarks, ParseComponentBlank,
    testing::Values(Blank{"Tab", U"\t"}, Blank{"LineFeed", U"\n"}, Blank{"CarriageReturn", U"\r"},
                    Blank{"FormFeed", U"\f"}, Blank{"VerticalTab", U"\v"}, Blank{"Space", U" "},
                    Blank{"NextLine", U"\u0085"}, Blank{"NoBreakSpace", U"\u00A0"},
                    Blank{"OghamSpace", U"\u1680"}, Blank{"EnQuad", U"\u2000"},
                    Blank{"EmSpace", U"\u2003"}, Blank{"ThinSpace", U"\u2009"},
                    Blank{"HairSpace", U"\u200A"}, Blank{"LineSeparator", U"\u2028"},
                    Blank{"ParagraphSeparator", U"\u2029"}, Blank{"NarrowNoBreakSpace", U"\u202F"},
                    Blank{"MediumMathSpace", U"\u205F"}, Blank{"IdeographicSpace", U"\u3000"},
                    Blank{"ZeroWidthSpace", U"\u200B"}, Blank{"WordJoiner", U"\u2060"},
                    Blank{"ByteOrderMark", U"\uFEFF"}, Blank{"LeftToRightMark", U"\u200E"},
                    Blank{"RightToLeftMark", U"\u200F"}, Blank{"ArabicLetterMark", U"\u061C"},
                    Blank{"LeftToRightEmbedding", U"\u202A"},
                    Blank{"RightToLeftEmbedding", U"\u202B"}, Blank{"PopDirectional", U"\u202C"},
                    Blank{"LeftToRightIsolate", U"\u2066"}, Blank{"RightToLeftIsolate", U"\u2067"},
                    Blank{"FirstStrongIsolate", U"\u2068"}, Blank{"PopIsolate", U"\u2069"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
