/*
 * Sends log lines to the file, the terminal and the living captures, and gathers problems for
 * `Take`. All of it shares one state behind one mutex, which is reached through `Locked`. An error
 * goes to `Problems` first and then on to the outputs. `Guarded` feeds exceptions into the same
 * path.
 */
#include "engine/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace tb {
namespace {

// 2 MiB; with one older file kept, the log takes about 4 MiB on disk.
constexpr std::size_t kFileBytes = 2 << 20;
constexpr std::size_t kOlderFiles = 1;
/// A fault that repeats with ever new numbers must not eat the memory.
constexpr std::size_t kMostProblems = 200;

// The captures are not owned: each adds itself when constructed and removes itself when destroyed.
struct Shared {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  bool enabled = true;
  bool echoErrors = false;
  std::vector<LogCapture*> captures;
  std::vector<std::string> problems;
};

/// The shared state, for as long as this lives.
class Locked {
 public:
  Shared* operator->() const { return &shared(); }

 private:
  static Shared& shared() {
    static Shared instance;
    return instance;
  }
  // Used as a temporary, it holds the mutex to the end of the statement. The mutex is not
  // recursive, so nothing that logs or reports may be called while one lives.
  std::scoped_lock<std::mutex> lock_{shared().mutex};
};

spdlog::level::level_enum FileLevel(Log::Level level) {
  if (level == Log::Level::Error) return spdlog::level::err;
  return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  // Comes before the lock, because `Report` takes it as well, and before the check of `enabled`,
  // so errors count even when the log is off.
  if (level == Level::Error) Problems::Report(line);
  const Locked log;
  if (level == Level::Error && log->echoErrors) std::fprintf(stderr, "%s\n", line.c_str());
  if (!log->enabled) return;
  for (LogCapture* capture : log->captures) capture->lines.push_back(line);
  // Passed as finished text, so braces in the line are not read as a format.
  if (log->file) log->file->log(FileLevel(level), spdlog::string_view_t(line));
}

void Log::Open(const std::string& file) {
  spdlog::file_event_handlers events;
  // Runs at every opening, so the fresh file after a rotation gets the same permissions.
  events.after_open = [](const spdlog::filename_t&, std::FILE* stream) {
    fchmod(fileno(stream), S_IRUSR | S_IWUSR);
  };
  try {
    // This sink does no locking of its own and relies on `Locked` around each use.
    auto sink =
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileBytes, kOlderFiles, false, events);
    auto logger = std::make_unique<spdlog::logger>("game", std::move(sink));
    logger->set_pattern("%Y-%m-%d %T.%e %L %v");
    // Info lines may wait in the buffer until a warning, an error, `Flush` or `Close`.
    logger->flush_on(spdlog::level::warn);
    Locked()->file = std::move(logger);
  } catch (const spdlog::spdlog_ex& error) {
    // The lock is free again here, so logging works. A file that was open before stays in use.
    Error("The log cannot be written: {}", error.what());
  }
}

void Log::Close() { Locked()->file.reset(); }

void Log::Flush() {
  const Locked log;
  if (log->file) log->file->flush();
}

void Log::SetEnabled(bool enabled) { Locked()->enabled = enabled; }
bool Log::IsEnabled() { return Locked()->enabled; }
void Log::SetEchoErrors(bool echo) { Locked()->echoErrors = echo; }

LogCapture::LogCapture() { Locked()->captures.push_back(this); }
LogCapture::~LogCapture() { std::erase(Locked()->captures, this); }

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void Problems::Report(std::string problem) {
  const Locked log;
  // Once the list is full, new problems are dropped until `Take` empties it.
  if (log->problems.size() < kMostProblems &&
      std::ranges::find(log->problems, problem) == log->problems.end()) {
    log->problems.push_back(std::move(problem));
  }
}

std::vector<std::string> Problems::Take() { return std::exchange(Locked()->problems, {}); }

void Guarded(std::string_view where, const std::function<void()>& work) {
  try {
    // What the work did before it threw stays done. Exceptions not derived from std::exception
    // pass through.
    work();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", where, error.what());
  }
}

}  // namespace tb
