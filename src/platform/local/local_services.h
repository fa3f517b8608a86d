#pragma once

namespace molarkit::platform {

/// Serves every platform interface by its local stand-in, for the running engine. Nothing then leaves the machine.
/// `LocalBackend` makes the stand-ins slow, faulty or offline.
void InstallLocalServices();

}  // namespace molarkit::platform
