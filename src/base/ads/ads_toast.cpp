/*
 * Static calls are forwarded to the one live component, which fills the card, switches it on and
 * moves a slider that doubles as its timer. `Show` picks a picture and a text, then goes through
 * `Open` and `MoveBar`; once the bar is full, `Hide` leads to `Reset`, which empties the card for
 * the next caller. `SetUpdate` skips the picture choice and sets no timer, so its card waits for
 * `HideLoading`.
 */
#include "base/ads/ads_toast.h"

#include "base/string_extend.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"

namespace molarkit {
namespace {

constexpr float kHideSeconds = 0.25f;

bool IsThereFor(std::string_view operation) {
  Log::Info("AdsToast {}", operation);
  if (!AdsToast::instance) Log::Warning("AdsToast NULL");
  return static_cast<bool>(AdsToast::instance);
}

// The index only grows and the remainder wraps it: with three entries the turns are 0, 1, 2, 0.
// The list must not be empty, since the remainder would then divide by zero.
const std::string& TakeTurn(const std::vector<std::string>& list, size_t& index) { return list[index++ % list.size()]; }

}  // namespace

void AdsToast::OnCreate() {
  instance = this;
  if (content) content->SetActive(false);
  if (loadingSlider) loadingSlider->SetValue(0);
}

void AdsToast::ShowNotice(const std::string& message, float durationAutoHide) {
  if (IsThereFor("ShowNotice")) instance->Show(message, durationAutoHide, Look::Notice);
}

void AdsToast::ShowLoading(const std::string& message, float durationAutoHide) {
  if (IsThereFor("ShowLoading")) instance->Show(message, durationAutoHide, Look::Loading);
}

void AdsToast::HideLoading() {
  if (IsThereFor("HideLoading")) instance->Hide();
}

void AdsToast::SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage) {
  if (!instance) return;
  instance->Open(message, showLoadingImage ? Look::Loading : Look::Progress);
  instance->MoveBar(process, durationTime);
}

void AdsToast::Show(std::string text, float durationAutoHide, Look look) {
  if (look == Look::Loading && !loadingSpriteInReoucesFolder.empty()) {
    loadingImage->sprite = Sprite::Find(TakeTurn(loadingSpriteInReoucesFolder, loadingSpriteIndex_));
  }
  if (const Sprite* picture = loadingImage->sprite) {
    aspectRatioFitter->aspectRatio = picture->Bounds().size.x / picture->Bounds().size.y;
  }
  if (text.empty() && !messages.empty()) text = TakeTurn(messages, messageIndex_);
  Open(text.empty() ? messageDefault : text, look);
  // The bar is the timer: it needs `durationAutoHide` to reach 1, so `Hide` then finds it full and
  // resets without a second movement.
  MoveBar(1, durationAutoHide).OwnedBy(*this).OnComplete([this] { Hide(); });
}

void AdsToast::Open(const std::string& text, Look look) {
  // An image without a sprite would show as a white box.
  loadingImage->GetNode().SetActive(loadingImage->sprite != nullptr);
  loadingObject->SetActive(look == Look::Loading);
  message->SetText(isToUpperCase ? StringExtend::ToUpper(text) : text);
  onOpen.Emit(look);
  content->SetActive(true);
}

Tween AdsToast::MoveBar(float to, float seconds) {
  Slider& bar = *loadingSlider;
  // Two tweens on one bar would pull it to different targets, so the older one goes first.
  tween::Kill(bar);
  return tween::Value(bar, bar.Value(), to, seconds, [&bar](float value) { bar.SetValue(value); });
}

void AdsToast::Hide() {
  tween::Kill(*loadingSlider);
  if (loadingSlider->Value() == 1) return Reset();
  // A bar stopped at 0.4 still runs to 1 before the card goes. Unscaled time lets that happen
  // while the game's time stands still.
  MoveBar(1, kHideSeconds).Unscaled().OwnedBy(*this).OnComplete([this] { Reset(); });
}

void AdsToast::Reset() {
  loadingSlider->SetValue(0);
  loadingObject->SetActive(false);
  content->SetActive(false);
  // The display lets go of a picture that is no longer drawn.
  if (!loadingSpriteInReoucesFolder.empty()) loadingImage->sprite = nullptr;
}

}  // namespace molarkit
