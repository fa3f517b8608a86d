#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace molarkit {

/// The type's full name, as the source spells it.
template <class T>
std::string TypeName() {
  const auto release = [](char* text) { std::free(text); };
  const std::unique_ptr<char, decltype(release)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr));
  return name ? name.get() : typeid(T).name();
}

}  // namespace molarkit
