/*
 * Slides the lobby between floors and runs what follows when one is cleared. Celebrate() starts a
 * countdown; when OnUpdate() sees it end, the next uncleared floor is looked for, or all floors
 * are refilled, and delayMoveRoom() makes the move. Meanwhile the camera's CamEndMove event leads
 * either to the tour or to ShowRate(). curRoom and curRoomId_ change together in SetCurrentRoom()
 * at the end of a move, so until then they name the floor being left.
 */
#include "game/clinic/dentist_home.h"

#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/room.h"
#include "game/data/event_bus.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/data/sound_manager.h"
#include "game/data/util.h"
#include "game/ui/dialog_manager.h"
#include "game/ui/home_panel.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/theme_model.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

constexpr float kSecondsPerFloor = 1;
constexpr float kSwipeLength = 2;
constexpr float kInPlace = 1e-5f;
constexpr float kCelebrationSeconds = 9;
constexpr float kWaitAfterCelebration = 1.5f, kWaitAfterRefill = 0.2f;
constexpr int kFanfares = 6;
constexpr float kFanfareSeconds = 1.3f;
constexpr int kPatientsBeforeRating = 3;

/// Reports know the floor under both of these names; the trailing blank is part of the second.
constexpr const char *kFloorKey = "floor", *kFloorKeyWithBlank = "floor ";

void LogFloor(const char* event, const char* key, int roomId) {
  // Rooms count from 0, reports from 1.
  FirebaseManager::LogEvent(event, {{key, std::to_string(roomId + 1)}});
}

void ShowFloorButtons(bool show) {
  if (HomePanel::instance) HomePanel::instance->EnDisShopBtn(show);
}

// Six sounds 1.3 s apart take 7.8 s, which is shorter than the 9 s of a celebration.
Routine Fanfare() {
  for (int i = 0; i < kFanfares; ++i) {
    SoundManager::Instance->PlaySoundPeriod(SoundType::CompleteDental, 1, true);
    co_await Seconds(kFanfareSeconds);
  }
}

}  // namespace

void DentistHome::OnCreate() {
  instance = this;
  winParticlesTf->GetNode().SetActive(false);
}

void DentistHome::OnStart() {
  RegisterListener(*this, EventID::CamEndMove, [this] { OnCamEndMove(); });
  RegisterListener(*this, EventID::ChangeTheme, [this] { DressFloors(); });
  DressFloors();
}

void DentistHome::DressFloors() {
  const ThemeModel* picked = ThemeModel::PickedTheme();
  const bool ownLooks = !picked || picked->isDefault;
  for (const auto& room : rooms) room->Dress(ownLooks ? std::nullopt : std::optional(picked->themeId));
}

void DentistHome::StartGame() {
  RealTimeData::ClickedAdCharacter = false;
  curChoosed = LevelId::None;
  for (const auto& room : rooms) room->StartGame(false);
  // Later calls keep the floor that was current, so this setup and its report are for the first
  // start.
  if (!curRoom) {
    SetCurrentRoom(0);
    selectedImg->SetLocalPosition(ButtonPosition(0));
    LogFloor("x_screen_floor", kFloorKeyWithBlank, 0);
  }
  if (curRoom->IsCompleteDental()) Celebrate();
}

void DentistHome::SetCurrentRoom(int id) {
  curRoom = rooms.at(id);
  curRoomId_ = id;
}

Vec2 DentistHome::ButtonPosition(int id) const { return rooms.at(id)->roomBtn->GetNode().LocalPosition(); }

void DentistHome::CloseDoor(LevelId /*levelId*/) { curRoom->CloseDoor(); }

// Changing floors.

void DentistHome::GotoRoom(int id) {
  if (IsLobbyMoving()) return;
  if (id != curRoomId_) LogFloor("x_screen_floor", kFloorKey, id);
  GotoRoom(id, {});
}

void DentistHome::GotoRoom(int id, Action overrideAc) {
  // The floors lie in the lobby, so a room at y = 12 comes into view when the lobby is at -12.
  const Vec2 inView = -Vec2(rooms.at(id)->GetNode().LocalPosition());
  const bool isThere = id == curRoomId_ || Distance(lobby->LocalPosition(), inView) < kInPlace;
  // Cleared floors are refused, also for delayMoveRoom(), so their patients must be brought back
  // before a move there.
  if (isThere || IsLobbyMoving() || rooms[id]->IsCompleteDental()) return;

  const float seconds = kSecondsPerFloor * static_cast<float>(std::abs(curRoomId_ - id));
  // An action passed in takes the place of SetCurrentRoom(), so its caller has to see to that call
  // itself.
  const Action onArrival = overrideAc ? std::move(overrideAc) : [this, id] { SetCurrentRoom(id); };
  lobbyMove_ = tween::LocalMove(*lobby, inView, seconds).OwnedBy(*this).OnComplete(onArrival);
  tween::LocalMove(*selectedImg, ButtonPosition(id), seconds);
}

