/*
 * Registers the three scenes and starts the first of them. Without a level in the options only the
 * boot scene is loaded, and its sequence goes on from there. With a level, a short boot scene
 * takes its place, and the main and game scenes are requested at once. The game scene's builder
 * ties camera, UI, effects and clinic to the `GameManager`.
 */
#include "content/game.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ump.h"
#include "content/boot/boot.h"
#include "content/clinic/clinic.h"
#include "content/levels/effects.h"
#include "content/levels/levels.h"
#include "content/services.h"
#include "content/ui/game_ui.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/dentist_home.h"
#include "game/data/data_manager.h"
#include "game/treatment/game_manager.h"
#include "game/ui/home_panel.h"
#include "game/ui/level_panel.h"
#include "platform/local/local_services.h"
#include "services/firebase_manager.h"

namespace molarkit::content {
namespace {

enum SceneIndex { kBootScene = 0, kMainScene = 1, kGameScene = 3 };

/// The clinic's regular: it sits on every floor, and gets the set levels in turn.
constexpr LevelId kRegular = LevelId::Cao;

// Each step waits for the one before, so consent has been gathered by the time the ads are
// initialised.
Routine StartServices() {
  co_await FirebaseManager::DoCheckStatus();
  co_await UMP::DOGatherConsent(false);
  co_await AdsManager::DOInit(true);
}

/// In place of the boot sequence, for a level that is opened directly.
void BuildQuickBootScene(Node& scene) {
  // The services must be added first, as the lines below look them up in the scene and use them
  // unchecked.
  AddRunServices(scene);
  scene.GetBelow<DataManager>()->loadOnStart = true;
  UMP& consent = *scene.GetBelow<UMP>();
  // The zero delay lets this builder return before the routine starts.
  tween::After(consent, 0, [&consent] { consent.StartRoutine(StartServices()); });
}

void BuildMainScene(Node& scene) {
  AddMainServices(scene);
  AddArrows(scene);
}

void BuildGameScene(Node& scene, const GameOptions& options) {
  // The camera and the UI come first: the effects need the camera, and the clinic needs both the
  // camera and the home panel's `roomBtns`.
  CameraFollow& camera = BuildCamera(scene);
  const GameUi ui = AddGameUi(scene);
  AddEffects(scene, *camera.mainCam);

  auto& game = scene.AddChild("GameManager").Add<GameManager>();
  game.dentistHome = BuildClinic(scene, camera, *ui.homePanel.roomBtns);
  game.homePanel = ui.homePanel;
  game.levelPanel = ui.levelPanel;
  game.LoadLevels();
  game.BindLevels();
  // The regular has no level of its own. Its entry must exist by now for `at` to find it.
  game.levelPaths.at(kRegular).pf = nullptr;

  if (options.level.empty()) return;
  // A level named after a patient seats that patient, and any other name seats the regular. A
  // patient given in the options overrules both.
  const LevelId ownPatient = EnumFromName<LevelId>(options.level).value_or(kRegular);
  game.testLevel = {&LevelTemplate(options.level), options.patient == LevelId::None ? ownPatient : options.patient};
}

}  // namespace

void StartGame(const GameOptions& options) {
  platform::InstallLocalServices();
  AddAdsResources();
  AddUiResources();
  AddLevelResources();
  const bool boots = options.level.empty();
  Scenes::Register(kBootScene, {"Boot", boots ? BuildBootScene : BuildQuickBootScene});
  Scenes::Register(kMainScene, {"Main", BuildMainScene});
  // The options are copied into the builder, which may run after `StartGame` has returned and the
  // caller's object is gone.
  Scenes::Register(kGameScene, {"Game", [options](Node& scene) { BuildGameScene(scene, options); }});

  Scenes::Load(kBootScene);
  if (boots) return;
  Scenes::Load(kMainScene);
  // Loaded on top, the game scene leaves the main scene and its services in place.
  Scenes::Load(kGameScene, Scenes::Mode::OnTop);
}

}  // namespace molarkit::content
