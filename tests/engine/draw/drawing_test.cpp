/*
 * Draws small scenes off screen, saves the picture as a PNG and compares its colours at chosen
 * points of the world. A test fills the scene and then asks for colours, which takes a new picture
 * with whatever has changed since. The parameterised tests run once on each of two SDL render
 * drivers. Some tests learn whether a texture is in memory by removing the art files: a picture
 * that has to be read again then raises an error.
 */
#include "engine/animation/skeleton.h"
#include "engine/app/display.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/overlay.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text_renderer.h"
#include "engine/draw/writable_texture.h"
#include "engine/tiny_assets.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Colours are compared as alpha, red, green and blue from the highest byte down, so this is opaque
// and 0 is fully transparent.
constexpr Uint32 kBlack = 0xFF000000;

class Sketch final : public Overlay {
 public:
  explicit Sketch(std::function<void(Painter&)> draw) : draw_(std::move(draw)) {}

 private:
  void Draw(Painter& painter) override { draw_(painter); }
  void HitTest(Vec2, std::vector<Node*>&) override {}

  std::function<void(Painter&)> draw_;
};

/// The parameter is SDL's renderer. The camera has the overlays' view, at 16 pixels to the unit.
class Drawing : public TinyAssetsTest, public testing::WithParamInterface<const char*> {
 protected:
  // SDL reads the driver hint when it makes a renderer, so the hint must be set before the display
  // exists. Half the view's height is 7.2 units, so 14.4 units fill the 230 rows and about 20 the
  // 320 columns.
  Drawing() {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
    display_.emplace(DisplayOptions{.offscreen = true});
    display_->Resize({320, 230});
    camera_.orthographicSize = 7.2f;
    camera_.background = Color::Hex(kBlack);
  }

  static SpriteRenderer& Add(std::string_view sprite, Vec3 position, int order = 0, Uint32 color = kWhite) {
    auto& renderer = Scene().AddChild("sprite").SetPosition(position).Add<SpriteRenderer>(Sprite::Load(sprite), order);
    renderer.color = Color::Hex(color);
    return renderer;
  }

  /// Takes a new picture, and returns its colours at those points of the world.
  std::vector<Uint32> ColorsAt(const std::vector<Vec2>& points) {
    display_->Screenshot(dataDir_ + "/shot.png");
    const Surface picture = LoadPng(dataDir_ + "/shot.png");
    std::vector<Uint32> colors;
    for (const Vec2 point : points) {
      const Vec2i pixel(camera_.WorldToScreen(point));
      // Screen points count rows from the bottom, but the surface stores its top row first: y = 0
      // is row 229 of 230.
      colors.push_back(static_cast<Uint32*>(picture->pixels)[(picture->h - 1 - pixel.y) * picture->w + pixel.x]);
    }
    return colors;
  }

  Camera& camera_ = Scene().AddChild("camera").Add<Camera>();
  std::optional<Display> display_;
};

