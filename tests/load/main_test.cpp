// kestrune-load as bench/run starts it, under a limit of open files that is too low for the players asked for.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "support/temporary_folder.h"

namespace kestrune {
namespace {

struct Outcome {
  std::string lines;
  int status = -1;
};

Outcome LoadUnderLimit(int open_files, const std::string& arguments) {
  const TemporaryFolder data;
  const auto program = std::filesystem::path(KESTRUNE_SERVER_PROGRAM).parent_path() / "kestrune-load";
  const std::string command = "ulimit -n " + std::to_string(open_files) + " && exec " + program.string() +
                              " --seconds 1 --threads 1 --data " + data.path().string() + " " + arguments +
                              " 2>/dev/null";
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("cannot start " + program.string());
  Outcome run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, output)) run.lines += buffer;
  run.status = WEXITSTATUS(pclose(output));
  return run;
}

// The row of the count asked for says why it was not measured, and the figures after it name the count they are of.
TEST(LoadProgram, MeasuresAsManyAsTheLimitAllowsOnlyWhenAskedAndSaysSo) {
  // The limit leaves room for six players beside what the load and its server need besides.
  const Outcome refused = LoadUnderLimit(106, "--players 8");
  EXPECT_EQ(refused.lines, "players in live matches\tnot measured: 108 open files needed, 106 allowed\t8\tMISSED\n");
  EXPECT_EQ(refused.status, 1);

  const Outcome fewer = LoadUnderLimit(106, "--players 8 --or-fewer");
  EXPECT_EQ(fewer.status, 1) << "the count asked for was missed, whatever the figures of the fewer";
  EXPECT_TRUE(fewer.lines.starts_with(refused.lines)) << fewer.lines;
  EXPECT_NE(fewer.lines.find("\nat 6 players, the most that 106 open files allow: players in live matches\t6\t6\tok\n"),
            std::string::npos)
      << fewer.lines;
  EXPECT_NE(fewer.lines.find("\nat 6 players, the most that 106 open files allow: server processor, cores\t"),
            std::string::npos)
      << fewer.lines;
}

}  // namespace
}  // namespace kestrune
