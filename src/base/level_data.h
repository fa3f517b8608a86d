#pragma once

namespace molarkit {

/// A player's level and the progress towards the next one. Part of the saved profile.
class LevelData {
 public:
  float process = 0;
  int levelMax = 10;
  int processBase = 1000;
  int processStep = 0;
  float processScale = 1;

  int level() const;

  /// The progress that the current level takes.
  float processComplete() const;

  /// 1 when the level is complete.
  float currentProcessPercent() const { return process / processComplete(); }
  bool isLevelUp() const { return currentProcessPercent() >= 1; }
  bool isLevelMax() const { return false; }

  /// Spends one level's progress on the next level; nothing while the level is incomplete.
  void LevelUp();

 private:
  friend struct SaveFormat;

  int level_ = 1;
};

}  // namespace molarkit
