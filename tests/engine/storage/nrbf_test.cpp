/*
 * Round-trips an object graph through the NRBF writer and reader, then feeds the reader streams
 * built by hand. Bytes spells out raw records, and StreamAround places one in a root object whose
 * second member, 42, follows it directly. Well-formed records must leave the reader exactly at
 * that 42; malformed or oversized ones must end in an NrbfError.
 */
#include "engine/storage/nrbf.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "engine/storage/nrbf_format.h"

namespace molarkit {
namespace {

using nrbf::ArrayShape;
using nrbf::Kind;
using nrbf::Primitive;
using nrbf::Record;

constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();

// A plain int literal goes into the stream as four bytes, so fields one byte wide need this cast.
constexpr std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

/// Spells out stream bytes: numbers and tags as they are, literals as texts with their length.
template <class... Values>
std::string Bytes(Values... values) {
  std::string bytes;
  const auto append = [&]<class T>(T value) {
    if constexpr (std::is_same_v<T, const char*>) {
      // One length byte holds up to 127; a longer text needs the format's multi-byte length, seven
      // bits per byte, so literals here must stay short.
      bytes += static_cast<char>(std::string_view(value).size());
      bytes += value;
    } else {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
  };
  (append(values), ...);
  return bytes;
}

std::string Repeat(const std::string& bytes, int times) {
  std::string all;
  while (times-- > 0) all += bytes;
  return all;
}

/// A stream whose root has a member `first`, filled by the given record, and then a member `last` that is 42.
std::string StreamAround(const std::string& record, const std::string& afterRoot = "") {
  // The header names object 1 as the root and the library takes id 2, so records passed in define
  // ids from 3 up unless a clash is intended.
  return Bytes(Record::Header, 1, -1, 1, 0, Record::Library, 2, "Lib") +
         Bytes(Record::ClassWithMembersAndTypes, 1, "Root", 2, "first", "last", Kind::Object, Kind::Primitive,
               Primitive::Int32, 2) +
         record + Bytes(42) + afterRoot + Bytes(Record::End);
}

TEST(NrbfTest, ReadsBackWhatItWrote) {
  NrbfGraph graph;
  const NrbfLink small = graph.Add({"Size", "Other", {{"value__", 1}}, true});
  const NrbfLink large = graph.Add({"Size", "Other", {{"value__", 2}}, true});
  // Link 3 points ahead to the root, the fourth object added, and so closes a cycle.
  const NrbfLink shared = graph.Add({"System.Box", "", {{"holder", NrbfLink{3}}}});
  // The long does not fit 32 bits, and the text of 20,000 needs a three-byte length, since two
  // bytes reach no farther than 16,383.
  const std::vector<NrbfMember> plain{{"flag", true},
                                      {"int", -7},
                                      {"long", 5'000'000'000},
                                      {"float", 0.5f},
                                      {"absent", {}},
                                      {"empty", std::string()},
                                      {"long text", std::string(20'000, 'x')}};
  graph.root = graph.Add({"Root", "Lib", {{"a", small}, {"b", large}, {"c", shared}, {"d", shared}}});
  std::ranges::copy(plain, std::back_inserter(graph.objects.back().members));

  const NrbfGraph read = ReadNrbf(WriteNrbf(graph) + "bytes after the end record");

  const std::vector<NrbfMember>& members = read[read.root].members;
  const auto link = [&](int member) { return std::get<NrbfLink>(members[member].value); };
  ASSERT_EQ(members.size(), 4 + plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(members[4 + i].name, plain[i].name);
    EXPECT_EQ(members[4 + i].value, plain[i].value) << plain[i].name;
  }
  EXPECT_EQ(read[link(1)].library, "Other");
  EXPECT_TRUE(read[link(1)].isValueType);
  EXPECT_EQ(read[link(1)].members[0].value, NrbfValue(2));
  EXPECT_EQ(link(2), link(3));
  // Compared with the root as read, so the test does not depend on how the reader numbers objects.
  EXPECT_EQ(read[link(2)].members[0].value, NrbfValue(read.root));
}

TEST(NrbfTest, FindsTheMemberAfterARecordOfAnyType) {
  // The character array counts UTF-16 units: its three characters are 1 + 1 + 2 = 4 units but 1 +
  // 2 + 4 = 7 bytes. They are added outside Bytes, which would put a length before them. The vast
  // array is legal: a few bytes describe two thousand million nulls, and storing a slot for each
  // would take gigabytes.
  const std::pair<const char*, std::string> streams[] = {
      {"null run", StreamAround(Bytes(Record::ShortNullRun, Byte(1)))},
      {"boxed double", StreamAround(Bytes(Record::TypedPrimitive, Primitive::Double, 1.5))},
      {"boxed decimal", StreamAround(Bytes(Record::TypedPrimitive, Primitive::Decimal, "1.25"))},
      {"cycle", StreamAround(Bytes(Record::Reference, 1))},
      {"later text", StreamAround(Bytes(Record::Reference, 3), Bytes(Record::String, 3, "text"))},
      {"class without types",
       StreamAround(Bytes(Record::Library, 3, "New", Record::ClassWithMembers, 4, "C", 1, "m", 3, Record::Null))},
      {"system class without types",
       StreamAround(Bytes(Record::SystemClassWithMembers, 3, "C", 2, "m", "n", Record::NullRun, 2))},
      {"short array", StreamAround(Bytes(Record::PrimitiveArray, 3, 2, Primitive::Int16, 0))},
      {"character array", StreamAround(Bytes(Record::PrimitiveArray, 3, 4, Primitive::Char) + "ră🦷")},
      {"text array",
       StreamAround(Bytes(Record::StringArray, 3, 3, Record::String, 4, "a", Record::Reference, 4, Record::Null))},
      {"vast array of nulls", StreamAround(Bytes(Record::ObjectArray, 3, kHuge, Record::NullRun, kHuge))},
      {"grid with lower bounds", StreamAround(Bytes(Record::Array, 3, ArrayShape::RectangularOffset, 2, 2, 2, 5, 5,
                                                    Kind::Primitive, Primitive::Byte, 0))},
      {"array of a class", StreamAround(Bytes(Record::Array, 3, ArrayShape::Single, 1, 1, Kind::Class, "Root", 2,
                                              Record::ClassWithId, 4, 1, Record::Null, 7))},
  };
  for (const auto& [name, stream] : streams) {
    SCOPED_TRACE(name);
    const NrbfGraph graph = ReadNrbf(stream);
    EXPECT_EQ(graph[graph.root].members.at(1).value, NrbfValue(42));
  }
}

TEST(NrbfTest, RefusesHostileStreams) {
  constexpr int kMany = 20'000;
  std::string nested;
  std::string copies = Bytes(Record::SystemClassWithMembers, 3, "Wide", kMany) + Repeat(Bytes("m"), kMany) +
                       Bytes(Record::NullRun, kMany);
  for (int id = 4; id < kMany; ++id) {
    // Each array holds the next as its one element, a chain almost 20,000 levels deep that a
    // reader recursing per level would pay for in stack.
    nested += Bytes(Record::ObjectArray, id, 1);
    // Each copy adds a few bytes to the stream but 20,000 members to the graph, about 400 million
    // in the end.
    copies += Bytes(Record::ClassWithId, id, 3, Record::NullRun, kMany);
  }
  const std::string null = Bytes(Record::Null);
  // The 4 GB length is four bytes of 0xff and then 0x0f: 4 x 7 + 4 = 32 set bits, or
  // 4,294,967,295. The grid's three sides multiply to about 2^93, which overflows even 64 bits.
  const std::pair<const char*, std::string> streams[] = {
      {"no header", Bytes(Record::End)},
      {"root is a text", Bytes(Record::Header, 1, -1, 1, 0, Record::String, 1, "text", Record::End)},
      {"dangling reference", StreamAround(Bytes(Record::Reference, 9))},
      {"id used twice", StreamAround(Bytes(Record::String, 1, "text"))},
      {"unknown class", StreamAround(Bytes(Record::ClassWithId, 3, 9))},
      {"text of 4 GB", StreamAround(Bytes(Record::String, 3, -1, Byte(0x0f)))},
      {"negative count", StreamAround(Bytes(Record::ObjectArray, 3, -1))},
      {"vast member count", StreamAround(Bytes(Record::SystemClassWithMembers, 3, "C", kHuge))},
      {"vast array", StreamAround(Bytes(Record::PrimitiveArray, 3, kHuge, Primitive::Int64))},
      {"overflowing grid", StreamAround(Bytes(Record::Array, 3, ArrayShape::Rectangular, 3, kHuge, kHuge, kHuge))},
      {"null run past the members", StreamAround(Bytes(Record::NullRun, 3))},
      {"endless nesting", StreamAround(nested + null)},
      {"small stream, vast graph", StreamAround(null, copies)},
  };
  // Running out of memory or a standard length error would fail here too, as the one accepted type
  // is NrbfError.
  for (const auto& [name, stream] : streams) EXPECT_THROW(ReadNrbf(stream), NrbfError) << name;
}

}  // namespace
}  // namespace molarkit
