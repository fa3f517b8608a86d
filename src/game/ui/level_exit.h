#pragma once

#include "engine/core/signal.h"

// What the two ways out of a level, the back button and the result screen, have in common.

namespace molarkit {

/// The 1 to 3 stars that finishing with so much time on the clock earns.
int StarsFor(int secondsLeft);

/// Both count the level as played and report it. A failure is logged, and never keeps the player from going on.
void LogLevelWon(int stars);
void LogLevelAbandoned();

/// Changes to the home music and, behind the veil, from the level to the clinic.
void GoHome(Action behindVeil, Action afterVeil = {});

}  // namespace molarkit
