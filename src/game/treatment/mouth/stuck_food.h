#pragma once

#include "game/treatment/mouth/follow_bone_item.h"

namespace molarkit {

class Sprite;
class SpriteRenderer;

/// A piece of the patient's favourite food, stuck in its teeth until the tweezers take it.
class Xuong final : public FollowBoneItem {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  const Sprite* spriteBone = nullptr;
  const Sprite* spriteFist = nullptr;  ///< The fish.
  const Sprite* spriteCarrot = nullptr;

  void ActiveGame(Skeleton& an, bool startedOpenMouth) override;
  void StartGame() override;
  void MoveLocal(Vec3 pos, Action comp = {});
  /// Also centres a sprite that sits on a child.
  void SetSortingOrder(int order);

 private:
  float Lift() const override { return Patient() == LevelId::Dinosaur ? 1 : 0; }
  const Sprite* FavouriteFood() const;
};

}  // namespace molarkit
