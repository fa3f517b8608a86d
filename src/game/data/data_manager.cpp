/*
 * Keeps one live copy of the player's data in `live_`, taken from the save file or else from the
 * starting `gameData`, and hands out pointers into it. `OnCreate` settles the instance and the
 * file name, which `OnStart` needs for loading; pause and quit write the data back. `live_` is
 * filled only once, which keeps the pointers valid. The static queries and counters go through
 * them, and answer with a default or do nothing before the load.
 */
#include "game/data/data_manager.h"

#include <algorithm>

#include "base/game_state.h"
#include "base/keep_first.h"
#include "base/version.h"
#include "engine/core/application.h"
#include "engine/core/numbers.h"
#include "engine/storage/preferences.h"
#include "game/data/save_format.h"

namespace molarkit {
namespace {

constexpr size_t kShortestVersion = 3;
constexpr int kRewardWithoutProfile = 500;
constexpr double kMaxRewardFactor = 5;
constexpr int kSoftPerHardCurrency = 100;
constexpr int kUnlockAllHardCurrency = 1000;

}  // namespace

void DataManagerBase::OnCreate() { SAVEFILE = Application::kIdentifier; }

std::optional<GameData> DataManagerBase::Load() {
  const auto graph = FileData::Load(SAVEFILE, SaveFormat::kRootClass);
  return graph ? std::optional(SaveFormat::FromGraph(*graph)) : std::nullopt;
}

void DataManagerBase::Save(const GameData& data, const FileData::ErrorCallback& error) {
  FileData::Save(SAVEFILE, SaveFormat::ToGraph(data), error);
}

void DataManagerBase::Reset() {
  Preferences::DeleteAll();
  FileData::Delete(SAVEFILE);
}

GameData* DataManager::GameData() { return instance && instance->live_ ? &*instance->live_ : nullptr; }
GameConfig* DataManager::GameConfig() { return IsLoaded() ? GameData()->gameConfig.get() : nullptr; }
UserData* DataManager::UserData() { return IsLoaded() ? GameData()->userData.get() : nullptr; }

void DataManager::OnCreate() {
  // A surplus manager stops here; connected as well, it would count each game state twice.
  if (!KeepFirst(instance, *this)) return;
  DataManagerBase::OnCreate();
  GameStateManager::OnGameStateChanged.Connect(
      *this, [](GameState current, GameState last, const std::any&) { CountGameState(current, last); });
}

void DataManager::OnStart() {
  // Tests the instance again, as a surplus manager must not load.
  if (instance == this && loadOnStart && !IsLoaded()) StartRoutine(Load());
}

void DataManager::OnAppPause(bool paused) {
  if (paused && saveOnPause) Save();
}

void DataManager::OnAppQuit() {
  if (saveOnQuit) Save();
}

Routine DataManager::DOLoad() {
  if (instance) co_await instance->Load();
}

Routine DataManager::Load() {
  const bool wasLoaded = IsLoaded();
  // A repeated call skips the reading and only emits the signals again, so changes made since the
  // first load are not overwritten.
  if (!wasLoaded) {
    const auto stored = DataManagerBase::Load();
    if (stored) stored->userData->isFirstTime = false;
    // The clone keeps play from altering the starting data.
    live_ = stored.value_or(gameData.Clone());
    StampVersion(*live_->userData);
  }
  OnLoaded.Emit();
  onLoadCompleted.Emit();
  if (!wasLoaded) co_await NextFrame();
}

// Version 0 marks a profile that was never stamped. With build 12, a profile at 0 becomes
// first-time and new, one at 11 stops being new, and one at 12 keeps its flags. It must run after
// `Load` clears `isFirstTime`, as it may set that flag again.
void DataManager::StampVersion(molarkit::UserData& profile) const {
  if (profile.versionCurrent() == 0) {
    profile.isFirstTime = true;
    profile.SetIsNew(true);
  } else if (profile.versionCurrent() != bundleVersion) {
    profile.SetIsNew(false);
  }
  profile.SetVersionCurrent(bundleVersion);
}

Routine DataManager::WaitDataLoaded() { co_await Until(IsLoaded); }

void DataManager::Save() {
  if (!instance) return Log::Error("DataManager NULL");
  if (!IsLoaded()) return Log::Error("DataManager IsLoaded: False");
  DataManagerBase::Save(*GameData(), {});
}

// With 1.2.0 running, a forced 1.3.0 gives true and a forced 1.2.0 gives false. A failure, be it
// missing data or a version that does not parse, is logged and answers false, so it never demands
// an update.
bool DataManager::IsForceUpdate() {
  try {
    const auto* config = GameConfig();
    if (!config) throw std::runtime_error("the data is not loaded");
    // A null version is an empty one, which does not parse.
    const std::string forceVersion = config->forceVersion.value_or("");
    // Without `inAppUpdate`, a text too short for a version such as "1.0" means that no update is
    // asked for, and is not logged as an error.
    if (!config->inAppUpdate && forceVersion.size() < kShortestVersion) return false;
    const Version forced = Version::Parse(forceVersion), running = Version::Parse(Application::Version());
    Log::Info("IsForceUpdate: {} --> {}", running.ToString(), forced.ToString());
    return forced > running;
  } catch (const std::exception& failure) {
    Log::Error("IsForceUpdate: {}", failure.what());
    return false;
  }
}

bool DataManager::InReview() {
  // With 10 in the config block, build 11 is in review and build 10 is not.
  if (!IsLoaded() || GameConfig()->bundleVersion >= BundleVersion()) return false;
  Log::Warning("!!! -------- GameConfig.bundleVersion: {} - {} !!!", GameConfig()->bundleVersion, BundleVersion());
  return true;
}

// With a base of 100 and a scale of 0.1, 10 ads give a factor of 2 and pay 200; 100 ads give 11,
// which is cut from 1100 to 500. The base must not be negative, or the bounds of the clamp would
// be reversed.
int DataManager::SoftCurrencyByReward() {
  if (!IsLoaded()) return kRewardWithoutProfile;
  const int base = GameConfig()->rewardByAd();
  const float factor = static_cast<float>(UserData()->adTotal()) * GameConfig()->rewardLevelScale() + 1;
  return std::clamp(SaturatingInt(factor * static_cast<float>(base)), base, SaturatingInt(kMaxRewardFactor * base));
}

// A win adds to both `totalWin` and `totalComplete`, a loss to the latter only. An ending is
// tested first, so going straight from Ready to Complete does not count as a play.
void DataManager::CountGameState(GameState current, GameState last) {
  if (!IsLoaded()) return;
  auto& profile = *UserData();
  if (current == GameState::Complete) profile.totalWin = SaturatingAdd(profile.totalWin, 1);
  if (current == GameState::Complete || current == GameState::GameOver) {
    profile.totalComplete = SaturatingAdd(profile.totalComplete, 1);
  } else if (current == GameState::Play || last == GameState::Ready) {
    profile.SetTotalPlay(SaturatingAdd(profile.totalPlay(), 1));
  }
}

void DataManager::Grant(int softCurrency, int hardCurrency) {
  if (auto* profile = UserData()) {
    profile->SetTotalSoftCurrency(SaturatingAdd(profile->totalSoftCurrency(), softCurrency));
    profile->SetTotalHardCurrency(SaturatingAdd(profile->totalHardCurrency(), hardCurrency));
  }
  // Without a profile nothing is granted, and `Save` logs the reason.
  Save();
}

void DataManager::UnlockAll() { AddCurrency(kUnlockAllHardCurrency); }

// Multiplies as a double, since an int could overflow before it is capped: 30,000,000 times 100 is
// past the largest 32-bit int. `UnlockAll` comes to 1000 hard and 100,000 soft.
void DataManager::AddCurrency(int value) { Grant(SaturatingInt(double{kSoftPerHardCurrency} * value), value); }

void DataManager::ResetData() {
  Reset();
  Log::Info("ResetData DONE!");
}

}  // namespace molarkit
