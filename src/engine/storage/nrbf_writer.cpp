/*
 * Writes the graph breadth first. Write takes objects from a queue, and WriteObject puts newly met
 * links at its end, so an object usually appears after the first reference to it. Objects, texts
 * and libraries share one counter for their ids. The first object of a class carries the
 * description, and later ones name that object's id. The maps hold views of the graph's strings,
 * so the graph must not change meanwhile.
 */
#include <deque>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace molarkit {
namespace {

using nrbf::Kind;
using nrbf::Primitive;
using nrbf::Record;

constexpr std::int32_t kNoHeaderArray = -1;

// Nothing is returned for null, texts and links, which are written as records and not as bare
// bytes.
std::optional<Primitive> PrimitiveOf(const NrbfValue& value) {
  if (std::holds_alternative<bool>(value)) return Primitive::Boolean;
  if (std::holds_alternative<std::int32_t>(value)) return Primitive::Int32;
  if (std::holds_alternative<std::int64_t>(value)) return Primitive::Int64;
  if (std::holds_alternative<float>(value)) return Primitive::Single;
  return std::nullopt;
}

class Writer {
 public:
  explicit Writer(const NrbfGraph& graph) : graph_(graph) {}

  std::string Write() && {
    // Scheduling the root here gives it id 1 and puts it first in the queue.
    Put(Record::Header, Schedule(graph_.root), kNoHeaderArray, nrbf::kMajorVersion, nrbf::kMinorVersion);
    for (; !waiting_.empty(); waiting_.pop_front()) {
      WriteObject(graph_[waiting_.front()], objectIds_.at(waiting_.front().index));
    }
    Put(Record::End);
    return std::move(out_);
  }

 private:
  template <class... Scalars>
  void Put(Scalars... values) {
    // The argument's type decides how many bytes are written, so sizes must be cast to the
    // format's width first.
    static_assert((std::is_scalar_v<Scalars> && ...));
    (out_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // 300 is written as 0xAC, its low seven bits with the top bit set, and then 300 >> 7 = 2.
    for (; length >= nrbf::kLengthContinues; length >>= nrbf::kLengthBitsPerByte) {
      Put(static_cast<std::uint8_t>(length | nrbf::kLengthContinues));
    }
    Put(static_cast<std::uint8_t>(length));
    out_ += text;
  }

  /// The object's id. An object met for the first time is written after those that already wait.
  std::int32_t Schedule(NrbfLink link) {
    // An object gets its id before it is written, so a cycle finds the id here and stops.
    const auto [entry, isNew] = objectIds_.try_emplace(link.index);
    if (isNew) {
      entry->second = ++lastId_;
      waiting_.push_back(link);
    }
    return entry->second;
  }

  const NrbfObject* Target(const NrbfValue& value) const {
    const auto* link = std::get_if<NrbfLink>(&value);
    return link ? &graph_[*link] : nullptr;
  }

  void NameLibraryOf(const NrbfObject& object) {
    if (object.library.empty() || libraryIds_.contains(object.library)) return;
    libraryIds_[object.library] = ++lastId_;
    Put(Record::Library, lastId_);
    PutText(object.library);
  }

  void PutLibraryOf(const NrbfObject& object) {
    if (!object.library.empty()) Put(libraryIds_.at(object.library));
  }

  // A null is declared as a text. The declaration comes from the first object of the class and
  // also holds for later ones.
  Kind KindOf(const NrbfValue& value) const {
    if (const NrbfObject* target = Target(value)) return target->library.empty() ? Kind::SystemClass : Kind::Class;
    return PrimitiveOf(value) ? Kind::Primitive : Kind::String;
  }

  void DescribeClass(const NrbfObject& object, std::int32_t id) {
    NameLibraryOf(object);
    // The class record below names these libraries by id and cannot be interrupted by library
    // records, so they must all come before it.
    for (const NrbfMember& member : object.members) {
      if (const NrbfObject* target = Target(member.value)) NameLibraryOf(*target);
    }

    Put(object.library.empty() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
    PutText(object.className);
    Put(static_cast<std::int32_t>(object.members.size()));
    for (const NrbfMember& member : object.members) PutText(member.name);
    // Readers expect the kinds as one block, followed by the extra data in a second pass over the
    // members.
    for (const NrbfMember& member : object.members) Put(KindOf(member.value));
    for (const NrbfMember& member : object.members) {
      if (const auto primitive = PrimitiveOf(member.value)) {
        Put(*primitive);
      } else if (const NrbfObject* target = Target(member.value)) {
        PutText(target->className);
        PutLibraryOf(*target);
      }
    }
    PutLibraryOf(object);
  }

  void WriteObject(const NrbfObject& object, std::int32_t id) {
    // The class is registered before its values are written, so a value type inside already finds
    // it.
    const auto [first, isNewClass] = classIds_.try_emplace({object.library, object.className}, id);
    if (isNewClass) {
      DescribeClass(object, id);
    } else {
      Put(Record::ClassWithId, id, first->second);
    }
    for (const NrbfMember& member : object.members) {
      std::visit([this](const auto& value) { WriteValue(value); }, member.value);
    }
  }

  // Takes the numbers and bool. For the other alternatives the overloads below win, being no
  // templates.
  template <class Number>
  void WriteValue(Number number) {
    Put(number);
  }

  void WriteValue(std::monostate) { Put(Record::Null); }

  void WriteValue(const std::string& text) {
    // A text gets a new id each time, even when the same text was written before.
    Put(Record::String, ++lastId_);
    PutText(text);
  }

  void WriteValue(NrbfLink link) {
    // A value type is written in place and never queued, so two links to it produce two copies.
    // With lastId_ at 7 its id is -8.
    if (graph_[link].isValueType) {
      WriteObject(graph_[link], -++lastId_);  // Negative ids mark objects that nothing refers to.
    } else {
      Put(Record::Reference, Schedule(link));
    }
  }

  const NrbfGraph& graph_;
  std::string out_;
  std::int32_t lastId_ = 0;
  std::deque<NrbfLink> waiting_;
  std::map<std::size_t, std::int32_t> objectIds_;
  std::map<std::string_view, std::int32_t> libraryIds_;
  std::map<std::pair<std::string_view, std::string_view>, std::int32_t> classIds_;
};

}  // namespace

std::string WriteNrbf(const NrbfGraph& graph) { return Writer(graph).Write(); }

}  // namespace molarkit
