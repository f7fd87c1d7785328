#include "colour/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// The code points of the whole text, or nothing at its first ill-formed sequence.
std::optional<std::u32string> DecodeAll(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const std::size_t before = text.size();
    const std::optional<char32_t> point = TakeCodePoint(text);
    if (!point) {
      EXPECT_EQ(text.size(), before) << "an ill-formed start must leave the text as it was";
      return std::nullopt;
    }
    decoded += *point;
  }
  return decoded;
}

struct Decoded {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

std::ostream& operator<<(std::ostream& os, const Decoded& row) {
  return os << row.name;
}

class TakeCodePointAccepts : public testing::TestWithParam<Decoded> {};

TEST_P(TakeCodePointAccepts, GivesTheCodePoints) {
  const auto decoded = DecodeAll(GetParam().bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TakeCodePointAccepts,
    testing::Values(Decoded{"Empty", "", U""}, Decoded{"Ascii", "a1", U"a1"},
                    Decoded{"Nul", std::string("\0", 1), std::u32string(1, U'\0')},
                    Decoded{"TwoBytesLowest", "\xC2\x80", U"\u0080"},
                    Decoded{"TwoBytesHighest", "\xDF\xBF", U"\u07FF"},
                    Decoded{"ThreeBytesLowest", "\xE0\xA0\x80", U"\u0800"},
                    Decoded{"BelowSurrogates", "\xED\x9F\xBF", U"\uD7FF"},
                    Decoded{"AboveSurrogates", "\xEE\x80\x80", U"\uE000"},
                    Decoded{"FullWidthDigit", "\xEF\xBC\x91", U"\uFF11"},
                    Decoded{"FourBytesLowest", "\xF0\x90\x80\x80", U"\U00010000"},
                    Decoded{"Highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IllFormed {
  const char* name;
  std::string bytes;
};

std::ostream& operator<<(std::ostream& os, const IllFormed& row) {
  return os << row.name;
}

class TakeCodePointRefuses : public testing::TestWithParam<IllFormed> {};

TEST_P(TakeCodePointRefuses, GivesNothing) {
  EXPECT_FALSE(DecodeAll(GetParam().bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(Sequences, TakeCodePointRefuses,
                         testing::Values(IllFormed{"StrayContinuation", "1\x80"},
                                         IllFormed{"InvalidLead", "\xFF"},
                                         IllFormed{"FiveByteLead", "\xF8\x88\x80\x80\x80"},
                                         IllFormed{"TruncatedAtEnd", "1\xEF\xBC"},
                                         IllFormed{"TruncatedBeforeAscii",
                                                   "\xE3\x80"
                                                   "1"},
                                         IllFormed{"OverlongNul", "\xC0\x80"},
                                         IllFormed{"OverlongDigit", "\xC0\xB1"},
                                         IllFormed{"OverlongThreeBytes", "\xE0\x80\xB1"},
                                         IllFormed{"OverlongFourBytes", "\xF0\x80\x80\xB1"},
                                         IllFormed{"OverlongFullWidthDigit", "\xF0\x8F\xBC\x91"},
                                         IllFormed{"LowSurrogate", "\xED\xB0\x80"},
                                         IllFormed{"HighSurrogate", "\xED\xA0\x80"},
                                         IllFormed{"PastMaximum", "\xF4\x90\x80\x80"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
