/*
 * Runs the home screen's row of themes on top of the shared chooser: it orders and fills the
 * cells, slides the row and logs star purchases and picks. While enabled it refreshes marks and
 * button on star and theme events.
 */
#include "game/ui/shop/theme_at_home_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/data/event_bus.h"
#include "game/ui/shop/theme_model.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

constexpr Vec2 kShown(0, 360);
constexpr Vec2 kHidden(0, -400);
constexpr float kSlideSeconds = 0.5f;

/// The row stays as it is while stars are earned in a level and themes are bought in the shop, and has to follow.
constexpr EventID kNews[] = {EventID::UpdateStar, EventID::ChangeTheme};

}  // namespace

void ThemeAtHomeView::OnCreate() {
  WireButtons(*this);
  GetNode().Require<RectTransform>().SetAnchoredPosition(kHidden);
}

void ThemeAtHomeView::OnEnable() {
  // Events posted while the row was disabled went unheard, so it catches up once before listening.
  CatchUp();
  for (const EventID news : kNews) RegisterListener(*this, news, [this] { CatchUp(); });
}

void ThemeAtHomeView::OnDisable() {
  for (const EventID news : kNews) RemoveListener(*this, news);
}

void ThemeAtHomeView::Load() {
  std::vector<ThemeModel*> themes = ThemeModel::All();
  // Locked themes come first, and within each group the higher themeId leads: locked 1 and 2 with
  // unlocked 3 give 2, 1, 3. Picked decides only between equal ids.
  std::ranges::stable_sort(
      themes, {}, [](ThemeModel* theme) { return std::tuple(theme->Unlocked(), -theme->themeId, theme->Picked()); });
  Fill(this, themes, true);
  // Fill selects the first cell but leaves the buttons alone, so they are brought in line here.
  ShowButton();
}

void ThemeAtHomeView::Show(bool isShow) {
  RectTransform& rect = GetNode().Require<RectTransform>();
  // Ends a slide still under way, so that two tweens don't pull the row towards -400 and 360 at
  // once.
  tween::Kill(rect);
  tween::AnchoredMove(rect, isShow ? kShown : kHidden, kSlideSeconds);
}

void ThemeAtHomeView::OnBoughtWithStars(const std::string& themeLabel) {
  FirebaseManager::LogEvent("unlock_theme_star", {{"theme", themeLabel}});
}

void ThemeAtHomeView::OnPickButton(const std::string& themeLabel) {
  FirebaseManager::LogEvent("picked_theme", {{"theme", themeLabel}});
}

}  // namespace molarkit
