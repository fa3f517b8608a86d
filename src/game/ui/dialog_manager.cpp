/*
 * Chains the rating dialogs through their buttons: an answer hides its own dialog, and all but the
 * five-star one open the next through DialogManager::instance, which must be set before a tap.
 */
#include "game/ui/dialog_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "services/firebase_manager.h"
#include "services/in_app_review.h"

namespace molarkit {

void DialogManager::ShowRateDialog() { rateDialog->SetActive(true); }
void DialogManager::ShowFeedBack() { feedBackDialog->SetActive(true); }
void DialogManager::ShowOkFeedBack() { feedOkDialog->SetActive(true); }

void RateDialog::OnCreate() {
  fiveBtn->onClick.Connect(*this, [this] {
    Rate(5);
    InAppReview::Review([](bool success) {
      // The rating itself is logged either way; this event only marks a review that reports
      // success.
      if (success) FirebaseManager::LogEvent("ReviewDone");
    });
  });
  fourBtn->onClick.Connect(*this, [this] {
    Rate(4);
    DialogManager::instance->ShowFeedBack();
  });
}

void RateDialog::Rate(int stars) {
  FirebaseManager::LogEvent("Rate", {{"star", std::to_string(stars)}});
  GetNode().SetActive(false);
}

void FeedbackDialog::OnCreate() {
  for (const Ref<Button>& button : {laterBtn, submitBtn}) {
    button->onClick.Connect(*this, [this] {
      DialogManager::instance->ShowOkFeedBack();
      GetNode().SetActive(false);
    });
  }
}

}  // namespace molarkit
