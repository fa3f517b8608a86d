/*
 * Builds the tools that take things out of the mouth or numb it, and the new teeth with their
 * sockets. The animations are made in code: poses move the nodes over time, and timed events call
 * back into the instrument, whose flags choose the next state. The tweezers and forceps copy the
 * waste tray from the level, so the room has to be built before them. The syringe looks for an
 * injection point in the level, so a close-up that provides one has to come earlier too.
 */
#include "content/levels/character.h"
#include "content/levels/tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton.h"
#include "game/instruments/forceps.h"
#include "game/instruments/syringe.h"
#include "game/instruments/tweezers.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/stuck_food.h"
#include "game/treatment/replacement_teeth.h"
#include "game/treatment/waste_tray.h"

namespace molarkit::content {
namespace {

Xuong& AddFood(Node& level, int number) {
  Node& node = AddTarget(level, tag::kFood, Vec2(1.3f), layout::kWings);
  auto& food = node.Add<Xuong>();
  food.boneName = fmt::format("food_{}", number);
  food.spriteRenderer = AddSprite(node, "mouth/food/fish", order::kInMouth);
  food.spriteRenderer->GetNode().SetLocalRotation(number % 2 == 0 ? 12 : -28);
  // Keeps the sprite that the food starts with, next to the two it can change to.
  food.spriteFist = food.spriteRenderer->sprite;
  food.spriteBone = Sprite::Load("mouth/food/bone");
  food.spriteCarrot = Sprite::Load("mouth/food/carrot");
  AddArrowPoint(node, {0, 1.2f});
  return food;
}

/// One half of a gripper, on a node that turns about the hinge. `origin` is where the drawing's origin is in `parent`.
SpriteRenderer& AddHalf(Node& parent, const std::string& sprite, int order, Vec2 origin = Vec2(0)) {
  // The parent node stands on the hinge and the sprite is shifted back by the same amount, so the
  // drawing stays in place but turns about the hinge. With a hinge at (0.5, 2) and no origin, the
  // node is at (0.5, 2), the sprite at (-0.5, -2), and the sum is zero.
  const Vec2 hinge = Sprite::Load(sprite)->Anchor("hinge");
  return AddSprite(parent.AddChild("Hinge", origin + hinge), sprite, order, -hinge);
}

// For the upper jaw one clip runs in, holds and comes out again. For the lower jaw the needle goes
// in and stays there until kOutLower starts the clip that draws it out, which ends with its own
// event.
void AnimateSyringe(KimTiemTe& syringe) {
  constexpr float kIn = 0.25f, kOut = 0.2f, kDepth = -0.22f;
  // The time scale is read here once, so it must be set before this call. At 0.3, an action of 0.6
  // s keeps the needle in for 2 s.
  const float injecting = syringe.anim->Duration(Instrument::ACTION_ANIM) / syringe.animTiemTimeScale;
  Node& look = syringe.anim->GetNode();
  const auto along = [&look](Curve depth) {
    return [&look, depth](float t) { look.SetLocalPosition(depth.At(t), 0); };
  };
  const AnimatorEvent needleIn{kIn, [&syringe] { syringe.TiemAnimEvent(); }};
  const AnimatorEvent needleOut{kOut, [&syringe] { syringe.DoneTiemDuoiAnimEvent(); }};
  // The needle first draws back to 0.25, then reaches its depth at 0.25 s, holds it while
  // injecting and returns to 0. "Lower" plays the same curve but stops after kIn, with the needle
  // still in.
  const Curve inAndOut{{0, 0}, {0.12f, 0.25f}, {kIn, kDepth}, {kIn + injecting, kDepth}, {kIn + injecting + kOut, 0}};

  syringe.animator =
      look.Add<Animator>()
          .AddState("Idle")
          .AddState("Upper", {.seconds = kIn + injecting + kOut, .pose = along(inAndOut), .events = {needleIn}})
          .AddState("Lower", {.seconds = kIn, .pose = along(inAndOut), .events = {needleIn}})
          .AddState("LowerOut", {.seconds = kOut, .pose = along({{0, kDepth}, {kOut, 0}}), .events = {needleOut}})
          .AddTransition({.from = "Idle", .to = "Upper", .whenTrue = KimTiemTe::kInUpper})
          .AddTransition({.from = "Idle", .to = "Lower", .whenTrue = KimTiemTe::kInLower})
          .AddTransition({.from = "Lower", .to = "LowerOut", .whenTrue = KimTiemTe::kOutLower})
          .AddTransition({.from = "Upper", .to = "Idle", .atEnd = true})
          .AddTransition({.from = "LowerOut", .to = "Idle", .atEnd = true});
}

/// The forceps close, rock the tooth loose about their tips, and pop it out.
void AnimateForceps(KimNhoRang& forceps) {
  constexpr float kGripped = 0.25f, kPulled = 2.3f, kSettled = 0.2f, kOpened = 0.1f, kAtRest = 0.3f, kShut = 4;
  Node& tips = *forceps.rangPoint;
  // The tips must already be in place, because this position is what both the pull and the
  // settling refer to.
  const Vec2 rest = tips.LocalPosition();
  const auto close = [&forceps](float degrees) {
    forceps.renderBelow->GetNode().Parent()->SetLocalRotation(-degrees);
    forceps.renderAbove->GetNode().Parent()->SetLocalRotation(degrees);
  };
  const auto pull = [&](float upwards) {
    // Turning the direction back by rotateOnDown makes up for the tilt of the held forceps, so the
    // tooth comes out straight. The angle is read now; changing it later does not alter the clips.
    const Vec2 way = Rotated({0, upwards}, -forceps.rotateOnDown);
    const Curve jaws{{0, 0}, {0.12f, -8}, {kGripped, kShut}};
    // The swings grow from 7 to 13 degrees and are back at 0 by 2 s, just when the tooth pops.
    const Curve rock{{kGripped, 0}, {0.45f, 7},  {0.75f, -7}, {1.05f, 10},
                     {1.3f, -10},   {1.55f, 13}, {1.8f, -13}, {2, 0}};
    // A small push inwards to -0.08 comes before the pop, which covers the full distance between 2
    // s and 2.3 s.
    const Curve lift{{1.9f, 0}, {2, -0.08f}, {kPulled, 1, Ease::OutBack}};
    // The pose is played long after `pull` and its locals are gone, so it copies the curves,
    // `rest`, `way` and `close`. The tips are a reference because their node is what has to move.
    const auto pose = [=, &tips](float t) {
      close(jaws.At(t));
      tips.SetLocalRotation(rock.At(t)).SetLocalPosition(rest + way * lift.At(t));
    };
    return AnimatorClip{.seconds = kPulled,
                        .pose = pose,
                        .events = {{kGripped, [&forceps] { forceps.KimDiVaoEvent(); }},
                                   {kPulled, [&forceps] { forceps.EndAnimNhoRang(); }}}};
  };
  // Each step starts from the current position, so no start has to be stored and a pull in either
  // direction can end here. At half time half of the remaining way is covered; at kSettled the
  // factor is 1 and the tips are exactly at rest.
  const auto settle = [&tips, rest](float t) {
    tips.SetLocalPosition(Lerp(Vec2(tips.LocalPosition()), rest, t / kSettled));
  };
  // The jaws spring from 4 to -12 degrees by 0.1 s, when the event lets the tooth go, and return
  // to 0 by 0.3 s.
  const auto open = [close, jaws = Curve{{0, kShut}, {kOpened, -12}, {kAtRest, 0}}](float t) { close(jaws.At(t)); };

  forceps.animator = forceps.GetNode()
                         .Add<Animator>()
                         .AddState("Idle")
                         .AddState("PullLower", pull(1))
                         .AddState("PullUpper", pull(-1))
                         .AddState("Carry", {.seconds = kSettled, .pose = settle})
                         .AddState("LetGo", {.seconds = kAtRest,
                                             .pose = open,
                                             .events = {{kOpened, [&forceps] { forceps.ThaRangAnimEvent(); }},
                                                        {kAtRest, [&forceps] { forceps.EndThaRangAnimEvent(); }}}})
                         .AddTransition({.from = "Idle", .to = "PullLower", .whenTrue = KimNhoRang::kPullLower})
                         .AddTransition({.from = "Idle", .to = "PullUpper", .whenTrue = KimNhoRang::kPullUpper})
                         .AddTransition({.from = "PullLower", .to = "Carry", .atEnd = true})
                         .AddTransition({.from = "PullUpper", .to = "Carry", .atEnd = true})
                         .AddTransition({.from = "Carry", .to = "LetGo", .whenTrue = KimNhoRang::kLetGo, .atEnd = true})
                         .AddTransition({.from = "LetGo", .to = "Idle", .atEnd = true});
}

ToothTarget& AddSocket(Node& level, int number) {
  Node& node = AddTarget(level, "Socket " + ToothName(number), {2.2f, 2.4f}, layout::kWings);
  auto& socket = node.Add<ToothTarget>();
  socket.toothName = ToothName(number);
  socket.boxCollider = node.Require<BoxCollider>();
  socket.render = AddSprite(node, "mouth/marks/tooth_outline", order::kInMouth);
  socket.render->GetNode().SetLocalRotation(ToothTilt(number));
  return socket;
}

}  // namespace

Items AddTweezers(Workbench& bench) {
  constexpr int kPiecesOfFood = 4;
  auto& tweezers = bench.AddItem<GapXuong>("tweezers");
  tweezers.collideTag = tag::kFood;
  tweezers.khayDungRac = bench.level.khayDungRac;
  tweezers.renderBelow = AddHalf(tweezers.GetNode(), "instruments/tweezers/lower", order::kResting);
  tweezers.renderAbove = AddHalf(tweezers.GetNode(), "instruments/tweezers/upper", order::kResting);
  tweezers.downTf = tweezers.renderBelow->GetNode().Parent();
  tweezers.upTf = tweezers.renderAbove->GetNode().Parent();
  tweezers.point = Workbench::AddTip(tweezers, tweezers.renderAbove->sprite->Anchor("tip"));
  for (int number = 1; number <= kPiecesOfFood; ++number) {
    // The same piece goes into both lists: the food itself into `xuongs`, its node into the hints.
    tweezers.hintObjectList.push_back(tweezers.xuongs.emplace_back(AddFood(bench.root, number))->GetNode());
  }
  bench.level.xuongs = tweezers.xuongs;
  return {tweezers};
}

Items AddSyringe(Workbench& bench) {
  auto& syringe = bench.AddInstrument<KimTiemTe>("syringe", tag::kInjection);
  syringe.animTiemTimeScale = 0.3f;
  AnimateSyringe(syringe);
  // Three sources for the injection points: a single point already in the level, as the tooth
  // close-up provides; a SetLevel, which just receives the syringe; or else the points of the
  // teeth with rot, which can be collected only once the patient is seated. The plan is captured
  // by reference and must still exist then.
  if (bench.level.diemTiem) {
    syringe.SetDiemTiem({bench.level.diemTiem});
  } else if (auto* set = dynamic_cast<SetLevel*>(&bench.level)) {
    set->kimTiem = syringe;
  } else {
    bench.WhenSeated([&syringe, &plan = bench.plan](PatientLevel& level) {
      for (const auto& tooth : Workbench::Afflicted(level, plan, Problem::Rot))
        level.diemTiems.push_back(tooth->diemTiem);
      syringe.SetDiemTiem(level.diemTiems);
    });
  }
  return {syringe};
}

Items AddForceps(Workbench& bench) {
  auto& forceps = bench.AddItem<KimNhoRang>("forceps");
  forceps.collideTag = tag::kTooth;
  forceps.khayDungRac = bench.level.khayDungRac;
  const Vec2 tip = Sprite::Load("instruments/forceps/above")->Anchor("tip");
  forceps.rangPoint = forceps.point = Workbench::AddTip(forceps, tip);
  // The halves hang below the tips, so rocking the tips swings the whole forceps about them.
  // Passing -tip as the origin brings the drawing back to where it would be without that extra
  // node.
  forceps.renderBelow = AddHalf(*forceps.rangPoint, "instruments/forceps/below", order::kResting, -tip);
  forceps.renderAbove = AddHalf(*forceps.rangPoint, "instruments/forceps/above", order::kResting, -tip);
  // Has to follow the lines above, since it reads the tips and their position.
  AnimateForceps(forceps);
  // A gap is made for each tooth, not just the rotten ones, and can be looked up by the tooth's
  // name.
  for (int number = 1; number <= layout::kTeeth; ++number) {
    auto& gap = bench.root.AddChild("Gap " + ToothName(number)).Add<FollowBoneItem>();
    gap.boneName = ToothName(number);
    forceps.emptyToothPair[gap.boneName] = gap.GetNode();
    bench.level.emptyFollowTooths.push_back(gap);
  }
  bench.Assign(forceps, Problem::Rot, &SetLevel::kimNhoRang);
  return {forceps};
}

Items AddNewTeeth(Workbench& bench) {
  auto& pieces = bench.root.AddChild("NewTeeth").Add<TeethSource>();
  for (const int number : bench.plan.problems.at(Problem::Rot)) {
    auto& piece = bench.AddItem<ToothSource>("New " + ToothName(number), {3.2f, 2});
    piece.toothName = ToothName(number);
    piece.isTag = false;
    piece.firstLocalScale = Vec2(1);
    piece.mouseDownLs = Vec2(1.2f);
    piece.mainRender = piece.render = AddSprite(piece.GetNode(), "tooth/toothA/" + piece.toothName, order::kResting);
    piece.render->GetNode().SetLocalRotation(ToothTilt(number));
    piece.centerPoint = Workbench::AddTip(piece, Vec2(0));
    // Each new tooth gets a socket of its own, made from the same number, so their names match.
    piece.toothTarget = bench.level.teethTarget.emplace_back(AddSocket(bench.root, number));
    pieces.sources.push_back(piece);
  }
  bench.level.teethSource = pieces.sources;
  return AsItems(pieces.sources);
}

}  // namespace molarkit::content
