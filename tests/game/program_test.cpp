// The programs as they are started from a shell.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/version.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using ::testing::HasSubstr;

// The status is the exit code, or -1 when the command did not end by itself, as after a signal.
struct Outcome {
  int status;
  std::string output;
};

/// Runs a command with the built programs on its path, from a folder that has nothing to do with them.
Outcome Shell(std::string_view command) {
  const TempFolder folder;
  // The variables are unset before the command runs, so a case can still set its own display or
  // driver in front of the program's name. The parentheses make the redirection cover a whole
  // pipeline, not just its last program.
  const int status = std::system(
      fmt::format(
          "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && PATH='{}':$PATH && ({}) >output 2>&1",
          folder.path(), FolderBesideProgram("bin"), command)
          .c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "output").value_or("")};
}

TEST(Program, TellsItsVersionAndOptionsWithoutADisplay) {
  EXPECT_THAT(Shell("tollbastion --version").output, HasSubstr(std::string(ApplicationVersion())));
  EXPECT_THAT(Shell("tollbastion --help").output, HasSubstr("--home"));
  // The malformed size is answered with text that contains 540x960.
  EXPECT_THAT(Shell("tollbastion --size 5x").output, HasSubstr("540x960"));
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"tollbastion --home home", "no display"},
      {"DISPLAY=:4321 tollbastion --home home", "display cannot be opened"},
      {"SDL_VIDEODRIVER=dummy tollbastion --home home", "OpenGL ES 3"},
      {"SDL_VIDEODRIVER=offscreen tollbastion --home home --data nowhere", "nowhere"},
  };
  for (const auto& [command, reason] : cases) {
    const Outcome outcome = Shell(command);
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    // Trim takes off the final line break, so a message of one line splits into exactly one part.
    EXPECT_EQ(Split(Trim(outcome.output), "\n").size(), 1u) << outcome.output;
  }
}

TEST(Program, TheDriverAnswersEveryLineAndFailsIfOneDid) {
  EXPECT_EQ(Shell("echo wait 1 | tollbastion-drive --scene").status, 0);
  // The doubled backslash leaves the line break for printf to make. The bad line comes first, so
  // the second answer shows that the driver reads on after an error, while the exit status still
  // reports it.
  const Outcome outcome = Shell("printf 'dance\\nwait 1\\n' | tollbastion-drive --scene");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output, R"({"ok":false,"error":"there is no command 'dance'"}
{"ok":true,"value":null}
)");
}

}  // namespace
}  // namespace tb
