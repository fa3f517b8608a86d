#pragma once

#include "game/instruments/instrument.h"

namespace molarkit {

class Animator;
class DiemTiem;

/// The anaesthetic syringe: numbs each injection point. It is locked from the snap until it has refilled.
class KimTiemTe final : public Instrument {
 public:
  /// The animator's bools: go into the lower jaw, into the upper, and come out of the lower.
  static constexpr const char *kInLower = "TiemDuoi", *kInUpper = "TiemTren", *kOutLower = "DoneTiemDuoi";
  static constexpr std::string_view ACTION = ACTION_ANIM;

  Ref<Animator> animator;
  /// Its working tip is the needle's.
  Ref<Node>& child = point;
  /// The injection points; while that is empty, the children of `diemTiemsTf` are.
  Nodes diemTiemList;
  Ref<Node> diemTiemsTf;
  float animTiemTimeScale = 0.5f;

  void SetDiemTiem(const std::vector<Ref<DiemTiem>>& points);
  void ShowGuide() override;
  int Workload() const override { return static_cast<int>(Points().size()); }

  /// The animator's events: the needle is in, and it is out of the lower jaw.
  void TiemAnimEvent();
  void DoneTiemDuoiAnimEvent();

 private:
  bool OnCollide(Node& target) override;
  void OnClipComplete(std::string_view clip) override;
  Nodes Points() const;

  Ref<DiemTiem> diemTiem_;
};

}  // namespace molarkit
