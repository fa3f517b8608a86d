#pragma once

namespace molarkit {
class DentistHome;
class Node;
}  // namespace molarkit

namespace molarkit::content {

/// The lift's panel at the left edge of `roomBtns`: a button for each floor of `clinic`, and the marker.
void AddFloorButtons(Node& roomBtns, DentistHome& clinic);

}  // namespace molarkit::content
