#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class SpriteRenderer;
class Tooth;

/// Plaque, cavity, tartar, stain.
MOLARKIT_ENUM(ToothBan, None, MangBam, LoSau, CaoRang, BuaRang);
/// A cavity: untouched, drilled once, drilled twice, filled.
MOLARKIT_ENUM(RangSauState, None, DaKhoan1, DaKhoan2, DaDoCao);

/// A mark on a tooth. Once it is removed, every further contact leaves it alone.
class VetBan final : public Component {
 public:
  static constexpr WearRate kBrushing{0.05f, 0.15f};

  ToothBan toothBan = ToothBan::None;
  Ref<Tooth> tooth;
  /// The looks of the four kinds; a mark needs only its own.
  Ref<Node> buaRang, caoRang, loSau, mangBam;
  /// A cavity's colours: untouched, after each drill, and filled. In every channel the first drill must not lighten it,
  /// and the second must not darken it.
  Color colorBanDau, colorKhoanLan1, colorKhoanLan2, colorDoCaoLan3;

  /// For templates: shows the look of the mark's kind.
  void InitBan();

  /// A frame under the toothbrush.
  Wear RemoveBan();
  /// A frame under an instrument that fades it.
  Wear RemoveBanByTime(WearRate rate);
  /// A frame under the first drill, and one under the second.
  Wear Khoan();
  Wear Khoan2();
  /// One of the `amount` scoops that fill the cavity. True for the first.
  bool DoCao(int amount);

  /// How many steps of progress the drill that leads to `stage` makes on this cavity.
  int DrillSteps(RangSauState stage) const;

  bool RangSauNothing() const { return rangSauState_ == RangSauState::None; }
  bool IsDaKhoan1() const { return rangSauState_ == RangSauState::DaKhoan1; }
  bool IsDaKhoan2() const { return rangSauState_ == RangSauState::DaKhoan2; }
  bool IsDaHoanThanhDoCao() const { return rangSauState_ == RangSauState::DaDoCao; }

 private:
  Wear Drill(RangSauState stage);
  /// Takes `color` one step on. True when it has arrived.
  bool StepColor(Color& color, RangSauState stage) const;
  void Remove();

  Ref<SpriteRenderer> banSpriteRender_;
  ContactTimer timer_;
  RangSauState rangSauState_ = RangSauState::None;
  int doCaoCnt_ = 0;
};

}  // namespace molarkit
