#pragma once

#include <vector>

#include "game/data/level_id.h"

namespace molarkit {
class Node;
class Room;
}  // namespace molarkit

namespace molarkit::content {

/// Makes `floor` a furnished waiting room with these patients, at most five, in seat order. It has no button yet.
Room& BuildWaitingRoom(Node& floor, int themeId, const std::vector<LevelId>& patients);

}  // namespace molarkit::content
