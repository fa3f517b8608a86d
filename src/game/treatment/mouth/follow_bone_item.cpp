/*
 * Keeps an item on its bone and scales it with the jaw. `ActiveGame` resets it to size 0, the
 * mouth event or the caller lets it follow, and each late update then moves and scales it until
 * the size settles and `DoneScale` runs.
 */
#include "game/treatment/mouth/follow_bone_item.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/data/event_bus.h"
#include "game/treatment/game_manager.h"
#include "game/treatment/mouth/jaw.h"

namespace molarkit {

LevelId FollowBoneItem::Patient() {
  return GameManager::instance ? GameManager::instance->GetCurentLevelId() : LevelId::None;
}

// Has to be taken before `ActiveGame` zeroes the scale, since the jaw's scale is multiplied by it.
void FollowBoneItem::OnCreate() { firstLossyScale_ = GetNode().WorldScale(); }

void FollowBoneItem::OnEnable() {
  RegisterListener(*this, EventID::IsStartOpenMouth,
                   [this] { tween::After(*this, 0.3f, [this] { isStartOpenMouth = true; }); });
}

void FollowBoneItem::OnDisable() { RemoveListener(*this, EventID::IsStartOpenMouth); }

void FollowBoneItem::ActiveGame(Skeleton& an, bool startedOpenMouth) {
  GetNode().SetActive(true);
  GetNode().SetLocalScale(0);
  anim_ = an;
  canInteract = false;
  isStartOpenMouth = startedOpenMouth;
  isDoneScale_ = false;
}

void FollowBoneItem::UpdateFollow() {
  if (!isStartOpenMouth || !anim_) return;
  Node& node = GetNode();
  if (bowlBone_.Find(*anim_, boneName)) node.SetPosition(bowlBone_.Position() + AddPosBone + Vec2(0, Lift()));

  // Without a jaw bone the item still moves with its own bone but keeps its size.
  if (!boneM1_.FindJaw(*anim_)) return;
  constexpr float kUnchanged = 1e-5f;
  const Vec2 before = node.LocalScale();
  node.SetLocalScale(boneM1_.Scale() * firstLossyScale_);
  // The flag is only swapped once the size holds still, so `DoneScale` runs once per `ActiveGame`.
  if (Distance(before, node.LocalScale()) < kUnchanged && !std::exchange(isDoneScale_, true)) DoneScale();
}

}  // namespace molarkit
