#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace molarkit {

class AspectRatioFitter;
class Image;
class Label;
class Slider;
class Tween;

/// The one overlay through which the ads layer and the boot talk to the player: a text, a progress bar and, while
/// something loads, a picture. The last call wins.
class AdsToast final : public Component {
 public:
  static constexpr const char* messageDefault = "We apologize for any inconvenience the advertisement may cause!";
  /// The one created last.
  static inline Ref<AdsToast> instance;

  /// A short notice, a step of the boot without the loading picture, or any card with it.
  enum class Look { Notice, Progress, Loading };
  /// A card is being put up: for the layout, which knows where there is room for it.
  Signal<Look> onOpen;

  /// The whole card, and the part of it that shows while loading.
  Ref<Node> content;
  Ref<Node> loadingObject;
  Ref<Label> message;
  Ref<Slider> loadingSlider;
  Ref<Image> loadingImage;
  Ref<AspectRatioFitter> aspectRatioFitter;

  /// The loading pictures, used in turn.
  std::vector<std::string> loadingSpriteInReoucesFolder;
  /// Used in turn for cards without a text of their own.
  std::vector<std::string> messages;
  bool isToUpperCase = false;

  /// These two hide themselves after that much game time.
  static void ShowNotice(const std::string& message, float durationAutoHide);
  static void ShowLoading(const std::string& message, float durationAutoHide);
  /// Moves the bar to `process` (0..1). The card stays until `HideLoading`.
  static void SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage);
  /// Lets the bar finish first.
  static void HideLoading();

 private:
  void OnCreate() override;
  void Show(std::string text, float durationAutoHide, Look look);
  void Open(const std::string& text, Look look);
  Tween MoveBar(float to, float seconds);
  void Hide();
  void Reset();

  size_t loadingSpriteIndex_ = 0;
  size_t messageIndex_ = 0;
};

}  // namespace molarkit
