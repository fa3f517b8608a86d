/*
 * Holds the save format against sample files, in both directions and under damage. Load turns
 * bytes into a graph and then into game data, and Store goes the opposite way. Since two files may
 * differ in bytes and still mean the same, Contents flattens a graph into lines of text, and the
 * tests compare those. The last tests cut and corrupt the samples to show that bad input ends in
 * NrbfError or in usable data.
 */
#include "game/data/save_format.h"

#include <map>
#include <random>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace molarkit {
namespace {

constexpr const char* kSamples[] = {"default.gd", "filled.gd", "extra-members.gd", "null-texts.gd"};

std::string Sample(const std::string& name) { return Files::Read("data/saves/" + name).value(); }

GameData Load(std::string_view bytes) { return SaveFormat::FromGraph(ReadNrbf(bytes)); }

std::string Store(const GameData& data) { return WriteNrbf(SaveFormat::ToGraph(data)); }

/// Every member under an object, in file order, as "path = value"; with `typed`, its type and every class too.
void List(const NrbfGraph& graph, NrbfLink link, const std::string& path, bool typed, std::vector<std::string>& lines) {
  // An object's own line carries its class, library and kind, so a wrong class shows up even if
  // all the values match.
  if (typed)
    lines.push_back(
        fmt::format("{} {} {} {}", path, graph[link].className, graph[link].library, graph[link].isValueType));
  for (const auto& member : graph[link].members) {
    const auto list = [&]<class T>(const T& value) {
      // The index of the variant stands for the type, which tells an int from a long of equal
      // value.
      const std::string start = path + member.name + (typed ? fmt::format(" ({}) = ", member.value.index()) : " = ");
      if constexpr (std::same_as<T, NrbfLink>) {
        // Follows the link with a longer path. There is no guard against cycles, so the graph has
        // to be a tree.
        List(graph, value, path + member.name + '.', typed, lines);
      } else if constexpr (std::same_as<T, std::monostate>) {
        lines.push_back(start + "null");
      } else if constexpr (std::same_as<T, bool>) {
        lines.push_back(start + std::string(Log::Flag(value)));
      } else {
        lines.push_back(fmt::format("{}{}", start, value));
      }
    };
    std::visit(list, member.value);
  }
}

std::vector<std::string> Contents(std::string_view bytes, bool typed = true) {
  const NrbfGraph graph = ReadNrbf(bytes);
  std::vector<std::string> lines;
  List(graph, graph.root, "", typed, lines);
  return lines;
}

// The class must be present, because the result of the search is dereferenced unchecked.
NrbfObject& Find(NrbfGraph& graph, std::string_view className) {
  return *std::ranges::find(graph.objects, className, &NrbfObject::className);
}

TEST(SaveFormatTest, WritesTheClassesMembersAndValuesThatAnIndependentSerializerDoes) {
  EXPECT_EQ(Contents(Store({})), Contents(Sample("default.gd")));
  EXPECT_EQ(Contents(Store(Load(Sample("filled.gd")))), Contents(Sample("filled.gd")));
  // Members the game does not know are dropped, so this sample is written back like the plain one.
  EXPECT_EQ(Contents(Store(Load(Sample("extra-members.gd")))), Contents(Sample("filled.gd")));
}

TEST(SaveFormatTest, LoadsTheListedValues) {
  const GameData data = Load(Sample("extra-members.gd"));

  const auto loaded = Contents(Store(data), /*typed=*/false);
  std::istringstream listed(Sample("filled.txt"));
  for (std::string line; std::getline(listed, line);) {
    // This member is compared through its enum value below.
    if (line.find("_reviceType") == line.npos) {
      EXPECT_THAT(loaded, testing::Contains(line));
    }
  }
  EXPECT_EQ(data.gameConfig->reviceType, CurrencyType::Other);
  EXPECT_EQ(data.gameConfig->adUseBannerTimeReLoad(), 121);
  EXPECT_EQ(data.userData->totalHardCurrency(), 7479);
  // Larger than 32 bits can hold, so a narrowed counter would show here.
  EXPECT_EQ(data.userData->adRewarded(), 5'000'009'586);
  EXPECT_EQ(data.userData->levelData.level(), 3309);
}

TEST(SaveFormatTest, KeepsTheDefaultOfWhatIsNullMissingOrOfAnotherType) {
  NrbfGraph graph = ReadNrbf(Sample("filled.gd"));
  // Null takes the place of the whole config, which must then come back with its default reward of
  // 250 and not the sample's 6799.
  Find(graph, "Base.GameData").members[0].value = {};
  auto& profile = Find(graph, "UserData").members;
  std::erase_if(profile, [](const NrbfMember& member) { return member.name == "levelData" || member.name == "name"; });
  // Text where a number belongs must cost just this member: totalComplete still loads as 1007.
  profile[0] = {"totalWin", std::string("many")};

  const GameData data = SaveFormat::FromGraph(graph);

  EXPECT_EQ(data.gameConfig->rewardByAd(), 250);
  EXPECT_EQ(data.userData->levelData.processScale, 2);
  EXPECT_EQ(data.userData->name, "YOU");
  EXPECT_EQ(data.userData->totalWin, 0);
  EXPECT_EQ(data.userData->totalComplete, 1007);
}

TEST(SaveFormatTest, ANullTextStaysNullAndIsWrittenBackAsNull) {
  const GameData data = Load(Sample("null-texts.gd"));
  // Null differs from missing: a missing name becomes "YOU", as tested above, but a null one stays
  // null.
  EXPECT_EQ(data.userData->name, std::nullopt);
  EXPECT_EQ(data.gameConfig->forceVersion, std::nullopt);
  EXPECT_EQ(data.userData->countryCode, "");
  EXPECT_EQ(Contents(Store(data)), Contents(Sample("null-texts.gd")));
  EXPECT_THAT(SaveFormat::ToJson(*data.gameConfig), testing::HasSubstr(R"("forceVersion":null,)"));
}

TEST(SaveFormatTest, EitherCopyOfARepeatedMemberIsEnough) {
  // The reward is stored twice, once under its own name and once under that of the base class.
  // With either one removed, the other must supply 6799.
  for (const std::string dropped : {"_rewardByAd", "GameConfigBase+_rewardByAd"}) {
    NrbfGraph graph = ReadNrbf(Sample("filled.gd"));
    std::erase_if(Find(graph, "GameConfig").members, [&](const NrbfMember& member) { return member.name == dropped; });
    EXPECT_EQ(SaveFormat::FromGraph(graph).gameConfig->rewardByAd(), 6799) << dropped;
  }
}

TEST(SaveFormatTest, RefusesEveryTruncation) {
  for (const char* name : kSamples) {
    const std::string bytes = Sample(name);
    // Goes from the empty file up to one byte short of the full sample.
    for (size_t size = 0; size < bytes.size(); ++size) {
      ASSERT_THROW(Load(bytes.substr(0, size)), NrbfError) << name << " cut to " << size;
    }
  }
}

TEST(SaveFormatTest, ACorruptedFileIsRefusedOrLoadsToDataThatCanBeSavedAgain) {
  constexpr int kCorruptionsPerSample = 2000;
  // A fixed seed makes each run corrupt the same bytes, so a failure can be repeated.
  std::mt19937 random(1);
  int refused = 0, loaded = 0;
  for (const char* name : kSamples) {
    const std::string sample = Sample(name);
    for (int i = 0; i < kCorruptionsPerSample; ++i) {
      std::string bytes = sample;
      // One to three edits: i = 4 gives 1 + 4 % 3 = 2.
      for (int edits = 1 + i % 3; edits > 0; --edits) {
        const size_t at = random() % bytes.size();
        switch (random() % 5) {
          case 0:
            bytes.erase(at, random() % 8);
            break;
          case 1:
            bytes.insert(at, sample.substr(random() % sample.size(), 8));
            break;
          case 2:
            // Read as a little-endian int this is 2,147,483,647, which tries the reader with a
            // huge length or id.
            bytes.replace(at, 4, "\xff\xff\xff\x7f");
            break;
          case 3:
            bytes[at] = static_cast<char>(random() % 18);
            break;  // A record type.
          default:
            bytes[at] = static_cast<char>(random());
        }
      }
      std::string saved;
      try {
        saved = Store(Load(bytes));
      } catch (const NrbfError&) {
        ++refused;
        continue;
      }
      ++loaded;
      // Damage may have changed values, so the sample is no yardstick here. What was loaded must
      // instead survive another save and load byte for byte.
      ASSERT_EQ(Store(Load(saved)), saved) << name << " corruption " << i;
    }
  }
  // Without both outcomes the loop would have proved just half of its claim.
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace molarkit
