#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/run_state.h"

/// The outside services, each behind a small interface: `platform::Get<platform::Device>().IsOnline()`.
///
/// A request that takes time has an `owner` and a callback. The callback comes on the main thread, never within the
/// request, whatever the time scale, and not at all once the owner is gone.
namespace molarkit::platform {

/// A service reports that it has failed.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class Service>
struct Installed {
  std::unique_ptr<Service> service;
};

/// Makes an `Implementation` serve `Service` for the rest of the run, in place of any earlier one.
template <class Service, std::derived_from<Service> Implementation, class... Args>
Implementation& Install(Args&&... args) {
  auto& service = RunState<Installed<Service>>().service;
  service = std::make_unique<Implementation>(std::forward<Args>(args)...);
  return static_cast<Implementation&>(*service);
}

/// Throws when nothing serves `Service`.
template <class Service>
Service& Get() {
  if (const auto& service = RunState<Installed<Service>>().service) return *service;
  throw std::logic_error(std::string(typeid(Service).name()) + " is not installed: call InstallLocalServices first");
}

}  // namespace molarkit::platform
