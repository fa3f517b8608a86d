/*
 * Parses the stream in one forward pass and builds the graph as it goes. ReadObject, ReadMembers
 * and ReadSlot call each other for nested records, and NextRecord takes in library names on the
 * way. A reference may point to an object further on, so its place and id are noted in references_
 * and filled in after the end record. Names and layouts are views into the input until they are
 * copied into the graph, so the bytes must stay in place while a Reader works.
 */
#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace molarkit {
namespace {

using nrbf::ArrayShape;
using nrbf::Kind;
using nrbf::Primitive;
using nrbf::Record;

// Nested records are read by recursion, so this bounds the stack. Top-level records have depth 0,
// and depth 65 is the first to be refused.
constexpr int kMaxDepth = 64;
constexpr int kMaxArrayRank = 32;
// Five bytes carry 35 bits, more than a 32-bit length needs, and keep the shift in Text at 28 or
// less.
constexpr int kMaxLengthBytes = 5;
/// A few bytes can repeat a class's member list or a long text, so the graph's size needs a limit of its own.
constexpr std::size_t kMaxGraphBytes = 16 << 20;

void Require(bool condition, const char* problem) {
  if (!condition) throw NrbfError(std::string("Not a valid MS-NRBF stream: ") + problem);
}

/// Takes the format's basic values off the front of a buffer, and never reads past its end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  // Returns a view into the buffer, not a copy. The size is checked before anything moves.
  std::string_view Take(std::size_t size) {
    Require(size <= rest_.size(), "it ends too early");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  // Copies the bytes because a value may start at any address. An enumeration read this way can
  // hold a number that has no enumerator, so its users must check it.
  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::int32_t Id() { return Read<std::int32_t>(); }

  std::int32_t Count() {
    const auto count = Read<std::int32_t>();
    Require(count >= 0, "a count is negative");
    return count;
  }

  // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300. The length is gathered in 64 bits
  // so that it cannot wrap before Take compares it with what is left.
  std::string_view Text() {
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      Require(i < kMaxLengthBytes, "a text's length does not end");
      const auto byte = Read<std::uint8_t>();
      length |= static_cast<std::uint64_t>(byte & ~nrbf::kLengthContinues) << (i * nrbf::kLengthBitsPerByte);
      if (!(byte & nrbf::kLengthContinues)) return Take(length);
    }
  }

  /// Skips one UTF-8 character and returns how many of the format's 16-bit characters it stands for.
  int SkipCharacter() {
    // The leading one bits of the first byte give the character's size: 0xE2 has three, so two
    // more bytes follow. ASCII has none. A four-byte character is a surrogate pair in UTF-16 and
    // counts as two.
    const int size = std::countl_one(Read<std::uint8_t>());
    if (size > 1) Take(size - 1);
    return size == 4 ? 2 : 1;
  }

  // Kinds that the graph cannot hold become null, but their bytes must still be consumed or the
  // next read would start in the wrong place.
  NrbfValue Value(Primitive type) {
    switch (type) {
      case Primitive::Boolean:
        return Read<std::uint8_t>() != 0;
      case Primitive::Int32:
        return Read<std::int32_t>();
      case Primitive::Int64:
        return Read<std::int64_t>();
      case Primitive::Single:
        return Read<float>();
      case Primitive::Char:
        SkipCharacter();
        return {};
      case Primitive::Decimal:
        // The format stores a decimal as text.
        Text();
        return {};
      case Primitive::Byte:
      case Primitive::SByte:
        Take(1);
        return {};
      case Primitive::Int16:
      case Primitive::UInt16:
        Take(2);
        return {};
      case Primitive::UInt32:
        Take(4);
        return {};
      case Primitive::UInt64:
      case Primitive::Double:
      case Primitive::TimeSpan:
      case Primitive::DateTime:
        Take(8);
        return {};
    }
    // Reached when the type byte from the stream matches no enumerator. Require throws, so the
    // return just satisfies the signature.
    Require(false, "a primitive type is unknown");
    return {};
  }

 private:
  std::string_view rest_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  NrbfGraph Read() && {
    Require(in_.Read<Record>() == Record::Header, "it has no header");
    const std::int32_t rootId = in_.Id();
    in_.Id();  // The header array, which only remote calls have.
    // The && also fixes the order of the two reads: major first, then minor.
    Require(in_.Id() == nrbf::kMajorVersion && in_.Id() == nrbf::kMinorVersion, "its version is not 1.0");

    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);

