/*
 * Switches between the clinic and a level. LoadLevel picks the patient, blurs the screen and, at
 * full blur, calls EnterLevel, which hides the clinic and spawns the level's template; BackToHome
 * destroys the level and shows the clinic again. A patient plays a hand-made level if levelPaths
 * has one, and otherwise the next of six sets in turn. LoadLevels and BindLevels fill that table,
 * in this order, because the second goes through the entries of the first.
 */
#include "game/treatment/game_manager.h"

#include <algorithm>

#include "base/ads/ads_manager.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"
#include "game/data/data_manager.h"
#include "game/data/event_bus.h"
#include "game/data/game_util.h"
#include "game/data/object_pool.h"
#include "game/data/player_data.h"
#include "game/data/screen_process.h"
#include "game/data/sound_manager.h"
#include "game/startup/ads_splash.h"
#include "game/treatment/arrows.h"
#include "game/treatment/level_flow.h"
#include "game/ui/home_panel.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"

namespace molarkit {
namespace {

constexpr int kBootScene = 0;
constexpr int kSetLevels = 6;
constexpr float kBlurSeconds = 1, kBlurHoldSeconds = 0.2f;

}  // namespace

void GameManager::OnEnable() {
  RegisterListener(*this, EventID::StartLevel, [this](int patient) { StartLevelEvent(patient); });
}

void GameManager::OnDisable() { RemoveListener(*this, EventID::StartLevel); }

void GameManager::OnStart() {
  Application::SetTargetFrameRate(60);
  StartRoutine(CheckShowBanner());
  // Without user data the boot scene is loaded instead, and nothing below is set up. A test level
  // does without that data.
  if (!DataManager::UserData() && !testLevel) return Scenes::Load(kBootScene);

  instance = this;
  SoundManager::Instance->PlayMusic(MusicType::Home, 0, 1, 0.5f);
  levelPanel->GetNode().SetActive(false);
  if (testLevel) {
    ChoosePatient(testLevel->patient);
    // Once the clinic and the camera have started, so that there is a home to come back to.
    tween::After(*this, 0, [this] { EnterLevel(*testLevel->level); });
  } else {
    tween::After(*this, 0.25f, [this] { dentistHome->StartGame(); }).Unscaled();
  }
}

Routine GameManager::CheckShowBanner() {
  while (AdsSplash::IsShowing()) co_await NextFrame();
  co_await Seconds(1);
  AdsManager::ShowBanner();
}

void GameManager::LoadLevel(LevelId source) {
  const bool known = levelPaths.contains(source);
  Log::Info("source:{} levelPath:{}", NameOf(source), Log::Flag(known));
  if (!known) {
    Log::Error("the patient {} has no entry in GameManager::levelPaths", NameOf(source));
    return BackToHome();
  }
  ChoosePatient(source);
  SoundManager::Instance->PlayMusic(GameUtil::MusicTypeFromLevelId(source), 1, 1, source == LevelId::Bunny ? 0 : 0.5f);
  // The template pointer is copied now, as the lambda runs after the blur has come in. The change
  // of view then happens while the blur hides it.
  const auto atFullBlur = [this, handMade = levelPaths[source].pf] {
    if (AdsManager::GameConfig().adInterOnStart) AdsManager::ShowInterstitial({}, "OnStart", "default", true);
    EnterLevel(handMade ? *handMade : NextSetLevel());
    PanelManager::instance->BlurOut({}, kBlurSeconds, kBlurHoldSeconds);
  };
  PanelManager::instance->BlurIn(WhileAlive(*this, atFullBlur), kBlurSeconds, kBlurHoldSeconds);
}

// The patient must have an entry in levelPaths, or at() throws. LoadLevel has checked this; a test
// level has to name a patient that has one.
void GameManager::ChoosePatient(LevelId patient) {
  charactorPath_ = kCharacterPrefix + levelPaths.at(patient).source;
  curentLevelId_ = patient;
}

const Template& GameManager::NextSetLevel() {
  const int stored = PlayerData::CurrentSetDentis();
  const int set = stored >= 0 && stored < kSetLevels ? stored : 0;
  // A stored 5 plays set 5 and saves 6. That is out of range, so the next call plays set 0 and
  // saves 1. The number moves on at the start, even if the level is then abandoned.
  PlayerData::SetCurrentSetDentis(set + 1);
  return Resources::Load<Template>(kSetPrefix + std::to_string(set));
}

void GameManager::EnterLevel(const Template& level) {
  levelPanel->GetNode().SetActive(true);
  dentistHome->GetNode().SetActive(false);
  homePanel->GetNode().SetActive(false);
  if (CameraFollow::instance) CameraFollow::instance->ResetCamOnInLevel();
  if (ScreenProcess::Instance) ScreenProcess::Instance->ProcessScreen43AtLevel();

  curLevelGo_ = GetNode().Spawn(level);
  auto& flow = curLevelGo_->Require<DentistManagerBase>();
  flow.levelId = curentLevelId_;
  // The handler holds a reference to the flow, so it is tied to the flow and must not outlive it.
  levelPanel->onLeave.Connect(flow, [&flow] { flow.Abandon(); });
  // The clinic stays hidden until the way home, so what only it shows can go, as the way home lets the level go.
  Resources::ReleaseUnused();
}

void GameManager::BackToHome() {
  ObjectPool::Instance->ReleaseAll();
  if (CameraFollow::instance) CameraFollow::instance->ResetCamOnInHome();
  if (ScreenProcess::Instance) ScreenProcess::Instance->ProcessScreen43BackToHome();
  // Arrows may hang on nodes of the level. They have to come back before it is destroyed, or they
  // would go with it.
  Arrows::Instance->Hide();
  if (curLevelGo_) curLevelGo_->Destroy();
  Resources::ReleaseUnused();

  dentistHome->GetNode().SetActive(true);
  dentistHome->StartGame();
  homePanel->GetNode().SetActive(true);
  levelPanel->GetNode().SetActive(false);
}

float GameManager::GetPosCam() const { return dentistHome->curRoom->GetPosCharactor(); }

void GameManager::LoadLevels() {
  levelPaths.clear();
  for (const Template* character : Resources::LoadAll<Template>(kLevelFolder)) {
    if (const auto patient = EnumFromName<LevelId>(character->name)) levelPaths[*patient] = {character->name};
  }
}

void GameManager::BindLevels() {
  const auto levels = Resources::LoadAll<Template>(kLevelFolder);
  for (auto& [patient, info] : levelPaths) {
    // Bunny matches a template whose name ends in -Bunny. The dash keeps out names that merely end
    // in the same letters.
    const auto level = std::ranges::find_if(
        levels, [ending = '-' + NameOf(patient)](const Template* each) { return each->name.ends_with(ending); });
    info.pf = level == levels.end() ? nullptr : *level;
  }
}

}  // namespace molarkit
