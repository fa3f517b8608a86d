/*
 * Deals the patient's teeth out to problems so that no tooth is given twice. Pick and Take both
 * remove what they return from one shared pool, which ActiveGame refills.
 */
#include "game/patients/set_level.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/treatment/instrument_tray.h"
#include "game/treatment/patient.h"

namespace molarkit {
namespace {

bool IsAmong(const Tooth& tooth, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, tooth.toothName) != names.end();
}

}  // namespace

void SetLevel::ActiveGame() {
  CreatClone();
  AddListVetBan();
  PatientLevel::ActiveGame();
  if (kinhLup || phongDaiMouth) StartMagnifier();
}

void SetLevel::CreatClone() { toothVetBanClone_ = player->GetTeeth(); }

Teeth SetLevel::Pick(int count, Names excluded) {
  Teeth allowed = toothVetBanClone_, picked;
  // Excluded teeth leave only the local copy, so a later call can still get them.
  std::erase_if(allowed, [&](const auto& tooth) { return IsAmong(*tooth, excluded); });
  // Asked for 3 with 2 allowed, it returns those 2 and logs an error.
  while (std::ssize(picked) < count && !allowed.empty()) {
    picked.push_back(Random::Pick(allowed));
    std::erase(allowed, picked.back());
    std::erase(toothVetBanClone_, picked.back());
  }
  if (std::ssize(picked) < count) Log::Error("{}: the patient has too few teeth to pick {}", Path(), count);
  return picked;
}

Teeth SetLevel::Take(Names names) {
  const auto named = [&](const auto& tooth) { return IsAmong(*tooth, names); };
  Teeth taken;
  std::ranges::copy_if(toothVetBanClone_, std::back_inserter(taken), named);
  std::erase_if(toothVetBanClone_, named);
  return taken;
}

void SetLevel::SkipTray() {
  khayDungCu->GoOut([this] { BringNextTray(); });
}

void SetLevel::KinhLupPhatHien(KinhLupType) {
  SkipTray();
  // Nothing to do on opening, as SkipTray already brings the next tray.
  OpenCloseUp({});
}

}  // namespace molarkit
