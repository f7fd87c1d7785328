#include "window/handlers/handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "colour/colour_code.h"
#include "colour/tests/named_rows.h"
#include "window/handlers/tests/fake_controls.h"

namespace {

using named_rows::operator<<;

using Log = std::vector<std::string>;

struct Applied {
  const char* name;
  std::u32string red, green, blue;
  ColourValue swatch;
  std::string code;
};

class ApplyColourSucceeds : public testing::TestWithParam<Applied> {};

TEST_P(ApplyColourSucceeds, SetsSwatchThenCode) {
  FakeControls controls;
  controls.texts[Control::Text1] = GetParam().red;
  controls.texts[Control::Text2] = GetParam().green;
  controls.texts[Control::Text3] = GetParam().blue;
  controls.texts[Control::Text4] = U"typed by the user";

  EXPECT_EQ(ApplyColour(controls), std::nullopt);
  EXPECT_EQ(controls.swatch, GetParam().swatch);
  EXPECT_EQ(controls.texts[Control::Text4], AsciiCodePoints(GetParam().code));
  EXPECT_EQ(controls.log, (Log{"get Text1", "get Text2", "get Text3", "swatch",
                               "set Text4=", "set Text4=" + GetParam().code}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ApplyColourSucceeds,
    testing::Values(Applied{"StartUpZeros", U"0", U"0", U"0", 0x000000, "000000"},
                    Applied{"PureRed", U"255", U"0", U"0", 0x0000FF, "FF0000"},
                    Applied{"EachRowInItsByte", U"1", U"2", U"3", 0x030201, "010203"},
                    Applied{"AboveMaxShowsMaxButKeepsDigits", U"300", U"0", U"0", 0x0000FF,
                            "12C0000"},
                    Applied{"TypedForms", U" +15 ", U"\uFF11\uFF16", U"0255", 0xFF100F, "0F10FF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyColour, CodeBoxEndsHoldingExactlyTheColourCode) {
  FakeControls controls;
  for (const ColourComponents c : {ColourComponents{15, 16, 255}, ColourComponents{4096, 0, 9}}) {
    controls.texts[Control::Text1] = AsciiCodePoints(std::to_string(c.red));
    controls.texts[Control::Text2] = AsciiCodePoints(std::to_string(c.green));
    controls.texts[Control::Text3] = AsciiCodePoints(std::to_string(c.blue));
    ASSERT_EQ(ApplyColour(controls), std::nullopt);
    EXPECT_EQ(controls.texts[Control::Text4], AsciiCodePoints(ColourCode(c)));
  }
}

struct Stopped {
  const char* name;
  std::u32string red, green, blue;
  std::set<std::string> failing;
  Failure failure;
  Log log;
};

class ApplyColourStops : public testing::TestWithParam<Stopped> {};

TEST_P(ApplyColourStops, AtTheFirstFailingStep) {
  FakeControls controls;
  controls.texts[Control::Text1] = GetParam().red;
  controls.texts[Control::Text2] = GetParam().green;
  controls.texts[Control::Text3] = GetParam().blue;
  controls.texts[Control::Text4] = U"old code";
  controls.failing = GetParam().failing;

  EXPECT_EQ(ApplyColour(controls), GetParam().failure);
  EXPECT_EQ(controls.log, GetParam().log);
  const bool swatchSet = controls.swatch.has_value();
  const bool swatchReached =
      std::find(controls.log.begin(), controls.log.end(), "swatch") != controls.log.end();
  EXPECT_EQ(swatchSet, swatchReached && !GetParam().failing.contains("swatch"));
}

const Log kReadAll = {"get Text1", "get Text2", "get Text3"};

INSTANTIATE_TEST_SUITE_P(
    Failures, ApplyColourStops,
    testing::Values(Stopped{"LettersInRed",
                            U"red",
                            U"0",
                            U"0",
                            {},
                            {FailureKind::NotANumber, Control::Text1},
                            {"get Text1"}},
                    Stopped{"EmptyGreenStopsBeforeBlue",
                            U"0",
                            U"",
                            U"x",
                            {},
                            {FailureKind::NotANumber, Control::Text2},
                            {"get Text1", "get Text2"}},
                    Stopped{"BlueOutOfRange",
                            U"0",
                            U"0",
                            U"32768",
                            {},
                            {FailureKind::OutOfRange, Control::Text3},
                            kReadAll},
                    Stopped{"FirstFailingBoxWins",
                            U"0",
                            U"99999",
                            U"abc",
                            {},
                            {FailureKind::OutOfRange, Control::Text2},
                            {"get Text1", "get Text2"}},
                    Stopped{"NegativeGreenRefusedByPacking",
                            U"0",
                            U"-1",
                            U"0",
                            {},
                            {FailureKind::InvalidArgument, Control::Text2},
                            kReadAll},
                    Stopped{"NegativeBlueNamedAfterAboveMaxRed",
                            U"300",
                            U"0",
                            U"-5",
                            {},
                            {FailureKind::InvalidArgument, Control::Text3},
                            kReadAll},
                    Stopped{"ReadingGreenFails",
                            U"0",
                            U"0",
                            U"0",
                            {"get Text2"},
                            {FailureKind::ControlOperationFailed, Control::Text2},
                            {"get Text1", "get Text2"}},
                    Stopped{"SwatchFailsCodeUntouched",
                            U"0",
                            U"0",
                            U"0",
                            {"swatch"},
                            {FailureKind::ControlOperationFailed, Control::Picture1},
                            {"get Text1", "get Text2", "get Text3", "swatch"}},
                    Stopped{"EmptyingCodeFails",
                            U"0",
                            U"0",
                            U"0",
                            {"set Text4"},
                            {FailureKind::ControlOperationFailed, Control::Text4},
                            {"get Text1", "get Text2", "get Text3", "swatch", "set Text4="}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyColour, FailureBeforeTheSwatchLeavesSwatchAndCodeAsTheyWere) {
  FakeControls controls;
  controls.texts[Control::Text3] = U"blue";
  controls.texts[Control::Text4] = U"old code";
  ASSERT_TRUE(ApplyColour(controls).has_value());
  EXPECT_EQ(controls.swatch, std::nullopt);
  EXPECT_EQ(controls.texts[Control::Text4], U"old code");
}

TEST(BarChanged, WritesItsBoxThenAppliesAllThreeBoxes) {
  FakeControls controls;
  controls.values[Control::HScroll3] = 1;
  controls.texts[Control::Text2] = U"128";  // typed, never applied

  EXPECT_EQ(BarChanged(controls, Row::Blue), std::nullopt);
  EXPECT_EQ(controls.texts[Control::Text1], U"0");
  EXPECT_EQ(controls.texts[Control::Text3], U"1");
  EXPECT_EQ(controls.swatch, 0x018000u);
  EXPECT_EQ(controls.texts[Control::Text4], U"008001");
  EXPECT_EQ(controls.log, (Log{"value HScroll3", "set Text3=1", "get Text1", "get Text2",
                               "get Text3", "swatch", "set Text4=", "set Text4=008001"}));
}

TEST(BarChanged, EachRowUsesItsOwnBarAndBox) {
  for (const Row row : kRows) {
    FakeControls controls;
    controls.values[Bar(row)] = 255;
    ASSERT_EQ(BarChanged(controls, row), std::nullopt);
    EXPECT_EQ(controls.log.at(0), "value " + std::string(ControlName(Bar(row))));
    EXPECT_EQ(controls.texts[ValueBox(row)], U"255");
    EXPECT_EQ(controls.swatch, 0xFFu << (8 * (static_cast<int>(row) - 1)));
  }
}

TEST(BarChanged, BoxShowsTheBarValueWhenApplyingFailsOnAnotherBox) {
  FakeControls controls;
  controls.values[Control::HScroll1] = 255;
  controls.texts[Control::Text2] = U"";

  EXPECT_EQ(BarChanged(controls, Row::Red), (Failure{FailureKind::NotANumber, Control::Text2}));
  EXPECT_EQ(controls.texts[Control::Text1], U"255");
  EXPECT_EQ(controls.log, (Log{"value HScroll1", "set Text1=255", "get Text1", "get Text2"}));
}

TEST(BarChanged, ControlFailuresStopItLikeAnyOtherFailure) {
  FakeControls readFails;
  readFails.failing = {"value HScroll2"};
  EXPECT_EQ(BarChanged(readFails, Row::Green),
            (Failure{FailureKind::ControlOperationFailed, Control::HScroll2}));
  EXPECT_EQ(readFails.log, Log{"value HScroll2"});

  FakeControls writeFails;
  writeFails.failing = {"set Text2"};
  EXPECT_EQ(BarChanged(writeFails, Row::Green),
            (Failure{FailureKind::ControlOperationFailed, Control::Text2}));
  EXPECT_EQ(writeFails.log, (Log{"value HScroll2", "set Text2=0"}));
}

}  // namespace
