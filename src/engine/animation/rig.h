#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/math.h"

namespace molarkit {

class Sprite;

/// What a clip changes about one bone. Position and rotation add to the rest pose.
struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct RigClip {
  struct BoneTrack {
    size_t bone;
    float BonePose::*channel;
    Curve curve;
  };
  struct AlphaTrack {
    size_t slot;
    Curve curve;
  };
  struct SpriteKey {
    size_t slot;
    float time;
    const Sprite* sprite;
  };
  struct Event {
    float time;
    std::string name;
  };

  std::string name;
  float length = 0;
  std::vector<BoneTrack> boneTracks;
  std::vector<AlphaTrack> alphaTracks;
  /// Each slot's keys, and the events, are in order of time.
  std::vector<SpriteKey> spriteKeys;
  std::vector<Event> events;
};

/// A baked rig, shared by all the skeletons that show it. It lives for the whole run.
struct Rig {
  struct Joint {
    std::string name;
    /// Parents come before their children. The root, which is first, names itself.
    size_t parent;
    Vec2 position;
  };
  struct Slot {
    size_t bone;
    const Sprite* sprite;
    Affine toBone;
    float alpha;
    int layer;
  };
  struct Look {
    size_t bone, target;
    Vec2 reach;
  };

  /// Throws when there is no such rig.
  static const Rig& Load(std::string_view name);
  static std::vector<std::string> AllNames();

  const RigClip* FindClip(std::string_view clip) const;
  /// Throws when there is no such clip.
  const RigClip& Clip(std::string_view clip) const;

  std::string name;
  std::vector<Joint> bones;
  std::vector<Slot> slots;
  std::vector<Look> looks;
  std::vector<RigClip> clips, ambientClips;
  /// The slots' layers, each once, ascending.
  std::vector<int> layers;
  /// Generously holds every pose: a skeleton need not be posed while this is off screen.
  Rect reach;
};

}  // namespace molarkit
