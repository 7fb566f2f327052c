#include "sdk/marketing/report_file.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "engine/headless/headless_ports.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream text(ReadFile(file));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(ReportFile, KeepsNoMoreThanTwiceItsBoundAndTheNewestLinesWhole) {
  HeadlessPorts ports;
  Device device(ports.ports(), 1);
  const Device::Scope scope(device);
  const TemporaryFolder folder;
  constexpr std::uintmax_t kBound = 400;

  sdk::ReportFile reports;
  reports.Open(folder.path(), kBound);
  for (int n = 0; n < 40; ++n) reports.Write("push", "tag", {{"name", "n"}, {"value", std::to_string(n)}});

  const auto newer = folder / "reports.jsonl", older = folder / "reports.old.jsonl";
  EXPECT_LE(std::filesystem::file_size(newer), kBound);
  EXPECT_LE(std::filesystem::file_size(older), kBound);
  const std::vector<std::string> lines = Lines(newer);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : Lines(older)) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  const auto last = nlohmann::json::parse(lines.back());
  EXPECT_EQ(last["value"], "39");
  EXPECT_EQ(last["service"], "push");

  // A later run goes on from the size that it finds.
  sdk::ReportFile again;
  again.Open(folder.path(), kBound);
  for (int n = 0; n < 10; ++n) again.Write("push", "tag", {{"name", "m"}});
  EXPECT_LE(std::filesystem::file_size(newer), kBound);
}

}  // namespace
}  // namespace kestrune
