#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Button;
class Image;
class Label;
class ShopPanel;
class Sprite;
class ThemeAtHomeView;

/// The HUD of the clinic: the sound and music switches, the star counter, the shop button and the floor buttons.
class HomePanel final : public Component {
 public:
  static inline Ref<HomePanel> instance;

  Ref<Button> soundBtn;
  Ref<Image> soundImg;
  const Sprite* soundOnSp = nullptr;
  const Sprite* soundOffSp = nullptr;
  Ref<Button> musicBtn;
  Ref<Image> musicImg;
  const Sprite* musicOnSp = nullptr;
  const Sprite* musicOffSp = nullptr;
  Ref<Label> starTxt;
  Ref<Button> shopBtn;
  Ref<ShopPanel> shopPanel;
  Ref<ThemeAtHomeView> themeViewTf;
  /// A rectangle without a size at the middle of the left edge, under which the clinic puts its floor buttons.
  Ref<Node> roomBtns;

  /// Shows the floor buttons, when the clinic is at rest, or hides them.
  void EnDisShopBtn(bool en);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SwitchSound();
  void SwitchMusic();
  void OpenShop();
  void ShowSwitches();
  void ShowStars();
};

}  // namespace molarkit
