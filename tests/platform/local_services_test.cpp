#include <filesystem>

#include "platform/ads_sdk.h"
#include "platform/consent.h"
#include "platform/local/journal.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_settings.h"
#include "platform/services.h"
#include "platform/store.h"
#include "support/services_test.h"

namespace molarkit::platform {
namespace {

using LocalServicesTest = ServicesTest;

TEST_F(LocalServicesTest, AnswersComeLaterAlsoWhileTimeStandsStillAndOnlyToLivingOwners) {
  Time::SetScale(0);
  LocalBackend& backend = LocalBackend::Get();
  backend.latency = 0;
  backend.offline = true;
  std::vector<bool> answers;
  const auto note = [&](bool ok) { answers.push_back(ok); };
  backend.Answer("device", *this, note);
  backend.AnswerOverNetwork("network", *this, note);
  // The temporary owner dies at the end of this statement, before an answer can come, so its
  // answer is dropped.
  backend.Answer("orphan", Tracked(), note);
  // Even with a latency of 0 the answer waits for the next step and does not come inside the call.
  EXPECT_THAT(answers, testing::IsEmpty());
  Step();
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(LocalServicesTest, AStandInThatIsReplacedLeavesItsLateAnswersUnsent) {
  int answers = 0;
  Get<Consent>().Update(*this, {}, [&](const auto&) { ++answers; });
  Get<AdsSdk>().Initialize(*this, false, [&](const auto&) { ++answers; });
  Get<Store>().CheckForUpdate(*this, [&](const auto&) { ++answers; });
  Get<Store>().CompleteUpdate(*this, [&](auto) { ++answers; });
  // Replaces the services while four requests are still waiting for their answers.
  InstallLocalServices();
  Play(1);
  EXPECT_EQ(answers, 0);
}

TEST_F(LocalServicesTest, FaultsAreLateOrFailedAnswersThatRepeatWithTheSeed) {
  constexpr size_t kRequests = 40;
  const auto run = [&] {
    Restart();
    LocalBackend::Get().faults = true;
    std::vector<std::pair<double, bool>> answers;
    for (size_t i = 0; i < kRequests; ++i) {
      LocalBackend::Get().Answer("any", *this, [&](bool ok) { answers.emplace_back(Time::Now(), ok); });
    }
    // The callbacks write to the local vector, so all 40 must have come before it is returned.
    EXPECT_TRUE(PlayUntil([&] { return answers.size() == kRequests; }));
    return answers;
  };
  const auto answers = run();
  // The times are compared exactly, so a restart has to reset the clock as well as the random
  // sequence.
  EXPECT_EQ(answers, run());
  EXPECT_THAT(answers, testing::Contains(testing::Pair(testing::Gt(3), true)));
  EXPECT_THAT(answers, testing::Contains(testing::Pair(testing::Lt(1), false)));
}

TEST_F(LocalServicesTest, MalformedSettingsGetOneWarningAndTheDefaults) {
  // Well-formed JSON, but nested 200,000 arrays deep, which could exhaust the stack of a reader
  // that recurses.
  const std::string deep = R"({"a": {"b": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}}";
  const std::string files[] = {"", "{\"a\": {\"b\": 1}", "[]", R"({"a": 1})", R"({"a": {"b": "one"}})", deep};
  for (int warnings = 0; const std::string& file : files) {
    Files::WriteAtomically(Files::InDataDir(LocalSettings::kFileName), file);
    Restart();
    EXPECT_EQ(LocalSettings::Value("a", "b", 5), 5);
    // A second read with another default gives that default and adds no warning. The expected
    // count therefore rises by one for each file.
    EXPECT_EQ(LocalSettings::Value("a", "b", 6), 6);
    EXPECT_EQ(TimesLogged("services.json"), ++warnings) << file.substr(0, 30);
  }
}

TEST_F(LocalServicesTest, TheJournalStaysBoundedAndEveryLineIsJson) {
  Journal journal(LocalAnalytics::kFileName);
  constexpr int kRecords = 50;
  for (int i = 1; i <= kRecords; ++i) {
    // Each text is a little over a sixteenth of the limit, so 50 records come to more than three
    // times kMaxBytes and old ones have to go. The stray byte and the line break must not spoil a
    // line of JSON.
    journal.Append({{"n", i}, {"text", "no \xff UTF-8\n" + std::string(Journal::kMaxBytes / 16, 'x')}});
  }
  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataDir_)) total += file.file_size();
  EXPECT_LE(total, 2 * Journal::kMaxBytes);
  EXPECT_EQ(SentRecords().back()["n"], kRecords);
}

}  // namespace
}  // namespace molarkit::platform
