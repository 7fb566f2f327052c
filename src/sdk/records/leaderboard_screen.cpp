/*
 * Builds the leaderboard screen and fills its list from the server. Opening it makes a tab for
 * each entry of wire::kLeaderboards and loads the board asked for; after that, each tab turned on
 * loads its own. Load shows a waiting text at once and replaces it with the rows or the failure's
 * message. Tabs and boards are matched by index, so both must keep the same order.
 */
#include "sdk/records/leaderboard_screen.h"

#include <fmt/core.h>

#include "sdk/link.h"
#include "sdk/screen.h"
#include "wire/leaderboards.h"

namespace kestrune::sdk {
namespace {

constexpr float kFoot = 112;

// Answers come in the order of their requests, so the last tab chosen is the one that stays.
void Load(Ref<Screen> screen, std::string_view board) {
  ShowRows(*screen, {}, "Loading...", kFoot);
  const Json page = {{"board", board},
                     {"span", static_cast<int>(wire::TimeSpan::kAllTime)},
                     {"friends", false},
                     {"rows", wire::kMostLeaderboardRows},
                     {"centred", false}};
  TheLink().Request("score.page", page, [screen](const Answer& answer) {
    // The screen may have been closed before the answer came.
    if (!screen) return;
    if (!answer.ok()) return ShowRows(*screen, {}, answer.message, kFoot);
    std::vector<ListRow> rows;
    for (const Json& row : answer.body.at("scores")) {
      rows.push_back({fmt::format("{}.  {}", wire::Whole(row, "rank"), wire::Text(row.at("player"), "name")),
                      std::to_string(wire::Whole(row, "score"))});
    }
    ShowRows(*screen, rows, "No scores yet. Be the first!", kFoot);
  });
}

}  // namespace

void ShowLeaderboardScreen(std::string_view board) {
  Screen& screen = Screen::Open("Leaderboards", "Leaderboards", kListScreenSize);
  std::vector<std::string> titles;
  for (const wire::Leaderboard& each : wire::kLeaderboards) titles.emplace_back(each.title);
  const std::vector<Ref<Toggle>> tabs = kit::Tabs(screen.card(), "Tabs", titles, kListScreenSize.x - 88);
  tabs.front()->node().parent().SetPosition(0, 92 - kListScreenSize.y / 2);

  std::size_t first = 0;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (wire::kLeaderboards[i].id == board) first = i;
  }
  // Turned on before the listeners are added, so that this change does not start a second load
  // beside the one below.
  tabs[first]->SetOn(true);
  Load(screen, wire::kLeaderboards[first].id);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    screen.Listen(tabs[i]->OnValueChanged, [&screen, i](bool on) {
      // Only the tab turned on loads; a change to off is ignored.
      if (on) Load(screen, wire::kLeaderboards[i].id);
    });
  }
}

}  // namespace kestrune::sdk
