/*
 * Builds the levels and patients from the real assets and checks that what the game code asks for
 * by name is there: bones, clips, events and sprites. Most tests loop over all level names or all
 * patients and open each one anew, with a trace or message that names the one that failed. Others
 * compare results between patients, since the same code has to place things in differently shaped
 * mouths.
 */
#include "content/levels/levels.h"

#include "content/patient_art.h"
#include "engine/animation/skeleton.h"
#include "engine/core/screen.h"
#include "game/instruments/arch_braces.h"
#include "game/instruments/composite_tube.h"
#include "game/instruments/spoon.h"
#include "game/instruments/syringe.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/dirty_tongue.h"
#include "game/treatment/mouth/stuck_food.h"
#include "game/treatment/replacement_teeth.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

using testing::IsSupersetOf;

// None is a member of the enum but no patient, so it has to be left out before anything is opened.
std::vector<LevelId> Patients() {
  std::vector<LevelId> patients;
  for (const LevelId id : MembersOf<LevelId>()) {
    if (id != LevelId::None) patients.push_back(id);
  }
  return patients;
}

using LevelsTest = LevelTest;

// Building a level throws for any sprite, rig or anchor that is missing.
TEST_F(LevelsTest, EveryLevelFindsItsBonesAndClipsAndWaitsForThePlayer) {
  for (const std::string& name : content::LevelNames()) {
    SCOPED_TRACE(name);
    Create(name);
    Screen::Resize({1680, 720});
    // Nobody touches anything for these 20 s, so a task that moves forward does so by itself, and
    // that is an error.
    Play(20);
    EXPECT_EQ(posted_[EventID::TaskDone] + posted_[EventID::UpdateTaskProcess], 0);
    for (const auto& closeUp : {Level().toothDetail, Level().luoiBanDetail, Level().mouthDetail}) {
      EXPECT_FALSE(closeUp && closeUp->IsActive());
    }
    EXPECT_FALSE(PointedAt().empty());
    // A task with a maximum of 0 would have no progress to make.
    for (const ItemsCanInteract& task : Level().itemsCanInteract) EXPECT_GT(task.maxProcess, 0);
    // While the scanner may not show yet, the X-ray must not be there for the taking.
    if (Level().scanner && !Level().scanner->canShow) {
      EXPECT_FALSE(CanGrab(*Level().xray));
    }

    for (const auto* follower : All<FollowBoneItem>()) {
      EXPECT_TRUE(Level().player->anim->FindBone(follower->boneName)) << follower->boneName;
    }
    for (Instrument* instrument : All<Instrument>()) {
      if (!instrument->anim) continue;
      const Node& node = instrument->GetNode();
      // The node with ThiaCao rests in "Idle2" instead of "Idle", and the two tools named below
      // need a clip for refilling as well.
      std::vector<std::string> clips{node.Get<ThiaCao>() ? "Idle2" : "Idle", "Action"};
      if (node.Get<KimTiemTe>() || node.Get<OngChuaComposite>()) clips.push_back("Refill");
      EXPECT_THAT(instrument->anim->Clips(), IsSupersetOf(clips)) << node.name;
    }
  }
}

TEST_F(LevelsTest, EveryPatientHasTheBonesClipsAndEventsOfTheChair) {
  for (const LevelId patient : Patients()) {
    SCOPED_TRACE(NameOf(patient));
    Open("Cao", patient);
    Skeleton& figure = *Level().player->anim;
    EXPECT_THAT(figure.Clips(), IsSupersetOf({"1_Sit_idle", "GP_Open", "GP_Hold", "GP_Close", "3_Done"}));
    for (const char* bone : {"m_1", "eye_target", "tongue", "breath", "food_1", "food_2", "food_3", "food_4",
                             "arch_upper", "arch_lower"}) {
      EXPECT_TRUE(figure.FindBone(bone)) << bone;
    }
    for (const auto& tooth : Level().player->GetTeeth()) {
      EXPECT_TRUE(figure.FindBone(tooth->toothName)) << tooth->toothName;
      // A tooth's world scale includes that of the bones above it, so a rig drawn at another size
      // shows up here.
      EXPECT_NEAR(tooth->GetNode().WorldScale().y, 1, 0.1f);
    }
    Play(figure.Duration("GP_Hold"));
    Level().player->CloseMouth();
    WaitFor(EventID::DoneCloseMouth);
    // One event of each kind is expected, so a clip that lacks the event fails, and so does one
    // that fires it twice.
    EXPECT_EQ(posted_[EventID::IsStartOpenMouth], 1);
    EXPECT_EQ(posted_[EventID::CloseMouthAnimEvent], 1);
  }
}

