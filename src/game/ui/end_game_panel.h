#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Button;
class Image;
class Label;

/// The result screen. Each time it is activated it turns the time left into stars, which are the player's at once, and
/// it returns to the clinic by its button or by itself.
class EndGamePanel final : public Component {
 public:
  /// It fades in to the opacity that it was built with.
  Ref<Image> bg;
  Ref<Label> rewardTxt;
  Ref<Label> finishTimeTxt;
  /// The bar of the time left, and the part of it that is seen.
  Ref<Image> process;
  Ref<Node> fill;
  Ref<Node> wellDone;
  /// Its three children are the stars, in order.
  Ref<Node> starTf;
  Ref<Button> noThanksBtn;
  Ref<Label> curStarTxt;

  /// The stars of the last result.
  int OriginalStar() const { return originalStar_; }

  /// Leaves for the clinic. The stars were added when the screen opened, so the amount is not applied.
  void AddStar(int starAmount);
  void Back();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void AwardStars();
  void ShowTimeLeft();
  void Appear();
  Routine RevealNoThanks();
  Routine ReturnByItself();

  float backdropOpacity_ = 1;
  int originalStar_ = 0;
  RoutineHandle activeNoThanksCo_;
  RoutineHandle autoBackCor_;
};

}  // namespace molarkit
