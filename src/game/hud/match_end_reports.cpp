/*
 * Reports how a match ended to three analytics services. ReportResult and ReportDrop pick the row
 * of names for the mode, add what is particular to the ending as an Outcome, and pass both to
 * Report, which sends them. The strings are the keys by which reports are told apart, so their
 * spelling, case and blanks must stay as they are.
 */
#include "game/hud/match_end_reports.h"

#include <array>

#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

struct Names {
  const char *finished, *dropped;        // Design events.
  const char *source, *completed, *end;  // For the lead form, whose reports are sorted by these, blanks and all.
  const char *app_event, *mode_if_finished;
};

// In the order of MatchMode.
constexpr std::array<Names, 4> kNames{{
    {"Online_Gameover", "OnlineMatch_Drop", "Played Online", "Completed ", "End ", "Played_Online", "Played Online"},
    {"QuickMatch_Gameover", "QuickMatch_Drop", "Quick Play", "Completed", "End", "Quick_Play", "Quick_Play"},
    {"Local_Gameover", "LocalMatch_Drop", "Local Match", "Completed ", "End ", "Local_Match", "Local_Match"},
    {"Private_Gameover", "PrivateMatch_Drop", "Private Match", "Completed ", "End ", "Private_Match", "Private_Match"},
}};

// Filled by position in the two functions below, and with every field a plain string a swapped
// pair would still compile.
struct Outcome {
  const char *design_event, *page, *form, *mode, *status, *result;
};

void Report(const Names& names, const Outcome& outcome, const std::string& time) {
  const std::string& id = MultiplayerManager::Instance()->myplayerid;
  GameAnalyticsManager::Instance()->SendEvents("Gameover_Event", outcome.design_event);
  LoopManager::Instance()->SendPlayerDetailsLoop(names.source, outcome.page, outcome.form, time, id);
  SocialAnalytics::LogAppEvent(names.app_event, {{"mode", outcome.mode},
                                                 {"status", outcome.status},
                                                 {"result", outcome.result},
                                                 {"time", time},
                                                 {"player_id", id}});
}

}  // namespace

void ReportResult(MatchMode mode, bool won, const std::string& time) {
  // The mode's number is the row, so a new mode needs a row at the same place; at() throws if
  // there is none.
  const Names& names = kNames.at(static_cast<int>(mode));
  // Players on one device both win and lose, so there is no single result to report.
  const bool shared_device = mode == MatchMode::kLocal;
  const char* const form = shared_device ? "na" : won ? "Win" : "loss";
  // Differs from `form` just in the capital of "Loss".
  const char* const result = shared_device ? "na" : won ? "Win" : "Loss";
  Report(names, {names.finished, names.completed, form, names.mode_if_finished, "Completed", result}, time);
}

void ReportDrop(MatchMode mode, const std::string& time) {
  const Names& names = kNames.at(static_cast<int>(mode));
  // A dropped online match has the mode "Played_Online", where a finished one has "Played Online".
  Report(names, {names.dropped, names.end, "drop", names.app_event, "End", "drop"}, time);
}

}  // namespace kestrune
