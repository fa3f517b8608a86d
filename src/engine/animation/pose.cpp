/*
 * Turns a clip, a moment and a rig into transforms for bones and states for slots. Changes of time
 * or place mark the pose stale, and the next query runs Refresh: it samples the clip with its
 * blend, layers the ambient clips on top, places the bones from the root outwards, and leans some
 * towards their targets. The rig and the current clip are held by reference and pointer, so both
 * must outlive the pose.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/random.h"
#include "engine/draw/sprite.h"

namespace molarkit {
namespace {

constexpr float kBlendSeconds = 0.1f;
/// A bone leans all the way towards a target that is this many units away.
constexpr float kFullLookDistance = 3;

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
  // The difference of angles is wrapped first, so going from 170 to -170 turns by 20 degrees and
  // not back by 340.
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), from.rotation + WrapDegrees(to.rotation - from.rotation) * t,
          Lerp(from.scaleX, to.scaleX, t), Lerp(from.scaleY, to.scaleY, t)};
}

void ShowSprites(const RigClip& clip, float time, std::vector<Pose::SlotState>& slots) {
  for (const auto& key : clip.spriteKeys) {
    // With keys in order of time the last one reached wins. Before the first key the slot keeps
    // the sprite it had.
    if (key.time <= time) slots[key.slot].sprite = key.sprite;
  }
}

}  // namespace

Pose::Pose(const Rig& rig) : rig_(rig), ambientOffsets_(rig.ambientClips.size()), transforms_(rig.bones.size()) {
  unkeyed_.bones.resize(rig.bones.size());
  for (const Rig::Slot& slot : rig.slots) unkeyed_.slots.push_back({slot.sprite, slot.alpha});
}

void Pose::Begin(const RigClip& clip) {
  if (clip_) {
    // SampleClip and not Refresh: the ambient clips and leans are added after the blend, and would
    // count twice if the frozen pose contained them. A blend cut short is frozen halfway, so the
    // next starts from there without a jump.
    SampleClip();
    blendFrom_ = shown_;
    blendLeft_ = kBlendSeconds;
  }
  clip_ = &clip;
  Advance(0, 0);
}

void Pose::Advance(float clipTime, float seconds) {
  clipTime_ = clipTime;
  blendLeft_ = std::max(blendLeft_ - seconds, 0.0f);
  ambientTime_ += seconds;
  stale_ = true;
}

void Pose::Jump(float clipTime) {
  // Clearing the random offsets makes the same `clipTime` show the same moment of the ambient
  // clips each time.
  std::ranges::fill(ambientOffsets_, 0);
  ambientTime_ = clipTime;
  blendLeft_ = 0;
  Advance(clipTime, 0);
}

void Pose::ShuffleAmbient() {
  for (size_t i = 0; i < ambientOffsets_.size(); ++i) ambientOffsets_[i] = Random::Real(0, rig_.ambientClips[i].length);
  stale_ = true;
}

void Pose::Place(size_t bone, Vec2 position) {
  const Rig::Joint& joint = rig_.bones[bone];
  // `position` is in the node's space, but a bone stores its offset from its joint in the parent's
  // space. Bone 0 has no parent to convert through.
  const Vec2 offset = (bone == 0 ? position : BoneTransform(joint.parent).Inverse() * position) - joint.position;
  unkeyed_.bones[bone] = {.x = offset.x, .y = offset.y};
  // The frozen pose needs the new place too, or the bone would slide there from the old one for
  // the rest of the blend.
  if (blendLeft_ > 0) {
    blendFrom_.bones[bone].x = offset.x;
    blendFrom_.bones[bone].y = offset.y;
  }
  stale_ = true;
}

const Affine& Pose::BoneTransform(size_t bone) {
  Refresh();
  return transforms_[bone];
}

Vec2 Pose::BoneScale(size_t bone) {
  Refresh();
  const Vec2 own(shown_.bones[bone].scaleX, shown_.bones[bone].scaleY);
  // Multiplies the scales up to the root, leaving out the bones' rotation.
  return bone == 0 ? own : own * BoneScale(rig_.bones[bone].parent);
}

const std::vector<Pose::SlotState>& Pose::Slots() {
  Refresh();
  return shown_.slots;
}

Rect Pose::Bounds(bool withHidden) {
  std::optional<Rect> all;
  for (size_t i = 0; i < Slots().size(); ++i) {
    if (!withHidden && Slots()[i].alpha <= 0) continue;
    // The first part stands in for the union so far, so the empty rectangle's origin never
    // stretches the result.
    const Rect part = SlotTransform(i).Bounds(Slots()[i].sprite->Bounds()), before = all.value_or(part);
    const Vec2 min = glm::min(before.min, part.min);
    all = {min, glm::max(before.Max(), part.Max()) - min};
  }
  return all.value_or(Rect{});
}

void Pose::Refresh() {
  // The order matters: leaning reads the transforms that PlaceBonesFrom has just written, and
  // those need the finished channels.
  if (!std::exchange(stale_, false)) return;
  SampleClip();
  AddAmbient();
  PlaceBonesFrom(0);
  LeanToTargets();
}

void Pose::SampleClip() {
  // Starting from the unkeyed state gives channels without a track their rest value, not a
  // leftover of the last clip.
  shown_ = unkeyed_;
  if (!clip_) return;
  for (const auto& track : clip_->boneTracks) shown_.bones[track.bone].*track.channel = track.curve.At(clipTime_);
  for (const auto& track : clip_->alphaTracks) shown_.slots[track.slot].alpha = track.curve.At(clipTime_);
  ShowSprites(*clip_, clipTime_, shown_.slots);

  if (blendLeft_ == 0) return;
  // With 0.075 of the 0.1 seconds left, t is 0.25. Sprites cannot be mixed, so they change at
  // once.
  const float t = 1 - blendLeft_ / kBlendSeconds;
  for (size_t i = 0; i < shown_.bones.size(); ++i) shown_.bones[i] = Blend(blendFrom_.bones[i], shown_.bones[i], t);
  for (size_t i = 0; i < shown_.slots.size(); ++i) {
    shown_.slots[i].alpha = Lerp(blendFrom_.slots[i].alpha, shown_.slots[i].alpha, t);
  }
}

void Pose::AddAmbient() {
  for (size_t i = 0; i < rig_.ambientClips.size(); ++i) {
    const RigClip& clip = rig_.ambientClips[i];
    const auto time =
        clip.length > 0 ? static_cast<float>(std::fmod(ambientTime_ + ambientOffsets_[i], clip.length)) : 0;
    for (const auto& track : clip.boneTracks) {
      float& value = shown_.bones[track.bone].*track.channel;
      const bool isScale = track.channel == &BonePose::scaleX || track.channel == &BonePose::scaleY;
      // Ambient clips modify what the main clip shows: a scale multiplies, while a shift or turn
      // adds.
      value = isScale ? value * track.curve.At(time) : value + track.curve.At(time);
    }
    for (const auto& track : clip.alphaTracks) shown_.slots[track.slot].alpha *= track.curve.At(time);
    ShowSprites(clip, time, shown_.slots);
  }
}

void Pose::LeanToTargets() {
  for (const Rig::Look& look : rig_.looks) {
    const Vec2 toTarget = transforms_[look.target].origin - transforms_[look.bone].origin;
    // A target 1.5 units away gives half the reach, one at 3 or beyond the whole of it. The
    // minimum also avoids dividing by zero when both are at one spot.
    const Vec2 lean = toTarget / std::max(Length(toTarget), kFullLookDistance) * look.reach;
    shown_.bones[look.bone].x += lean.x;
    shown_.bones[look.bone].y += lean.y;
    // Bones after this one may hang from it, and later looks read their transforms.
    PlaceBonesFrom(look.bone);
  }
}

void Pose::PlaceBonesFrom(size_t first) {
  // Reads the parent's finished transform, so a rig must list each parent before its children.
  for (size_t i = first; i < transforms_.size(); ++i) {
    const BonePose& pose = shown_.bones[i];
    const Rig::Joint& joint = rig_.bones[i];
    const Affine local = Affine::From(joint.position + Vec2(pose.x, pose.y), pose.rotation, {pose.scaleX, pose.scaleY});
    transforms_[i] = i == 0 ? local : transforms_[joint.parent] * local;
  }
}

}  // namespace molarkit
