#include "game/treatment/mouth/stuck_food.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit {

// Some levels start their food long after it has come into view, and it must not change before the child's eyes.
void Xuong::ActiveGame(Skeleton& an, bool startedOpenMouth) {
  FollowBoneItem::ActiveGame(an, startedOpenMouth);
  spriteRenderer->sprite = FavouriteFood();
}

void Xuong::StartGame() {
  FollowBoneItem::StartGame();
  spriteRenderer->sprite = FavouriteFood();
}

const Sprite* Xuong::FavouriteFood() const {
  using enum LevelId;
  switch (Patient()) {
    case Bunny:
    case Chuot:
    case Monkey:
    case Pig:
    case GauTruc:
    case HaMa:
      return spriteCarrot;
    case Shiba:
    case Lion:
    case Raccoon:
    case Meerkat:
      return spriteBone;
    default:
      return spriteFist;
  }
}

void Xuong::MoveLocal(Vec3 pos, Action comp) { tween::LocalMove(GetNode(), pos, 0.5f).OnComplete(std::move(comp)); }

void Xuong::SetSortingOrder(int order) {
  spriteRenderer->order = order;
  if (&spriteRenderer->GetNode() != &GetNode()) spriteRenderer->GetNode().SetLocalPosition(Vec3(0));
}

}  // namespace molarkit
