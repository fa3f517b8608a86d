/*
 * Supplies the steps that levels arrange between their trays: food, tooth replacement, the scan,
 * bad breath and the magnifier's close-up. ActiveGame sets up the optional parts whose references
 * are set, and hides what a later step will show. The longer steps take callbacks, so a level
 * chains its next step by passing it in.
 */
#include "game/patients/patient_level.h"

#include "engine/animation/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "game/instruments/suction_tube.h"
#include "game/treatment/instrument_tray.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/dirty_tongue.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/gum_wound.h"
#include "game/treatment/mouth/stuck_food.h"
#include "game/treatment/patient.h"
#include "game/treatment/replacement_teeth.h"
#include "game/treatment/waste_tray.h"
#include "game/ui/panel_manager.h"

namespace molarkit {

void PatientLevel::ActiveGame() {
  Skeleton& patient = *player->anim;
  if (ongHut) ongHut->ActiveGame();
  for (const auto& food : xuongs) food->ActiveGame(patient, false);
  // Needs no check of its own: in a level without these parts the lists are empty and its loops do
  // nothing.
  SetUpReplacements();
  if (scanner) SetUpScan();
  if (muiHoi) {
    muiHoi->GetNode().SetActive(false);
    hoiMiengListTf->GetNode().SetActive(false);
  }
  // blurRender stands for the whole close-up here. A level that sets it must also set
  // luoiBanDetail or mouthDetail, because CloseUp() dereferences one of them.
  if (blurRender) CloseUp().SetActive(false);
  if (luoiBan) {
    luoiBan->ActiveGame(patient, false);
    luoiBan->StartGame();
  }
}

void PatientLevel::SetUpReplacements() {
  Skeleton& patient = *player->anim;
  for (const auto& point : diemTiems) point->ActiveGame();
  for (const auto& socket : teethTarget) socket->ActiveGame(patient);
  for (const auto& piece : teethSource) piece->SetFollow(patient);
  for (const auto& gap : emptyFollowTooths) gap->ActiveGame(patient, false);
}

void PatientLevel::StartGame() {
  DentistManagerBase::StartGame();
  StartFood();
}

void PatientLevel::StartFood() {
  for (const auto& food : xuongs) food->StartGame();
}

// The scan.

void PatientLevel::SetUpScan() {
  // A scanner alone is not enough: the waste tray, the probe, the spot and toothDetail are all
  // used here unchecked.
  khayDungRac->ActiveGame();
  scanner->ActiveGame();
  diemViemLoi->ActiveGame();
  // The probe gets its spot before Setup, which starts it straight away.
  xray->SetDiemViemLoi(*diemViemLoi);
  xray->Setup(this);
  toothDetail->SetActive(false);
}

void PatientLevel::StartScan() {
  ShowTask(ItemType::Scanner, xray->Workload());
  scanner->StartGame();
}

void PatientLevel::ShowToothDetail() {
  // The probe calls this while the screen is fully blurred, which hides the swap.
  scanner->GetNode().SetActive(false);
  diemViemLoi->GetNode().SetActive(false);
  xray->GetNode().SetActive(false);
  toothDetail->SetActive(true);
  vetViemLoi->ActiveGame();
  diemTiem->ActiveGame();
}

void PatientLevel::BlurCut(Action then) {
  PanelManager::instance->BlurInOut(WhileAlive(*this, [this] { toothDetail->SetActive(false); }),
                                    WhileAlive(*this, std::move(then)), 0.7f, 0.7f, 0, 0.2f);
}

// Bad breath.

void PatientLevel::ShowMuiHoi(Action then) {
  constexpr float kSecondsToWatch = 2.5f;
  muiHoi->GetNode().SetActive(true);
  muiHoi->StartGame([this] { muiHoi->GetNode().SetActive(false); });
  // The clouds don't wait for the stench to end, as its callback merely hides it. The 2.5 seconds
  // run from the moment the clouds start.
  tween::After(*this, 0, [this, then] {
    hoiMiengListTf->ActiveGame(*player->anim, true);
    for (const auto& cloud : hoiMiengList) {
      cloud->GetNode().SetActive(true);
      cloud->StartGame();
    }
    tween::After(*this, kSecondsToWatch, then).Unscaled();
  }).Unscaled();
}

// The magnifier.

void PatientLevel::StartMagnifier() { Magnifier().StartGame(this); }

void PatientLevel::KinhLupPhatHien(KinhLupType) {
  OpenCloseUp([this] { BringTrayForNextTask(); });
}

void PatientLevel::OpenCloseUp(Action whenOpen) {
  constexpr float kBlurAlpha = 0.5f;
  Magnifier().GoOut();
  blurRender->GetNode().SetActive(true);
  // Starts the fade from clear, whatever alpha the renderer was left with.
  blurRender->color.a = 0;
  tween::Fade(*blurRender, kBlurAlpha, 0.5f);
  khayDungCu->SetLayer(true);

  Node& closeUp = CloseUp();
  closeUp.SetActive(true);
  // Has to be read before the scale is set to 0 below, or the close-up would grow from 0 to 0.
  const Vec2 fullSize = closeUp.LocalScale();
  tween::Scale(closeUp.SetLocalScale(0), fullSize, 1).OnComplete(std::move(whenOpen));
}

void PatientLevel::CloseCloseUp(Action whenShrunk, Action whenClear) {
  // The two callbacks are captured by copy because they run long after this call has returned.
  SendTrayOut([=, this] {
    if (luoiBan) luoiBan->GetNode().SetActive(false);
    for (const auto& sore : viemLoiToTfs) sore->SetActive(false);
    // The steps run one after another: 0.7 seconds of shrinking, whenShrunk, 0.3 seconds of
    // fading, then whenClear. The tray's layer is put back only when the blur has gone.
    Sequence(*this)
        .Append(tween::Scale(CloseUp(), 0, 0.7f))
        .AppendCall([this] { CloseUp().SetActive(false); })
        .AppendCall(whenShrunk)
        .Append(tween::Fade(*blurRender, 0, 0.3f))
        .AppendCall([this] {
          khayDungCu->SetLayer(false);
          blurRender->GetNode().SetActive(false);
        })
        .AppendCall(whenClear);
  });
}

}  // namespace molarkit
