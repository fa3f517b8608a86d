/*
 * Builds the probe with its scanner, and the lancet, cotton and gum spray that treat what it
 * finds. AddProbe also creates the hidden close-up of the tooth and stores its wound and injection
 * point in the level. The lancet and the gum spray read that wound while they are being built, so
 * the probe has to be added before them. The cotton balls find the pus inside the wound by its
 * tag.
 */
#include "content/levels/character.h"
#include "content/levels/tools.h"
#include "content/levels/treatment_room.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "game/instruments/cotton.h"
#include "game/instruments/lancet.h"
#include "game/instruments/sprays.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/gum_wound.h"
#include "game/treatment/waste_tray.h"

namespace molarkit::content {
namespace {

/// The face of the tooth in the close-up, which cheers up when its gum has healed.
class ToothFace final : public Component {
 public:
  explicit ToothFace(VetViemLoi& wound) : wound_(wound) {}

 private:
  void OnUpdate() override {
    // The wound's alpha serves as the sign of healing: nothing happens until it has faded to 0.
    if (wound_->render->color.a > 0) return;
    GetNode().Require<SpriteRenderer>().sprite = Sprite::Load("close_ups/tooth/relieved");
    tween::PunchScale(GetNode(), Vec2(0.15f), 0.6f, 6, 0.5f);
    // Switches itself off so that the change happens once; otherwise the punch would start anew at
    // each update.
    SetEnabled(false);
  }

