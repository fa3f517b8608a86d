/*
 * Breaks a table of texts into lines, compares them with the expected ones and checks that the
 * measured height agrees.
 */
#include "engine/draw/text.h"

#include "support/engine_test.h"

namespace molarkit {
namespace {

using Text = EngineTest;

TEST_F(Text, BreaksAtSpacesThenBetweenCharactersAndAlwaysAtANewLine) {
  const TextStyle style{.size = 20, .wrap = true};
  // Limits are measured rather than written out, so the cases do not depend on the font's exact
  // widths.
  const auto widthOf = [&](std::string_view text) { return MeasureText(text, style).x; };
  const struct {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"brush your teeth", widthOf("brush your teeth"), {"brush your teeth"}},
      {"brush your teeth", widthOf("brush your t"), {"brush your", "teeth"}},
      {"éééé", widthOf("ééé"), {"ééé", "é"}},
      {"a b", 1, {"a", "b"}},
      {"a\n\nb\n", 0, {"a", "", "b", ""}},
  };
  for (const auto& [text, width, expected] : cases) {
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(text, style, width)) lines.push_back(line.text);
    EXPECT_EQ(lines, expected);
    // Lines are 25 high at size 20, so the last case, with two empty lines among its four,
    // measures 100.
    EXPECT_EQ(MeasureText(text, style, width).y, 25 * expected.size());
  }
}

}  // namespace
}  // namespace molarkit
