/*
 * Chooses a patient's music and open-mouth voice. Four patients have fixed choices. For the others
 * the music is drawn anew on each call, while the voice is worked out from the enum's number and
 * so stays the same.
 */
#include "game/data/game_util.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace molarkit::GameUtil {
namespace {

constexpr std::array musicTypes{MusicType::Dentist1, MusicType::Dentist2, MusicType::Dentist3, MusicType::Dentist4};
constexpr std::array kVoices{SoundType::OpenMouthDentist1, SoundType::OpenMouthDentist2, SoundType::OpenMouthDentist3,
                             SoundType::OpenMouthDentist4};

}  // namespace

MusicType MusicTypeFromLevelId(LevelId levelId) {
  switch (levelId) {
    case LevelId::Bunny:
      return MusicType::Dentist1;
    case LevelId::Cat2:
      return MusicType::Dentist3;
    case LevelId::Shiba:
      return MusicType::Dentist2;
    case LevelId::Dinosaur:
      return MusicType::Dentist4;
    default:
      return Random::Pick(musicTypes);
  }
}

SoundType OpenMouthSoundTypeFromAnim(LevelId levelId) {
  switch (levelId) {
    case LevelId::Bunny:
      return SoundType::OpenMouthDentist3;
    case LevelId::Cat2:
      return SoundType::OpenMouthDentist1;
    case LevelId::Shiba:
      return SoundType::OpenMouthDentist2;
    case LevelId::Dinosaur:
      return SoundType::OpenMouthDentist4;
    default:
      // The clamp keeps a negative number from becoming a huge unsigned index. A level numbered 5
      // gets 5 % 4 = 1, which is `OpenMouthDentist2`.
      return kVoices[std::max(static_cast<int>(levelId), 0) % kVoices.size()];
  }
}

}  // namespace molarkit::GameUtil
