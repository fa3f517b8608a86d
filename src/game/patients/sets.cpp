/*
 * Writes the prescriptions for six level sets: AddListVetBan puts problems on teeth and names the
 * instruments that treat them. Pick and Take use up free teeth, so two picks don't share a tooth
 * unless CreatClone frees the mouth in between. Three of the sets also override the handler for a
 * returned instrument, where a finished tray can lead to something other than the shared next
 * step.
 */
#include "game/patients/sets.h"

#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "game/instruments/suction_tube.h"
#include "game/instruments/syringe.h"
#include "game/patients/problems.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/patient.h"
#include "game/treatment/replacement_teeth.h"

namespace molarkit {

using enum Problem;

void Dentis_Set1::AddListVetBan() {
  constexpr float kCrookedDegrees = 10;
  Prescribe(Stain, Pick(3), {banChai});
  Prescribe(Tartar, Pick(3), {mayTayCaoRang});
  for (const auto& tooth : player->GetTeeth())
    tooth->GetNode().SetRotation(Random::Real(-kCrookedDegrees, kCrookedDegrees));
}

void Dentis_Set1::ItemCompeteReturnEvent() {
  // The state is tested before it is set below, so the return that first sets ShowLuoi still goes
  // to the shared handler. A later return that finds the tray finished closes the close-up and
  // brings the next tray itself.
  if (state_ == State::ShowLuoi && IsTrayFinished()) {
    state_ = State::None;
    return CloseCloseUp([this] { BringTrayForNextTask(); }, {});
  }
  if (itemsOnKhayId_ == 0) state_ = State::ShowLuoi;
  SetLevel::ItemCompeteReturnEvent();
}

void Dentis_Set1::KinhLupPhatHien(KinhLupType type) {
  SetLevel::KinhLupPhatHien(type);
  StartFood();
}

void Dentis_Set2::AddListVetBan() {
  Prescribe(Plaque, Pick(2, {"t_07", "t_06"}), {mayXitMangBam});
  Prescribe(Stain, Pick(2), {banChai});
  Prescribe(Tartar, Pick(3), {mayTayCaoRang});
  // This tooth is chosen by its place, not through Pick, so it may already carry another problem.
  const auto& inflamed = player->GetTeeth().at(1);
  Prescribe(Abscess, {inflamed});
  diemViemLoi = inflamed->diemViemLoi;
}

void Dentis_Set2::ItemCompeteReturnEvent() {
  const auto goOn = [this] { SetLevel::ItemCompeteReturnEvent(); };
  if (!IsTrayFinished()) return goOn();
  if (itemsOnKhayId_ == 0) {
    return ClearTray([this, goOn] {
      StartScan();
      goOn();
    });
  }
  if (++completedStepCnt_ != kTraysInToothDetail) return goOn();
  ClearTray([this, goOn] { BlurCut(goOn); });
}

void Dentis_Set2::ShowToothDetail() {
  SkipTray();
  SetLevel::ShowToothDetail();
}

void BadBreathSet::DoneHaMom() {
  if (HasTrayLeft()) BeginTreatment();
}

void BadBreathSet::FirstStep() {
  ShowMuiHoi([this] { KhayDungCuGoIn(); });
}

void Dentis_Set3::AddListVetBan() {
  // These three leave the pool of free teeth first, so that the cracks picked below can't fall on
  // a tooth that is to be replaced.
  const Teeth rotten = Take({"t_03", "t_09", "t_11"});
  Prescribe(Rot, rotten, {kimNhoRang});
  diemTiems.clear();
  for (const auto& tooth : rotten) diemTiems.push_back(tooth->diemTiem);
  kimTiem->SetDiemTiem(diemTiems);
  Prescribe(Crack, Pick(3), {tuypKemKhuTrung, mayDanhBong});
  AlignReplacements();
}

void Dentis_Set3::AlignReplacements() {
  const auto align = [this](const SpriteRenderer& render, const std::string& toothName) {
    for (const auto& tooth : player->GetTeeth()) {
      if (tooth->toothName != toothName) continue;
      const Node& model = tooth->render->GetNode();
      render.GetNode().SetLocalPosition(model.LocalPosition()).SetRotation(model.Rotation());
    }
  };
  for (const auto& socket : teethTarget) align(*socket->render, socket->GetToothName());
  for (const auto& piece : teethSource) align(*piece->render, piece->GetToothName());
}

void Dentis_Set4::AddListVetBan() {
  Tooth& corner = *player->GetTeeth().at(0);
  ongHut->SetTaget(corner);
  ongHut->SetTooth(corner.GetNode());
  Prescribe(Cavity, Pick(3, {"t_07", "t_06"}), {khoanLoSau1, khoanLoSau2, thiaCao, denKhuTrung});
  Prescribe(Stain, Pick(3), {banChai});
}

void Dentis_Set4::DoneGame(float time) {
  ongHut->GoOut();
  SetLevel::DoneGame(time);
}

void Dentis_Set5::AddListVetBan() {
  Prescribe(Stain, Pick(3), {banChai});
  Prescribe(Chip, Pick(4), {chuaComposite, dungCuTaoHinh, denKhuTrungRangTram});
  // Stains and chips have used up seven teeth, and the next pick bars four by name. Freeing the
  // mouth gives it more to choose from, and a scrap may then share a tooth with a stain or a chip.
  CreatClone();
  Prescribe(Scrap, Pick(4, {"t_07", "t_06", "t_01", "t_12"}), {chiNhaKhoa});
}

void Dentis_Set6::AddListVetBan() {
  Prescribe(Plaque, Pick(2, {"t_07", "t_06"}), {mayXitMangBam});
  Prescribe(Stain, Pick(3), {banChai});
  Prescribe(Crack, Pick(3), {tuypKemKhuTrung, mayDanhBong});
}

void Dentis_Set6::ItemCompeteReturnEvent() {
  constexpr int kTrayInCloseUp = 3;
  if (!IsTrayFinished()) return SetLevel::ItemCompeteReturnEvent();
  // The count is raised inside the log call, so the test below depends on this line. The third
  // finished tray ends the level without the shared handler.
  Log::Info("doneCnt;{}", ++doneCnt_);
  if (doneCnt_ != kTrayInCloseUp) return SetLevel::ItemCompeteReturnEvent();
  CloseCloseUp({}, [this] { DoneGame(); });
}

}  // namespace molarkit
