#pragma once

#include <optional>

#include "game/data/item_type.h"
#include "game/data/level_id.h"
#include "game/treatment/item.h"

namespace molarkit {

class Ghe;
class KhayDungCu;
class Player;

/// One tray of a level.
struct ItemsOnKhay {
  Items items;
  /// Its instruments make up one task and are used in any order. Otherwise each has a task of its own, in turn.
  bool isSame = false;
  /// Picks among the layouts for two instruments.
  int id = 0;
};

/// One task of a level.
struct ItemsCanInteract {
  ItemType itemType = ItemType::None;
  /// What fills the task bar. Left at 0, it becomes the instruments' workload once they have their targets.
  int maxProcess = 0;
  Items items;
};

/// The flow of a level: the chair rises, the mouth opens, the trays come one after another, and the patient cheers.
/// It moves on only when an instrument says so on the event bus.
class DentistManagerBase : public Component {
 public:
  static inline Ref<DentistManagerBase> instance;

  LevelId levelId = LevelId::None;
  /// The trays, and the tasks across all of them, in order.
  std::vector<ItemsOnKhay> itemsOnKhays;
  std::vector<ItemsCanInteract> itemsCanInteract;
  /// For trying a part of a level: each of these that is set replaces the real list.
  bool showTest = false;
  std::optional<std::vector<ItemsOnKhay>> itemsOnKhaysTest;
  std::optional<std::vector<ItemsCanInteract>> itemsCanInteractTest;

  Ref<Ghe> ghe;
  Ref<Player> player;
  Ref<KhayDungCu> khayDungCu;
  Ref<Node> bgTf;
  /// One child for each theme's chair.
  Ref<Node> gheRenderTf;

  /// The player is leaving: the level stays in view, but nothing of it happens any more.
  void Abandon();
  /// The treatment is over, and only the cheer and the result are left.
  bool IsWon() const { return isWon_; }

 protected:
  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  /// The end of the set-up: every instrument has been reset.
  virtual void ActiveGame() {}
  /// The chair is up.
  virtual void StartGame();
  /// The mouth is open.
  virtual void DoneHaMom();
  virtual void TaskDoneEvent();
  /// Finishes the tray when all its instruments are done, and otherwise shows the next task.
  virtual void ItemCompeteReturnEvent();
  virtual void CheckDebugKey();
  virtual void DoneGame(float time = 0);

  /// The clock has started. Brings the first tray.
  virtual void FirstStep() { KhayDungCuGoIn(); }
  /// Starts the clock and takes the first step.
  void BeginTreatment();

  /// Brings the current tray, unless it was the last to be brought.
  void KhayDungCuGoIn();
  /// Brings the current tray for the task after the current one.
  void BringTrayForNextTask();
  /// The same, after moving on to the next tray.
  void BringNextTray();
  /// Clears the task and sends the tray out. It stays the current one.
  void ClearTray(Action whenOut);
  /// The same, and moves on to the next tray.
  void SendTrayOut(Action whenOut);
  /// Ends the level when no tray is left.
  void BringTrayOrFinish();
  bool HasTrayLeft() const { return itemsOnKhayId_ < std::ssize(itemsOnKhays); }
  bool IsTrayFinished() const;
  static void ShowTask(ItemType icon, int max);
  static void ClearTask();

  int itemsOnKhayId_ = 0;
  int itemId_ = 0;
  /// The `TaskDone` events of the current tray.
  int itemDoneTaskCnt_ = 0;

 private:
  void OnCreate() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void OnStart() override { Init(); }
  void OnUpdate() override { CheckDebugKey(); }

  void Init();
  void SetUp();
  void OnItemReturned(const Component& sender);
  void UpdateTaskProcessEvent(int process);
  void DoneCloseMouthEvent();
  const ItemsOnKhay* CurrentTray() const;
  const ItemsCanInteract* CurrentTask() const;
  void OpenTask();
  void GuideTask();

  const ItemsOnKhay* itemsOnKhayCheck_ = nullptr;
  /// From the return that finds a tray finished until the next tray is sent in, so that none is finished twice.
  bool trayLatched_ = false;
  /// From a task's opening, or from its tray's sending in, until its bar is shown: what a quick hand has done
  /// meanwhile, which is not for the old bar and would be lost on an empty one.
  std::optional<int> earlyProgress_;
  bool isWon_ = false;
};

}  // namespace molarkit
