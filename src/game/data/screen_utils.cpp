/*
 * Each late update compares the measured rectangle with the last one, and only a change goes
 * further. The new size then yields the shared static measurements and the ratio, from which the
 * canvas match and the band's signal follow. `onSizeChanged` comes last, so its listeners find all
 * of these up to date.
 */
#include "game/data/screen_utils.h"

#include <algorithm>
#include <numeric>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace molarkit {
namespace {

constexpr int kShortSide = 9;
constexpr float kSameLength = 1e-5f;

struct Band {
  double longestRatio;
  Signal<float> ScreenUtils::*signal;
  float contentScale;
};
// The limits must ascend, because the band is found by binary search. Each is inclusive, and the
// infinite one catches every longer screen: 1.78 raises `is159` with 1, while 2.17 raises `is219`
// with 0.9.
constexpr Band kBands[] = {{1.44, &ScreenUtils::is129, 1.12f},
                           {1.79, &ScreenUtils::is159, 1},
                           {2.07, &ScreenUtils::is189, 0.95f},
                           {std::numeric_limits<double>::infinity(), &ScreenUtils::is219, 0.9f}};

float TwoDecimals(double value) { return static_cast<float>(std::round(value * 100) / 100); }

}  // namespace

std::string DeviceScreenRatioScale::name() const { return fmt::format("{}:{}", ratio.x, ratio.y); }

float DeviceScreenRatioScale::ratioScale() const { return TwoDecimals(static_cast<double>(ratio.x) / ratio.y); }

int ScreenUtils::Factor(int a, int b) { return std::gcd(a, b); }

void ScreenUtils::OnStart() {
  if (!uiRectTransform) uiRectTransform = GetNode().GetBelow<RectTransform>();
}

void ScreenUtils::OnLateUpdate() {
  const Rect rect = uiRectTransform->LocalRect();
  if (Distance(rect.size, uiRect_.size) < kSameLength && Distance(rect.min, uiRect_.min) < kSameLength) return;
  // An empty rectangle is remembered but not evaluated, so the former ratio and match stay until
  // the canvas has an area again.
  uiRect_ = rect;
  if (rect.size.x > 0 && rect.size.y > 0) UpdateUIScreenRect();
}

void ScreenUtils::UpdateUIScreenRect() {
  const Vec2 size = uiRect_.size;
  const Vec2i pixels = Screen::Size();
  // `Factor` gives 0 for a 0 by 0 screen, hence the lower bound of 1 for the divisor. 1080 by 1920
  // pixels share 120 and become 9 by 16.
  uiScreenRect = {size, uiRect_.min, pixels / std::max(Factor(pixels.x, pixels.y), 1)};
  currentOrientation = size.x > size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;

  const auto [shortSide, longSide] = std::minmax(size.x, size.y);
  if (shortSide > 0) screenRatio = TwoDecimals(longSide / shortSide);
  // The cast drops the fraction: 1.78 * 9 = 16.02 becomes 16.
  ratio = {static_cast<int>(screenRatio * kShortSide), kShortSide};
  CheckScaleRatio();
  onSizeChanged.Emit(size);
}

void ScreenUtils::CheckScaleRatio() {
  DeviceScreenRatioScale chosen = deviceScreenRatioScales.at(0);
  // The last row that fits wins, so the rows' order matters. With 16 ninths, 12 and 15 fit but 18
  // does not, which gives a match of 0.4. A screen squarer than all rows keeps the first.
  for (const DeviceScreenRatioScale& row : deviceScreenRatioScales) {
    if (row.ratio.x <= ratio.x) chosen = row;
  }
  GetNode().Require<Canvas>().SetMatch(chosen.scale);
  Log::Info("Screen {} scaleRatio {} screenRatio {}", NameOf(currentOrientation), chosen.ratioScale(), screenRatio);

  const Band& band = *std::ranges::lower_bound(kBands, double{screenRatio}, {}, &Band::longestRatio);
  (this->*band.signal).Emit(band.contentScale);
}

}  // namespace molarkit
