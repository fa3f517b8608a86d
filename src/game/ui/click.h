#pragma once

#include "game/data/sound_manager.h"

namespace molarkit {

/// The sound of every button.
inline void PlayClick() { SoundManager::Instance->PlaySound(SoundType::ButtonBack); }

}  // namespace molarkit
