#pragma once

#include "game/treatment/item.h"

namespace molarkit {

/// What can be wrong with a tooth.
enum class Problem {
  Stain,
  Plaque,
  Tartar,
  Cavity,
  Crack,
  Rot,  ///< It has to come out.
  Chip,
  Scrap,    ///< Food between it and its neighbour.
  Abscess,  ///< Only the x-ray shows it.
  Sore,     ///< A swelling on the gum.
};

/// Gives the teeth that problem, and makes them the targets of the instruments that treat it.
void Prescribe(Problem problem, const Teeth& teeth, const Items& instruments = {});

}  // namespace molarkit