TEST_F(LevelsTest, EveryFigureOfTheClinicHasItsClips) {
  Create("Cao");
  for (const LevelId patient : Patients()) {
    EXPECT_THAT(Skeleton(content::PatientArt("front", patient)).Clips(),
                IsSupersetOf({"1_Sit_idle", "1_Sit_idle2", "1_Sit_idle3", "1_Sit_idle4", "2_Sit_stand", "4_Lobby",
                              "Shop_Idle", "Shop_Cheer"}))
        << NameOf(patient);
    EXPECT_THAT(Skeleton(content::PatientArt("side", patient)).Clips(),
                IsSupersetOf({"1_Side_Sit_idle", "1_Side_Sit_idle2", "1_Side_Sit_idle3", "2_Side_Sit_to_Walk",
                              "2_Stand_idle", "3_Walk"}))
        << NameOf(patient);
  }

  auto& nurse = Scene().AddChild("Nurse").Add<Skeleton>("nurse");
  EXPECT_THAT(nurse.Clips(), IsSupersetOf({"1_Idle", "2_Walking", "3_Talk"}));
  int footsteps = 0;
  nurse.onEvent.Connect(*this, [&](std::string_view) { ++footsteps; });
  nurse.Play("2_Walking");
  // The walk is not looped, so the extra 0.1 s only makes sure that an event at the very end is
  // heard, without starting another lap.
  Play(nurse.Duration("2_Walking") + 0.1f);
  EXPECT_EQ(footsteps, 2);
}

// The crocodile's and the hippo's bones make up for the lift that the code gives things in those two mouths.
TEST_F(LevelsTest, FoodCloudsAndTongueLandInTheSamePlaceInEveryMouth) {
  for (const char* set : {"Set0", "Set2"}) {
    std::vector<Vec2> first;
    for (const LevelId patient : Patients()) {
      Open(set, patient);
      Play(0.5f);
      std::vector<Vec2> places;
      for (const auto* thing : All<FollowBoneItem>()) places.push_back(thing->GetNode().Position());
      // The first patient with any followers sets the standard for the others. The comparison goes
      // by index, and at() throws if a later patient has more followers than that one.
      if (first.empty()) first = places;
      for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_LT(Distance(places[i], first.at(i)), 0.05f)
            << NameOf(patient) << ' ' << All<FollowBoneItem>()[i]->Path();
        // Agreement alone would also pass if all were equally far off, so each place must lie near
        // the origin too.
        EXPECT_LT(Distance(places[i], Vec2(0)), 6);
      }
    }
  }
}

TEST_F(LevelsTest, FoodIsThePatientsFavouriteFromTheStart) {
  // Each level is paired with a pointer to the sprite member that its food must use. No time is
  // played between opening and checking, so a look that is chosen late fails.
  for (const auto& [level, look] : {std::pair("Chuot", &Xuong::spriteCarrot), std::pair("Shiba", &Xuong::spriteBone),
                                    std::pair("Kat", &Xuong::spriteFist)}) {
    Open(level);
    EXPECT_EQ(The<Xuong>().spriteRenderer->sprite, The<Xuong>().*look) << level;
  }
}

}  // namespace
}  // namespace molarkit
