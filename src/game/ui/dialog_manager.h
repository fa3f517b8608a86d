#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Button;

/// Opens the three dialogs of the rating prompt. Each hides itself when it is answered.
class DialogManager final : public Component {
 public:
  static inline Ref<DialogManager> instance;

  Ref<Node> rateDialog;
  Ref<Node> feedBackDialog;
  Ref<Node> feedOkDialog;

  void ShowRateDialog();
  void ShowFeedBack();
  void ShowOkFeedBack();

 private:
  void OnCreate() override { instance = this; }
};

/// Five stars lead to the store's review, and four to the feedback dialog.
class RateDialog final : public Component {
 public:
  Ref<Button> fiveBtn;
  Ref<Button> fourBtn;

 private:
  void OnCreate() override;
  void Rate(int stars);
};

/// Either answer leads to the thank-you dialog. Nothing is collected or sent.
class FeedbackDialog final : public Component {
 public:
  Ref<Button> laterBtn;
  Ref<Button> submitBtn;

 private:
  void OnCreate() override;
};

}  // namespace molarkit
