#pragma once

#include "game/ui/shop/theme_chooser.h"

namespace molarkit {

/// The row of themes that slides up from the bottom of the home screen.
class ThemeAtHomeView final : public Component, public ThemeChooser {
 public:
  void Load();
  void Show(bool isShow);
  void ShowButton() { OfferButton(); }

 private:
  void OnCreate() override;
  void OnStart() override { Load(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnBoughtWithStars(const std::string& themeLabel) override;
  void OnPickButton(const std::string& themeLabel) override;
};

}  // namespace molarkit
