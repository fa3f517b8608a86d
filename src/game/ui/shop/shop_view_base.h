#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

class Button;
class ScrollView;

/// A page of the shop, which slides in from the right and out again, fading as it goes.
class ShopViewBase : public Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  Ref<ScrollView> scrollRect;

  /// Fills the page and puts it out of sight.
  virtual void Load();
  virtual void Show(Action comp, float time);
  virtual void GoOut(Action comp);
  /// Fills the page.
  virtual void TabClicked() {}
  /// Offers the buttons that suit the selected cell.
  virtual void ShowButton() {}

  /// Fades a button in, unless it is there already.
  static void ActiveButton(Button& btn);

 protected:
  void OnCreate() override;

 private:
  void Slide(bool in, float seconds, Action comp);

  Vec3 startPos_{0};
};

}  // namespace molarkit
