// The fixture for tests of the menu's pages: the real game on one simulated phone, signed in, with the pages built on
// a canvas of their own over the menu and a small shell in place of the menu's.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "engine/widgets/canvas.h"
#include "game/menu/menu_shell.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "sim/simulator.h"
#include "sim/table.h"
#include "ui/theme.h"

namespace kestrune {

class FakeShell final : public MenuShell {
 public:
  void PushPanelToStack(Node& panel) override { stack.emplace_back(panel); }
  void PopPanelFromStack(Node& panel) override {
    if (std::ranges::find(stack, Ref<Node>(panel)) != stack.end()) stack.pop_back();
  }
  void AlertMessage(std::string msg, Seconds) override { toasts.push_back(std::move(msg)); }
  void ShowLoginPage(bool pop_in) override { logins.push_back(pop_in); }
  void CloseAI_Local_Panel() override { ++set_up_closed; }
  void CoinAnimationToCounter(const Node&) override { ++coin_flights; }
  void StartManualTutorial() override { ++tutorials; }

  std::vector<Ref<Node>> stack;
  std::vector<std::string> toasts;
  std::vector<bool> logins;
  int set_up_closed = 0;
  int coin_flights = 0;
  int tutorials = 0;
};

class MenuPagesTest : public testing::Test {
 protected:
  // Where the server takes no guests, the player stays signed out.
  explicit MenuPagesTest(sim::SimulatorOptions options = {}) : simulator(std::move(options)) {
    phone.ports.log.least_level = LogLevel::kDebug;  // The reports are traced at debug level.
    scope_.emplace(phone.device());
    table.WaitForMenu();
    if (simulator.options().server.guests) {
      simulator.WaitUntil("the sign-in", [] { return MultiplayerManager::isSignIn(); });
      MultiplayerManager::Instance()->room().LinkChanged(true);
    }
    // The menu's own pages make way for the test's, which answer to a shell of the test's.
    for (const char* name : {"Pages", "ProfileCard", "BannerSlot", "ButtonColumn", "LeaderboardSlot", "ShareSlot"}) {
      if (const Ref<Node> node = Scenes().root().Find(name)) node->Destroy();
    }
    canvas = AddCanvas(Scenes().root(), "Pages", theme::kDialogLayer);
  }

  // Every address under `site` answers with what `serve` makes of its path; the rest goes where it went.
  void ServeSite(std::string site, std::function<HttpResponse(const std::string& path)> serve) {
    auto before = phone.ports.http.serve;
    phone.ports.http.serve = [site = std::move(site), serve = std::move(serve),
                              before = std::move(before)](const HttpRequest& request) {
      if (request.url.starts_with(site)) return serve(request.url.substr(site.size()));
      return before(request);
    };
  }

  bool Sees(std::string_view text) { return phone.Sees(text); }
  void Wait(Seconds duration) { simulator.Wait(duration); }
  int TimesLogged(std::string_view part) const { return phone.ports.log.Count(part); }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table{simulator, phone};
  FakeShell shell;
  Ref<Node> canvas;

 private:
  std::optional<Device::Scope> scope_;
};

}  // namespace kestrune
