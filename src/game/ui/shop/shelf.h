#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// A shelf is a layout group whose children are cells from the pool, one of which wears the selection frame.
namespace molarkit::Shelf {

/// Returns every cell to the pool.
void Clear(Node& shelf);
/// A cell at the end of the shelf, named "<shelf>.<item>". One that is `kept` stays when a level ends.
Node& AddCell(Node& shelf, const Template& recipe, std::string_view item, bool kept = false);

void PutFrameOn(Node& frame, Node& cell);
/// Takes the frame back from its cell, which would otherwise carry it off into the pool.
void PutFrameAway(Node& frame, Node& owner);

}  // namespace molarkit::Shelf
