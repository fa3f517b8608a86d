/*
 * Makes the cell that a `Tracked` object shares with its handles, and deletes it when the last
 * holder lets go.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace molarkit {

void Lifeline::Release() {
  if (--cell_->holders == 0) delete cell_;
}

Tracked::Tracked() { life_.cell_ = new Lifeline::Cell; }

void ThrowNullRef() { throw std::logic_error("a Ref was used that was never set, or whose target is gone"); }

}  // namespace molarkit
