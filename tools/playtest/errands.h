#pragma once

#include <string>

#include "playtest/finger.h"

/// What there is to do in the clinic besides treating patients. Each starts and ends with the clinic at rest, and
/// checks that it has had its effect.
namespace molarkit::playtest {

/// Up by the floors' buttons, and down again by swipes.
void TourFloors(Stage& stage, Finger& finger);
void ReadSmallPrint(Stage& stage, Finger& finger);
void SwitchOffSoundAndMusic(Stage& stage, Finger& finger);
/// In the shop, with a look at its other page.
void BuyThemeByAd(Stage& stage, Finger& finger, const std::string& name);
/// From the row of themes on the home screen.
void BuyThemeWithStars(Stage& stage, Finger& finger, const std::string& name);

int PriceOfTheme(const std::string& name);
/// That theme is picked, and every floor wears it.
void ExpectTheme(const std::string& name);

}  // namespace molarkit::playtest
