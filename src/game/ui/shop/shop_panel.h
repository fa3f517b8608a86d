#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Button;
class CharShopView;
class Label;
class ShopViewBase;
class Sprite;
class ThemeShopView;

/// The shop screen: a tab for each of its two pages, the player's stars and the way back.
class ShopPanel final : public Component {
 public:
  Ref<Label> starTxt;
  Ref<ThemeShopView> themeShopView;
  Ref<CharShopView> charShopView;
  Ref<Button> themeTab;
  Ref<Button> charTab;
  /// The faces of the selected tab and of the other.
  const Sprite* tabbedBg = nullptr;
  const Sprite* unTabBg = nullptr;
  Ref<Button> backBtn;

  /// Selects the theme tab and fills its page.
  void Load();
  /// Slides the selected tab's page in. `time` counts only for the theme page.
  void Show(float time);
  /// Does nothing while a page slides.
  void SelectTab(Button& bt);
  /// Gives the tabs their faces.
  void ChangeState();
  void UpdateStarEvent();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Close();
  void HidePages();
  ShopViewBase& CurrentPage() const;

  Ref<Button> curTab_;
  bool onMove_ = false;
};

}  // namespace molarkit
