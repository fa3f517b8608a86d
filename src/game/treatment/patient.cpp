/*
 * Turns skeleton clips and their callbacks into the patient's behaviour. The opening clip runs
 * into the holding loop, and an event inside the clips flips isStartOpenMouth_, which decides
 * whether OnLateUpdate moves the teeth with their bones. The eyes follow a separate path: item
 * events and touches move a target bone, and a short tween brings it back to the place saved when
 * the mouth had opened.
 */
#include "game/treatment/patient.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/skeleton.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/data/event_bus.h"
#include "game/data/game_util.h"
#include "game/data/sound_manager.h"
#include "game/treatment/game_manager.h"
#include "game/treatment/mouth/jaw.h"

namespace molarkit {
namespace {

constexpr int kCheersWithSound = 3;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values other than EOF, so the letters go in as unsigned
  // char.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

// The character's first child must hold the teeth, each with a Tooth. OnEnable connects to `anim`,
// so this has to run first.
void Player::InitPlayer() {
  if (anim) anim->GetNode().Destroy();
  Node& character = GetNode().Spawn(Resources::Load<Template>(GameManager::instance->GetCharactorPath()));
  character.SetLocalPosition(0, character.LocalPosition().y);
  anim = character.Require<Skeleton>();
  for (const Node* tooth : character.Child(0).Children()) teeth_.push_back(tooth->Require<Tooth>());
  boneEyeTarget_ = anim->FindBone(boneNameEyeTarget);
}

void Player::OnEnable() {
  anim->onEvent.Connect(*this, [this](std::string_view name) { OnSkeletonEvent(name); });
  anim->onComplete.Connect(*this, [this](std::string_view clip) { OnClipComplete(clip); });
  const auto watch = [this](Vec3 position) { LookAt(position); };
  RegisterListener(*this, EventID::ItemDown, watch);
  RegisterListener(*this, EventID::ItemDrag, watch);
  RegisterListener(*this, EventID::ItemUp, [this] { LookLerp(startLocalPosEyeTarget_); });
}

void Player::OnDisable() {
  anim->onEvent.Disconnect(*this);
  anim->onComplete.Disconnect(*this);
  for (const EventID id : {EventID::ItemDown, EventID::ItemDrag, EventID::ItemUp}) RemoveListener(*this, id);
}

void Player::ActiveGame(LevelId lvId) {
  levelId_ = lvId;
  // The lip event flips this flag, so it has to start false, or the next opening would count as a
  // closing.
  isStartOpenMouth_ = false;
  bonePair_.clear();
  anim->Play(ANIM_IDLE);
}

void Player::StartGame() {
  anim->Play(ANIM_OPEN);
  for (const auto& tooth : teeth_) tooth->StartGame();
}

void Player::CloseMouth() {
  LookLerp(startLocalPosEyeTarget_);
  anim->Play(ANIM_CLOSE);
  SoundManager::Instance->PlaySound(SoundType::CloseMouth);
}

void Player::Happy() {
  // The first cheer plays once and the repeats loop. Completions raise the count to 1 and 2, which
  // cheer again, and then to 3, which leaves the loop running without more sound.
  anim->Play(DONE_ANIM, /*loop=*/happyAnimCnt_ > 0);
  SoundManager::Instance->PlaySound(SoundType::FinishLevel);
}

void Player::OnSkeletonEvent(std::string_view name) {
  if (!EqualIgnoringCase(name, ANIM_EVENT)) return;
  isStartOpenMouth_ = !isStartOpenMouth_;
  if (isStartOpenMouth_) {
    PostEvent(*this, EventID::IsStartOpenMouth);
    SoundManager::Instance->PlaySound(GameUtil::OpenMouthSoundTypeFromAnim(levelId_));
  } else {
    PostEvent(*this, EventID::CloseMouthAnimEvent);
    for (const auto& tooth : teeth_) tooth->GetNode().SetActive(false);
  }
}

void Player::OnClipComplete(std::string_view clip) {
  if (clip == ANIM_OPEN) {
    anim->Play(ANIM_HOLD, /*loop=*/true);
    PostEvent(*this, EventID::DoneHaMom);
    if (boneEyeTarget_) startLocalPosEyeTarget_ = boneEyeTarget_->Position();
  } else if (clip == ANIM_CLOSE) {
    PostEvent(*this, EventID::DoneCloseMouth);
  } else if (clip == DONE_ANIM && ++happyAnimCnt_ < kCheersWithSound) {
    Happy();
  }
}

void Player::OnLateUpdate() {
  if (!isStartOpenMouth_) return;
  const Vec2 scale = boneM1_.FindJaw(*anim) ? boneM1_.Scale() : Vec2(1);
  for (const auto& tooth : teeth_) {
    // A tooth whose bone isn't found keeps its place.
    BoneRef& bone = bonePair_[tooth->toothName];
    if (bone.Find(*anim, tooth->toothName)) tooth->SetValueWithBone(bone.Position(), scale);
  }
  if (Input::WentDown() && anim->IsCurrent(ANIM_HOLD)) {
    LookAt(Input::PointerInWorld());
    DisLookAt();
  }
}

void Player::LookAt(Vec2 pos) {
  // Cancels a pending look ahead, which would otherwise pull the eyes off the new point.
  lookBack_.Kill();
  if (!boneEyeTarget_) return;
  const Vec2 target = anim->GetNode().ToLocal(pos);
  boneEyeTarget_->SetPosition(target);
  LookLerp(target);
}

void Player::DisLookAt() {
  lookBack_.Kill();
  lookBack_ = tween::After(*this, 1, [this] { LookLerp(startLocalPosEyeTarget_); });
}

void Player::LookLerp(Vec2 skeletonSpacePos) {
  if (!boneEyeTarget_) return;
  // Ends the running tween before the start position is read, so that two of them don't drive the
  // bone at once.
  look_.Complete();
  look_ = tween::Value(*anim, boneEyeTarget_->Position(), skeletonSpacePos, 0.2f,
                       [bone = boneEyeTarget_](Vec2 position) { bone->SetPosition(position); });
}

}  // namespace molarkit
