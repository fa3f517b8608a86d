#include "playtest/jobs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/screen_size.h"
#include "engine/core/log.h"

namespace molarkit::playtest {
namespace {

using Line = nlohmann::ordered_json;

/// The exit status of a run that has failed and has said why. The sanitizers exit with 1.
constexpr int kReportedFailure = 3;

std::string SizeName(Vec2i size) { return fmt::format("{}x{}", size.x, size.y); }

Line Report(const RunOptions& options, bool ok, const Figures& figures) {
  const Vec2i screen = ScreenWithin(options.screenSize);
  Line line{{"name", options.name},
            {"seed", options.seed},
            {"style", kStyleNames[static_cast<size_t>(options.style)]},
            {"size", SizeName(screen)}};
  if (screen != options.screenSize) line["window"] = SizeName(options.screenSize);
  line["ok"] = ok;
  for (const auto& figure : figures) std::visit([&](const auto& value) { line[figure.first] = value; }, figure.second);
  return line;
}

std::string Text(const Line& line) { return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

/// In the run's own process. Its line goes to `out`.
int Run(const Job& job, std::FILE* out) {
  if (!std::getenv("SPDLOG_LEVEL")) Log::Mute();
  int status = EXIT_SUCCESS;
  std::string line;
  try {
    line = Text(Report(job.options, true, job.play(job.options)));
  } catch (const std::exception& failure) {
    line = Text(Report(job.options, false, {{"error", failure.what()}}));
    status = kReportedFailure;
  }
  fmt::print(out, "{}\n", line);
  std::fflush(out);
  return status;
}

std::string DescribeEnd(int status) {
  if (WIFSIGNALED(status)) return fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
  return fmt::format("ended with status {}", WEXITSTATUS(status));
}

/// The line that the run has left in `out`, when that is a report.
std::optional<Line> ReadLine(std::FILE* out) {
  std::rewind(out);
  std::string text;
  for (int c = 0; (c = std::fgetc(out)) != EOF && c != '\n';) text += static_cast<char>(c);
  Line line = Line::parse(text, nullptr, false);
  if (line.is_discarded() || !line.is_object() || !line.contains("ok") || !line["ok"].is_boolean()) return std::nullopt;
  return line;
}

/// A run has ended with `status`: prints its line, or a line that says what went wrong. True when it went well.
bool Judge(const Job& job, int status, std::FILE* out) {
  std::optional<Line> line = ReadLine(out);
  std::fclose(out);
  const bool ok = line && line->at("ok").get<bool>();
  const bool isExpected = line && WIFEXITED(status) && WEXITSTATUS(status) == (ok ? EXIT_SUCCESS : kReportedFailure);
  if (!line) {
    line = Report(job.options, false, {{"error", DescribeEnd(status) + " without its result line"}});
  } else if (!isExpected) {
    const std::string end = DescribeEnd(status) + " after its result line";
    (*line)["error"] =
        line->contains("error") ? fmt::format("{}; then it {}", line->at("error").get<std::string>(), end) : end;
    (*line)["ok"] = false;
  }
  fmt::print("{}\n", Text(*line));
  std::fflush(stdout);
  return ok && isExpected;
}

struct Running {
  const Job* job;
  /// Where the run writes its line.
  std::FILE* out;
};

/// Waits for one of the running jobs to end. True when it went well.
bool Reap(std::map<pid_t, Running>& running) {
  int status = 0;
  const pid_t child = wait(&status);
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a run");
  const Running run = running.extract(child).mapped();
  return Judge(*run.job, status, run.out);
}

}  // namespace

int RunAll(const std::vector<Job>& jobs, size_t atOnce) {
  std::map<pid_t, Running> running;
  int failed = 0;
  for (const Job& job : jobs) {
    if (running.size() >= atOnce) failed += !Reap(running);
    std::FILE* out = std::tmpfile();
    if (!out) throw std::system_error(errno, std::generic_category(), "cannot make a file for a run's line");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
    if (child == 0) std::exit(Run(job, out));
    running[child] = {&job, out};
  }
  while (!running.empty()) failed += !Reap(running);
  return failed;
}

}  // namespace molarkit::playtest
