/*
 * Builds the instruments that mend cavities, cracks and chips, and returns what goes on the tray.
 * The shared path creates an instrument with the tag of its targets, then hands it to the bench
 * with a Problem and the SetLevel member it belongs to. AddCreamSpotResource registers the
 * template that AddCreamTube loads by the same key, so it has to run first. The spots made from
 * that template carry the tag that the polisher gets as its target.
 */
#include "content/levels/effects.h"
#include "content/levels/tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/core/resources.h"
#include "game/instruments/composite_tube.h"
#include "game/instruments/cream_tube.h"
#include "game/instruments/drills.h"
#include "game/instruments/lamps.h"
#include "game/instruments/polisher.h"
#include "game/instruments/shaper.h"
#include "game/instruments/spoon.h"
#include "game/treatment/mouth/cream_spot.h"
#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit::content {
namespace {

constexpr const char* kCreamSpot = "Pooled/CreamSpot";

template <class Drill>
Items AddDrill(Workbench& bench, const std::string& name, Color dust, Ref<Item> SetLevel::*setField) {
  auto& drill = bench.AddInstrument<Drill>(name, NameOf(ToothBan::LoSau));
  drill.ps = AddSpray(*drill.point, "effects/dot", dust);
  Node& look = drill.mainRender->GetNode();
  // `look` is captured as a reference to the node itself, so both poses stay valid after this
  // function returns, for as long as the node lives. The rest pose must reset the position,
  // because the shake can stop anywhere on its circle.
  const auto rest = [&look](float) { look.SetLocalPosition(0, 0); };
  // The offset of 0.04 circles the centre: 0.1 s times 3600 is 360 degrees, one full turn, so the
  // looped clip starts again where it ended.
  const auto shake = [&look](float t) { look.SetLocalPosition(Rotated({0.04f, 0}, t * 3600)); };
  drill.animator = look.Add<Animator>()
                       .AddState("Idle", {.pose = rest})
                       .AddState("Drill", {.seconds = 0.1f, .loop = true, .pose = shake})
                       .AddTransition({.to = "Drill", .whenTrue = WearInstrument::kWorking})
                       .AddTransition({.to = "Idle", .whenFalse = WearInstrument::kWorking});
  bench.Assign(drill, Problem::Cavity, setField);
  return {drill};
}

/// An instrument that needs nothing but its look and its targets.
template <class T>
T& AddPlain(Workbench& bench, const std::string& name, const std::string& targetTag, Problem problem,
            Ref<Item> SetLevel::*setField) {
  T& instrument = bench.AddInstrument<T>(name, targetTag);
  bench.Assign(instrument, problem, setField);
  return instrument;
}

void BuildCreamSpot(Node& node) {
  node.tag = tag::kCream;
  node.Add<BoxCollider>(Vec2(1.45f));
  node.Add<Spot>().render = AddSprite(node, "mouth/marks/cream", order::kInMouth);
}

}  // namespace

Items AddFirstDrill(Workbench& bench) {
  return AddDrill<KhoanLoSau1>(bench, "first_drill", Color::Hex(0xB0764A), &SetLevel::khoanLoSau1);
}

Items AddSecondDrill(Workbench& bench) {
  return AddDrill<KhoanLoSau2>(bench, "second_drill", Color::Hex(0xE4ECF5), &SetLevel::khoanLoSau2);
}

Items AddPasteBowl(Workbench& bench) {
  auto& bowl = bench.AddItem<BatCao>("paste_bowl", {3, 2});
  bowl.GetNode().tag = tag::kPasteBowl;
  bowl.firstLocalScale = Vec2(ThiaCao::kBowlAtRest);
  AddSprite(bowl.GetNode(), "instruments/paste_bowl/body", order::kResting, Px(-70, 10));

  auto& spoon = bench.AddItem<ThiaCao>("spoon", {5.2f, 2.1f}, &bowl.GetNode());
  spoon.GetNode().SetLocalPosition(Px(35, -40));
  spoon.rotateZ = 8;
  // The spoon is a child of the bowl, so the bowl's scale multiplies its own, and the division
  // cancels that. If the bowl rested at 0.5, say, 0.8 / 0.5 would give 1.6, which shows as 0.8.
  // The next line does the same for the bowl in use and arrives at 1.
  spoon.firstLocalScale = Vec2(0.8f / ThiaCao::kBowlAtRest);
  spoon.mouseDownLs = Vec2(1 / ThiaCao::kBowlInUse);
  Workbench::Dress(spoon, "instruments/spoon");
  spoon.thia1 = AddSprite(spoon.GetNode(), "instruments/spoon/rest", order::kWaste);
  spoon.ragTag = NameOf(ToothBan::LoSau);
  spoon.batCaoTag = tag::kPasteBowl;
  spoon.batCao = bowl;
  bowl.thiaCao = spoon;
  bench.Assign(spoon, Problem::Cavity, &SetLevel::thiaCao);
  // The spoon is not returned, because it travels with the bowl as its child.
  return {bowl};
}

Items AddLamp(Workbench& bench) {
  return {AddPlain<DenKhuTrung>(bench, "lamp", NameOf(ToothBan::LoSau), Problem::Cavity, &SetLevel::denKhuTrung)};
}

void AddCreamSpotResource() { Resources::Add<Template>(kCreamSpot, {"CreamSpot", BuildCreamSpot}); }

Items AddCreamTube(Workbench& bench) {
  auto& tube = AddPlain<TuypKemKhuTrung>(bench, "cream_tube", tag::kTooth, Problem::Crack, &SetLevel::tuypKemKhuTrung);
  // The tube keeps a pointer to the template, not a copy, so the resource must live for as long as
  // the tube can use it.
  tube.spotPf = &Resources::Load<Template>(kCreamSpot);
  return {tube};
}

Items AddPolisher(Workbench& bench) {
  auto& polisher = AddPlain<MayDanhBong>(bench, "polisher", tag::kCream, Problem::Crack, &SetLevel::mayDanhBong);
  polisher.bubbleTf = AddFoam(polisher.GetNode(), Vec2(0));
  // One step below kHeld, so the foam is drawn under whatever uses kHeld itself.
  polisher.bubbleTf->GetNode().GetBelow<SpriteRenderer>()->order = order::kHeld - 1;
  return {polisher};
}

Items AddComposite(Workbench& bench) {
  return {AddPlain<OngChuaComposite>(bench, "composite_tube", tag::kChip, Problem::Chip, &SetLevel::chuaComposite)};
}

Items AddShaper(Workbench& bench) {
  return {AddPlain<DungCuTaoHinh>(bench, "shaper", tag::kChip, Problem::Chip, &SetLevel::dungCuTaoHinh)};
}

Items AddChipLamp(Workbench& bench) {
  return {AddPlain<DenKhuTrungRangTram>(bench, "chip_lamp", tag::kChip, Problem::Chip, &SetLevel::denKhuTrungRangTram)};
}

}  // namespace molarkit::content
