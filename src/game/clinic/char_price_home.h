#pragma once

#include "engine/scene/component.h"

namespace molarkit {

/// Marks the place of a patient's price tag in the clinic. It has no behaviour: every patient is free.
class CharPriceHome final : public Component {};

}  // namespace molarkit
