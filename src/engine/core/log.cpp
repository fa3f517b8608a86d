/*
 * Sends each line to a console logger, which filters by level, and then to the listeners of
 * `OnLine`, which get it unfiltered. The logger is made on first use.
 */
#include "engine/core/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace molarkit::Log {
namespace {

spdlog::logger& Console() {
  static const auto console = [] {
    auto logger = spdlog::stderr_color_mt("molarkit");
    logger->set_pattern("%^%l%$: %v");
    logger->set_level(spdlog::level::warn);
    // Comes after the default level so that the environment can override it, and after the logger
    // is registered so that it is found.
    spdlog::cfg::load_env_levels();
    return logger;
  }();
  return *console;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  // Indexed by `LogLevel`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::critical};
  Console().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
  OnLine().Emit(level, text);
}

Signal<LogLevel, std::string_view>& OnLine() {
  static Signal<LogLevel, std::string_view> signal;
  return signal;
}

void Mute() { Console().set_level(spdlog::level::off); }

void Exception(std::string_view where, const std::exception& exception) {
  Write(LogLevel::Exception, fmt::format("{}: {}", where, exception.what()));
}

}  // namespace molarkit::Log
