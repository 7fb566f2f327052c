#include "load/load_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temporary_folder.h"

namespace kestrune::load {
namespace {

// Two of each kind of company: strangers four to a random room, and friends two or three to a private one.
constexpr int kPlayers = 26;

TEST(LoadRun, PlaysWholeTurnsAgainstTheServer) {
  TemporaryFolder data;
  std::ostringstream progress;
  const LoadReport report = RunLoad(
      {.players = kPlayers, .seconds = 8, .server_program = KESTRUNE_SERVER_PROGRAM, .data = data.path(), .threads = 2},
      progress);

  EXPECT_TRUE(report.all_in) << progress.str();
  EXPECT_EQ(report.least_in_matches, kPlayers);
  const Tally& tally = report.tally;
  EXPECT_FALSE(tally.tap_milliseconds.empty());
  EXPECT_EQ(tally.unanswered_taps, 0);
  // A six lets a token out of base, and the referee then offers every token that may leave.
  EXPECT_GT(tally.choices, 0);
  EXPECT_GT(tally.moves, 0);
  EXPECT_EQ(tally.matches_begun, kPlayers);
  EXPECT_TRUE(tally.faults.empty()) << tally.faults.begin()->first;
  EXPECT_TRUE(report.server_peak_kib.has_value());
  // A server that plays for eight seconds has had some of a processor, and no more than the one that it is pinned to.
  ASSERT_TRUE(report.server_processor_seconds.has_value());
  EXPECT_GT(*report.server_processor_seconds, 0);
  EXPECT_LT(*report.server_processor_seconds, report.seconds_measured * 1.1);
  // The kept sessions sign their players in, so they are the owner's alone.
  const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  EXPECT_EQ(std::filesystem::status(data.path() / "sessions").permissions() & others, std::filesystem::perms::none);

  // The next run signs in with the sessions that this one kept, and plays as well.
  std::ostringstream second;
  const LoadReport again = RunLoad(
      {.players = 4, .seconds = 1, .server_program = KESTRUNE_SERVER_PROGRAM, .data = data.path(), .threads = 1},
      second);
  EXPECT_EQ(second.str().find("Signing up"), std::string::npos) << second.str();
  EXPECT_EQ(again.least_in_matches, 4);
  EXPECT_TRUE(again.tally.faults.empty());
}

TEST(LoadRun, CountsUnansweredTapsAsLaterThanAny) {
  LoadReport report{.players = 2, .least_in_matches = 2, .server_peak_kib = 100 << 10};
  for (int tenths = 1; tenths < 200; ++tenths) report.tally.tap_milliseconds.push_back(tenths / 10.0f);
  report.tally.unanswered_taps = 1;

  const std::vector<Figure> figures = Figures(report, 2);
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_TRUE(figures[0].ok);
  EXPECT_EQ(figures[1].measured, "10.0/19.8/none of 200");
  EXPECT_TRUE(figures[1].ok);
  EXPECT_TRUE(figures[2].ok);

  // Two more in the last hundredth are too many, however soon the rest came.
  report.tally.unanswered_taps = 3;
  report.least_in_matches = 1;
  report.server_peak_kib.reset();
  const std::vector<Figure> worse = Figures(report, 2);
  EXPECT_FALSE(worse[0].ok);
  EXPECT_EQ(worse[1].measured, "10.1/none/none of 202");
  EXPECT_FALSE(worse[1].ok);
  EXPECT_FALSE(worse[2].ok);
}

TEST(LoadRun, NamesTheAttackBesideEachFigureAndHoldsThePlayersToWhatTheyStillNeed) {
  LoadReport report{.players = 2, .least_in_matches = 2, .server_peak_kib = 390 << 10, .attack = Attack::kStall};
  for (int ms = 1; ms <= 100; ++ms) report.tally.tap_milliseconds.push_back(static_cast<float>(ms) * 0.9f);
  const std::vector<Figure> stalled = Figures(report, 2);
  ASSERT_EQ(stalled.size(), 4u);
  for (const Figure& figure : stalled) EXPECT_TRUE(figure.name.starts_with("beside 300 connections")) << figure.name;
  EXPECT_TRUE(stalled[1].ok) << "a tap answered within a tenth of a second still plays";
  EXPECT_FALSE(stalled[2].ok) << "stalled connections must not hold 400 MB";

  report.attack = Attack::kAvatars;
  EXPECT_TRUE(Figures(report, 2)[2].ok);
  report.attack = Attack::kNone;
  EXPECT_FALSE(Figures(report, 2)[1].ok);
}

TEST(LoadRun, GivesTheServersProcessorAsCoresAndPerThousandPlayers) {
  LoadReport report{.players = 8000, .seconds_measured = 60, .server_processor_seconds = 30, .host_load = 12.34};
  const Figure half = Figures(report, 8000)[3];
  EXPECT_EQ(half.measured, "0.50, 0.062 per 1,000 players, host load 12.3");
  EXPECT_TRUE(half.ok);

  report.server_processor_seconds = 61;
  report.host_load.reset();
  const Figure over = Figures(report, 8000)[3];
  EXPECT_EQ(over.measured, "1.02, 0.127 per 1,000 players");
  EXPECT_FALSE(over.ok);

  report.server_processor_seconds.reset();
  EXPECT_EQ(Figures(report, 8000)[3].measured, "not known");
  EXPECT_FALSE(Figures(report, 8000)[3].ok);
}

}  // namespace
}  // namespace kestrune::load
