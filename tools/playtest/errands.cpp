/*
 * Drives the clinic's menus by tapping controls by name, and then compares the player's data, the
 * themes and the rooms with what the taps should have done. Both purchases note the stars
 * beforehand, tap their way through, and end in ExpectTheme. The clinic is left to settle before
 * its floor is read, because a tap or swipe only starts the move.
 */
#include "playtest/errands.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"
#include "game/data/player_data.h"
#include "game/ui/shop/theme_model.h"
#include "platform/local/local_full_screen_ad.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

constexpr float kSecondsToLook = 1;
constexpr int kMostFailedAds = 20;

// Throws for an unknown name, so callers use the result without a check, and a misspelt theme
// fails by name.
const ThemeModel& Theme(const std::string& name) {
  for (const ThemeModel* theme : ThemeModel::All()) {
    if (theme->themeName == name) return *theme;
  }
  throw Failure("there is no theme " + name);
}

void Look(Stage& stage, std::string_view label) {
  stage.Wait(kSecondsToLook);
  stage.Shoot(label);
}

void ExpectFloor(Stage& stage, Finger& finger, int floor) {
  SettleInClinic(stage, finger);
  Expect(DentistHome::instance->CurRoomId() == floor, fmt::format("the clinic did not go to floor {}", floor + 1));
}

void WatchAd(Stage& stage, Finger& finger) {
  // Either control ends the wait, so a shop with no ad over it does not hold up the run.
  stage.WaitFor("the ad or the shop", [] { return Touchable("AdClose") || Touchable("ShopBackButton"); });
  stage.Wait(platform::LocalFullScreenAd::kSecondsToReward);
  AnswerPrompt(stage, finger);
  stage.Wait(kSecondsToLook);
}

}  // namespace

void TourFloors(Stage& stage, Finger& finger) {
  const auto& rooms = DentistHome::instance->rooms;
  const int floors = static_cast<int>(rooms.size());
  for (int floor = 0; floor < floors; ++floor) {
    // Taps even the button of the floor that the clinic is already on, so each button is tried
    // once.
    finger.Tap(rooms.at(floor)->roomBtn->GetNode());
    ExpectFloor(stage, finger, floor);
    stage.Shoot(fmt::format("floor{}", floor + 1));
  }
  const Rect reach = EasyReach();
  // The way up ended on the top floor, so the first swipe should reach the one below: with 4
  // floors the targets are 2, 1 and 0. A single floor needs no swipe.
  for (int floor = floors - 2; floor >= 0; --floor) {
    // The finger drags upwards by a quarter of the reach to go one floor down.
    finger.Swipe(reach.Centre(), reach.Centre() + Vec2(0, reach.size.y / 4));
    ExpectFloor(stage, finger, floor);
  }
}

void ReadSmallPrint(Stage& stage, Finger& finger) {
  for (const std::string page : {"Policy", "Terms"}) {
    // "Policy" becomes PolicyButton here and PolicyCloseButton below, so both pages must keep to
    // that pattern of names.
    TapButton(stage, finger, page + "Button");
    Look(stage, page);
    TapButton(stage, finger, page + "CloseButton");
  }
  SettleInClinic(stage, finger);
}

void SwitchOffSoundAndMusic(Stage& stage, Finger& finger) {
  // Each button is tapped once without looking at its switch, so both must be on beforehand.
  TapButton(stage, finger, "SoundButton");
  TapButton(stage, finger, "MusicButton");
  SettleInClinic(stage, finger);
  Expect(!PlayerData::SoundOn() && !PlayerData::MusicOn(), "sound or music could not be switched off");
}

void BuyThemeByAd(Stage& stage, Finger& finger, const std::string& name) {
  const int stars = PlayerData::StarAmount();
  TapButton(stage, finger, "ShopButton");
  TapButton(stage, finger, "ShopThemes." + name);
  Look(stage, "shop-themes");
  for (int ads = 0; !Theme(name).Unlocked(); ++ads) {
    // Without faults the second round already fails, as ads is then 1. With them, 20 ads may go by
    // before the theme counts as not unlocked.
    Expect(ads < (stage.Options().faults ? kMostFailedAds : 1), "an ad did not unlock " + name);
    TapButton(stage, finger, "ShopThemeAdButton");
    WatchAd(stage, finger);
  }
  Expect(PlayerData::StarAmount() == stars, "a theme for an ad has cost stars");

  TapButton(stage, finger, "CharacterTab");
  TapButton(stage, finger, "ShopCharacters.Bunny");
  Look(stage, "shop-characters");
  // The theme is checked only after the visit to the characters, so a tap there that changed it
  // would show.
  TapButton(stage, finger, "ShopBackButton");
  SettleInClinic(stage, finger);
  ExpectTheme(name);
  stage.Shoot(name);
}

// The caller must have made sure that there are enough stars. With 12 of them and a price of 10,
// exactly 2 must be left.
void BuyThemeWithStars(Stage& stage, Finger& finger, const std::string& name) {
  const int stars = PlayerData::StarAmount();
  TapButton(stage, finger, "ThemeRowButton");
  stage.Wait(kSecondsToLook);
  TapButton(stage, finger, "HomeThemes." + name);
  Look(stage, "theme-row");
  TapButton(stage, finger, "HomeThemeStarButton");
  TapButton(stage, finger, "ThemeRowButton");
  Look(stage, name);
  Expect(PlayerData::StarAmount() == stars - PriceOfTheme(name), name + " did not cost its price");
  ExpectTheme(name);
}

int PriceOfTheme(const std::string& name) { return Theme(name).starPrice; }

void ExpectTheme(const std::string& name) {
  const ThemeModel& theme = Theme(name);
  Expect(theme.Unlocked() && theme.Picked(), name + " is not the picked theme");
  // The rooms are checked apart from the model, since a theme can be picked while a floor still
  // wears another.
  for (const auto& room : DentistHome::instance->rooms) {
    Expect(room->themeId == theme.themeId, "a floor does not wear " + name);
  }
}

}  // namespace molarkit::playtest
