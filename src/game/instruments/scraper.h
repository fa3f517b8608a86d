#pragma once

#include "game/instruments/instrument.h"

namespace molarkit {

class ErasePartImage;
class ParticleSystem;

/// The tongue scraper: wipes the coating off the tongue. Its progress is counted in pixels.
class LayTuaLuoi final : public Instrument {
 public:
  /// Crumbs that vanish at a touch.
  Nodes banTfs;
  Ref<ErasePartImage> tuaLuoi;
  /// The scraping edge, and the radius in pixels that it wipes.
  Ref<Node> mainHitTf;
  int dungcuWidth = 5;
  /// The wiped pixels that finish the task.
  int totalPixel = 0;
  Ref<Afterglow> ps;

  int Workload() const override { return totalPixel; }
  void OnTouchUp() override;

 private:
  void Drag(Vec2 point) override;
  void Scrape();
  void EndStroke();

  Vec2 oldPos_{0};
};

/// Lists the effects that a template places with the scraper.
class CaoLuoiEffect final : public Component {
 public:
  std::vector<Ref<ParticleSystem>> effects;
};

}  // namespace molarkit
