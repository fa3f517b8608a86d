/*
 * Registers the ads assets and assembles the boot scene. AddAdsResources must run first, because
 * AddRunServices loads the ads template by name. BuildBootScene adds the camera, the services of
 * the run and the splash, and gives the splash references to its ads and the update panel.
 */
#include "content/boot/boot.h"

#include "base/ads/admob_app_open.h"
#include "base/ads/admob_helper.h"
#include "base/ads/admob_interstitial.h"
#include "base/ads/admob_mrec.h"
#include "base/ads/ads_manager.h"
#include "base/ads/ads_toast.h"
#include "base/ads/iron_helper.h"
#include "base/ads/max_helper.h"
#include "base/ads/ump.h"
#include "content/boot/boot_parts.h"
#include "content/services.h"
#include "engine/core/resources.h"
#include "engine/draw/camera.h"
#include "game/startup/ads_splash.h"
#include "services/att_helper.h"
#include "services/facebook_sdk_helper.h"
#include "services/in_app_update.h"

namespace molarkit::content {
namespace {

/// A published build puts its own keys, links and ad-unit ids here, and turns the test switch off.
AdsSettings ShippedAdsSettings() {
  AdsSettings settings;
  settings.adsNetWork = {AdMediation::ADMOB};
  settings.useBanner = settings.useMRec = AdMediation::ADMOB;
  settings.useAdmobTestAdUnitId = true;
  settings.customSafeBannerArea = 75;
  return settings;
}

// Builds the ads node from the template. The overlay and the helpers for each network sit on
// children of this one node, and AdsManager reaches them through its fields.
void BuildAdsManager(Node& node) {
  auto& ads = node.Add<AdsManager>();
  ads.adsToast = AddLoadingOverlay(node);
  ads.iron = node.AddChild("Iron").Add<IronHelper>();
  ads.max = node.AddChild("Max").Add<MaxHelper>();

  Node& admob = node.AddChild("Admob");
  // Set before the next two lines, which reach the helper through this field.
  ads.admob = admob.Add<AdmobHelper>();
  ads.admob->mRec = admob.Add<AdmobMrec>();
  ads.admob->appOpen = admob.Add<AdmobAppOpen>();
}

}  // namespace

void AddAdsResources() {
  Resources::Add(AdsSettings::kAssetName, ShippedAdsSettings());
  Resources::Add(AdsManager::kTemplateName, Template{AdsManager::kTemplateName, BuildAdsManager});
}

void AddRunServices(Node& scene) {
  AddBootServices(scene);
  scene.Spawn(Resources::Load<Template>(AdsManager::kTemplateName));
  scene.AddChild("UMP").Add<UMP>();
  scene.AddChild("FacebookSdk").Add<FacebookSdkHeplper>();
  Node& attribution = scene.AddChild("ATTHelper");
  attribution.Add<AppsFlyerHelper>();
  attribution.Add<ATTHelper>();
}

void BuildBootScene(Node& scene) {
  scene.AddChild("Camera").Add<Camera>().background = Color::Hex(0xD3F2E7);
  AddRunServices(scene);
  Node& node = scene.AddChild("AdsSplash");
  auto& splash = node.Add<AdsSplash>();
  splash.interAd = node.Add<AdmobInterstitial>();
  splash.mrecAd = node.Add<AdmobMrec>();
  splash.inAppUpdate = AddUpdatePanel(scene);
  // Comes after mrecAd is set, as it also places that MREC.
  AddYearScreen(splash);
}

}  // namespace molarkit::content
