// The log, and the list of problems that a healthy run leaves empty.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  /// An error is also a problem.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

  /// Writes to a file of bounded size that only its owner can read, until `Close`.
  static void Open(const std::string& file);
  static void Close();
  static void Flush();
  /// A log that is off writes nothing; errors still count as problems.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  /// Also shows errors on the terminal.
  static void SetEchoErrors(bool echo);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Collects the lines that are logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// How many lines hold the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> lines;
};

/// Logged errors, missing texts, glyphs and assets, broken invariants. Each is listed once.
class Problems {
 public:
  static void Report(std::string problem);
  /// Everything reported since the last call.
  static std::vector<std::string> Take();
};

/// Runs game code from the frame loop: an exception becomes a logged error instead of the end of the game.
void Guarded(std::string_view where, const std::function<void()>& work);

}  // namespace tb
