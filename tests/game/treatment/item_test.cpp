/*
 * Drives an instrument, mostly the toothbrush, through grabbing, dragging, working and flying
 * home, and reads the outcome from the posted events and from its place, scale and draw order. The
 * constructor of ItemTest opens a level and skips to the brush's turn, so its tests start with the
 * brush in its slot. ScrubbingTest needs no level and moves only the look of a bare item.
 */
#include "engine/draw/sprite_renderer.h"
#include "game/instruments/cleaners.h"
#include "game/instruments/toothbrush.h"
#include "game/treatment/mouth/tooth_mark.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

using testing::UnorderedElementsAre;

/// The fox's first tray, with the toothbrush's turn just begun.
class ItemTest : public LevelTest {
 protected:
  ItemTest() {
    Open("Cao");
    brush_ = SkipTo<BanChai>();
    slot_ = Place();
  }

  Vec2 Place() const { return brush_->GetNode().Position(); }
  void MoveFingerBy(Vec2 units) { MoveTo(OnScreen(Input::PointerInWorld() + units)); }

  /// The greatest width of the brush in the next seconds, as a share of its width at rest.
  float Swelling(float seconds) {
    float widest = 0;
    for (float played = 0; played < seconds; played += Engine::kFixedFrame) {
      Step();
      widest = std::max(widest, brush_->GetNode().LocalScale().x);
    }
    return widest / brush_->firstLocalScale.x;
  }

  Ref<BanChai> brush_;
  Vec2 slot_{0};
};

TEST_F(ItemTest, FollowsTheFingerAndFliesBack) {
  Grab(*brush_);
  EXPECT_EQ(posted_[EventID::ItemDown], 1);
  EXPECT_EQ(brush_->mainRender->order, 20);

  const int drags = posted_[EventID::ItemDrag];
  MoveFingerBy({0, 0.9f});
  EXPECT_EQ(posted_[EventID::ItemDrag], drags);
  // The first move of 0.9 units is too short to be posted as a drag; this one brings the finger to
  // 3 units above its start. The brush is held at a further offset of {-0.5, 0.5}, which gives
  // slot_ plus {-0.5, 3.5}.
  MoveFingerBy({0, 2.1f});
  EXPECT_EQ(posted_[EventID::ItemDrag], drags + 1);
  EXPECT_LT(Distance(Place(), slot_ + Vec2(-0.5f, 3.5f)), 0.01f);

  Release();
  EXPECT_EQ(posted_[EventID::ItemUp], 1);
  Play(0.55f);
  EXPECT_LT(Distance(Place(), slot_), 0.01f);
  EXPECT_EQ(brush_->mainRender->order, 15);
  EXPECT_FALSE(brush_->IsActive()) << "it is still squashing";
  Play(0.55f);
  EXPECT_TRUE(brush_->IsActive());
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 0);
}

TEST_F(ItemTest, EarlyFingerTakesItOnlyIfItStaysOnIt) {
  for (const bool stays : {false, true}) {
    Grab(*brush_);
    Release();
    // After 0.6 seconds the brush is back in its slot but not yet active, so the press comes
    // early; the next 0.6 seconds take it past that point.
    Play(0.6f);
    Press(OnScreen(*brush_));
    EXPECT_FALSE(brush_->IsDown());
    if (!stays) MoveFingerBy({-8, 0});
    Play(0.6f);
    EXPECT_EQ(brush_->IsDown(), stays);
    Release();
    EXPECT_EQ(brush_->IsResting(), !stays);
  }
}

TEST_F(ItemTest, StaysWhereItIsLetGoWhenItMayNotReturn) {
  brush_->allowReturn = false;
  Grab(*brush_);
  MoveFingerBy({0, 3});
  const Vec2 letGoAt = Place();
  Release();
  Play(1);
  EXPECT_EQ(Place(), letGoAt);
  EXPECT_EQ(posted_[EventID::ItemUp], 0);
  EXPECT_TRUE(brush_->IsActive());
}

TEST_F(ItemTest, PulsesWhenKeptWaitingButNeverInTheHand) {
  EXPECT_FLOAT_EQ(Swelling(3.9f), 1);
  EXPECT_GT(Swelling(0.5f), 1.5f);
  Grab(*brush_);
  Play(0.25f);
  // In the hand the brush has a local scale of 1, and Swelling() divides by its scale in the tray.
  // Nine seconds are more than twice the wait of about four seconds that the first two checks
  // measure.
  EXPECT_FLOAT_EQ(Swelling(9), 1 / brush_->firstLocalScale.x);
  Release();
  EXPECT_GT(Swelling(5), 1.5f);
}

TEST_F(ItemTest, AStoppedPulseLeavesTheItemAtTheSizeThatItHadWhenItWasAskedToPulse) {
  constexpr float kOwnSize = 1.1f;
  ASSERT_NE(brush_->firstLocalScale, Vec2(kOwnSize));
  // The hint that is already running must go first, so that Hint() notes the size of 1.1 and not
  // the one from the tray.
  brush_->DisHint();
  brush_->GetNode().SetLocalScale(kOwnSize);
  brush_->Hint();
  Play(4.5f);
  EXPECT_NE(brush_->GetNode().LocalScale(), Vec2(kOwnSize)) << "it is half-way through a pulse";
  brush_->DisHint();
  EXPECT_EQ(brush_->GetNode().LocalScale(), Vec2(kOwnSize));
}

