#pragma once

#include <initializer_list>

#include "game/patients/patient_level.h"

namespace molarkit {

class KimTiemTe;

/// A level for any patient, which puts its problems on teeth that it picks at random.
class SetLevel : public PatientLevel {
 public:
  /// The instruments that are given teeth. A template sets those that its level uses.
  Ref<Item> banChai, mayTayCaoRang, mayXitMangBam, khoanLoSau1, khoanLoSau2, thiaCao, denKhuTrung, tuypKemKhuTrung,
      mayDanhBong, kimNhoRang, chiNhaKhoa, chuaComposite, dungCuTaoHinh, denKhuTrungRangTram;
  Ref<KimTiemTe> kimTiem;

  /// The magnifier lies alone on a tray, which gives way to the one that is worked in the close-up.
  void KinhLupPhatHien(KinhLupType type) override;

 protected:
  using Names = std::initializer_list<std::string_view>;

  void ActiveGame() override;
  /// Places the problems.
  virtual void AddListVetBan() = 0;
  /// Makes every tooth free to be picked.
  void CreatClone();
  /// Takes free teeth at random. When too few are allowed, it logs an error and takes those that are.
  Teeth Pick(int count, Names excluded = {});
  /// Takes the free teeth of these names, in the order of the mouth.
  Teeth Take(Names names);

  /// Sends the current tray out, finished or not, and brings the next.
  void SkipTray();

 private:
  Teeth toothVetBanClone_;
};

}  // namespace molarkit
