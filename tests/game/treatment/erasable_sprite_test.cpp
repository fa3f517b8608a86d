/*
 * Counts the pixels that strokes take from a picture, to pin down how ErasePartImage joins
 * samples, which pixels it counts and when a stroke ends. The checks compare ClearPixelCnt()
 * before and after a Clear(), and setting Drawing to false ends the stroke between two of them.
 */
#include "game/treatment/mouth/erasable_sprite.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

/// The tongue's coating, with a collider that makes a unit of the world one pixel and puts the origin in the middle.
class ErasableSpriteTest : public EngineTest {
 protected:
  static constexpr int kRadius = 5;
  /// The pixels within the radius, less the topmost and the rightmost.
  static constexpr int kDisc = 79;

  ErasableSpriteTest() {
    coating_.boxCollider = node_.Add<BoxCollider>(Vec2(1));
    Step();
    coating_.boxCollider->size = Vec2(render_.sprite->PixelSize());
  }

  int Erased(Vec2 point, int radius = kRadius) { return Erased(coating_, point, radius); }
  static int Erased(ErasePartImage& coating, Vec2 point, int radius = kRadius) {
    const int before = coating.ClearPixelCnt();
    coating.Clear(point, radius);
    return coating.ClearPixelCnt() - before;
  }

  Node& node_ = Scene().AddChild("Coating");
  SpriteRenderer& render_ = node_.Add<SpriteRenderer>(Sprite::Load("close_ups/tongue/coating"), 0);
  ErasePartImage& coating_ = node_.Add<ErasePartImage>();
};

TEST_F(ErasableSpriteTest, StrokeJoinsItsSamplesAndCountsEachPixelOnce) {
  const Sprite* sprite = render_.sprite;
  EXPECT_EQ(Erased({0, 0}), kDisc);
  EXPECT_EQ(Erased({0, 0}, 2 * kRadius), 0) << "a stroke that stands still";
  // Each of the 20 steps to the right uncovers one new pixel in each of the disc's 10 rows (11
  // less the topmost), hence 200.
  EXPECT_EQ(Erased({20, 0}), 20 * 2 * kRadius);
  EXPECT_EQ(Erased({0, 0}), 0) << "back over erased ground";

  // Without this the stroke would run on from {0, 0} and erase the whole strip up to {0, 30}.
  coating_.Drawing = false;
  EXPECT_EQ(Erased({0, 30}), kDisc) << "a new stroke";
  EXPECT_EQ(render_.sprite, sprite);
}

TEST_F(ErasableSpriteTest, OnlyThePictureItselfIsErased) {
  const Vec2 size = coating_.boxCollider->size;
  EXPECT_EQ(Erased(-size), 0);
  coating_.Drawing = false;
  // The point lies outside the picture, but even the farthest corner is only 1.5 diagonals away,
  // well within a radius of four times width plus height.
  EXPECT_EQ(Erased(size, 4 * static_cast<int>(size.x + size.y)), coating_.TotalPixel());
  EXPECT_LT(static_cast<float>(coating_.TotalPixel()), size.x * size.y);
}

TEST_F(ErasableSpriteTest, APixelThatIsClearButNotBlackIsStillThereToErase) {
  WritableTexture picture(*render_.sprite);
  const Vec2i size = picture.Size();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) picture.SetPixel({x, y}, Color{1, 1, 1, 0});
  }
  Node& node = Scene().AddChild("Clear");
  node.Add<SpriteRenderer>(picture.AsSprite(), 0);
  auto& coating = node.Add<ErasePartImage>();
  coating.boxCollider = node.Add<BoxCollider>(Vec2(size));
  Step();

  EXPECT_EQ(coating.TotalPixel(), size.x * size.y);
  EXPECT_EQ(Erased(coating, {0, 0}), kDisc);
  // A stroke that stands still erases nothing anyway, so only a new stroke can show that the
  // pixels are gone.
  coating.Drawing = false;
  EXPECT_EQ(Erased(coating, {0, 0}), 0) << "now it is black";
}

}  // namespace
}  // namespace molarkit
