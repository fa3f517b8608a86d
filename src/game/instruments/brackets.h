#pragma once

#include <set>

#include "game/treatment/item.h"
#include "game/treatment/wandering_hint.h"

namespace molarkit {

class LineRenderer;

/// One bracket of a brace. It hops onto the first free tooth that it meets.
class NiengRang final : public Item {
 public:
  /// Its scale on the tooth.
  static constexpr float kFittedScale = 1.5f;

  /// The tooth that it sits on, and the number in that tooth's name.
  Ref<Tooth> curTooth;
  int toothId = 0;

  void ActiveGame() override;
  void ShowGuide() override;

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void OnCompleteReturn() override;
  void DoneHint() override;
};

/// Counts the brackets and, when all are on, wires them together and pulls the teeth straight.
class NiengRangController final : public Component {
 public:
  static inline Ref<NiengRangController> Instance;

  std::vector<Ref<NiengRang>> allNiengRang;
  /// The brackets to place.
  int rangAmount = 0;
  /// One for each wire.
  std::vector<Ref<LineRenderer>> lineRenderers;

  void StartGame();
  /// With `isFirst`, a bracket that is pulsing goes on doing so.
  void Hint(bool isFirst) { hint_.MoveOn(allNiengRangTmp_, isFirst); }
  void DisHint() { hint_.Stop(); }
  /// A bracket is on its tooth.
  void AddNiengRang(NiengRang& bracket);
  void AddLineToPair(NiengRang& after, NiengRang& niengRang);
  static std::string GetIdOfPair(int id1, int id2);

 private:
  struct LineNiengRang {
    Ref<NiengRang> niengRang1, niengRang2;
    Ref<LineRenderer> lineRenderer;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayout() override;
  Routine Wire();

  Items allNiengRangTmp_;
  std::vector<Ref<NiengRang>> niengRangDuois_, niengRangTrens_;
  std::vector<LineNiengRang> lineNiengRangs_;
  std::set<std::string> pairs_;
  WanderingHint hint_;
  int niengCnt_ = 0;
};

}  // namespace molarkit
