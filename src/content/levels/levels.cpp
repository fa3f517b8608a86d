#include "content/levels/levels.h"

#include "content/levels/character.h"
#include "content/levels/tools.h"
#include "engine/core/resources.h"
#include "game/treatment/game_manager.h"

namespace molarkit::content {
namespace {

constexpr std::string_view kLevelPrefix = "Levels/Dentist/Dentist-";

struct ToolKind {
  Items (*add)(Workbench&);
  ItemType icon;
  /// It stands on the tray instead of lying along it.
  bool tall = false;
};

// clang-format off
const std::map<Tool, ToolKind> kToolKinds{
    {Tool::Toothbrush,      {AddToothbrush,      ItemType::BanChai}},
    {Tool::Scaler,          {AddScaler,          ItemType::MayTayCaoRang}},
    {Tool::PlaqueSpray,     {AddPlaqueSpray,     ItemType::MayXitMangBam}},
    {Tool::FirstDrill,      {AddFirstDrill,      ItemType::KhoanLoSau1}},
    {Tool::SecondDrill,     {AddSecondDrill,     ItemType::KhoanLoSau2}},
    {Tool::PasteBowl,       {AddPasteBowl,       ItemType::BatCao}},
    {Tool::Lamp,            {AddLamp,            ItemType::DenKhuTrung}},
    {Tool::CreamTube,       {AddCreamTube,       ItemType::TuypKemKhuTrung}},
    {Tool::Polisher,        {AddPolisher,        ItemType::MayDanhBong}},
    {Tool::Syringe,         {AddSyringe,         ItemType::KimTiemTe}},
    {Tool::Forceps,         {AddForceps,         ItemType::KimNhoRang}},
    {Tool::NewTeeth,        {AddNewTeeth,        ItemType::RangSource}},
    {Tool::Tweezers,        {AddTweezers,        ItemType::GapXuong}},
    {Tool::Floss,           {AddFloss,           ItemType::ChiNhaKhoa}},
    {Tool::Composite,       {AddComposite,       ItemType::OngChuaComposite}},
    {Tool::Shaper,          {AddShaper,          ItemType::CayTaoHinh}},
    {Tool::ChipLamp,        {AddChipLamp,        ItemType::DenKhuTrung}},
    {Tool::BreathSpray,     {AddBreathSpray,     ItemType::BinhXitHoiMieng, /*tall=*/true}},
    {Tool::SuctionTube,     {AddSuctionTube,     ItemType::OngHut}},
    {Tool::Probe,           {AddProbe,           ItemType::XRay}},
    {Tool::Lancet,          {AddLancet,          ItemType::DaoRachLoi}},
    {Tool::Cotton,          {AddCotton,          ItemType::Bong,            /*tall=*/true}},
    {Tool::GumSpray,        {AddGumSpray,        ItemType::BinhXitLoi,      /*tall=*/true}},
    {Tool::TongueMagnifier, {AddTongueMagnifier, ItemType::KinhLup}},
    {Tool::Scraper,         {AddScraper,         ItemType::LayTuaLuoi}},
    {Tool::BlisterSwab,     {AddBlisterSwab,     ItemType::BinhTieuViem,    /*tall=*/true}},
    {Tool::MouthMagnifier,  {AddMouthMagnifier,  ItemType::OngPhongDai}},
    {Tool::GumSwab,         {AddGumSwab,         ItemType::BinhTieuViem,    /*tall=*/true}},
    {Tool::Brackets,        {AddBrackets,        ItemType::NiengRang}},
    {Tool::ArchBraces,      {AddArchBraces,      ItemType::NiengRang}},
};
// clang-format on

/// Each tool is one task. A tool of several pieces has a tray to itself.
void AddTray(Workbench& bench, const std::vector<Tool>& tools) {
  ItemsOnKhay tray;
  for (const Tool tool : tools) {
    const ToolKind& kind = kToolKinds.at(tool);
    const Items items = kind.add(bench);
    // The layouts for two: 1 when the first is tall, 2 when the second is, 3 when both are.
    if (kind.tall) tray.id += tray.items.empty() ? 1 : 2;
    tray.isSame = items.size() > 1;
    tray.items.insert(tray.items.end(), items.begin(), items.end());
    bench.level.itemsCanInteract.push_back({.itemType = kind.icon, .items = items});
  }
  bench.level.itemsOnKhays.push_back(std::move(tray));
}

void BuildLevel(Node& root, const LevelPlan& plan) {
  Workbench bench(root, plan);
  for (const Tool tool : plan.ownSteps) kToolKinds.at(tool).add(bench);
  for (const auto& tools : plan.trays) AddTray(bench, tools);
}

}  // namespace

void AddLevelResources() {
  AddCreamSpotResource();
  for (const LevelId patient : MembersOf<LevelId>()) {
    if (patient == LevelId::None) continue;
    Resources::Add<Template>(GameManager::kCharacterPrefix + NameOf(patient),
                             {NameOf(patient), [patient](Node& node) { BuildCharacter(node, patient); }});
  }
  for (const LevelPlan& plan : LevelPlans()) {
    Resources::Add<Template>(std::string(kLevelPrefix) + plan.name,
                             {"Dentist-" + plan.name, [&plan](Node& root) { BuildLevel(root, plan); }});
  }
}

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (const LevelPlan& plan : LevelPlans()) names.push_back(plan.name);
  return names;
}

const Template& LevelTemplate(const std::string& name) {
  return Resources::Load<Template>(std::string(kLevelPrefix) + name);
}

}  // namespace molarkit::content
