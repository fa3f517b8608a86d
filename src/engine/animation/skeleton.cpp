/*
 * Keeps the clock of one clip over a shared rig and leaves the placing of bones and slots to a
 * `Pose`. `Play` and `Seek` set the clip's time and the next event due; `OnAnimate` moves that
 * time on, hands it to the pose and then emits events and completions. Listeners may call `Play`
 * or `Seek` in the middle of this, so both raise `plays_`, by which the loops notice that their
 * state was replaced.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/animation/pose.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace molarkit {

Vec2 Bone::Position() const { return pose_->BoneTransform(index_).origin; }
void Bone::SetPosition(Vec2 position) { pose_->Place(index_, position); }
Vec2 Bone::WorldScale() const { return pose_->BoneScale(index_); }

Skeleton::Skeleton(std::string_view rig, int order)
    : Renderer(order), rig_(Rig::Load(rig)), pose_(std::make_unique<Pose>(rig_)) {
  pose_->ShuffleAmbient();
  // `bones_[i]` stands for `rig_.bones[i]`; `FindBone` relies on the equal order.
  for (size_t i = 0; i < rig_.bones.size(); ++i) bones_.emplace_back(*pose_, i);
}

Skeleton::~Skeleton() = default;

std::vector<std::string> Skeleton::AllRigs() { return Rig::AllNames(); }

void Skeleton::Play(std::string_view clip, bool loop) {
  // Looked up before anything changes, so an unknown clip throws and leaves the current one as it
  // was.
  const RigClip& next = rig_.Clip(clip);
  loop_ = loop;
  if (&next == clip_ && !finished_) return;
  clip_ = &next;
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  ++plays_;
  pose_->Begin(next);
}

void Skeleton::Seek(float seconds) {
  if (clip_) {
    time_ = std::clamp(seconds, 0.0f, clip_->length);
    // The count serves as an index because events are in order of time. One exactly at the new
    // time is still due: with events at 0.2, 0.5 and 0.9, seeking to 0.5 gives 1.
    const auto passed = std::ranges::count_if(clip_->events, [this](const auto& event) { return event.time < time_; });
    nextEvent_ = static_cast<size_t>(passed);
    finished_ = false;
    ++plays_;
  }
  pose_->Jump(clip_ ? time_ : seconds);
}

bool Skeleton::Has(std::string_view clip) const { return rig_.FindClip(clip) != nullptr; }
float Skeleton::Duration(std::string_view clip) const { return rig_.Clip(clip).length; }
std::string_view Skeleton::Current() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }

std::vector<std::string> Skeleton::Clips() const {
  std::vector<std::string> names;
  for (const RigClip& clip : rig_.clips) names.push_back(clip.name);
  return names;
}

Bone* Skeleton::FindBone(std::string_view name) {
  const auto found = std::ranges::find(rig_.bones, name, &Rig::Joint::name);
  return found == rig_.bones.end() ? nullptr : &bones_[static_cast<size_t>(found - rig_.bones.begin())];
}

Vec2 Skeleton::WorldPosition(const Bone& bone) const { return GetNode().ToWorld() * bone.Position(); }
Rect Skeleton::LocalBounds() const { return pose_->Bounds(/*withHidden=*/false); }

void Skeleton::Draw(Painter& painter) {
  for (const int layer : Layers()) DrawLayer(painter, layer);
}

std::span<const int> Skeleton::Layers() const { return rig_.layers; }

void Skeleton::DrawLayer(Painter& painter, int layer) {
  const Affine& toWorld = GetNode().ToWorld();
  if (color.a <= 0 || !painter.IsVisible(toWorld.Bounds(rig_.reach))) return;
  const auto& slots = pose_->Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (rig_.slots[i].layer != layer || slots[i].alpha <= 0) continue;
    painter.DrawSprite(*slots[i].sprite, toWorld * pose_->SlotTransform(i), color.WithAlpha(color.a * slots[i].alpha));
  }
}

void Skeleton::OnAnimate() {
  const bool running = clip_ && !finished_;
  if (running) time_ += Time::Delta() * std::max(timeScale, 0.0f);
  pose_->Advance(time_, Time::Delta());
  if (!running) return;

  const int play = plays_;
  // One turn for each lap that ended in this frame: with a length of 0.5, a time of 1.2 wraps to
  // 0.7 and then 0.2, and completes twice. The events left in a lap go out before its end does.
  while (plays_ == play && IsLive() && ReportEvents() && time_ >= clip_->length) {
    finished_ = !loop_;
    if (loop_) nextEvent_ = 0;
    time_ = loop_ && clip_->length > 0 ? time_ - clip_->length : clip_->length;
    pose_->Advance(time_, 0);
    // Worked out before the signal, as a listener may change `loop_` or `clip_`. A looping clip of
    // no length stops here too, or this loop would not end.
    const bool goesOn = loop_ && clip_->length > 0;
    onComplete.Emit(clip_->name);
    if (!goesOn) return;
  }
}

bool Skeleton::ReportEvents() {
  const int play = plays_;
  while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time_) {
    // The index moves on before listeners run, so one that seeks does not have its new index
    // overwritten.
    onEvent.Emit(clip_->events[nextEvent_++].name);
    if (plays_ != play || !IsLive()) return false;
  }
  return true;
}

}  // namespace molarkit
