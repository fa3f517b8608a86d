/*
 * Builds a patient in the chair: the skeleton and, under a "Teeth" node, one tooth for each
 * number. Every tooth gets the full set of marks, a chip, a food scrap, an abscess, a sore and an
 * injection point, whatever the level is about. Most parts hang on the tooth's crown, and `Crown`
 * mirrors their art and offsets for the lower jaw, so that one set of sprites and distances serves
 * both.
 */
#include "content/levels/character.h"

#include <array>

#include "content/levels/parts.h"
#include "content/patient_art.h"
#include "engine/animation/skeleton.h"
#include "game/treatment/arrows.h"
#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/sores.h"
#include "game/treatment/mouth/tooth.h"
#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit::content {
namespace {

constexpr Vec2 kCrown{1.42f, 1.5f};
constexpr Vec2 kArrowAbove{0, Arrows::kAboveCentre};

/// A tooth under construction. Marks are drawn for an upper tooth, and turned over for a lower one.
struct Crown {
  Node& node;
  // (1, 1) for an upper tooth and (1, -1) for a lower one.
  Vec2 flip;

  Vec2 TowardsGum(float pixels) const { return Px(0, -pixels) * flip; }
  SpriteRenderer& AddLook(Node& mark, const std::string& sprite, int order) const {
    SpriteRenderer& look = AddSprite(mark, "mouth/marks/" + sprite, order);
    // Only the picture is mirrored. The mark's own node keeps its scale, and so an arrow point
    // added to it stays above in both jaws.
    look.GetNode().SetLocalScale(flip);
    return look;
  }
};

// `look` names the field of `VetBan` that receives the picture, so it has to match `kind`.
// `InitBan` comes last, once the kind, the picture and the colours are set.
void AddMark(const Crown& crown, ToothBan kind, const std::string& sprite, Ref<Node> VetBan::*look) {
  auto& mark = AddTarget(crown.node, NameOf(kind), kCrown).Add<VetBan>();
  mark.toothBan = kind;
  mark.*look = crown.AddLook(mark.GetNode(), sprite, order::kToothMark).GetNode();
  mark.colorBanDau = Color::Hex(0x8A5A4E);
  mark.colorKhoanLan1 = Color::Hex(0x44384E);
  mark.colorKhoanLan2 = Color::Hex(0xB0A8B8);
  mark.colorDoCaoLan3 = Color::Hex(0x8FD8FF);
  mark.InitBan();
}

void AddChip(const Crown& crown) {
  Node& node = AddTarget(crown.node, tag::kChip, kCrown);
  auto& chip = node.Add<RangMe>();
  chip.mainRender = crown.AddLook(node, "chipped", order::kToothMark);
  chip.rangTram = Sprite::Load("mouth/marks/filled");
  // The anchor is given for the sprite as drawn, so it has to be mirrored as well: (0.3, -0.4)
  // would become (0.3, 0.4) on a lower tooth. The composite and its target point both sit on that
  // corner.
  const Vec2 corner = chip.mainRender->sprite->Anchor("chip") * crown.flip;
  chip.compositeRender = AddSprite(node, "mouth/marks/composite", order::kInMouth, corner);
  chip.doCompositePoint = node.AddChild("Corner", corner);
  AddArrowPoint(node, kArrowAbove);
}

void AddScrap(const Crown& crown, bool toTheRight) {
  Node& node = AddTarget(crown.node, ThucAnThua::kName, {0.9f, 1.2f}, Px(toTheRight ? 44 : -44, 0));
  node.Add<ThucAnThua>();
  crown.AddLook(node, "scrap", order::kLips).GetNode().SetZ(-1);
  AddArrowPoint(node, kArrowAbove);
}

void AddAbscess(const Crown& crown) {
  Node& node = AddTarget(crown.node, tag::kAbscess, Vec2(1.3f), crown.TowardsGum(16));
  auto& abscess = node.Add<DiemViemLoi>();
  abscess.render = crown.AddLook(node, "inflamed", order::kInMouth);
  abscess.box = node.Require<BoxCollider>();
  AddArrowPoint(node, kArrowAbove);
}

void AddSore(const Crown& crown) {
  // Unlike the abscess this is a plain node without a target of its own, and its picture is not
  // mirrored.
  Node& node = crown.node.AddChild("Sore", crown.TowardsGum(58));
  node.Add<ViemLoiTo>().banSpriteRender = AddSprite(node, "mouth/gums/sore", order::kInMouth);
}

void AddTooth(Node& teeth, int number) {
  // The scale of 0 keeps the tooth invisible until something scales it up.
  Node& node = AddTarget(teeth, tag::kTooth, kCrown).SetLocalRotation(ToothTilt(number)).SetLocalScale(0);
  auto& tooth = node.Add<Tooth>();
  node.name = tooth.toothName = ToothName(number);
  // The lower jaw comes first: with six to a row, 1 to 6 are lower teeth and 7 to 12 upper ones.
  tooth.isRangDuoi = number <= layout::kTeethPerRow;

  const Crown crown{node.AddChild("Crown"), {1, tooth.isRangDuoi ? -1 : 1}};
  tooth.renderParent = crown.node;
  tooth.render = AddSprite(crown.node, "tooth/toothA/" + tooth.toothName, order::kTooth);
  // The centre and the grip belong to the tooth's node and stay put when the crown is turned,
  // while the bracket's seat follows the crown.
  tooth.centerPoint = node.AddChild("Centre");
  tooth.nhoRangPoint = node.AddChild("Grip", Px(8, 0));
  tooth.niengRangTf = crown.node.AddChild("BracketSeat");

  AddMark(crown, ToothBan::BuaRang, "stain", &VetBan::buaRang);
  AddMark(crown, ToothBan::MangBam, "plaque", &VetBan::mangBam);
  AddMark(crown, ToothBan::CaoRang, "tartar", &VetBan::caoRang);
  AddMark(crown, ToothBan::LoSau, "cavity", &VetBan::loSau);
  AddChip(crown);
  // The scrap lies in the gap to the right, except at the last tooth of a row, such as 6 or 12,
  // where it goes to the left.
  AddScrap(crown, number % layout::kTeethPerRow != 0);
  AddAbscess(crown);
  AddSore(crown);
  AddInjectionPoint(crown.node, crown.TowardsGum(56), tooth.isRangDuoi, order::kInMouth);
  // Called last, when all parts of the tooth are in place.
  tooth.SetDentis();
}

}  // namespace

