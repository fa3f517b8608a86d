/*
 * Wears down the marks in the mouth by calling their contact methods directly, without moving an
 * instrument, and checks the number of steps, their pace and the state that follows. WearAway()
 * supplies the repeated contact: it steps the engine, makes one contact and tallies it, until the
 * mark reports that it is finished. The tongue tests also cover taps and the skeleton that carries
 * the mark.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/dirty_tongue.h"
#include "game/treatment/mouth/gum_wound.h"
#include "game/treatment/mouth/sores.h"
#include "game/treatment/mouth/tooth_mark.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

class MarksTest : public LevelTest {
 protected:
  struct Tally {
    int steps = 0;
    float seconds = 0;
  };

  /// Makes a contact in every frame until the mark is finished.
  Tally WearAway(const std::function<Wear()>& contact) {
    Tally tally;
    // Contacts that fall between two steps of wear return has as false and only add time. The
    // limit of 30 seconds ends the loop for a mark that does not finish, and the tally then gives
    // it away.
    for (Wear wear; !wear.finished && tally.seconds < 30; tally.seconds += Time::Delta()) {
      Step();
      wear = contact();
      tally.steps += wear.has;
    }
    return tally;
  }
};

TEST_F(MarksTest, EachGoesInItsOwnStepsAndThenIgnoresContact) {
  const auto sore = [](bool ulcer) -> ViemLoiTo& {
    const auto sores = Level().mouthDetail->GetAllBelow<ViemLoiTo>();
    return **std::ranges::find(sores, ulcer, &ViemLoiTo::isVetLoet);
  };
  // The contacts look their mark up anew on every call, because it exists only once its level has
  // been opened.
  const struct {
    const char *mark, *level;
    std::function<Wear()> contact;
    int steps;
    float secondsPerStep;
  } cases[] = {
      {"stain", "Cao", [] { return ToothNumber(1).buaRang->RemoveBan(); }, 20, 0.15f},
      {"tartar", "Cao",
       [] {
         return ToothNumber(2).caoRang->RemoveBanByTime({0.05f, 0.1f});
       },
       20, 0.1f},
      {"chip", "GauTruc", [] { return ToothNumber(2).rangMe->DuocKhuTrung(); }, 10, 0.2f},
      {"blister", "GauTruc", [] { return The<MunLuoi>().RemoveBanByTime(); }, 20, 0.15f},
      {"ulcer", "Lion", [&] { return sore(true).RemoveBanByTime(); }, 10, 0.3f},
      {"swelling", "Lion", [&] { return sore(false).RemoveBanScaleY(); }, 10, 0.1f},
      {"wound", "Bunny", [] { return The<VetViemLoi>().LamMoVetViem(); }, 20, 0.3f},
  };
  for (const auto& [mark, level, contact, steps, secondsPerStep] : cases) {
    SCOPED_TRACE(mark);
    Open(level);
    const Tally tally = WearAway(contact);
    EXPECT_EQ(tally.steps, steps);
    // A step falls on the first frame after its interval has passed, so on average it comes about
    // half a frame late. For the stain, 20 steps of 0.15 seconds make 3 seconds plus some ten
    // frames.
    EXPECT_NEAR(tally.seconds / static_cast<float>(steps), secondsPerStep + Engine::kFixedFrame / 2, 0.01f);
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(contact().has);
  }
}

TEST_F(MarksTest, CavityIsDrilledTwiceAndThenFilled) {
  Open("Lion");
  VetBan& cavity = *ToothNumber(3).loSau;
  const Color& color = cavity.loSau->Require<SpriteRenderer>().color;
  EXPECT_TRUE(cavity.RangSauNothing());

  EXPECT_EQ(WearAway([&] { return cavity.Khoan(); }).steps, cavity.DrillSteps(RangSauState::DaKhoan1));
  EXPECT_TRUE(cavity.IsDaKhoan1());
  EXPECT_EQ(color, cavity.colorKhoanLan1);
  EXPECT_EQ(WearAway([&] { return cavity.Khoan(); }).steps, 0);

  EXPECT_THAT(WearAway([&] { return cavity.Khoan2(); }).steps, testing::AnyOf(20, 21));
  EXPECT_EQ(color, cavity.colorKhoanLan2);

  // DoCao() returns true for the first of its three calls only, and the cavity still counts as
  // drilled after the second. The colour arrives a moment after the third.
  EXPECT_TRUE(cavity.DoCao(3));
  EXPECT_FALSE(cavity.DoCao(3));
  EXPECT_TRUE(cavity.IsDaKhoan2());
  EXPECT_FALSE(cavity.DoCao(3));
  EXPECT_TRUE(cavity.IsDaHoanThanhDoCao());
  Play(0.6f);
  EXPECT_EQ(color, cavity.colorDoCaoLan3);
}

TEST_F(MarksTest, GumOpensAtTheEighthCutAndItsPusTakesEightSoaks) {
  Open("Bunny");
  Level().ShowToothDetail();
  auto& wound = The<VetViemLoi>();
  int drained = 0;
  for (int cut = 1; cut <= 8; ++cut) {
    EXPECT_FALSE(wound.vetMuTf->IsActive());
    EXPECT_EQ(wound.BiRach([&] { ++drained; }), cut == 8);
  }
  // The callback is delayed: it has not run 2.9 seconds after the last cut, but has run once by
  // 3.1 seconds.
  Play(2.9f);
  EXPECT_EQ(drained, 0);
  Play(0.2f);
  EXPECT_EQ(drained, 1);

  EXPECT_EQ(WearAway([] { return The<VetMu>().DuocThamBong(); }).steps, 8);
  EXPECT_FALSE(wound.vetMuTf->IsActive());

  // The tooth above it looks worried until the gum spray has healed it.
  const auto faces = [](const char* look) {
    return std::ranges::count(Level().toothDetail->GetAllBelow<SpriteRenderer>(), Sprite::Load(look),
                              [](const SpriteRenderer* render) { return render->sprite; });
  };
  WearAway([&] { return wound.LamMoVetViem(); });
  EXPECT_EQ(faces("close_ups/tooth/worried"), 1);
  // The face changes in the frame after the healing, not within the last contact.
  Step();
  EXPECT_EQ(faces("close_ups/tooth/worried"), 0);
  EXPECT_EQ(faces("close_ups/tooth/relieved"), 1);
}

TEST_F(MarksTest, CloudVanishesOnceItIsThin) {
  Open("Pig");
  auto& cloud = The<HoiMieng>();
  // The figures fit a loss of 0.1 per puff until the rate is 1 or less: 1.35 goes through 1.25,
  // 1.15 and 1.05 to 0.95, which is four puffs. The rate then ends at 0, not at the value reached.
  for (const auto& [rate, puffs] : {std::pair(1.05f, 1), {1.35f, 4}, {2.0f, 10}}) {
    cloud._particleSystem->options.rate = rate;
    EXPECT_EQ(cloud.PuffsLeft(), puffs);
    EXPECT_EQ(WearAway([&] { return cloud.LamMo(); }).steps, puffs);
    EXPECT_EQ(cloud._particleSystem->options.rate, 0);
  }
}

TEST_F(MarksTest, DirtyTongueAnswersOneTap) {
  Open("Chuot");
  Play(2);
  ASSERT_FALSE(PointedAt().empty());
  Tap(OnScreen(The<LuoiBan>()));
  Tap(OnScreen(The<LuoiBan>()));
  EXPECT_EQ(posted_[EventID::LuoiBanClicked], 1);
  EXPECT_TRUE(PointedAt().empty());
}

TEST_F(MarksTest, DirtyTongueRidesOnTheSkeletonThatItWasHandedLast) {
  Open("Chuot");
  auto& tongue = The<LuoiBan>();
  Skeleton& patient = *Level().player->anim;
  // The twin stands apart from the patient, so that the two tongue bones cannot be mistaken for
  // each other.
  Skeleton& twin = Scene().AddChild("Twin", {3, -2}).Add<Skeleton>("patients/chair/chuot");
  const auto onTheTongueOf = [&](Skeleton& figure) {
    return Distance(tongue.GetNode().Position(), *BonePosition(figure, tongue.boneName)) < 0.001f;
  };
  ASSERT_TRUE(onTheTongueOf(patient));

  tongue.ActiveGame(twin, true);
  Step();
  EXPECT_TRUE(onTheTongueOf(twin));
  twin.GetNode().Destroy();
  Step();
  const Vec2 left = tongue.GetNode().Position();
  Play(0.5f);
  EXPECT_EQ(Vec2(tongue.GetNode().Position()), left) << "it stays where its skeleton was";

  tongue.ActiveGame(patient, true);
  Step();
  EXPECT_TRUE(onTheTongueOf(patient));
}

}  // namespace
}  // namespace molarkit
