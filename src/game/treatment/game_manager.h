#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "game/data/level_id.h"

namespace molarkit {

class DentistHome;
class HomePanel;
class LevelPanel;

/// What a patient is made of.
struct LevelInfo {
  /// The name of its character template.
  std::string source;
  /// Its hand-made level. Without one it gets the next of the set levels.
  const Template* pf = nullptr;
};

using LevelPathPair = std::map<LevelId, LevelInfo>;

/// Takes the game from the clinic into a level and back. It owns the one level that exists at a time.
class GameManager final : public Component {
 public:
  static constexpr const char* kLevelFolder = "Levels";
  static constexpr const char* kCharacterPrefix = "Levels/CharacterLevel/";
  static constexpr const char* kSetPrefix = "Levels/Dentist/Dentist-Set";
  static inline Ref<GameManager> instance;

  struct TestLevel {
    const Template* level;
    LevelId patient;
  };

  /// A level to start in, instead of the clinic.
  std::optional<TestLevel> testLevel;
  LevelPathPair levelPaths;
  Ref<DentistHome> dentistHome;
  Ref<LevelPanel> levelPanel;
  Ref<HomePanel> homePanel;

  /// Returns at once; the level is made behind the blur.
  void LoadLevel(LevelId source);
  /// Call it at full blur.
  void BackToHome();

  /// The x at which the clinic's camera should come to rest.
  float GetPosCam() const;
  LevelId GetCurentLevelId() const { return curentLevelId_; }
  const std::string& GetCharactorPath() const { return charactorPath_; }

  /// For templates: makes an entry for each patient that has a character template.
  void LoadLevels();
  /// For templates: gives each entry the first level whose name ends in the patient's.
  void BindLevels();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  static Routine CheckShowBanner();
  void StartLevelEvent(int patient) { LoadLevel(static_cast<LevelId>(patient)); }
  void ChoosePatient(LevelId patient);
  void EnterLevel(const Template& level);
  static const Template& NextSetLevel();

  Ref<Node> curLevelGo_;
  std::string charactorPath_;
  LevelId curentLevelId_ = LevelId::None;
};

}  // namespace molarkit
