#pragma once

#include "engine/scene/node.h"

namespace molarkit {
class PatientLevel;
class SlidingTable;
}  // namespace molarkit

namespace molarkit::content {

/// What every level has: the room, the chair with the patient, the instrument tray and the waste tray.
void BuildTreatmentRoom(PatientLevel& level);

/// The node of a table that slides in to `place` from the nearer side, on a steel arm.
Node& AddTable(Node& level, const std::string& name, Vec2 place);
/// Gives a table the instrument tray's top.
void AddTrayTop(SlidingTable& table);
/// One of the small trays on the left, on its arm.
void AddSideTray(Node& node, const std::string& top);

}  // namespace molarkit::content
