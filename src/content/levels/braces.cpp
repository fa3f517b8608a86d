/*
 * Sets up two orthodontic tools: single brackets joined by wires, and one-piece arches for the
 * upper and the lower jaw. Each function makes a controller, fills its lists and returns the
 * pieces as items. What concerns the teeth is put off with `WhenSeated`, since it needs the
 * patient's teeth to be there.
 */
#include <array>

#include "content/levels/tools.h"
#include "engine/draw/line_renderer.h"
#include "game/instruments/arch_braces.h"
#include "game/instruments/brackets.h"
#include "game/treatment/patient.h"

namespace molarkit::content {
namespace {

void MakeTeethCrooked(PatientLevel& level) {
  constexpr std::array<float, layout::kTeeth> kDegrees{12, -16, 15, -12, 17, -14, -15, 13, -17, 16, -12, 14};
  // The turn goes to the crown, not to the tooth's node, so it adds to the tooth's own tilt: -20
  // and 12 make -8. Marks and the bracket's seat hang on the crown and turn with it.
  for (size_t i = 0; i < kDegrees.size(); ++i)
    level.player->GetTeeth().at(i)->renderParent->SetLocalRotation(kDegrees[i]);
}

// Both jaws share one collision tag, so it is `mTarget` that ties a piece to its own jaw.
NiengRang2& AddArch(Workbench& bench, const std::string& jaw, const std::string& targetName) {
  Node& place = bench.root.AddChild(targetName, layout::kWings);
  auto& target = place.Add<NiengRang2Target>();
  target.boneName = "arch_" + jaw;
  target.render = AddSprite(place, "instruments/arch/" + jaw + "_outline", order::kInMouth);
  target.col2D = AddTarget(place, tag::kArch, {8, 4}).Require<BoxCollider>();

  auto& piece = bench.AddItem<NiengRang2>(jaw + "_arch", {9.2f, 6});
  piece.firstLocalScale = Vec2(0.4f);
  piece.collideTag = tag::kArch;
  piece.mainRender = AddSprite(piece.GetNode(), "instruments/arch/" + jaw, order::kResting);
  piece.mTarget = target;
  piece.parent = place;
  Workbench::AddTip(piece, Vec2(0));
  return piece;
}

}  // namespace

Items AddBrackets(Workbench& bench) {
  // Wires run between neighbours within a row: six teeth need five, and two rows need ten.
  constexpr int kWires = 2 * (layout::kTeethPerRow - 1);
  Node& node = bench.root.AddChild("Brackets");
  auto& controller = node.Add<NiengRangController>();
  controller.rangAmount = layout::kTeeth;
  for (int i = 0; i < controller.rangAmount; ++i) {
    auto& bracket = bench.AddItem<NiengRang>("bracket", {0.6f, 0.8f});
    bracket.collideTag = tag::kTooth;
    bracket.firstLocalScale = Vec2(2);
    bracket.mouseDownLs = Vec2(2.4f);
    bracket.mainRender = AddSprite(bracket.GetNode(), "instruments/bracket/body", order::kResting);
    // The inverse scale cancels `kFittedScale`, so the picture has its natural size when the
    // bracket is at that scale.
    bracket.mainRender->GetNode().SetLocalScale(1 / NiengRang::kFittedScale);
    controller.allNiengRang.push_back(bracket);
  }
  for (int i = 0; i < kWires; ++i) {
    // One order below the resting brackets, so that the wires pass beneath them. They have no
    // points yet.
    auto& wire = node.AddChild("Wire").Add<LineRenderer>(order::kResting - 1);
    wire.color = Color::Hex(0x7182A3);
    controller.lineRenderers.push_back(wire);
  }
  bench.WhenSeated(MakeTeethCrooked);
  return AsItems(controller.allNiengRang);
}

Items AddArchBraces(Workbench& bench) {
  auto& controller = bench.root.AddChild("ArchBraces").Add<NiengRang2Controller>();
  controller.player = bench.level.player;
  controller.niengRang2s = {AddArch(bench, "upper", "HamTren"), AddArch(bench, "lower", "HamDuoi")};
  // The targets are listed in the order of the pieces, upper jaw first, so the same index fits
  // both lists.
  for (const auto& piece : controller.niengRang2s) controller.niengRang2Targets.push_back(piece->mTarget);
  bench.WhenSeated(MakeTeethCrooked);
  // The controller's lists of upper and lower teeth stay empty until the patient is seated.
  bench.WhenSeated([&controller](PatientLevel& level) {
    for (const auto& tooth : level.player->GetTeeth()) {
      (tooth->isRangDuoi ? controller.downTooths : controller.upTooths).push_back(tooth);
    }
  });
  return AsItems(controller.niengRang2s);
}

}  // namespace molarkit::content
