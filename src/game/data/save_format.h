#pragma once

#include <string_view>

#include "engine/storage/nrbf.h"
#include "game/data/game_data.h"

namespace molarkit {

/// How `GameData` is laid out in the save file: its libraries, classes, and the names, order and types of their
/// members. Players' files depend on all of them.
struct SaveFormat {
  static constexpr std::string_view kRootClass = "Base.GameData";

  static NrbfGraph ToGraph(const GameData& data);

  /// Takes the members it knows by name. One that is missing or of another type keeps its default, and so does a
  /// null one, unless it is a text: that stays null.
  static GameData FromGraph(const NrbfGraph& graph);

  /// The config block's stored values on one line, for the log.
  static std::string ToJson(GameConfig& config);

 private:
  class Saver;
  class Loader;

  /// Each lists a record's members in file order, for both directions.
  static void Members(auto& archive, GameData& data);
  static void Members(auto& archive, GameConfig& config);
  static void Members(auto& archive, UserData& user);
  static void Members(auto& archive, LevelData& level);
};

}  // namespace molarkit
