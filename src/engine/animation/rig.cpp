/*
 * Loads rigs from JSON and keeps them for the rest of the run. Rig::Load returns a cached rig or
 * has ReadRig build one: bones, slots and their layers, looks, then clips, and finally the reach,
 * which is measured by posing the rig read so far. Malformed data throws while reading, so a
 * half-read rig never reaches the cache.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/animation/pose.h"
#include "engine/core/run_state.h"
#include "engine/draw/sprite.h"
#include "engine/storage/assets.h"

namespace molarkit {
namespace {

using nlohmann::json;

// Refers into the JSON without copying, so the result lives no longer than the file it came from.
// Anything but a string throws.
const std::string& Text(const json& value) { return value.get_ref<const std::string&>(); }
Vec2 ReadPoint(const json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

Curve ReadCurve(const json& keys) {
  std::vector<CurveKey> read;
  // A key is a time, a value and the name of an ease; an unknown name throws.
  for (const json& key : keys) read.push_back({key.at(0), key.at(1), EnumFromName<Ease>(Text(key.at(2))).value()});
  return Curve(std::move(read));
}

RigClip ReadClip(const json& entry) {
  // Channels become member pointers, so a pose can write to a bone without comparing names each
  // frame.
  static const std::map<std::string, float BonePose::*> kBoneChannels{{"x", &BonePose::x},
                                                                      {"y", &BonePose::y},
                                                                      {"rot", &BonePose::rotation},
                                                                      {"sx", &BonePose::scaleX},
                                                                      {"sy", &BonePose::scaleY}};
  RigClip clip{.name = entry.at("name"), .length = entry.at("length")};
  for (const json& track : entry.at("tracks")) {
    // An index of a slot for sprite and alpha tracks, and of a bone for the others.
    const size_t target = track.at("target");
    const std::string& channel = Text(track.at("channel"));
    const json& keys = track.at("keys");
    if (channel == "sprite") {
      for (const json& key : keys) clip.spriteKeys.push_back({target, key.at(0), Sprite::Load(Text(key.at(1)))});
    } else if (channel == "alpha") {
      clip.alphaTracks.push_back({target, ReadCurve(keys)});
    } else {
      // A channel that is not in the map throws here.
      clip.boneTracks.push_back({target, kBoneChannels.at(channel), ReadCurve(keys)});
    }
  }
  for (const json& event : entry.at("events")) clip.events.push_back({event.at(0), event.at(1)});
  return clip;
}

/// The rest pose with half its size again on every side, for turning and swelling, and the longest move of any clip.
Rect MeasureReach(const Rig& rig) {
  float longestMove = 0;
  for (const RigClip& clip : rig.clips) {
    for (const auto& track : clip.boneTracks) {
      if (track.channel != &BonePose::x && track.channel != &BonePose::y) continue;
      for (const CurveKey& key : track.curve.Keys()) longestMove = std::max(longestMove, std::abs(key.value));
    }
  }
  // A pose with no clip begun shows the rig at rest, with its ambient clips at their start. Hidden
  // sprites count, since a clip may show them later.
  const Rect rest = Pose(rig).Bounds(/*withHidden=*/true);
  // A rest pose of 4 by 2 with a longest move of 1 grows by 4 + 2 both ways, to 10 by 8. The move
  // counts twice because it may go to either side.
  return Rect::Around(rest.Centre(), rest.size + std::max(rest.size.x, rest.size.y) + 2 * longestMove);
}

Rig ReadRig(std::string_view name) {
  const json file = Assets::ReadJson(fmt::format("rigs/{}.json", name));
  Rig rig{.name = std::string(name)};
  for (const json& bone : file.at("bones")) {
    // A negative parent becomes 0, as it would turn into a huge index when unsigned. Bone 0 is
    // placed without looking at its parent.
    const auto parent = static_cast<size_t>(std::max(bone.at("parent").get<int>(), 0));
    rig.bones.push_back({bone.at("name"), parent, ReadPoint(bone.at("position"))});
  }
  // The set sorts the layers and drops duplicates: slots on 2, 0 and 2 give 0 and 2.
  std::set<int> layers;
  for (const json& slot : file.at("slots")) {
    const auto toBone = Affine::From(ReadPoint(slot.at("position")), slot.at("rotation"), ReadPoint(slot.at("scale")));
    rig.slots.push_back(
        {slot.at("bone"), Sprite::Load(Text(slot.at("sprite"))), toBone, slot.at("alpha"), slot.at("order")});
    layers.insert(rig.slots.back().layer);
  }
  rig.layers.assign(layers.begin(), layers.end());
  for (const json& look : file.at("looks")) {
    rig.looks.push_back({look.at("bone"), look.at("target"), ReadPoint(look.at("reach"))});
  }
  for (const json& clip : file.at("clips"))
    (clip.at("ambient") ? rig.ambientClips : rig.clips).push_back(ReadClip(clip));
  // Has to come last, as it needs the bones, slots and clips.
  rig.reach = MeasureReach(rig);
  return rig;
}

}  // namespace

const Rig& Rig::Load(std::string_view name) {
  // A map never moves its elements, so references handed out earlier stay valid while more rigs
  // are loaded.
  auto& loaded = RunState<std::map<std::string, Rig, std::less<>>>();
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  // Checking the catalogue first gives an error that names the rig, before any file is read.
  if (std::ranges::count(AllNames(), name) == 0) {
    throw std::runtime_error(fmt::format("no rig \"{}\": add it in assets/rigs", name));
  }
  return loaded.emplace(name, ReadRig(name)).first->second;
}

std::vector<std::string> Rig::AllNames() { return Assets::Catalogue().at("rigs"); }

const RigClip* Rig::FindClip(std::string_view clip) const {
  // Ambient clips are kept in a list of their own and are not found here. Null means there is no
  // such clip, where Clip throws instead.
  const auto found = std::ranges::find(clips, clip, &RigClip::name);
  return found == clips.end() ? nullptr : &*found;
}

const RigClip& Rig::Clip(std::string_view clip) const {
  if (const RigClip* found = FindClip(clip)) return *found;
  throw std::runtime_error(fmt::format("rig \"{}\" has no clip \"{}\"", name, clip));
}

}  // namespace molarkit