INSTANTIATE_TEST_SUITE_P(With, Drawing, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

// At x = -4 order 1 wins although its z of 9 is farther. At 0 the nearer z of -1 wins although it
// was added first. At 4 order and z are equal, so the later one wins.
TEST_P(Drawing, GoesByOrderThenFarZThenTreeOrder) {
  Add("shapes/white", {-4, 0, 9}, 1, kGreen);
  Add("shapes/white", {-4, 0, 0}, 0, kRed);
  Add("shapes/white", {0, 0, -1}, 0, kGreen);
  Add("shapes/white", {0, 0, 0}, 0, kRed);
  Add("shapes/white", {4, 0, 0}, 0, kRed);
  Add("shapes/white", {4, 0, 0}, 0, kGreen);
  Add("shapes/white", {4, 0, 0}, 5, kRed).SetEnabled(false);
  // This renderer shares its node with an overlay, so the scene must not draw it by itself, or its
  // order of 5 would cover the green with red.
  Add("shapes/white", {4, 0, 0}, 5, kRed).GetNode().Add<Sketch>([](Painter&) {});
  EXPECT_THAT(ColorsAt({{-4, 0}, {0, 0}, {4, 0}, {0, 4}}), ElementsAre(kGreen, kGreen, kGreen, kBlack));
}

TEST_P(Drawing, SlicesKeepTheirBordersAndTilesRepeat) {
  auto &sliced = Add("shapes/frame", {-4, 0, 0}), &tiled = Add("shapes/frame", {4, 0, 0});
  sliced.mode = SpriteMode::Sliced;
  tiled.mode = SpriteMode::Tiled;
  sliced.size = {6, 6};
  tiled.size = {5, 2};
  EXPECT_THAT(ColorsAt({{-6.8f, 0}, {-6.2f, 0}, {-4, 2.8f}, {-4, 2.2f}}), ElementsAre(kRed, kBlue, kGreen, kBlue));
  // The tiles fill 1.5 to 6.5. Red at 1.7 and again at 5.7 fits tiles of 2 units, the third of
  // which starts at 5.5 and is cut off at 6.5.
  EXPECT_THAT(ColorsAt({{1.7f, 0}, {3, 0}, {5.7f, 0}, {6.3f, 0}, {6.7f, 0}}),
              ElementsAre(kRed, kBlue, kRed, kBlue, kBlack));
}

TEST_P(Drawing, AFilteredEdgeHasNoDarkFringe) {
  camera_.background = Color::Hex(kWhite);
  Add("shapes/corner", {0, 0, 0}).GetNode().SetLocalScale(6);
  // This asks for full alpha and a red of at least 253; green and blue are not compared. Dark
  // colour blended in from the transparent side would lower the red.
  EXPECT_THAT(ColorsAt({{-0.1f, 2}, {0, 2}, {0.1f, 2}}), testing::Each(testing::Ge(0xFFFD0000)));
}

TEST_P(Drawing, LeavingOutWhatIsHiddenLeavesNoHoleAndHidesNothingThatShows) {
  Add("shapes/white", {0, 0, 0}, 0, kRed).GetNode().SetLocalRotation(20).SetLocalScale(30);
  Add("shapes/corner", {0, 0, 0}, 1).GetNode().SetLocalRotation(-45).SetLocalScale(6);
  Scene().AddChild("ui").Add<Sketch>([](Painter& painter) {
    painter.FillRect({}, {{-10, -8}, {7, 7}}, Color::Hex(kGreen, 0.2f));
    painter.PushClip({{3, -6}, {5, 5}});
    painter.FillRect({}, Rect::Around(Vec2(0), Vec2(99)), Color::Hex(kBlue));
  });
  // The green fill spans x from -10 to -3 and y from -8 to -1 at a fifth of full strength, so red
  // keeps 204 (CC) and green gains 51 (33). The clip starts at x = 3, so 2.8 stays red.
  EXPECT_THAT(ColorsAt({{0, 4}, {0, -4}, {-6, -4}, {5, -4}, {2.8f, -4}}),
              ElementsAre(kWhite, kRed, 0xFFCC3300, kBlue, kRed));

  const Surface picture = LoadPng(dataDir_ + "/shot.png");
  const std::span pixels(static_cast<Uint32*>(picture->pixels), static_cast<size_t>(picture->w * picture->h));
  // The mask keeps the top two bits of red and of blue. A pixel with both below 64 is bare black
  // background, that is, a hole in the red sheet.
  EXPECT_EQ(std::ranges::count_if(pixels, [](Uint32 pixel) { return (pixel & 0xC000C0) == 0; }), 0);
}

TEST_P(Drawing, TakesTheCoarsestLevelThatIsSharpEnough) {
  float x = -6;
  for (const float scale : {0.7f, 0.55f, 0.25f}) Add("shapes/levels", {x += 3, 0, 0}).GetNode().SetLocalScale(scale);
  EXPECT_THAT(ColorsAt({{-3, 0}, {0, 0}, {3, 0}}), ElementsAre(kRed, kGreen, kBlue));
}

TEST_P(Drawing, ReadsAPictureOnlyOnceItIsSeenAndReportsAMissingOneOnce) {
  // The sprite loads although its picture is missing. At x = 99 it is far outside the view, so the
  // first frame must not try to read the picture.
  Node& node = Add("shapes_lost/a", {99, 0, 0}).GetNode();
  display_->Draw();
  EXPECT_THAT(exceptions_, testing::IsEmpty());
  node.SetPosition(0, 0);
  display_->Draw();
  display_->Draw();
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(HasSubstr("shapes_lost/a")));
}

