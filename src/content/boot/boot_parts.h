#pragma once

namespace molarkit {
class AdsSplash;
class AdsToast;
class InAppUpdate;
class Node;
}  // namespace molarkit

/// The screens of the boot scene.
namespace molarkit::content {

/// Canvas orders: over the game, and under the ads. The overlay's card is the year screen's headline.
enum BootOrder { kYearScreenOrder = 100, kOverlayOrder = 110, kUpdatePanelOrder = 120 };

AdsToast& AddLoadingOverlay(Node& parent);
/// Also places the splash's MREC beside it.
void AddYearScreen(AdsSplash& splash);
InAppUpdate& AddUpdatePanel(Node& scene);

}  // namespace molarkit::content
