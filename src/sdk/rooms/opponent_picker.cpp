/*
 * Shows the players whom the server names, lets the player toggle them, and hands the outcome to a
 * callback as a Choice. The installed launch methods differ in what they pass on: PickForRoom and
 * PickForMatch each open the same picker and translate the Choice into their listener's arguments.
 * The picker redraws its whole list after a toggle and when the server answers.
 */
#include "sdk/rooms/opponent_picker.h"

#include <algorithm>

#include "sdk/rooms/room_config.h"
#include "sdk/runtime.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

constexpr float kFoot = 130, kButtonY = -320;
constexpr int kPicked = 1, kClosed = -6;  // The status codes of a turn-based listener.

// The bounds count opponents, without the player. With `strangers` set, fewer than `least` may be
// picked, since strangers can make up the rest.
struct Wanted {
  int least, most;
  bool strangers;
};

// A default Choice stands for a dismissed screen. `strangers` is null when no seat is left to
// them.
struct Choice {
  bool made = false;
  bridge::Texts opponents;
  std::shared_ptr<AutoMatchCriteria> strangers;
};

using OnChoice = std::function<void(const Choice&)>;

class OpponentPicker final : public Behaviour {
 public:
  static void Open(Wanted wanted, OnChoice on_choice) {
    Screen& screen = Screen::Open("SelectOpponents", "Opponents", kListScreenSize);
    screen.node().Add<OpponentPicker>(screen, wanted, std::move(on_choice)).Load();
  }

  OpponentPicker(Screen& screen, Wanted wanted, OnChoice on_choice)
      : screen_(screen), wanted_(wanted), on_choice_(std::move(on_choice)) {}

 private:
  void Load() {
    // The button has to exist before the first Show, which sets its state.
    play_ = kit::At(0, kButtonY, kit::TextButton(screen_->card(), "Play", "Play", kit::Hue::kGreen, "play"));
    Listen(play_->OnClick, [this] { Confirm(); });
    Listen(screen_->OnDismissed, [this] { Report({}); });
    Show();
    TheLink().Request("room.opponents", Json::object(), [self = Ref<OpponentPicker>(*this)](const Answer& answer) {
      if (!self) return;
      if (answer.ok()) self->players_ = answer.body.at("players");
      self->when_empty_ = answer.ok() ? "Nobody else has been here lately." : answer.message;
      self->Show();
    });
  }

  // Rows are built from players_ and picked_, so this must run after a change to either.
  void Show() {
    std::vector<ListRow> rows;
    for (const Json& player : players_) {
      const std::string id = wire::Text(player, "id");
      const bool picked = std::ranges::count(picked_, id) > 0;
      rows.push_back({wire::Text(player, "name"), picked ? "Remove" : "Invite", [this, id] { Toggle(id); }});
    }
    ShowRows(*screen_, rows, when_empty_, kFoot);
    play_->SetInteractable(wanted_.strangers || count() >= wanted_.least);
  }

  void Toggle(std::string id) {
    // Erasing nothing means that the player was not picked yet. Once `most` are picked, a tap on
    // another row changes nothing.
    if (std::erase(picked_, id) == 0 && count() < wanted_.most) picked_.push_back(std::move(id));
    Show();
  }

  void Confirm() {
    Choice choice{true, picked_, nullptr};
    // With least 2, most 3 and one picked, strangers get a minimum of 1 and a maximum of 2. With
    // three picked no seat is left, so the criteria stay null.
    if (wanted_.strangers && count() < wanted_.most)
      choice.strangers =
          std::make_shared<AutoMatchCriteria>(std::max(wanted_.least - count(), 0), wanted_.most - count(), 0);
    Report(choice);
    screen_->Close();
  }

  // The choice is copied into the bound call, which therefore does not depend on the picker still
  // being there.
  void Report(const Choice& choice) const { TheLink().Later(std::bind_front(on_choice_, choice)); }
  int count() const { return static_cast<int>(picked_.size()); }

  Ref<Screen> screen_;
  Wanted wanted_;
  OnChoice on_choice_;
  Ref<Button> play_;
  Json players_ = Json::array();
  std::string when_empty_ = "Loading...";
  bridge::Texts picked_;
};

// With `direct`, those picked are invited to the room that the player is already in.
void PickForRoom(const Value& listener, Wanted wanted, bool endless, bool direct) {
  // Strangers cannot be added this way to a room already entered, so Play then waits for `least`
  // picks.
  wanted.strangers &= !direct;
  OpponentPicker::Open(wanted, [=](const Choice& choice) {
    // The listener is told without waiting for the server's answer to the invitation.
    if (direct && choice.made) TheLink().Request("room.invite", {{"guests", choice.opponents}});
    listener.Call("onSelectOpponentsResult", endless, choice.made, choice.opponents, choice.strangers != nullptr,
                  choice.strangers);
  });
}

void PickForMatch(const Value& listener, Wanted wanted) {
  OpponentPicker::Open(wanted, [listener](const Choice& choice) {
    listener.Call("onSelectOpponentsResult", choice.made, choice.opponents, choice.strangers != nullptr,
                  choice.strangers, choice.made ? kPicked : kClosed);
  });
}

}  // namespace

// "launch" is defined with seven arguments for matches and with ten for rooms. In "launchendless"
// `strangers` and `direct` sit one place later than in the ten-argument "launch", so the two
// cannot share a handler.
void InstallOpponentPicker() {
  using Unused = const Value&;
  bridge::DefineClass("com.quorvane.example.games.pluginsupport.SelectOpponentsHelperActivity")
      .On("launch",
          [](Unused, Unused, const Value& listener, Unused, int least, int most, Unused) {
            PickForMatch(listener, {least, most, true});
          })
      .On("launch",
          [](Unused, Unused, const Value& listener, Unused, int least, int most, Unused, bool strangers, bool direct,
             Unused) {
            PickForRoom(listener, {least, most, strangers}, false, direct);
          })
      .On("launchendless", [](Unused, Unused, const Value& listener, Unused, int least, int most, Unused, Unused,
                              bool strangers, bool direct) {
        PickForRoom(listener, {least, most, strangers}, true, direct);
      });
}

}  // namespace kestrune::sdk