    // By now each id has been defined, so forward references and cycles resolve like any other.
    for (const Reference& reference : references_) {
      graph_.objects[reference.holder].members[reference.member].value = Resolve(reference.id);
    }
    const NrbfValue root = Resolve(rootId);
    // A text or an array can have the root's id too, but neither resolves to a link.
    Require(std::holds_alternative<NrbfLink>(root), "its root is not an object");
    graph_.root = std::get<NrbfLink>(root);
    return std::move(graph_);
  }

 private:
  /// Set for a slot that holds a bare primitive; any other slot holds a record.
  using SlotType = std::optional<Primitive>;

  // A member without a type is read as a record. That is also how members stay when the class
  // record carries no types.
  struct Layout {
    struct Member {
      std::string_view name;
      SlotType type;
    };
    std::string_view className;
    std::string_view library;
    std::vector<Member> members;
  };

  /// What fills the next slot of an object or an array, or the next `count` slots in the case of a null run.
  struct Slot {
    NrbfValue value{};
    std::optional<std::int32_t> id{};  ///< The object that is the value; it may come later in the stream.
    std::int32_t count = 1;
  };

  // Uses indices because graph_.objects moves its elements when it grows.
  struct Reference {
    std::size_t holder;
    std::size_t member;
    std::int32_t id;
  };

  // Counts what is built, not what is read. Callers spend before they add to the graph, so an
  // oversized one stops early.
  void Spend(std::size_t bytes) {
    spent_ += bytes;
    Require(spent_ <= kMaxGraphBytes, "it is too large");
  }

  // Takes a link for an object, the string for a text and null for an array. emplace keeps an
  // existing entry, which is how a repeated id is noticed.
  std::int32_t Define(std::int32_t id, NrbfValue value) {
    Spend(sizeof value);
    Require(byId_.emplace(id, std::move(value)).second, "an object id is used twice");
    return id;
  }

  // Returns a copy, so a text is charged again for each reference to it. A text of 1 MiB with
  // sixteen references goes over the 16 MiB limit, because smaller charges are already counted.
  NrbfValue Resolve(std::int32_t id) {
    const auto found = byId_.find(id);
    Require(found != byId_.end(), "a reference leads nowhere");
    if (const auto* text = std::get_if<std::string>(&found->second)) Spend(text->size());
    return found->second;
  }

  /// Libraries may come before any record.
  Record NextRecord() {
    for (;;) {
      const auto record = in_.Read<Record>();
      if (record != Record::Library) return record;
      const std::int32_t id = in_.Id();
      libraries_[id] = in_.Text();
    }
  }

  /// Reads a record that has an id of its own, and returns that id.
  std::int32_t ReadObject(Record record, int depth) {
    Require(depth <= kMaxDepth, "it is nested too deeply");
    const std::int32_t id = in_.Id();
    switch (record) {
      case Record::String:
        return Define(id, std::string(in_.Text()));
      case Record::ClassWithId: {
        // A class is known by the id of the object that first described it. References into the
        // map stay valid while nested objects add more layouts.
        const auto layout = layouts_.find(in_.Id());
        Require(layout != layouts_.end(), "a class was never described");
        return ReadMembers(id, layout->second, depth);
      }
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        // The layout is stored before the members are read, so a nested object of the same class
        // can already name it.
        return ReadMembers(id, layouts_.emplace(id, ReadLayout(record)).first->second, depth);
      case Record::Array:
      case Record::PrimitiveArray:
      case Record::ObjectArray:
      case Record::StringArray:
        SkipArray(record, depth);
        // The elements are dropped, but objects and texts among them were defined on the way and
        // can be referred to. The array's own id has to exist as well, or references to it would
        // fail.
        return Define(id, {});
      default:
        Require(false, "a record is unknown or out of place");
        return id;
    }
  }

  // Reads the extra data that follows some kinds. Class names and ids are consumed and dropped, as
  // the record in the slot tells its own class.
  SlotType ReadSlotType(Kind kind) {
    switch (kind) {
      case Kind::Primitive:
        return in_.Read<Primitive>();
      case Kind::PrimitiveArray:
        in_.Read<Primitive>();
        break;
      case Kind::SystemClass:
        in_.Text();
        break;
      case Kind::Class:
        in_.Text();
        in_.Id();
        break;
      default:
        Require(kind <= Kind::PrimitiveArray, "a member type is unknown");
    }
    return std::nullopt;
  }

  Layout ReadLayout(Record record) {
    Layout layout;
    layout.className = in_.Text();
    // Nothing is reserved for the count: a false one runs into the end of the input or the size
    // limit first.
    for (std::int32_t left = in_.Count(); left > 0; --left) {
      Spend(sizeof(Layout::Member));
      layout.members.push_back({in_.Text(), std::nullopt});
    }
    // The kinds of the members come first as one block, then their extra data in the same order.
    if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
      const std::string_view kinds = in_.Take(layout.members.size());
      for (std::size_t i = 0; i < kinds.size(); ++i) layout.members[i].type = ReadSlotType(static_cast<Kind>(kinds[i]));
    }
    if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) {
      const auto library = libraries_.find(in_.Id());
      Require(library != libraries_.end(), "a library was never named");
      layout.library = library->second;
    }
    return layout;
  }

  // A nested object is returned by its id, just like a reference, so both are linked in the same
  // later step.
  Slot ReadSlot(SlotType type, int depth) {
    if (type) return {.value = in_.Value(*type)};
    switch (const Record record = NextRecord()) {
      case Record::TypedPrimitive:
        return {.value = in_.Value(in_.Read<Primitive>())};
      case Record::Reference:
        return {.id = in_.Id()};
      case Record::Null:
        return {};
      case Record::ShortNullRun:
        return {.count = in_.Read<std::uint8_t>()};
      case Record::NullRun:
        return {.count = in_.Count()};
      default:
        return {.id = ReadObject(record, depth + 1)};
    }
  }

  // Adds the object with its members named and null, then fills them. A null run therefore just
  // moves the index: with five members, a run of three at index 1 continues at 4.
  std::int32_t ReadMembers(std::int32_t id, const Layout& layout, int depth) {
    Spend(sizeof(NrbfObject) + layout.className.size() + layout.library.size());
    NrbfObject object{std::string(layout.className), std::string(layout.library), {}, /*isValueType=*/depth > 0};
    for (const Layout::Member& member : layout.members) {
      Spend(sizeof(NrbfMember) + member.name.size());
      object.members.push_back({std::string(member.name), {}});
    }
    const NrbfLink link = graph_.Add(std::move(object));

    for (std::size_t i = 0; i < layout.members.size();) {
      // This must finish before the object is looked up, since a nested object can make the vector
      // move.
      Slot slot = ReadSlot(layout.members[i].type, depth);
      graph_.objects[link.index].members[i].value = std::move(slot.value);
      if (slot.id) references_.push_back({link.index, i, *slot.id});
      i += slot.count;
      Require(i <= layout.members.size(), "a null run is longer than its object");
    }
    return Define(id, link);
  }

  /// Reads a general array's dimensions and returns the number of its elements.
  std::int64_t ReadDimensions() {
    const auto shape = in_.Read<ArrayShape>();
    const std::int32_t rank = in_.Count();
    Require(shape <= ArrayShape::RectangularOffset && rank >= 1 && rank <= kMaxArrayRank, "an array's shape is wrong");
    std::int64_t length = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      // The length is at most 2^31 - 1 before each step, so the product fits 64 bits. Dimensions 3
      // and 4 give 12, and a zero gives an empty array.
      length *= in_.Count();
      Require(length <= std::numeric_limits<std::int32_t>::max(), "an array is too long");
    }
    // The offset shapes add a lower bound for each dimension.
    if (shape >= ArrayShape::SingleOffset) in_.Take(rank * sizeof(std::int32_t));
    return length;
  }

  void SkipArray(Record record, int depth) {
    std::int64_t left = record == Record::Array ? ReadDimensions() : in_.Count();
    SlotType type;
    if (record == Record::Array) type = ReadSlotType(in_.Read<Kind>());
    if (record == Record::PrimitiveArray) type = in_.Read<Primitive>();
    while (left > 0) left -= type == Primitive::Char ? in_.SkipCharacter() : ReadSlot(type, depth).count;
    // A null run or a two-unit character can overshoot: with one element left, a surrogate pair
    // leaves -1.
    Require(left == 0, "an array has too many elements");
  }

  Cursor in_;
  NrbfGraph graph_;
  std::map<std::int32_t, std::string_view> libraries_;
  std::map<std::int32_t, Layout> layouts_;
  std::map<std::int32_t, NrbfValue> byId_;
  std::vector<Reference> references_;
  std::size_t spent_ = 0;
};

}  // namespace

NrbfGraph ReadNrbf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace molarkit