TEST_P(Drawing, ReleasingFreesOnlyWhatIsNoLongerDrawn) {
  Add("shapes/frame", {-4, 0, 0});
  auto& idle = Add("shapes/white", {4, 0, 0});
  display_->Draw();
  // Both pictures are in memory by now. From here on an error means that a texture was freed and
  // read again, and the frame sprite, drawn throughout, must raise none.
  std::filesystem::remove_all(Assets::File("art"));
  idle.SetEnabled(false);
  Resources::ReleaseUnused();
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    display_->Draw();
  }
  idle.SetEnabled(true);
  display_->Draw();
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(HasSubstr("shapes/white")));
}

TEST_P(Drawing, ATextureIsFreedSoonAfterAMinuteOfIdleness) {
  constexpr int kMinute = 60 * 60, kSecond = 60, kFramesPerDraw = 10;
  auto& idle = Add("shapes/white", {4, 0, 0});
  // Well after the first look for idle textures, so that the next one is not due just when this one is a minute idle.
  for (int frame = 0; frame < 2 * kSecond; ++frame) {
    Step();
    display_->Draw();
  }
  idle.SetEnabled(false);
  std::filesystem::remove_all(Assets::File("art"));
  // The loop steps 3720 frames, or 62 seconds, and draws 372 of them. The two extra seconds leave
  // time for the look that finds the idle texture.
  for (int frame = 0; frame < kMinute + 2 * kSecond; ++frame) {
    Step();
    if (frame % kFramesPerDraw == 0) display_->Draw();
  }
  idle.SetEnabled(true);
  display_->Draw();
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(HasSubstr("shapes/white")));
}

TEST_P(Drawing, ClipsAndOpacitiesNest) {
  Scene().AddChild("ui").Add<Sketch>([](Painter& painter) {
    const Rect all = Rect::Around(Vec2(0), Vec2(99));
    painter.PushClip({{0, 0}, {9, 4}});
    painter.PushClip({{-9, -9}, {11, 99}});
    painter.FillRect({}, all, Color::Hex(kRed));
    painter.PopClip();
    // This clip does not meet the outer one. An empty intersection must hide everything, or the
    // blue would cover the red.
    painter.PushClip({{-9, -9}, {1, 1}});
    painter.FillRect({}, all, Color::Hex(kBlue));
    painter.PopClip();
    painter.PopClip();
    painter.PushOpacity(0.4f);
    // Opacities multiply: 0.4 times 0.5 is 0.2, and 0.2 of 255 is 51, or 33 in hexadecimal.
    painter.PushOpacity(0.5f);
    painter.DrawSprite(*Sprite::Load("shapes/white"), Affine::From({-4, 0}), Color::Hex(kBlue));
  });
  EXPECT_THAT(ColorsAt({{1, 2}, {3, 2}, {1, -2}, {-4, 0}}), ElementsAre(kRed, kBlack, kBlack, 0xFF000033));
}

