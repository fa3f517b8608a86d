/*
 * Builds the two magnifiers, the close-ups that belong to them and the tools that work inside a
 * close-up. A magnifier function stores its hidden close-up in the level; the scraper and the
 * swabs then hang their targets in that node, so they must be added later. Places within a
 * close-up come from named anchors on its card sprite, which keeps targets and drawing together. A
 * swab and its bottle are linked both ways, and the bottle is what goes on the tray.
 */
#include "content/levels/effects.h"
#include "content/levels/tools.h"
#include "content/levels/treatment_room.h"
#include "engine/animation/particle_system.h"
#include "game/instruments/contact_relay.h"
#include "game/instruments/scraper.h"
#include "game/instruments/swabs.h"
#include "game/treatment/mouth/dirty_tongue.h"
#include "game/treatment/mouth/erasable_sprite.h"
#include "game/treatment/mouth/sores.h"

namespace molarkit::content {
namespace {

constexpr const char* kTongueCard = "close_ups/tongue/card";
constexpr const char* kMouthCard = "close_ups/mouth/card";

// Number 2 of kind "crumb" reads the anchor "crumb_2". The numbers start at 1, and so do the loops
// that call this.
Vec2 PlaceOn(const char* card, const std::string& kind, int number) {
  return Sprite::Load(card)->Anchor(fmt::format("{}_{}", kind, number));
}

// The shade and the close-up both start hidden, and whatever is added to the close-up later is
// hidden along with it. The level has one `blurRender`, so a second close-up would take the place
// of the first one's shade.
Node& AddCloseUp(PatientLevel& level, const char* card) {
  level.blurRender = AddShade(level.GetNode(), order::kBlur);
  level.blurRender->GetNode().SetActive(false);
  Node& closeUp = level.GetNode().AddChild("CloseUp", layout::kCloseUp);
  AddSprite(closeUp, card, order::kCloseUp);
  closeUp.SetActive(false);
  return closeUp;
}

KinhLup& AddMagnifier(Workbench& bench, Tool tool, KinhLupType type, Node& target) {
  Ref<SlidingTable> stand;
  // A magnifier with a step of its own brings a sliding stand to lie on. Otherwise `stand` stays
  // null, and the magnifier comes on a tray like other tools.
  if (bench.HasOwnStep(tool)) {
    stand = AddTable(bench.root, "Stand", layout::kTray).Add<SlidingTable>();
    AddTrayTop(*stand);
  }
  auto& magnifier = bench.AddItem<KinhLup>("magnifier", Workbench::kTall, stand ? &stand->GetNode() : nullptr);
  if (stand) magnifier.SetStartPos(stand->GetNode());
  magnifier.stand = stand;
  magnifier.kinhLupType = type;
  // The magnifier itself reacts to no tag, as contacts reach it through the relay on its lens.
  magnifier.collideTag = tag::kNothing;
  magnifier.rotateOnDown = 0;
  magnifier.mouseDownLs = Vec2(1.15f);
  magnifier.hintObjectList = {target};

  // Anything but `Luoi` gets the mouth's drawing, so a third type would need a case here.
  const std::string sprite = type == KinhLupType::Luoi ? "tongue" : "mouth";
  SpriteRenderer& look = AddSprite(magnifier.GetNode(), "instruments/magnifier/" + sprite, order::kResting);
  magnifier.mainRender = look;
  Node& lens = Workbench::AddTip(magnifier, look.sprite->Anchor("tip"));
  magnifier.phatHienTf = AddSprite(lens, "instruments/magnifier/lens", order::kResting).GetNode();
  lens.Add<BoxCollider>(Vec2(0.5f)).isTrigger = true;
  auto& relay = lens.Add<VaCham>();
  relay.vaChamParent = magnifier;
  // The relay knows its target by node name, "Tongue" or "Gums". Renaming either node is safe only
  // because the name is read from it here.
  relay.vachamObjectName = target.name;
  return magnifier;
}

template <class Kind>
Kind& AddSore(Node& closeUp, const char* tag, const std::string& sprite, Vec2 at) {
  Node& node = AddTarget(closeUp, tag, Vec2(1.7f), at);
  auto& sore = node.Add<Kind>();
  sore.banSpriteRender = AddSprite(node.AddChild("Bump"), sprite, order::kCloseUpMark);
  sore.banSpriteRender->GetNode().SetZ(-1);
  sore.centerPoint = node;
  // The arrow point keeps 0.65 above the top of the drawing, whatever its height: a top at 0.5
  // puts it at 1.15.
  AddArrowPoint(node, {0, sore.banSpriteRender->LocalBounds().Max().y + 0.65f});
  return sore;
}

/// The swab stands in its bottle, and its touch area takes in the bottle too.
template <class Kind>
Kind& AddSwab(Workbench& bench, const std::string& color, const char* targetTag) {
  // A size of zero leaves touches to the swab.
  auto& bottle = bench.AddItem<BinhTieuViem>("swab_bottle", Vec2(0));
  bottle.firstLocalScale = Vec2(0.9f);
  // Drawn one step above the swab, so that the bottle covers its lower part and the swab seems to
  // stand inside.
  AddSprite(bottle.GetNode(), "instruments/swab_bottle/" + color, order::kResting + 1, Px(0, 36));

  auto& swab = bench.AddItem<Kind>("swab", {3.6f, 4}, &bottle.GetNode());
  bottle.queTieuViem = swab;
  swab.binhTieuViem = bottle;
  swab.GetNode().SetLocalPosition(Px(0, -18));
  swab.returnPoint = bottle.GetNode().AddChild("AboveNeck", Px(0, -120));
  // The swab is a child of the bottle, so its scale of 1 still comes out at 0.9 while it stands
  // there.
  swab.firstLocalScale = Vec2(1);
  swab.mouseDownLs = Vec2(1.2f);
  swab.rotateOnDown = 45;
  swab.collideTag = targetTag;
  SpriteRenderer& look = AddSprite(swab.GetNode(), "instruments/swab/" + color, order::kResting);
  swab.mainRender = look;
  swab.point = Workbench::AddTip(swab, look.sprite->Anchor("tip"));
  swab.particle = AddSpray(*swab.point, "effects/bubble");
  return swab;
}

}  // namespace

Items AddTongueMagnifier(Workbench& bench) {
  PatientLevel& level = bench.level;
  Node& tongue = AddTarget(bench.root, "Tongue", {3.2f, 1.2f}, layout::kWings);
  level.luoiBan = tongue.Add<LuoiBan>();
  level.luoiBan->boneName = "tongue";
  level.luoiBan->arrowPoint = tongue;
  AddSprite(tongue, "mouth/tongue/dirt", order::kTongueDirt);
  AddArrowPoint(tongue, {0, 0.9f});
  level.luoiBanDetail = AddCloseUp(level, kTongueCard);
  level.kinhLup = AddMagnifier(bench, Tool::TongueMagnifier, KinhLupType::Luoi, tongue);
  return {level.kinhLup};
}

Items AddScraper(Workbench& bench) {
  constexpr float kCleanEnough = 0.85f;
  constexpr int kCrumbs = 4;
  // `AddTongueMagnifier` must have set this, or there is no close-up to work in.
  Node& closeUp = *bench.level.luoiBanDetail;
  SpriteRenderer& look =
      AddSprite(closeUp, "close_ups/tongue/coating", order::kCloseUpMark, Sprite::Load(kTongueCard)->Anchor("coating"));
  auto& coating = look.GetNode().Add<ErasePartImage>();
  // The collider takes both size and centre from the drawing, as its bounds need not be centred on
  // the node.
  coating.boxCollider = look.GetNode().Add<BoxCollider>(look.LocalBounds().size, look.LocalBounds().Centre());

  auto& scraper = bench.AddInstrument<LayTuaLuoi>("scraper", tag::kNothing);
  scraper.tuaLuoi = coating;
  scraper.mainHitTf = scraper.point;
  scraper.dungcuWidth = 26;
  // The goal is 85% of the coating, rounded down: 1001 pixels give 850. The rest may stay, so a
  // child need not hunt for the last specks.
  scraper.totalPixel = static_cast<int>(static_cast<float>(coating.TotalPixel()) * kCleanEnough);
  scraper.ps = AddPuff(*scraper.point, "effects/puff", Color::Hex(0xFFF3B0));
  scraper.hintObjectList = {look.GetNode()};
  for (int number = 1; number <= kCrumbs; ++number) {
    Node& crumb = AddTarget(closeUp, "Crumb", Vec2(1), PlaceOn(kTongueCard, "crumb", number));
    AddSprite(crumb, "close_ups/tongue/crumb", order::kCloseUpMark);
    scraper.banTfs.push_back(crumb);
  }
  return {scraper};
}

Items AddBlisterSwab(Workbench& bench) {
  auto& swab = AddSwab<QueViemMunLuoi>(bench, "blister", tag::kBlister);
  swab.totalViemLoiTo = 3;
  // The loop runs to the swab's own total, so the count it expects and the blisters made cannot
  // drift apart.
  for (int number = 1; number <= swab.totalViemLoiTo; ++number) {
    const Vec2 place = PlaceOn(kTongueCard, "blister", number);
    swab.hintObjectList.push_back(
        AddSore<MunLuoi>(*bench.level.luoiBanDetail, tag::kBlister, "close_ups/tongue/blister", place).GetNode());
  }
  // The bottle is returned because it is the piece that lies on the tray, with the swab as its
  // child.
  return {swab.binhTieuViem};
}

Items AddMouthMagnifier(Workbench& bench) {
  PatientLevel& level = bench.level;
  Node& gums = AddTarget(bench.root, "Gums", {4.4f, 2}, Px(-46, 0));
  AddArrowPoint(gums, Px(92, -80));
  level.mouthDetail = AddCloseUp(level, kMouthCard);
  level.phongDaiMouth = AddMagnifier(bench, Tool::MouthMagnifier, KinhLupType::Mouth, gums);
  // The sores on the gums belong to the patient's teeth, so they are collected once it is seated.
  // With `Sore` on teeth 8 and 10, two nodes are added.
  bench.WhenSeated([&plan = bench.plan](PatientLevel& seated) {
    for (const auto& tooth : Workbench::Afflicted(seated, plan, Problem::Sore)) {
      seated.viemLoiToTfs.push_back(tooth->viemLoiTo->GetNode());
    }
  });
  return {level.phongDaiMouth};
}

Items AddGumSwab(Workbench& bench) {
  // The close-up shows four sores however many teeth the plan lists. Numbers 2 and 3 are ulcers, 1
  // and 4 swellings, which must agree with the card's anchors.
  constexpr int kSores = 4;
  auto& swab = AddSwab<QueTieuViem>(bench, "gum", tag::kSore);
  for (int number = 1; number <= kSores; ++number) {
    const bool ulcer = number == 2 || number == 3;
    auto& sore = AddSore<ViemLoiTo>(*bench.level.mouthDetail, tag::kSore,
                                    ulcer ? "close_ups/mouth/ulcer" : "close_ups/mouth/swelling",
                                    PlaceOn(kMouthCard, "sore", number));
    sore.isVetLoet = ulcer;
    swab.hintObjectList.push_back(sore.GetNode());
  }
  return {swab.binhTieuViem};
}

}  // namespace molarkit::content