// Pads to two digits, so 1 gives "t_01". The name is also part of the sprite's path and must match
// it.
std::string ToothName(int number) { return fmt::format("t_{:02}", number); }

float ToothTilt(int number) {
  constexpr std::array<float, layout::kTeeth> kTilts{-20, -11, -3, 3, 11, 20, -9, -5, -1, 1, 5, 9};
  // Numbers start at 1: 1 gives -20 and 7 gives -9. Zero turns into a huge index, and `at` throws.
  return kTilts.at(static_cast<size_t>(number - 1));
}

// `at` is used as it is, so the caller mirrors it for a lower jaw, as `AddTooth` does with
// `TowardsGum`.
Node& AddInjectionPoint(Node& parent, Vec2 at, bool lowerJaw, int order) {
  Node& node = AddTarget(parent, tag::kInjection, {1.3f, 1.5f}, at);
  auto& point = node.Add<DiemTiem>();
  point.render = AddSprite(node, "mouth/marks/injection", order);
  point.isDuoi = lowerJaw;
  AddArrowPoint(node, {0, 0.95f});
  return node;
}

void BuildCharacter(Node& node, LevelId patient) {
  node.Add<Skeleton>(PatientArt("chair", patient), order::kPatient);
  Node& teeth = node.AddChild("Teeth");
  for (int number = 1; number <= layout::kTeeth; ++number) AddTooth(teeth, number);
}

}  // namespace molarkit::content
