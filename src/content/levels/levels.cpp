/*
 * Turns the level plans into templates and builds a level when its template is used. Start-up
 * stores one template per patient and one per plan; these hold functions, so no node is made yet.
 * When a level's function runs, a workbench is set up on the root, the own steps are added and
 * then the trays, with `kToolKinds` telling which function makes each tool. The resulting items
 * get their lights and are written into the level as tasks and trays.
 */
#include "content/levels/levels.h"

#include "content/levels/character.h"
#include "content/levels/effects.h"
#include "content/levels/tools.h"
#include "engine/core/resources.h"
#include "game/treatment/game_manager.h"

namespace molarkit::content {
namespace {

// Storing and loading both build their keys from this prefix. The template's own name is shorter:
// "Dentist-Bunny", without the folders.
constexpr std::string_view kLevelPrefix = "Levels/Dentist/Dentist-";

/// The room that a piece takes on the tray.
constexpr Vec2 kLong{3.8f, 1.75f}, kTall{3.8f, 3.2f}, kTooth{2.4f, 2.1f}, kBracket{1.15f, 1.35f};

// The footprint sizes the light under the pieces, and being equal to `kTall` also affects the
// tray's layout. A tool without an entry makes `at` throw.
struct ToolKind {
  Items (*add)(Workbench&);
  ItemType icon;
  Vec2 footprint = kLong;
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
    {Tool::NewTeeth,        {AddNewTeeth,        ItemType::RangSource,      kTooth}},
    {Tool::Tweezers,        {AddTweezers,        ItemType::GapXuong}},
    {Tool::Floss,           {AddFloss,           ItemType::ChiNhaKhoa}},
    {Tool::Composite,       {AddComposite,       ItemType::OngChuaComposite}},
    {Tool::Shaper,          {AddShaper,          ItemType::CayTaoHinh}},
    {Tool::ChipLamp,        {AddChipLamp,        ItemType::DenKhuTrung}},
    {Tool::BreathSpray,     {AddBreathSpray,     ItemType::BinhXitHoiMieng, kTall}},
    {Tool::SuctionTube,     {AddSuctionTube,     ItemType::OngHut}},
    {Tool::Probe,           {AddProbe,           ItemType::XRay}},
    {Tool::Lancet,          {AddLancet,          ItemType::DaoRachLoi}},
    {Tool::Cotton,          {AddCotton,          ItemType::Bong,            kTall}},
    {Tool::GumSpray,        {AddGumSpray,        ItemType::BinhXitLoi,      kTall}},
    {Tool::TongueMagnifier, {AddTongueMagnifier, ItemType::KinhLup,         kTall}},
    {Tool::Scraper,         {AddScraper,         ItemType::LayTuaLuoi}},
    {Tool::BlisterSwab,     {AddBlisterSwab,     ItemType::BinhTieuViem,    kTall}},
    {Tool::MouthMagnifier,  {AddMouthMagnifier,  ItemType::OngPhongDai,     kTall}},
    {Tool::GumSwab,         {AddGumSwab,         ItemType::BinhTieuViem,    kTall}},
    {Tool::Brackets,        {AddBrackets,        ItemType::NiengRang,       kBracket}},
    {Tool::ArchBraces,      {AddArchBraces,      ItemType::NiengRang}},
};
// clang-format on

Items AddTool(Workbench& bench, const ToolKind& kind) {
  const Items items = kind.add(bench);
  // A swab tool returns its bottle, and the light then follows the swab inside it.
  for (const auto& item : items) AddSpotlight(*item, kind.footprint);
  return items;
}

/// Each tool is one task. A tool of several pieces has a tray to itself.
void AddTray(Workbench& bench, const std::vector<Tool>& tools) {
  ItemsOnKhay tray;
  for (const Tool tool : tools) {
    const ToolKind& kind = kToolKinds.at(tool);
    const Items items = AddTool(bench, kind);
    // The layouts for two: 1 when the first is tall, 2 when the second is, 3 when both are.
    if (kind.footprint == kTall) tray.id += tray.items.empty() ? 1 : 2;
    // Overwritten on each pass, so the last tool decides. That is right as long as a tool of
    // several pieces shares its tray with no other.
    tray.isSame = items.size() > 1;
    // Must follow the layout test, which takes an empty tray to mean the first tool. Cotton adds 1
    // and then GumSpray adds 2, which gives layout 3.
    tray.items.insert(tray.items.end(), items.begin(), items.end());
    // One task per tool, however many pieces it has.
    bench.level.itemsCanInteract.push_back({.itemType = kind.icon, .items = items});
  }
  bench.level.itemsOnKhays.push_back(std::move(tray));
}

void BuildLevel(Node& root, const LevelPlan& plan) {
  Workbench bench(root, plan);
  // Own steps come first because later tools may hang their targets in a close-up that a magnifier
  // makes here. The items returned are dropped: these tools get lights, but no tray and no entry
  // in `itemsCanInteract`.
  for (const Tool tool : plan.ownSteps) AddTool(bench, kToolKinds.at(tool));
  for (const auto& tools : plan.trays) AddTray(bench, tools);
}

}  // namespace

void AddLevelResources() {
  AddCreamSpotResource();
  for (const LevelId patient : MembersOf<LevelId>()) {
    // `None` is a member of the enum but has no character to build.
    if (patient == LevelId::None) continue;
    Resources::Add<Template>(GameManager::kCharacterPrefix + NameOf(patient),
                             {NameOf(patient), [patient](Node& node) { BuildCharacter(node, patient); }});
  }
  // The function keeps a reference to the plan, which is sound because the table is static. The
  // patient above is a loop variable and is copied instead.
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

// Follows the order of the enum, while `LevelNames` follows the table of plans.
std::vector<std::string> PatientNames() {
  std::vector<std::string> names;
  for (const LevelId patient : MembersOf<LevelId>()) {
    if (patient != LevelId::None) names.push_back(NameOf(patient));
  }
  return names;
}

// Takes a bare name such as "Set0". `AddLevelResources` must have run before.
const Template& LevelTemplate(const std::string& name) {
  return Resources::Load<Template>(std::string(kLevelPrefix) + name);
}

}  // namespace molarkit::content