TEST_F(ItemTest, WorksOnlyInItsTurnAndOnItsOwnMarks) {
  auto& scaler = The<MayTayCaoRang>();
  // The scaler is out of turn, though tooth 12 is one of its marks; the brush is in turn, but the
  // tooth is not one of its own. Each fails one of the two conditions.
  for (Item* item : std::initializer_list<Item*>{&scaler, brush_.Get()}) {
    Grab(*item);
    Play(0.25f);
    Carry(*item, ToothNumber(12));
    Play(1);
    Release();
  }
  EXPECT_EQ(posted_[EventID::UpdateTaskProcess], 0);
}

TEST_F(ItemTest, ArrowsFollowTheWorkAndTheTaskIsHandedOnOnce) {
  const auto node = [](size_t number) { return &ToothNumber(number).GetNode(); };
  const Teeth stained = brush_->toothTargets;
  for (const auto& tooth : stained) {
    EXPECT_EQ(posted_[EventID::TaskDone], 0);
    Grab(*brush_);
    EXPECT_THAT(PointedAt(), testing::Contains(&tooth->GetNode()));
    Work(*brush_, *tooth, [&] { return tooth->buaRang->toothBan == ToothBan::None; });
    Step();
    EXPECT_THAT(PointedAt(), testing::Not(testing::Contains(&tooth->GetNode())));
    Release();
  }
  EXPECT_EQ(posted_[EventID::TaskDone], 1);
  EXPECT_EQ(LevelPanel::instance->TaskProgress(), 1);
  EXPECT_TRUE(The<MayTayCaoRang>().CanInteract());
  // The next arrows wait for the brush to return: none is shown at the handover, and two seconds
  // later they point at the scaler's teeth.
  EXPECT_TRUE(PointedAt().empty());

  Play(2);
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 1);
  EXPECT_FALSE(CanGrab(*brush_));
  EXPECT_THAT(PointedAt(), UnorderedElementsAre(node(2), node(5), node(12)));
}

TEST_F(ItemTest, ArrowsAreUsedRoundAndRoundAndKeepTheirSize) {
  Arrows& arrows = *Arrows::Instance;
  arrows.Hide();
  arrows.arrowTfs.resize(3);
  Node& targets = Scene().AddChild("Targets").SetLocalScale(4).SetLocalRotation(30);
  // After Hide() arrow 1 comes first and the count wraps at three, so the fourth target takes
  // arrow 1 away from the first. The parent's scale of 4 and its turn of 30 degrees must not show
  // in the arrow.
  for (const size_t expected : {1, 2, 0, 1}) {
    Node& target = targets.AddChild("Target");
    arrows.Show(&target, {0, 0}, 1);
    const Node& arrow = *arrows.arrowTfs[expected];
    EXPECT_EQ(arrow.Parent(), &target);
    EXPECT_FLOAT_EQ(arrow.WorldScale().y, 1);
    EXPECT_NEAR(arrow.Rotation(), 0, 0.001f);
  }

  // This target still holds an arrow, so Hide() has to cope with one whose parent is gone.
  targets.Child(2).Destroy();
  Step();
  arrows.Hide();
  EXPECT_EQ(targets.GetBelow<SpriteRenderer>(), nullptr);
}

/// An item on its own, whose scrubbing to and fro is started and stopped by hand.
class ScrubbingTest : public EngineTest {
 protected:
  class Scrubber final : public Item {
   public:
    using Item::MoveMotionRender;
    using Item::StopMotionRender;
  };

  ScrubbingTest() {
    item_.mainRender = look_.Add<SpriteRenderer>(Sprite::Load("instruments/toothbrush/body"), 0);
    Step();
  }

  Node& node_ = Scene().AddChild("Scrubber").Add<BoxCollider>(Vec2(1)).GetNode();
  Scrubber& item_ = node_.Add<Scrubber>();
  Node& look_ = node_.AddChild("Look");
};

TEST_F(ScrubbingTest, StoppingAlwaysBringsTheLookHome) {
  for (const bool scrubbing : {false, true}) {
    look_.SetLocalPosition(0.3f, 0);
    // This tween would pull the look towards 1 for five seconds, so a stop has to end movement
    // that it did not start, even if no scrubbing has begun.
    tween::LocalMoveX(look_, 1, 5);
    if (scrubbing) {
      item_.MoveMotionRender();
      Play(0.1f);
    }
    // The instruments stop in every frame in which they are not at work.
    for (int frame = 0; frame < 30; ++frame) {
      item_.StopMotionRender();
      Step();
    }
    EXPECT_NEAR(look_.LocalPosition().x, 0, 0.01f) << (scrubbing ? "after scrubbing" : "without scrubbing");
  }
}

}  // namespace
}  // namespace molarkit
