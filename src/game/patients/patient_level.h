#pragma once

#include "game/instruments/magnifier.h"
#include "game/instruments/xray.h"
#include "game/treatment/level_flow.h"

namespace molarkit {

class FollowBoneItem;
class HoiMieng;
class HoiMiengList;
class KhayDungRac;
class LuoiBan;
class MuiHoi;
class OngHut;
class ToothSource;
class ToothTarget;
class VetViemLoi;
class Xuong;

/// A level with steps of its own between the trays. The steps are here, and each level puts them in its own order.
/// A template sets the references of the steps that its level takes, and only those are set up.
class PatientLevel : public DentistManagerBase, public IXray, public IKinhLup {
 public:
  Ref<KhayDungRac> khayDungRac;
  Ref<OngHut> ongHut;
  /// Stuck food, under both of the names that levels know it by.
  std::vector<Ref<Xuong>> xuongs;
  std::vector<Ref<Xuong>>& xuongList = xuongs;

  // Pulling teeth, and replacing them.
  std::vector<Ref<DiemTiem>> diemTiems;
  std::vector<Ref<ToothSource>> teethSource;
  std::vector<Ref<ToothTarget>> teethTarget;
  std::vector<Ref<FollowBoneItem>> emptyFollowTooths;

  // The scan, and the close-up of the tooth that it finds.
  Ref<Scanner> scanner;
  Ref<Xray> xray;
  Ref<DiemViemLoi> diemViemLoi;
  Ref<Node> toothDetail;
  Ref<DiemTiem> diemTiem;
  Ref<VetViemLoi> vetViemLoi;

  // Bad breath.
  Ref<MuiHoi> muiHoi;
  Ref<HoiMiengList> hoiMiengListTf;
  std::vector<Ref<HoiMieng>> hoiMiengList;

  // The magnifier for the tongue or the one for the mouth, its close-up, and what that shows of the open mouth.
  Ref<KinhLup> kinhLup, phongDaiMouth;
  Ref<Node> luoiBanDetail, mouthDetail;
  Ref<LuoiBan> luoiBan;
  Nodes viemLoiToTfs;
  Ref<SpriteRenderer> blurRender;

  void ShowToothDetail() override;
  /// Opens the close-up, and brings the tray that is worked in it.
  void KinhLupPhatHien(KinhLupType type) override;

 protected:
  /// [syringe, lancet] and [cotton, gum spray].
  static constexpr int kTraysInToothDetail = 2;

  void ActiveGame() override;
  /// Opens the mouth and starts the food.
  void StartGame() override;
  void StartFood();

  void StartScan();
  /// Blurs the screen, hides the tooth's close-up behind the blur, and goes on when that has cleared.
  void BlurCut(Action then);
  /// The stench, then the clouds, and then `then`.
  void ShowMuiHoi(Action then);

  void StartMagnifier();
  void OpenCloseUp(Action whenOpen);
  /// Sends the tray out, shrinks the close-up and fades the blur.
  void CloseCloseUp(Action whenShrunk, Action whenClear);

 private:
  void SetUpReplacements();
  void SetUpScan();
  KinhLup& Magnifier() const { return kinhLup ? *kinhLup : *phongDaiMouth; }
  Node& CloseUp() const { return luoiBanDetail ? *luoiBanDetail : *mouthDetail; }
};

}  // namespace molarkit
