/*
 * Defines a helper class whose launch methods open a list of invitations and report the chosen one
 * to the game's listener. The rows read "Loading..." until the server answers, then show one row
 * per invitation or a message. A dismissal and an accepted row both go through the link's Later,
 * so the listener is not called from within the screen's own handlers.
 */
#include "sdk/rooms/invitation_inbox.h"

#include "sdk/runtime.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

// `choose` is called once, with an empty id if the screen is dismissed.
void ShowInbox(const char* op, const std::function<void(const std::string& id)>& choose) {
  const Ref<Screen> screen = Screen::Open("InvitationInbox", "Invitations", kListScreenSize);
  screen->Listen(screen->OnDismissed, [choose] { TheLink().Later([choose] { choose(""); }); });
  ShowRows(*screen, {}, "Loading...");
  TheLink().Request(op, Json::object(), [screen, choose](const Answer& answer) {
    // The player may have closed the screen before the answer came.
    if (!screen) return;
    if (!answer.ok()) return ShowRows(*screen, {}, answer.message);
    std::vector<ListRow> rows;
    for (const Json& invitation : answer.body.at("invitations")) {
      const auto accept = [screen, choose, id = wire::Text(invitation, "id")] {
        TheLink().Later([choose, id] { choose(id); });
        screen->Close();
      };
      rows.push_back({wire::Text(invitation.at("inviter").at("player"), "name"), "Accept", accept});
    }
    ShowRows(*screen, rows, "Nobody has invited you.");
  });
}

}  // namespace

void InstallInvitationInbox() {
  bridge::Class& inbox = bridge::DefineClass("com.quorvane.example.games.pluginsupport.InvitationInboxHelperActivity");
  for (const bool endless : {false, true}) {
    inbox.On(endless ? "launchendless" : "launch",
             [endless](bool real_time, const Value& /*activity*/, const Value& listener, bool /*debug*/, const Value&) {
               ShowInbox(real_time ? "room.invitations" : "turn.invitations", [=](const std::string& id) {
                 // Accepting "a7" gives {true, "a7"} and a dismissal gives {false, ""}. A
                 // real-time launch adds the endless flag as a third argument.
                 std::vector<Value> outcome{!id.empty(), id};
                 if (real_time) outcome.emplace_back(endless);
                 listener.Invoke("onInvitationInboxResult", outcome);
               });
             });
  }
}

}  // namespace kestrune::sdk
