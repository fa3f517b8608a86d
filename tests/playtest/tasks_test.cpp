#include <algorithm>
#include <ostream>
#include <variant>

#include <gtest/gtest.h>

#include "content/levels/levels.h"
#include "engine/core/log.h"
#include "playtest/runs.h"

namespace molarkit::playtest {
namespace {

using Tasks = std::vector<std::string>;

struct Level {
  const char* name;
  /// The task icons of its trays in order, with the steps of its own between them.
  Tasks tasks;
};

// Written out from the trays of each level and the order of the steps of its flow, so that a change to either shows.
// The sets show the task of a magnifier from their set-up, and Set1 that of the scan, until the next tray comes.
const Level kLevels[] = {
    {"Bunny", {"Scanner", "KimTiemTe", "DaoRachLoi", "Bong", "BinhXitLoi", "BanChai", "MayTayCaoRang"}},
    {"Cat2", {"GapXuong", "BanChai", "KimTiemTe", "KimNhoRang", "RangSource"}},
    {"Shiba", {"OngHut", "GapXuong", "BanChai", "KhoanLoSau1", "KhoanLoSau2", "BatCao", "DenKhuTrung"}},
    {"Dinosaur",
     {"MayTayCaoRang", "Scanner", "KimTiemTe", "DaoRachLoi", "Bong", "BinhXitLoi", "BinhXitHoiMieng", "BanChai"}},
    {"Kat", {"GapXuong", "Scanner", "KimTiemTe", "DaoRachLoi", "Bong", "BinhXitLoi", "BinhXitHoiMieng", "ChiNhaKhoa"}},
    {"Chuot", {"KinhLup", "LayTuaLuoi", "GapXuong", "KimTiemTe", "KimNhoRang", "RangSource"}},
    {"Monkey", {"BanChai", "OngPhongDai", "BinhTieuViem", "Scanner", "KimTiemTe", "DaoRachLoi", "Bong", "BinhXitLoi"}},
    {"Pig", {"BinhXitHoiMieng", "MayXitMangBam", "BanChai", "OngPhongDai", "BinhTieuViem"}},
    {"Cao", {"BanChai", "MayTayCaoRang", "TuypKemKhuTrung", "MayDanhBong"}},
    {"GauTruc",
     {"ChiNhaKhoa", "KinhLup", "LayTuaLuoi", "BinhTieuViem", "GapXuong", "OngChuaComposite", "CayTaoHinh",
      "DenKhuTrung"}},
    {"HaMa", {"OngHut", "MayTayCaoRang", "MayXitMangBam", "NiengRang"}},
    {"Lion",
     {"BanChai", "MayTayCaoRang", "KhoanLoSau1", "KhoanLoSau2", "BatCao", "DenKhuTrung", "OngPhongDai",
      "BinhTieuViem"}},
    {"BrownBear", {"BanChai", "TuypKemKhuTrung", "MayDanhBong", "KimTiemTe", "KimNhoRang", "RangSource"}},
    {"Raccoon", {"KinhLup", "BinhTieuViem", "LayTuaLuoi", "BanChai", "NiengRang"}},
    {"Meerkat", {"GapXuong", "BanChai", "MayXitMangBam", "OngHut", "TuypKemKhuTrung", "MayDanhBong"}},
    {"Set0", {"KinhLup", "BanChai", "KinhLup", "LayTuaLuoi", "GapXuong", "MayTayCaoRang"}},
    {"Set1",
     {"MayXitMangBam", "BanChai", "MayTayCaoRang", "Scanner", "XRay", "KimTiemTe", "DaoRachLoi", "Bong", "BinhXitLoi"}},
    {"Set2",
     {"BinhXitHoiMieng", "GapXuong", "TuypKemKhuTrung", "MayDanhBong", "KimTiemTe", "KimNhoRang", "RangSource"}},
    {"Set3", {"OngHut", "GapXuong", "BanChai", "KhoanLoSau1", "KhoanLoSau2", "BatCao", "DenKhuTrung"}},
    {"Set4", {"BinhXitHoiMieng", "ChiNhaKhoa", "BanChai", "OngChuaComposite", "CayTaoHinh", "DenKhuTrung"}},
    {"Set5",
     {"OngPhongDai", "GapXuong", "MayXitMangBam", "BanChai", "TuypKemKhuTrung", "MayDanhBong", "OngPhongDai",
      "BinhTieuViem"}},
};

void PrintTo(const Level& level, std::ostream* out) { *out << level.name; }

Tasks TasksShown(const content::GameOptions& level) {
  const Figures figures = PlayLevel({.name = level.level}, level);
  const auto tasks = std::ranges::find(figures, "tasks", &Figures::value_type::first);
  return tasks == figures.end() ? Tasks{} : std::get<Tasks>(tasks->second);
}

class HudTasks : public testing::TestWithParam<Level> {};

TEST_P(HudTasks, AreThoseOfTheLevelInOrder) {
  Log::Mute();
  const std::string name = GetParam().name;
  if (EnumFromName<LevelId>(name)) {
    EXPECT_EQ(TasksShown({.level = name}), GetParam().tasks);
    return;
  }
  // A set's teeth differ from patient to patient, and its tasks do not.
  for (const std::string& patient : content::PatientNames()) {
    EXPECT_EQ(TasksShown({.level = name, .patient = *EnumFromName<LevelId>(patient)}), GetParam().tasks)
        << "on " << patient;
  }
}

INSTANTIATE_TEST_SUITE_P(, HudTasks, testing::ValuesIn(kLevels), [](const auto& info) { return info.param.name; });

TEST(HudTaskTable, HasEveryLevel) {
  std::vector<std::string> named;
  for (const Level& level : kLevels) named.emplace_back(level.name);
  EXPECT_EQ(named, content::LevelNames());
}

}  // namespace
}  // namespace molarkit::playtest
