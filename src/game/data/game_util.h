#pragma once

#include "game/data/level_id.h"
#include "game/data/sound_type.h"

/// What each patient sounds like.
namespace molarkit::GameUtil {

/// Four patients have a track of their own; the others get one of those at random on each call.
MusicType MusicTypeFromLevelId(LevelId levelId);

/// The voice with which the patient opens its mouth.
SoundType OpenMouthSoundTypeFromAnim(LevelId levelId);

}  // namespace molarkit::GameUtil
