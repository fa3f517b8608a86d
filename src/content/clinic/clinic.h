#pragma once

namespace molarkit {
class CameraFollow;
class DentistHome;
class Node;
}  // namespace molarkit

/// Both builders are called while `scene` is being built, before any of its components is created.
namespace molarkit::content {

/// The camera of the clinic and of the levels.
CameraFollow& BuildCamera(Node& scene);

/// The building with its patients and the nurse. Its floor buttons go under `roomBtns`, which lies at the left edge of
/// the home HUD, and `camera` gets its outer walls as edge pieces.
DentistHome& BuildClinic(Node& scene, CameraFollow& camera, Node& roomBtns);

}  // namespace molarkit::content
