#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

class DiemTiem;
class DiemViemLoi;
class RangMe;
class SpriteRenderer;
class ThucAnThua;
class VetBan;
class ViemLoiTo;

/// Healthy, cracked, damaged, chipped.
MOLARKIT_ENUM(ToothState, RangKhoe, RangNut, RangHong, RangMe);
/// In the jaw, pulled out.
MOLARKIT_ENUM(ToothStatus, OnHam, NotOnHam);

/// One tooth of the patient. Its marks are its descendants, hidden until a level gives the tooth that problem.
class Tooth final : public Component {
 public:
  /// Names the bone that it rides on and its set of sprites: "t_01" to "t_06" below, "t_07" to "t_12" above.
  std::string toothName;
  bool isRangDuoi = false;  ///< Of the lower jaw.
  Ref<SpriteRenderer> render;
  Ref<Node> renderParent;  ///< Carries the tilt that braces straighten.
  Ref<Node> centerPoint;
  Ref<Node> nhoRangPoint;  ///< Where the forceps grip.
  Ref<Node> niengRangTf;   ///< Where a bracket sits.

  Ref<VetBan> mangBam, loSau, caoRang, buaRang;
  Ref<DiemTiem> diemTiem;
  Ref<DiemViemLoi> diemViemLoi;
  Ref<ViemLoiTo> viemLoiTo;
  Ref<RangMe> rangMe;
  Ref<ThucAnThua> thucAnThua;

  ToothState state = ToothState::RangKhoe;
  ToothStatus status = ToothStatus::OnHam;
  bool HasKemKhuTrung = false;  ///< Cream lies on it.
  bool daNiengRang = false;     ///< It has a bracket.

  /// For templates: links the tooth and the marks among its descendants.
  void SetDentis();
  void HideDentis();
  void StartGame();

  bool IsOnHam() const { return status == ToothStatus::OnHam; }
  /// Only while it is in the jaw.
  void SetValueWithBone(Vec2 newPos, Vec2 scale);
  void MoveLocal(Vec3 pos, Action comp = {});
  void ChangeState(ToothState ts);
  void SetOrder(int order);
  /// Straightens the tooth. The tween is empty when it is straight already.
  Tween NiengRang(float time);
  /// Shows the tooth as chipped.
  void SetRangMe();

 private:
  void OnCreate() override { HideDentis(); }
};

using Teeth = std::vector<Ref<Tooth>>;

/// Shows the named tooth's look for `state`. A chipped tooth, or a name under two characters, keeps its sprite.
void ShowToothSprite(SpriteRenderer& render, const std::string& toothName, ToothState state);

}  // namespace molarkit
