#include "colour/contrast.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "colour/tests/named_rows.h"

namespace {

using named_rows::operator<<;

// #RRGGBB as a colour on screen.
Rgb Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

struct Lum {
  const char* name;
  Rgb colour;
  double expected;
};

class LuminanceIs : public testing::TestWithParam<Lum> {};

TEST_P(LuminanceIs, Expected) {
  EXPECT_NEAR(Luminance(GetParam().colour), GetParam().expected, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(Values, LuminanceIs,
                         testing::Values(Lum{"Black", Hex(0x000000), 0},
                                         Lum{"White", Hex(0xffffff), 1},
                                         Lum{"Grey808080", Hex(0x808080), 0.2159},
                                         Lum{"PureGreenWeighsMost", Hex(0x00ff00), 0.7152},
                                         Lum{"PureBlueWeighsLeast", Hex(0x0000ff), 0.0722},
                                         // Below 0.04045 a channel is linear, not a power.
                                         Lum{"NearBlackLinearPart", Hex(0x0a0a0a), 0.0030}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Ratio {
  const char* name;
  Rgb a, b;
  double expected;
};

class ContrastIs : public testing::TestWithParam<Ratio> {};

TEST_P(ContrastIs, Expected) {
  EXPECT_NEAR(Contrast(GetParam().a, GetParam().b), GetParam().expected, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ContrastIs,
    testing::Values(Ratio{"BlackOnWhite", Hex(0x000000), Hex(0xffffff), 21},
                    Ratio{"WhiteOnBlackSameRatio", Hex(0xffffff), Hex(0x000000), 21},
                    Ratio{"EqualColours", Hex(0x2b2b2b), Hex(0x2b2b2b), 1},
                    Ratio{"Grey777777OnWhite", Hex(0x777777), Hex(0xffffff), 4.48},
                    Ratio{"RedOnWhite", Hex(0xff0000), Hex(0xffffff), 4.00},
                    Ratio{"BlueOnWhite", Hex(0x0000ff), Hex(0xffffff), 8.59}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeRow {
  const char* name;
  Rgb background;
  bool darker;  // the edges are darker than the background, not lighter
};

class EdgesOf : public testing::TestWithParam<EdgeRow> {};

// Each edge reaches its contrast, on the expected side, and not much further.
TEST_P(EdgesOf, ReachTheirContrastJustFarEnough) {
  const Rgb background = GetParam().background;
  for (const auto& [edge, least] :
       {std::pair{DeepEdge(background), 4.5}, std::pair{Edge(background), 3.0}}) {
    const double contrast = Contrast(edge, background);
    EXPECT_GE(contrast, least);
    EXPECT_LT(contrast, least + 1);
    EXPECT_EQ(Luminance(edge) < Luminance(background), GetParam().darker);
  }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, EdgesOf,
                         testing::Values(EdgeRow{"White", Hex(0xffffff), true},
                                         EdgeRow{"Black", Hex(0x000000), false},
                                         EdgeRow{"LightTheme", Hex(0xf4f4f4), true},
                                         EdgeRow{"DarkTheme", Hex(0x2b2b2b), false},
                                         // Either side of the grey where both reach equally far.
                                         EdgeRow{"Grey777777", Hex(0x777777), true},
                                         EdgeRow{"Grey757575", Hex(0x757575), false},
                                         EdgeRow{"Blue", Hex(0x0000ff), false},
                                         EdgeRow{"Yellow", Hex(0xffff00), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
