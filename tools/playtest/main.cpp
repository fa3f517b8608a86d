// The bot: plays the real game without a window, by pointer events alone, and says whether it could.

#include <algorithm>
#include <charconv>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/levels/levels.h"
#include "engine/app/screen_size.h"
#include "playtest/jobs.h"
#include "playtest/runs.h"

namespace molarkit::playtest {
namespace {

// Exit status for a command line that cannot be used. Failed runs and other errors give
// EXIT_FAILURE instead, so a script can tell the two apart.
constexpr int kBadUsage = 2;

// Filled in while CLI11 parses, through references and callbacks bound to this one object. It has
// to stay in place until the last run has been started.
struct Request {
  RunOptions run;
  std::uint64_t firstSeed = 1, lastSeed = 1;
  // The standard lets hardware_concurrency() return 0 when the count is unknown. RunAll needs at
  // least 1, or it would wait for a run before it has started one.
  size_t atOnce = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> levels;
  std::vector<std::string> patients;
  float minutes = 0;
};

// Without a dash both ends are read from the whole text, so "7" gives 7 to 7, and "1-20" gives 1
// to 20. "20-1" is refused because the range runs backwards, and "-5" because nothing stands
// before its dash.
void SetSeeds(Request& request, std::string_view text) {
  const auto read = [](std::string_view digits, std::uint64_t& seed) {
    // from_chars stops quietly at the first character that is no digit, so the end is compared
    // too. That refuses "1-2-3", whose second part is "2-3". A number too large for 64 bits comes
    // back as an error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    return error == std::errc() && end == digits.data() + digits.size();
  };
  const size_t dash = text.find('-');
  const bool valid = read(text.substr(0, dash), request.firstSeed) &&
                     read(dash == text.npos ? text : text.substr(dash + 1), request.lastSeed);
  if (!valid || request.lastSeed < request.firstSeed) throw CLI::ValidationError("--seeds", "expected 7 or 1-20");
}

void DeclareOptions(CLI::App& commandLine, Request& request) {
  const std::vector<std::string> styles(std::begin(kStyleNames), std::end(kStyleNames));
  // The callbacks run during the parse, after this function has returned. The local list is
  // therefore captured by copy, and only the caller's request by reference.
  const auto setStyle = [&request, styles](const std::string& name) {
    // The position in kStyleNames becomes the enum value: "clumsy" is at 1, which is
    // Style::Clumsy. Both lists must keep the same order. The IsMember check has already refused
    // unknown names, so the search finds one.
    request.run.style = static_cast<Style>(std::ranges::find(styles, name) - styles.begin());
  };
  const auto setSeeds = [&](const std::string& text) { SetSeeds(request, text); };
  const auto setSize = [&](const std::string& text) {
    const auto size = ParseScreenSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a width and a height such as 1280x720");
    request.run.screenSize = *size;
  };
  commandLine.add_option_function<std::string>("--style", setStyle, "The player")->check(CLI::IsMember(styles));
  commandLine.add_option_function<std::string>("--seeds", setSeeds, "One run for each")->type_name("A-B");
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  commandLine.add_option("--shots", request.run.shotsDir, "Save a screenshot of every step")->type_name("DIR");
  commandLine.add_flag("--faults", request.run.faults, "The outside services answer late or fail");
  commandLine.add_option("--jobs", request.atOnce, "Runs at a time")->check(CLI::PositiveNumber);
}

/// Adds a job for each seed.
void Add(std::vector<Job>& jobs, const Request& request, const std::string& name, const decltype(Job::play)& play) {
  for (std::uint64_t seed = request.firstSeed; seed <= request.lastSeed; ++seed) {
    // Copies the shared conditions as they stand now, so the general options must have been read
    // before this is called. Only the name and the seed differ from job to job.
    RunOptions& options = jobs.emplace_back(Job{request.run, play}).options;
    options.name = name;
    options.seed = seed;
  }
}

// A name that is a LevelId becomes one level, and --patient does not touch it. Any other name is
// taken as a set and played on each chosen patient: one set on 3 patients with seeds 1-20 makes 60
// jobs.
void AddLevels(std::vector<Job>& jobs, const Request& request) {
  const auto add = [&](const std::string& name, const content::GameOptions& level) {
    // The level is captured by copy, since the caller's object is a temporary that is gone by the
    // time the job runs.
    Add(jobs, request, name, [level](const RunOptions& options) { return PlayLevel(options, level); });
  };
  for (const std::string& level : request.levels.empty() ? content::LevelNames() : request.levels) {
    if (EnumFromName<LevelId>(level)) {
      add(level, {.level = level});
      continue;
    }
    for (const std::string& patient : request.patients.empty() ? content::PatientNames() : request.patients) {
      add(level + '-' + patient, {.level = level, .patient = *EnumFromName<LevelId>(patient)});
    }
  }
}

int Main(int argc, char** argv) {
  Request request;
  std::vector<Job> jobs;
  CLI::App commandLine("Plays Molarkit by pointer events, and prints a line of JSON for each run.", "playtest");
  // Comes before the subcommands are added, because CLI11 hands the fallthrough setting down when
  // a subcommand is created. It lets the general options follow the subcommand, as in "levels
  // --seeds 1-20".
  commandLine.require_subcommand(1)->fallthrough();
  DeclareOptions(commandLine, request);

  CLI::App& levels = *commandLine.add_subcommand("levels", "Each named level, or all; a set on every patient");
  levels.add_option("names", request.levels)->check(CLI::IsMember(content::LevelNames()));
  levels.add_option("--patient", request.patients, "Play the sets on these only")
      ->check(CLI::IsMember(content::PatientNames()));
  levels.callback([&] { AddLevels(jobs, request); });

  commandLine.add_subcommand("clinic", "From a first launch until the clinic has been cleared and refilled")
      ->callback([&] { Add(jobs, request, "clinic", PlayClinic); });

  CLI::App& monkey = *commandLine.add_subcommand("monkey", "Random touches; then a level must still be won");
  monkey.add_option("--minutes", request.minutes, "Of game time, each run")->required()->check(CLI::PositiveNumber);
  monkey.callback([&] {
    // The request is captured by reference, which holds because it lives in Main until RunAll has
    // returned.
    Add(jobs, request, "monkey", [&](const RunOptions& options) { return PlayMonkey(options, request.minutes); });
  });

  commandLine.add_subcommand("bench", "Time per frame in the busiest scenes, and peak memory")->callback([&] {
    // Overrides --jobs, as this callback runs after the options have been read. Runs side by side
    // would disturb each other's timings.
    request.atOnce = 1;
    for (const Benchmark& benchmark : Benchmarks()) Add(jobs, request, benchmark.name, benchmark.measure);
  });

  try {
    commandLine.parse(argc, argv);
    const int failed = RunAll(jobs, request.atOnce);
    // Goes to stderr, so that stdout carries nothing but the runs' JSON lines.
    fmt::print(stderr, "playtest: {} of {} runs failed\n", failed, jobs.size());
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Success& answered) {
    // Asking for help arrives here as an exception. CLI::Success is itself a ParseError, and that
    // is a std::exception, so the handlers must stay in this order.
    return commandLine.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "playtest: {} (see --help)\n", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace molarkit::playtest

int main(int argc, char** argv) { return molarkit::playtest::Main(argc, argv); }
