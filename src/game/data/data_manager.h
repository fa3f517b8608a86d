#pragma once

#include <optional>
#include <string>

#include "base/file_data.h"
#include "engine/scene/component.h"
#include "game/data/game_data.h"

namespace molarkit {

enum class GameState;

/// Where the player's data is saved, and when.
class DataManagerBase : public Component {
 public:
  /// The save file's name without its extension: the application's identifier once a manager has been created.
  static inline std::string SAVEFILE = "game";

  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;

  /// Nothing when there is no usable save file.
  static std::optional<GameData> Load();
  static void Save(const GameData& data, const FileData::ErrorCallback& error);
  /// Deletes every saved preference and the save file.
  static void Reset();

 protected:
  void OnCreate() override;
};

/// Owns the live config block and profile for the whole run. It loads them at start, and saves them on pause and quit.
class DataManager final : public DataManagerBase {
 public:
  static inline Ref<DataManager> instance;
  /// After every run of `Load`, and so perhaps more than once.
  static inline Signal<> OnLoaded;

  /// This build's number.
  int bundleVersion = 1;
  /// What a player without a save file starts with.
  molarkit::GameData gameData;
  /// Follows `OnLoaded`.
  Signal<> onLoadCompleted;

  /// The live records: null until the data is loaded, and the same ones from then on.
  static molarkit::GameData* GameData();
  static molarkit::GameConfig* GameConfig();
  static molarkit::UserData* UserData();
  static bool IsLoaded() { return GameData() != nullptr; }

  /// 0 without a manager.
  static int BundleVersion() { return instance ? instance->bundleVersion : 0; }
  /// The config block asks for a newer version of the app than this one.
  static bool IsForceUpdate();
  /// This build is newer than the last one that passed store review.
  static bool InReview();
  /// What a rewarded ad pays: it grows with the ads watched, up to five times the base reward.
  static int SoftCurrencyByReward();

  /// The manager's `Load`; it ends at once when there is no manager.
  static Routine DOLoad();
  /// Reads the save file unless that has been done, and announces that the data is loaded.
  Routine Load();
  static Routine WaitDataLoaded();
  /// Logs an error, and writes nothing, before the data is loaded.
  static void Save();

  // For developers.
  static void UnlockAll();
  static void AddCurrency(int value);
  static void ResetData();

 private:
  static void Grant(int softCurrency, int hardCurrency);
  static void CountGameState(GameState current, GameState last);

  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void StampVersion(molarkit::UserData& profile) const;

  std::optional<molarkit::GameData> live_;
};

}  // namespace molarkit
