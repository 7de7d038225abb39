/*
 * Appends each event with its UTC time to a text file and tells listeners once the line is
 * written. When the file grows past its limit, the older part is cut off.
 */
#include "services/desktop/file_analytics.hpp"

#include <filesystem>
#include <fstream>

#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {

void FileAnalytics::AvailabilityCheck(Completion<Done> done) {
  const ServiceResult<Done> status =
      FileEnsure() ? ServiceResult(Done{}) : ServiceError{"cannot write " + file_};
  // The answer is posted and not given directly, because completions must not run inside the call
  // that asked.
  Engine::Current().Post([done, status] { done(status); });
}

void FileAnalytics::LogEvent(const std::string& name) {
  std::ofstream out;
  if (FileEnsure()) out.open(file_, std::ios::app);
  // Line breaks in the name would split one event over several lines.
  out << ToPlainText(clock_.UtcNow()) << ' ' << ReplaceAll(name, "\n", " ") << '\n';
  // Closing flushes the buffer, so the check below also catches a late write error. A file that
  // was never opened fails the same check.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file_);

  if (std::filesystem::file_size(file_) > kMaxBytes) OlderHalfDrop();
  logged.Emit(name);
}

/// A stream would create the file for everyone to read.
bool FileAnalytics::FileEnsure() const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file_, ignored) || WriteFileAtomically(file_, "");
}

void FileAnalytics::OlderHalfDrop() const {
  const std::string lines = ReadFile(file_).value_or("");
  // Cuts at the first line end from the middle on, so that only whole lines remain: of
  // "aa\nbb\ncc\n", 9 characters, the search starts at 4, finds 5 and keeps "cc\n".
  const std::size_t cut = lines.find('\n', lines.size() / 2);
  WriteFileAtomically(file_, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace tb
