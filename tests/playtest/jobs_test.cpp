/*
 * Runs five small jobs that report, throw, exit, abort or exit badly after reporting, and reads
 * the JSON lines that RunAll prints for them. A job counts as good only if it both writes its
 * result line and ends cleanly. The exits and the abort would end this test too if the jobs shared
 * its process.
 */
#include "playtest/jobs.h"

#include <cstdlib>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace molarkit::playtest {
namespace {

using testing::HasSubstr;

TEST(Jobs, FailARunThatDoesNotEndWithItsReport) {
  struct Case {
    const char* name;
    Figures (*play)();
    /// Empty for a run that goes well.
    const char* error;
  };
  const Case cases[] = {
      {"reports",
       [] {
         return Figures{{"stars", 3}};
       },
       ""},
      {"fails", []() -> Figures { throw Failure("the tray never came"); }, "the tray never came"},
      {"leaves", []() -> Figures { std::_Exit(EXIT_SUCCESS); }, "ended with status 0 without its result line"},
      {"crashes", []() -> Figures { std::abort(); }, "crashed: Aborted without its result line"},
      {"crashes after reporting",
       [] {
         // Runs while the job's process is exiting, after the result line is out, and turns a good
         // report into status 5.
         std::atexit([] { std::_Exit(5); });
         return Figures{};
       },
       "ended with status 5 after its result line"},
  };
  std::vector<Job> jobs;
  for (const Case& each : cases) {
    jobs.push_back({{.name = each.name}, [play = each.play](const RunOptions&) { return play(); }});
  }
  testing::internal::CaptureStdout();
  const int failed = RunAll(jobs, 2);
  const std::string output = testing::internal::GetCapturedStdout();

  std::map<std::string, nlohmann::json> lines;
  for (size_t start = 0, end = 0; (end = output.find('\n', start)) != output.npos; start = end + 1) {
    const auto line = nlohmann::json::parse(output.substr(start, end - start));
    // Keyed by name, so the order in which the jobs finish does not matter.
    lines[line.at("name")] = line;
  }
  EXPECT_EQ(failed, 4);
  // Stops here if a line is absent, because the lookup below would insert a null and at() would
  // throw.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (const Case& each : cases) {
    const nlohmann::json& line = lines[each.name];
    EXPECT_EQ(line.at("ok"), std::string_view(each.error).empty()) << each.name;
    // A good run may leave out the error: value() then gives an empty string, which contains the
    // empty part expected.
    EXPECT_THAT(line.value("error", ""), HasSubstr(each.error)) << each.name;
  }
  EXPECT_EQ(lines["reports"].at("stars"), 3);
}

}  // namespace
}  // namespace molarkit::playtest
