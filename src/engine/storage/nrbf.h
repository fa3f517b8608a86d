#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Object graphs in the published MS-NRBF binary format, the format of the save file.

namespace molarkit {

/// Another object of the same graph.
struct NrbfLink {
  std::size_t index = 0;  ///< Into `NrbfGraph::objects`.

  bool operator==(const NrbfLink&) const = default;
};

/// A member's value. `std::monostate` is null. Arrays, and primitives of kinds not listed here, are read as null too.
using NrbfValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, NrbfLink>;

struct NrbfMember {
  std::string name;
  NrbfValue value;
};

struct NrbfObject {
  std::string className;
  std::string library;  ///< The library's full name; empty for a system class.
  std::vector<NrbfMember> members{};
  bool isValueType = false;  ///< Stored inside its holder, as an enumeration is, and not by reference.
};

/// Objects that may link to each other freely, in cycles too.
struct NrbfGraph {
  std::vector<NrbfObject> objects;
  NrbfLink root;

  const NrbfObject& operator[](NrbfLink link) const { return objects.at(link.index); }

  NrbfLink Add(NrbfObject object) {
    objects.push_back(std::move(object));
    return {objects.size() - 1};
  }
};

class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the stream up to its end record and ignores what follows. The bytes are untrusted: time, memory and stack
/// stay bounded whatever they hold.
/// @throws NrbfError when they are not a whole stream whose root is an object.
NrbfGraph ReadNrbf(std::string_view bytes);

/// Writes the objects that the root reaches. Member types follow from the values, a null being an absent text.
/// Objects of one class must have the same members, and value types must not form a cycle.
std::string WriteNrbf(const NrbfGraph& graph);

}  // namespace molarkit
