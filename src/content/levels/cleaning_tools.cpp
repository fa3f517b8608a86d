/*
 * Builds the cleaning instruments, the breath spray with its clouds and the suction tube. A tool
 * for marks on teeth is made with the tag it reacts to, gets an effect at its tip and is tied by
 * `Assign` to a problem and a member of the set level. The breath spray and the tube bring their
 * own targets instead, and leave references to them in the level.
 */
#include "content/levels/character.h"
#include "content/levels/effects.h"
#include "content/levels/tools.h"
#include "content/levels/treatment_room.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "game/instruments/cleaners.h"
#include "game/instruments/floss.h"
#include "game/instruments/sprays.h"
#include "game/instruments/suction_tube.h"
#include "game/instruments/toothbrush.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/tooth_mark.h"
#include "game/treatment/patient.h"

namespace molarkit::content {
namespace {

// The clouds go into the level's list and into the result, which `AddBreathSpray` uses as hint
// targets and counts.
Nodes AddBadBreath(PatientLevel& level) {
  Node& stench = level.GetNode().AddChild("Stench", Px(0, 130));
  level.muiHoi = stench.Add<MuiHoi>();
  level.muiHoi->anim = stench.Add<Skeleton>("mouth/stench", order::kLips);
  stench.SetZ(-2).SetActive(false);

  Node& group = level.GetNode().AddChild("Breath").SetZ(-1);
  level.hoiMiengListTf = group.Add<HoiMiengList>();
  level.hoiMiengListTf->boneName = "breath";
  Nodes clouds;
  // One element must spell out `std::pair`, as the loop takes the type of the other two from it.
  for (const auto& [at, rate] : {std::pair(Px(-170, -14), 1.35f), {Px(0, 12), 1.45f}, {Px(170, -14), 1.35f}}) {
    Node& node = *clouds.emplace_back(AddTarget(group, tag::kCloud, Vec2(2.3f), at));
    auto& cloud = node.Add<HoiMieng>();
    cloud._particleSystem = AddCloud(node, rate);
    cloud.centerPoint = node;
    AddArrowPoint(node, {0, 1.4f});
    level.hoiMiengList.push_back(cloud);
  }
  return clouds;
}

}  // namespace

Items AddToothbrush(Workbench& bench) {
  auto& brush = bench.AddInstrument<BanChai>("toothbrush", NameOf(ToothBan::BuaRang));
  // `Px` counts y downwards, so -14 sets the foam 14 pixels above the tip.
  brush.bubbleTf = AddFoam(brush.mainRender->GetNode(), Vec2(brush.point->LocalPosition()) + Px(0, -14));
  bench.Assign(brush, Problem::Stain, &SetLevel::banChai);
  return {brush};
}

Items AddScaler(Workbench& bench) {
  auto& scaler = bench.AddInstrument<MayTayCaoRang>("scaler", NameOf(ToothBan::CaoRang));
  scaler.ps = AddSpray(*scaler.point, "effects/crumb");
  bench.Assign(scaler, Problem::Tartar, &SetLevel::mayTayCaoRang);
  return {scaler};
}

Items AddPlaqueSpray(Workbench& bench) {
  auto& spray = bench.AddInstrument<MayXitMangBam>("plaque_spray", NameOf(ToothBan::MangBam));
  spray.ps = AddSpray(*spray.point, "effects/droplet");
  bench.Assign(spray, Problem::Plaque, &SetLevel::mayXitMangBam);
  return {spray};
}

Items AddFloss(Workbench& bench) {
  // The floss reacts to no tag itself. The trigger on its tip carries a relay that points back to
  // it.
  auto& floss = bench.AddInstrument<ChiNhaKhoa>("floss", tag::kNothing);
  floss.ps = AddPuff(floss.GetNode(), "effects/dot", Color::Hex(0x88D069));
  floss.point->Add<BoxCollider>(Vec2(0.5f, 0.8f)).isTrigger = true;
  floss.point->Add<ChiNhaKhoaCollide>().chiNhaKhoa = floss;
  bench.Assign(floss, Problem::Scrap, &SetLevel::chiNhaKhoa);
  return {floss};
}

Items AddBreathSpray(Workbench& bench) {
  auto& spray = bench.AddInstrument<BinhXitHoiMieng>("breath_spray", tag::kCloud, Workbench::kTall);
  spray.hintObjectList = AddBadBreath(bench.level);
  // Taken from the list, so a fourth cloud would raise the total from 3 to 4 by itself.
  spray.hoiMiengTotal = static_cast<int>(spray.hintObjectList.size());
  return {spray};
}

// It hangs in the lower left corner of the mouth with its hose to the outside, so it is the drawing's mirror image.
Items AddSuctionTube(Workbench& bench) {
  constexpr Vec2 kNozzle = Px(-252, 128);
  auto& tube = bench.AddItem<OngHut>("suction_tube");
  bench.level.ongHut = tube;
  Node& look = tube.GetNode().AddChild("Look").SetLocalScale({-1, 1});
  tube.mainRender = tube.anim = look.Add<Skeleton>("instruments/suction_tube", order::kResting);
  // The bone lies in the unmirrored drawing. Multiplying by the scale flips x, so a tip at (2, 1)
  // becomes (-2, 1).
  const Vec2 tip = tube.anim->FindBone("tip")->Position() * look.LocalScale();
  tube.point = Workbench::AddTip(tube, tip);
  tube.collideTag = tag::kDropZone;
  // The tip's offset is taken off, so that a tube standing here has its tip exactly on `kNozzle`.
  tube.posTg = bench.root.AddChild("TubePlace", kNozzle - tip);
  tube.ongHutCollide = AddTarget(bench.root, tag::kDropZone, {4, 3.6f}, Px(-190, 160));
  AddArrowPoint(*tube.ongHutCollide, Px(-30, -55));
  tube.hintObjectList = {tube.ongHutCollide};
  // The teeth come with the patient, so the first one is looked up at seating; the list must not
  // be empty then.
  bench.WhenSeated([](PatientLevel& level) { level.ongHut->SetTooth(level.player->GetTeeth().front()->GetNode()); });

  if (bench.HasOwnStep(Tool::SuctionTube)) {
    AddSideTray(bench.root.AddChild("TubeTray", layout::kSideTable), "side_tray");
    tube.GetNode().SetLocalPosition(layout::kSideTable + Px(0, -22));
  } else {
    // As part of a tray the tube starts 19 units left of the side table, out of sight.
    tube.GetNode().SetLocalPosition(layout::kSideTable - Vec2(layout::kOffToTheSide, 0));
  }
  return {tube};
}

}  // namespace molarkit::content