  Ref<VetViemLoi> wound_;
};

VetViemLoi& AddWound(Node& closeUp, Vec2 at) {
  Node& node = AddTarget(closeUp, tag::kWound, {2.8f, 2.2f}, at);
  auto& wound = node.Add<VetViemLoi>();
  wound.centerPoint = node;
  wound.vetXungTf = AddSprite(node, "close_ups/tooth/swelling", order::kCloseUpMark).GetNode();
  wound.render = AddSprite(node, "close_ups/tooth/wound", order::kCloseUpMark);
  wound.cutLines = AddSprite(node, "close_ups/tooth/cut_line", order::kCloseUpMark).GetNode();
  AddArrowPoint(node, {0, 1.4f});

  // The pus is a target of its own inside the wound, with a different tag, so the cotton can look
  // for it while the lancet and the spray look for the wound.
  wound.vetMuTf = AddTarget(node, tag::kPus, {2.6f, 2});
  wound.vetMuTf->Add<VetMu>().spriteRenderer = AddSprite(*wound.vetMuTf, "close_ups/tooth/pus", order::kCloseUpMark);
  AddBouncingArrow(*wound.vetMuTf, {0, 1.4f});
  return wound;
}

// The trays stay at their usual order, so the shade lies just under them.
void AddToothCloseUp(PatientLevel& level) {
  Node& closeUp = *(level.toothDetail = level.GetNode().AddChild("ToothCloseUp", layout::kCloseUp));
  SpriteRenderer& shade = AddShade(closeUp, order::kLips);
  shade.color.a = 0.5f;
  shade.GetNode().SetZ(-3);
  const Sprite& card = *AddSprite(closeUp, "close_ups/tooth/card", order::kCloseUp).sprite;
  level.vetViemLoi = AddWound(closeUp, card.Anchor("wound"));
  // Comes after AddWound, because the face keeps a reference to the wound. It shares the sprite's
  // node, where it expects to find the renderer.
  AddSprite(closeUp, "close_ups/tooth/worried", order::kCloseUpMark).GetNode().Add<ToothFace>(*level.vetViemLoi);
  Node& point = AddInjectionPoint(closeUp, card.Anchor("injection"), /*lowerJaw=*/true, order::kCloseUpMark);
  // With this set, AddSyringe uses this one point instead of those on the patient's teeth.
  level.diemTiem = point.SetLocalScale(1.4f).Require<DiemTiem>();
  closeUp.SetActive(false);
}

void AnimateProbe(Xray& probe) {
  Node& look = probe.mainRender->GetNode();
  // The size goes from 1 to 1.15 and back to 1, so the loop has no jump. It scales the look and
  // not the probe's own node, whose scale changes when it is picked up.
  const auto beep = [&look, size = Curve{{0, 1}, {0.12f, 1.15f}, {0.45f, 1}}](float t) {
    look.SetLocalScale(size.At(t));
  };
  // No transition added here leads back to "Search", so the beep goes on once it has been
  // triggered.
  probe.animator = look.Add<Animator>()
                       .AddState("Search")
                       .AddState("Found", {.seconds = 0.45f, .loop = true, .pose = beep})
                       .AddTransition({.to = "Found", .onTrigger = Xray::kFound});
}

}  // namespace

Items AddProbe(Workbench& bench) {
  PatientLevel& level = bench.level;
  // Where a tray brings the probe, the machine makes room for it.
  const bool docked = bench.HasOwnStep(Tool::Probe);
  Node& machine = AddTable(bench.root, "Scanner", docked ? layout::kTray : layout::kSideTable);
  level.scanner = machine.Add<Scanner>();
  SpriteRenderer& panel = AddSprite(machine, "instruments/scanner/panel", order::kTray);
  level.scanner->render = panel;

  auto& probe = bench.AddItem<Xray>("probe", {3.8f, 2.2f}, docked ? &machine : nullptr);
  level.xray = level.scanner->xray = probe;
  probe.GetNode().Require<BoxCollider>().isTrigger = true;
  probe.firstLocalScale = Vec2(0.95f);
  probe.mouseDownLs = Vec2(1.2f);
  probe.isTag = false;
  probe.collideTag = tag::kAbscess;
  SpriteRenderer& look = AddSprite(probe.GetNode(), "instruments/scanner/probe", order::kResting);
  probe.mainRender = look;
  Workbench::AddTip(probe, look.sprite->Anchor("tip"));
  // Needs mainRender, which is set just above.
  AnimateProbe(probe);
  if (docked) {
    probe.GetNode().SetLocalPosition(panel.sprite->Anchor("dock"));
    // The dock is a separate node at the same anchor, so the start position stays with the machine
    // and does not move with the probe.
    probe.SetStartPos(machine.AddChild("Dock", panel.sprite->Anchor("dock")));
  }

  AddToothCloseUp(level);
  // The teeth are known only once the patient is seated. The level holds a single abscess, so with
  // several such teeth the last one stays.
  bench.WhenSeated([&plan = bench.plan](PatientLevel& seated) {
    for (const auto& tooth : Workbench::Afflicted(seated, plan, Problem::Abscess))
      seated.diemViemLoi = tooth->diemViemLoi;
  });
  return {probe};
}

Items AddLancet(Workbench& bench) {
  auto& lancet = bench.AddInstrument<DaoRachLoi>("lancet", tag::kWound);
  lancet.vetViemLoi = bench.level.vetViemLoi;
  lancet.hintObjectList = {lancet.vetViemLoi->GetNode()};
  return {lancet};
}

Items AddCotton(Workbench& bench) {
  auto& bowl = bench.AddItem<ChauBong>("cotton", Vec2(0));
  bowl.firstLocalScale = Vec2(1);
  // Three layers: the bowl at the back, then the back sprite of each ball, then its front sprite
  // at kResting.
  AddSprite(bowl.GetNode(), "instruments/cotton/bowl", order::kResting - 2, Px(0, 16));
  for (const Vec2 place : {Px(-56, -22), Px(56, -22), Px(0, -30)}) {
    auto& ball = bench.AddItem<Bong>("ball", {1.6f, 2.6f}, &bowl.GetNode());
    ball.GetNode().SetLocalPosition(place);
    ball.firstLocalScale = Vec2(0.9f);
    ball.mouseDownLs = Vec2(1.25f);
    ball.backSpriteRenderer = AddSprite(ball.GetNode(), "instruments/cotton/ball", order::kResting - 1);
    ball.mainRender = ball.spriteRenderer = AddSprite(ball.GetNode(), "instruments/cotton/ball", order::kResting);
    ball.banSp = Sprite::Load("instruments/cotton/soiled");
    ball.point = Workbench::AddTip(ball, Vec2(0));
    ball.muTag = tag::kPus;
    ball.khayDungRac = bench.level.khayDungRac;
    ball.chauBong = bowl;
    bowl.bongs.push_back(ball);
  }
  // The balls are children of the bowl, so returning the bowl brings them along.
  return {bowl};
}

Items AddGumSpray(Workbench& bench) {
  auto& spray = bench.AddInstrument<BinhXitLoi>("gum_spray", tag::kWound, Workbench::kTall);
  spray.hintObjectList = {bench.level.vetViemLoi->GetNode()};
  return {spray};
}

}  // namespace molarkit::content
