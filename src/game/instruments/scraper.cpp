/*
 * Wipes the tongue's coating along the drag. Drag moves the tool first, then looks under the probe
 * to choose between Scrape and EndStroke. Once ClearPixelCnt reaches totalPixel, Scrape hides the
 * coating and crumbs and finishes the task.
 */
#include "game/instruments/scraper.h"

#include <algorithm>

#include "game/data/config.h"
#include "game/treatment/mouth/erasable_sprite.h"

namespace molarkit {

void LayTuaLuoi::Drag(Vec2 point) {
  constexpr float kHeldZ = -3;
  GetNode().SetPosition(Vec3(point, kHeldZ) + Config::OFFSET_ON_TOUCH);
  ReportDrag(point);
  // A finished scraper still follows the finger but no longer wipes.
  if (!canInteract_) return;

  bool onCoating = false;
  for (Node* node : NodesUnderProbe()) {
    if (std::count(banTfs.begin(), banTfs.end(), node) > 0) node->SetActive(false);
    onCoating |= node == &tuaLuoi->GetNode();
  }
  onCoating ? Scrape() : EndStroke();
}

void LayTuaLuoi::Scrape() {
  constexpr float kBriskStroke = 0.2f;
  MoveMotionRender();
  PlayLoop(SoundType::BinhXitLoi, 0.7f);
  const Vec2 position = GetNode().Position();
  // oldPos_ moves on with each call, so slow steps do not add up: two of 0.15 show nothing, one of
  // 0.3 does.
  if (Distance(std::exchange(oldPos_, position), position) > kBriskStroke) ps->Show();
  tuaLuoi->Clear(mainHitTf->Position(), dungcuWidth);
  ReportProgress(tuaLuoi->ClearPixelCnt());
  if (tuaLuoi->ClearPixelCnt() < totalPixel) return;

  tuaLuoi->Hide();
  for (const auto& crumb : banTfs) crumb->SetActive(false);
  Sparkle(*mainHitTf);
  FinishTask();
  EndStroke();
}

void LayTuaLuoi::EndStroke() {
  StopMotionRender();
  if (std::exchange(tuaLuoi->Drawing, false)) StopLoop();
}

void LayTuaLuoi::OnTouchUp() {
  Instrument::OnTouchUp();
  EndStroke();
}

}  // namespace molarkit
