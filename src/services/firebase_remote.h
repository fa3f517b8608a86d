#pragma once

#include "engine/scene/routine.h"

/// Binds the remote-config keys to the live config block. Both routines need the data to be loaded.
namespace molarkit::FirebaseRemote {

/// Starts the service with the current config values as its defaults, so a key that it lacks keeps the player's value.
Routine Init();

/// Fetches the remote values. On success it copies them into the config block and writes the save file.
Routine Get();

}  // namespace molarkit::FirebaseRemote
