#include "playtest/jobs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace molarkit::playtest {
namespace {

/// The exit status of a run that has failed and has said why. The sanitizers exit with 1.
constexpr int kReportedFailure = 3;

void Report(const RunOptions& options, bool ok, const Figures& figures) {
  nlohmann::ordered_json line{{"name", options.name},
                              {"seed", options.seed},
                              {"style", options.style == Style::Careful ? "careful" : "clumsy"},
                              {"size", fmt::format("{}x{}", options.screenSize.x, options.screenSize.y)},
                              {"ok", ok}};
  for (const auto& figure : figures) std::visit([&](const auto& value) { line[figure.first] = value; }, figure.second);
  fmt::print("{}\n", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  std::fflush(stdout);
}

int Run(const Job& job) {
  if (!std::getenv("SPDLOG_LEVEL")) Log::Mute();
  try {
    Report(job.options, true, job.play(job.options));
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    Report(job.options, false, {{"error", failure.what()}});
    return kReportedFailure;
  }
}

/// Waits for one of the running jobs to end. True when it went well.
bool Reap(std::map<pid_t, const Job*>& running) {
  int status = 0;
  const pid_t child = wait(&status);
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a run");
  const Job& job = *running.extract(child).mapped();
  if (WIFSIGNALED(status)) {
    Report(job.options, false, {{"error", fmt::format("crashed: {}", strsignal(WTERMSIG(status)))}});
  } else if (status != 0 && WEXITSTATUS(status) != kReportedFailure) {
    Report(job.options, false, {{"error", fmt::format("ended with status {}", WEXITSTATUS(status))}});
  }
  return status == 0;
}

}  // namespace

int RunAll(const std::vector<Job>& jobs, size_t atOnce) {
  std::map<pid_t, const Job*> running;
  int failed = 0;
  for (const Job& job : jobs) {
    if (running.size() >= atOnce) failed += !Reap(running);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
    if (child == 0) std::exit(Run(job));
    running[child] = &job;
  }
  while (!running.empty()) failed += !Reap(running);
  return failed;
}

}  // namespace molarkit::playtest