int DentistHome::FindNextRoomId(FindNextRoomType type) const {
  if (type == FindNextRoomType::All) {
    const int below = FindNextRoomId(FindNextRoomType::Down);
    return below != kNoRoom ? below : FindNextRoomId(FindNextRoomType::Up);
  }
  const int step = type == FindNextRoomType::Up ? 1 : -1;
  // Goes away from the current floor one at a time, so the nearest uncleared one is found: from
  // floor 1 of 0 to 3, with 2 cleared, Up gives 3.
  for (int id = curRoomId_ + step; id >= 0 && id < std::ssize(rooms); id += step) {
    if (!rooms[id]->IsCompleteDental()) return id;
  }
  return kNoRoom;
}

void DentistHome::OnLateUpdate() {
  if (!Input::IsHeld()) {
    swipeStartY_.reset();
    return;
  }
  const bool atRest = curChoosed == LevelId::None && !IsCelebrating() && CameraFollow::instance->active;
  if (!atRest || UI_Util::IsPointerOverUIElement()) return;

  const float y = Input::PointerInWorld().y;
  // The start is taken in the first frame of a hold that passes the checks above, so movement
  // before that does not count towards the swipe.
  if (!swipeStartY_) swipeStartY_ = y;
  const float rise = y - *swipeStartY_;
  if (std::abs(rise) < kSwipeLength) return;
  // A finger moving down asks for a higher id, as if it pulled the lobby down.
  const int next = FindNextRoomId(rise < 0 ? FindNextRoomType::Up : FindNextRoomType::Down);
  if (next != kNoRoom) GotoRoom(next);
}

// A cleared floor.

void DentistHome::Celebrate() {
  LogFloor("x_finish_floor", kFloorKeyWithBlank, curRoomId_);
  winParticlesTf->GetNode().SetActive(true);
  winParticlesTf->Play();
  ShowFloorButtons(false);
  curRoom->ShowCompleteDental(true);
  winParticleTimeCnt_ = kCelebrationSeconds;
}

void DentistHome::CheckCompleteDental() {
  if (curRoom->IsCompleteDental()) SoundCompleteDental();
}

void DentistHome::SoundCompleteDental() { StartRoutine(Fanfare()); }

void DentistHome::OnCamEndMove() {
  if (curRoom && curRoom->IsCompleteDental()) {
    CameraFollow::instance->CamOnCompleteDental();
  } else {
    ShowRate();
  }
}

void DentistHome::OnUpdate() {
  if (!IsCelebrating()) return;
  winParticleTimeCnt_ -= Time::Delta();
  // The first check skips idle frames; this one lets through the single frame in which the
  // countdown runs out.
  if (IsCelebrating()) return;
  // Kept so that delayMoveRoom() can end this floor's celebration once the lobby has left it.
  prevCompleteRoom_ = curRoom;
  winParticlesTf->GetNode().SetActive(false);
  MakeDirtyLobbyOrGoToDirtyRoom();
}

void DentistHome::MakeDirtyLobbyOrGoToDirtyRoom() {
  if (!curRoom->IsCompleteDental()) return;
  if (const int next = FindNextRoomId(FindNextRoomType::All); next != kNoRoom) {
    StartRoutine(delayMoveRoom(next, kWaitAfterCelebration));
  } else {
    Refill();
  }
}

void DentistHome::Refill() {
  const auto bringPatientsBack = [this] {
    for (const auto& room : rooms) room->MakeNotCompleteDental();
  };
  const auto moveOn = [this] {
    // Floor 0 leads to the last one, and the others lead to 0. With a single floor both are 0 and
    // no move starts.
    const int next = curRoomId_ != 0 ? 0 : static_cast<int>(rooms.size()) - 1;
    if (next != curRoomId_) StartRoutine(delayMoveRoom(next, kWaitAfterRefill));
  };
  // moveOn depends on bringPatientsBack having run, since GotoRoom() refuses cleared floors.
  PanelManager::instance->BlurInOut(WhileAlive(*this, bringPatientsBack), WhileAlive(*this, moveOn));
}

Routine DentistHome::delayMoveRoom(int roomId, float wait) {
  co_await Seconds(wait);
  GotoRoom(roomId, [this, roomId] {
    if (const auto left = std::exchange(prevCompleteRoom_, nullptr)) left->ShowCompleteDental(false);
    // The tour left the camera inactive; this pan lets it take drags and swipes again just before
    // the new floor becomes current.
    CameraFollow::instance->CamToEnd(WhileAlive(*this, [this, roomId] {
      SetCurrentRoom(roomId);
      ShowRate();
    }));
  });
}

void DentistHome::ShowRate() {
  if (PlayerData::CompleteDentistAmount() >= kPatientsBeforeRating && !PlayerData::Rated()) {
    // Stored before the dialog opens, so the question is not repeated, whatever the answer.
    PlayerData::SetRated(true);
    DialogManager::instance->ShowRateDialog();
  }
  ShowFloorButtons(true);
}

}  // namespace molarkit
