/*
 * Snaps brackets onto teeth, then wires each arch in tooth order and pulls the wired teeth
 * straight. A bracket claims a free tooth on contact, hops onto it and reports to the controller,
 * which counts it and files it by tooth number. When the count reaches `rangAmount`, a routine
 * sorts each arch and joins neighbours one wire at a time, and OnLayout keeps the wire ends on the
 * brackets. StartGame must run before the first bracket lands, as it clears the count and fills
 * the list that hints are drawn from.
 */
#include "game/instruments/brackets.h"

#include <algorithm>
#include <charconv>

#include "engine/draw/line_renderer.h"
#include "game/data/event_bus.h"
#include "game/treatment/particle.h"
#include "game/treatment/sorting_order.h"

namespace molarkit {
namespace {

constexpr int kFirstUpperTooth = 7;
constexpr float kWireSeconds = 0.35f;

/// The number after the underscore, or 0.
int ToothNumber(std::string_view name) {
  int number = 0;
  if (const size_t underscore = name.find('_'); underscore != name.npos) {
    // A name such as "a_12" gives 12. Without digits after the underscore, from_chars leaves the 0
    // as it is.
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), number);
  }
  return number;
}

}  // namespace

void NiengRang::ActiveGame() {
  Item::ActiveGame();
  curTooth = nullptr;
}

void NiengRang::ShowGuide() { NiengRangController::Instance->Hint(true); }
void NiengRang::OnCompleteReturn() { NiengRangController::Instance->Hint(false); }
void NiengRang::DoneHint() { NiengRangController::Instance->Hint(false); }

void NiengRang::PickUp() {
  Item::PickUp();
  NiengRangController::Instance->DisHint();
}

bool NiengRang::OnCollide(Node& target) {
  auto* tooth = target.Get<Tooth>();
  if (curTooth || !tooth || tooth->daNiengRang) return false;
  // Claimed before the hop starts, so a second bracket that touches this tooth in the meantime is
  // refused.
  tooth->daNiengRang = true;
  active_ = false;
  curTooth = tooth;
  toothId = ToothNumber(tooth->toothName);

  Node& node = GetNode();
  node.SetParent(*tooth->niengRangTf->Parent());
  const Vec2 anchor = tooth->niengRangTf->LocalPosition();
  // The x move lasts the whole half second, while y peaks halfway and then falls: with `anchor.y`
  // 2 it goes to 3 and back to 2.
  Sequence(node)
      .Join(tween::Rotate(node, 0, 0.21f))
      .Join(tween::LocalMoveX(node, anchor.x, 0.5f))
      .Join(tween::Scale(node, kFittedScale, 0.5f))
      .Join(tween::LocalMoveY(node, anchor.y + 1, 0.25f))
      .Insert(0.25f, tween::LocalMoveY(node, anchor.y, 0.25f))
      .OnComplete([this] {
        if (mainRender) mainRender->order = order::kResting;
        NiengRangController::Instance->AddNiengRang(*this);
      });
  return false;
}

void NiengRangController::OnCreate() {
  Instance = this;
  StartGame();
}

void NiengRangController::StartGame() {
  niengCnt_ = 0;
  pairs_.clear();
  niengRangDuois_.clear();
  niengRangTrens_.clear();
  lineNiengRangs_.clear();
  allNiengRangTmp_ = AsItems(allNiengRang);
}

void NiengRangController::OnEnable() {
  RegisterListener(*this, EventID::CloseMouthAnimEvent, [this] {
    Log::Info("{} CloseMouthAnimEVent", GetNode().name);
    for (const auto& wire : lineRenderers) wire->GetNode().SetActive(false);
  });
}

void NiengRangController::OnDisable() { RemoveListener(*this, EventID::CloseMouthAnimEvent); }

void NiengRangController::AddNiengRang(NiengRang& bracket) {
  PostEvent(*this, EventID::UpdateTaskProcess, ++niengCnt_);
  PostEvent(*this, EventID::TaskDone);
  // Taken off the list before the hint moves on, so the hint cannot land on a placed bracket.
  std::erase(allNiengRangTmp_, &bracket);
  Hint(false);
  (bracket.toothId < kFirstUpperTooth ? niengRangDuois_ : niengRangTrens_).push_back(bracket);
  if (niengCnt_ == rangAmount) StartRoutine(Wire());
}

Routine NiengRangController::Wire() {
  for (auto* arch : {&niengRangDuois_, &niengRangTrens_}) {
    std::ranges::stable_sort(*arch, {}, [](const auto& bracket) { return bracket->toothId; });
    // Neighbours in sorted order are joined, even across a gap: ids 1, 3 and 4 give the wires 1-3
    // and 3-4. An arch with fewer than two brackets gets none.
    for (size_t i = 1; i < arch->size(); ++i) {
      co_await Seconds(kWireSeconds);
      AddLineToPair(*(*arch)[i - 1], *(*arch)[i]);
    }
    co_await Seconds(kWireSeconds);
  }
  PostEvent(*this, EventID::ItemCompeteReturn);
}

std::string NiengRangController::GetIdOfPair(int id1, int id2) {
  // The smaller id goes first, so 5 and 4 give the same "4_5" as 4 and 5, and a pair is wired
  // once.
  return fmt::format("{}_{}", std::min(id1, id2), std::max(id1, id2));
}

void NiengRangController::AddLineToPair(NiengRang& after, NiengRang& niengRang) {
  const std::string pair = GetIdOfPair(after.toothId, niengRang.toothId);
  if (pairs_.contains(pair)) return;
  // Tested before the pair is recorded: with no renderer left, the pair gets no wire and its teeth
  // are not pulled.
  if (lineNiengRangs_.size() >= lineRenderers.size()) return Log::Error("Error bla bla");
  pairs_.insert(pair);
  lineNiengRangs_.push_back({after, niengRang, lineRenderers[lineNiengRangs_.size()]});
  after.curTooth->NiengRang(0.2f);
  niengRang.curTooth->NiengRang(0.2f);
  Particle::Instance->Play(niengRang.curTooth->centerPoint->Position());
}

// Last in the frame, when the teeth have followed the jaw.
void NiengRangController::OnLayout() {
  const Vec3 behind(0, 0, 0.1f);
  for (const auto& [from, to, wire] : lineNiengRangs_) {
    wire->points = {from->GetNode().Position() + behind, to->GetNode().Position() + behind};
  }
}

}  // namespace molarkit
