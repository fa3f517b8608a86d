#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/signal.h"

namespace molarkit {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log. The console shows warnings and worse, and everything with SPDLOG_LEVEL=info in the environment.
namespace Log {

void Write(LogLevel level, std::string_view text);
/// Hears every line, whatever the console shows.
Signal<LogLevel, std::string_view>& OnLine();
/// Keeps every line off the console.
void Mute();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
/// An exception that nobody expected. The tests and the bot count it as a failure.
void Exception(std::string_view where, const std::exception& exception);

/// How log lines spell a flag.
constexpr std::string_view Flag(bool flag) { return flag ? "True" : "False"; }

}  // namespace Log
}  // namespace molarkit
