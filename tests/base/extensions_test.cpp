/*
 * Checks the small helpers for text, versions, dates, colours, transforms and screenshots. The
 * tests depend on the engine that the fixture starts, and each builds the nodes it needs.
 */
#include <filesystem>

#include "base/camera_take_screen_shot.h"
#include "base/color_extend.h"
#include "base/date_time_converter.h"
#include "base/string_extend.h"
#include "base/transform_extend.h"
#include "base/version.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using namespace std::chrono;
using ExtensionsTest = EngineTest;

// With a limit of 8, the Vietnamese text of exactly 8 characters stays whole although it has more
// bytes. One character more, and it is cut to 5 plus three dots. Bytes that are not valid UTF-8
// pass through unchanged.
TEST_F(ExtensionsTest, IdsAreCutByCharactersAndLoweredInEveryScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"A b-C.1", "a_b_c.1"},
      {"RĂNG ĐẸP", "răng_đẹp"},
      {"RĂNG ĐẸP!", "răng_..."},
      {"ısı", "isi"},
      {"🦷🦷🦷🦷🦷🦷🦷🦷🦷", "🦷🦷🦷🦷🦷..."},
      {"A\xff\xc4", "a\xff\xc4"}};
  for (const auto& [text, id] : cases) EXPECT_EQ(StringExtend::RegexToId(text, 8), id);
}

// A missing part ranks below a zero, so 1.2 comes before 1.2.0. Compared as text, 1.10 would come
// before 1.9.
TEST_F(ExtensionsTest, VersionsCompareByNumberAndAMissingOneIsLowest) {
  EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
  EXPECT_GT(Version::Parse("1.3"), Version::Parse("1.2.9"));
  EXPECT_GT(Version::Parse("1.10"), Version::Parse("1.9"));
}

TEST_F(ExtensionsTest, DatesAreParsedAndCountedDownTo) {
  using DateTimeConverter::ToDateTime;
  EXPECT_EQ(ToDateTime("2024-02-29 13:05:09"), local_days(2024y / February / 29) + 13h + 5min + 9s);
  EXPECT_EQ(ToDateTime("12/31/2030"), local_days(2030y / December / 31));
  // Text that is no date, a day that does not exist and a date with words after it give the first
  // day of 1999 instead of an error.
  for (const char* text : {"", "soon", "2023-02-29", "2024-01-01 at noon"}) {
    EXPECT_EQ(ToDateTime(text), local_days(1999y / January / 1)) << text;
  }
  // Nothing is shown once the time is up. Whole days are dropped, so 24 hours and 5 minutes read
  // 05:00, and hours appear only when there are some.
  const std::pair<seconds, const char*> spans[] = {
      {0s, ""}, {-5s, ""}, {59min + 59s, "59:59"}, {24h + 5min, "05:00"}, {12h + 4min + 9s, "12:04:09"}};
  for (const auto& [span, text] : spans) EXPECT_EQ(DateTimeConverter::ToCountDown(LocalNow() + span), text);
}

TEST_F(ExtensionsTest, ColoursAreConvertedAndTweenedAlongAGradient) {
  constexpr Color kRed{1, 0, 0, 0.5f}, kBlue{0, 0, 1, 1};
  EXPECT_EQ(ColorExtend::ConvertStringColor("abc", kRed), "<color=#FF0000FF>abc</color>");
  EXPECT_EQ(ColorExtend::ConverterColor({NAN, 0, 0}), "#BE0A00");
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(kRed, 128).a, 128 / 255.0f);
  EXPECT_EQ(ColorExtend::SetAlpha(kRed).a, 1);

  auto& renderer = Scene().AddChild("Sprite").Add<SpriteRenderer>();
  // The tween moves along the gradient from 0 to 0.75. At 0, before the first key, the colour is
  // kRed. 0.75 lies halfway between the keys, which gives half of each colour and an alpha of (0.5
  // + 1) / 2 = 0.75.
  EXPECT_EQ(ColorExtend::TweenColor(renderer, {{{0.5f, kRed}, {1, kBlue}}}, 0.2f, 0, 0.75f), kRed);
  Play(0.3f);
  EXPECT_EQ(renderer.color, (Color{0.5f, 0, 0.5f, 0.75f}));
}

TEST_F(ExtensionsTest, AnglesAreWrappedAndShapesPlaceWhatTheyAreGiven) {
  Node& node = Scene().AddChild("Node");
  // Three names for one direction: 630 - 360 = 270, and 270 - 360 = -90.
  for (const float angle : {270.0f, -90.0f, 630.0f}) {
    node.SetLocalRotation(angle);
    EXPECT_EQ(TransformExtend::GetLocalRotation(node).z, -90);
    EXPECT_EQ(TransformExtend::GetLocalRotation2D(node), 270);
  }
  auto& shape = Scene().AddChild("Shape").Add<ShapeTransform>();
  for (const float x : {1.0f, 2.0f, 3.0f}) shape.posList.push_back(shape.GetNode().AddChild("Marker", {x, 0}));
  // The null entry is skipped but keeps its place, so the node gets the second marker.
  shape.SetChildPos({nullptr, &node});
  EXPECT_EQ(node.LocalPosition().x, 2);
}

TEST_F(ExtensionsTest, TheScreenshotToolSavesTheCamerasViewEnlarged) {
  auto& tool = Scene().AddChild("Tool").Add<CameraTakeScreenShot>();
  tool.GetNode().Add<Camera>().background = Color::Hex(0x336699);
  // No Display exists yet, and without one there is nothing to draw with.
  EXPECT_THROW(tool.Screenshot(), std::runtime_error);

  Screen::Resize({32, 18});
  const Display display({.offscreen = true});
  const Picture picture = tool.Screenshot();
  // Four times the screen's 32 x 18.
  EXPECT_EQ(picture.size, Vec2i(128, 72));
  EXPECT_EQ(picture.pixels.back(), 0xFF336699);
  const std::filesystem::path path = tool.SaveScreenshotToPersistentData();
  EXPECT_THAT(path.filename().string(), testing::MatchesRegex(R"(SS-2026(\.[0-9][0-9]){5}\.png)"));
  EXPECT_TRUE(exists(path));
  // A missing folder is not created on the way.
  EXPECT_THROW(tool.SaveScreenshotToPersistentData("no/such/folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace molarkit