TEST_P(Drawing, AWritableTextureCountsRowsFromTheBottomAndShowsItsChanges) {
  WritableTexture texture(*Sprite::Load("shapes/corner"));
  EXPECT_FALSE(texture.IsClear({0, 31}));
  EXPECT_TRUE(texture.IsClear({0, 0}) && texture.IsClear({-1, 31}) && texture.IsClear({0, 32}));
  Node& node = Scene().AddChild("tongue").SetLocalScale(4);
  node.Add<SpriteRenderer>(texture.AsSprite());
  EXPECT_THAT(ColorsAt({{-3, 3}, {-1, 1}, {3, -3}}), ElementsAre(kWhite, kWhite, kBlack));

  for (int i = 0; i < 64; ++i) {
    // The points fit a texture of 32 pixels drawn 8 units wide: (-1, 1) is pixel (12, 20), in the
    // cleared block, and (3, -3) is pixel (28, 4), in the red one. The texture has been drawn
    // before, so the changes must reach a picture already in use.
    texture.Clear({8 + i % 8, 16 + i / 8});
    texture.SetPixel({26 + i % 8, i / 8}, Color::Hex(kRed));
  }
  EXPECT_THAT(ColorsAt({{-3, 3}, {-1, 1}, {3, -3}}), ElementsAre(kWhite, kBlack, kRed));
}

TEST_P(Drawing, OthersLieBetweenASkeletonsLayersAndItsSlotsChange) {
  auto& doll = Scene().AddChild("doll").Add<Skeleton>("doll", 10);
  Add("shapes/white", {1, 0, 0}, 11, kRed);
  doll.Play("Change");
  EXPECT_THAT(ColorsAt({{-0.2f, 0}, {0.5f, 0}, {1.5f, 0}}), ElementsAre(kWhite, kRed, kWhite));
  Play(0.6f);
  EXPECT_THAT(ColorsAt({{-0.2f, 0}, {0.5f, 0}, {1.5f, 0}}), ElementsAre(kBlue, kRed, kRed));
}

TEST_P(Drawing, ALineAndOutlinedTextLandWhereTheyAreAskedFor) {
  auto& line = Scene().AddChild("floss").Add<LineRenderer>();
  line.points = {{-8, 0, 0}, {-4, 0, 0}, {-4, 0, 0}, {-4, 4, 0}};
  line.width = 1;
  // A width of 1 reaches 0.5 to either side, so 0.3 is covered and 0.7 is not. The point (-3.7,
  // -0.3) lies beyond both segments, in the outer corner of the turn, which the joint must fill
  // despite the repeated point.
  EXPECT_THAT(ColorsAt({{-6, 0.3f}, {-3.7f, -0.3f}, {-6, 0.7f}}), ElementsAre(kWhite, kWhite, kBlack));

  Scene().AddChild("text").Add<TextRenderer>("I", TextStyle{.size = 8, .outline = 1, .outlineColor = Color::Hex(kRed)});
  EXPECT_THAT(ColorsAt({{0, 0}, {-1, 0}, {1, 0}, {0, 3.2f}, {0, -3.4f}, {2, 0}}),
              ElementsAre(kWhite, kRed, kRed, kRed, kRed, kBlack));
}

TEST_P(Drawing, ARequestedScreenshotIsSavedByTheNextFrameAndAFailureIsOnlyLogged) {
  // The request that fails comes first, so it must not keep the second from being saved.
  Screenshots::Request(dataDir_ + "/no/folder.png");
  Screenshots::Request(dataDir_ + "/large.png", {.upscale = 2, .transparent = true});
  display_->Draw();
  const Surface picture = LoadPng(dataDir_ + "/large.png");
  EXPECT_EQ(Vec2i(picture->w, picture->h), Screen::Size() * 2);
  EXPECT_EQ(*static_cast<Uint32*>(picture->pixels), 0);
  EXPECT_EQ(TimesLogged("cannot save"), 1);
}

using Sprites = TinyAssetsTest;

TEST_F(Sprites, AreMeasuredInUnitsWithYUpAndFoundByFolder) {
  const Sprite* sprite = Sprite::Load("shapes_lost/a");
  EXPECT_EQ(sprite->Bounds(), (Rect{{0, -1}, {2, 1}}));
  EXPECT_EQ(sprite->Anchor("tip"), Vec2(2, -1));
  // The folder is matched by its whole name: shapes_lost begins the same way but is not counted.
  EXPECT_EQ(Sprite::LoadAll("shapes").size(), 4);
  EXPECT_THAT([] { Sprite::Load("shapes/star"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("shapes/star")));
}

}  // namespace
}  // namespace molarkit
