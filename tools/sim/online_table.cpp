/*
 * Takes several phones through sign-in and into one match, mostly by taps, then checks what they
 * show against the server. Each wait runs frames for all phones and the server together, so the
 * others move on while one is waited for. Referee() links the two sides: it finds the server's
 * match state by the id that the phone holds. Differences() compares a phone with that live state,
 * DifferencesFromTurn() with the last turn message in the phone's own log. A meeting begins at the
 * menu, where SignIn() leaves a phone.
 */
#include "sim/online_table.h"

#include <nlohmann/json.hpp>

#include "game/match/control_manager.h"
#include "game/match/token_script.h"
#include "game/menu/online_lobby.h"
#include "game/online/multiplayer_manager.h"
#include "game/powerups/power_up_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "services/game_services_platform.h"
#include "sim/table.h"

namespace kestrune::sim {

// Neither the simulator nor the phones are owned, so both must outlive the table. MeetByCode()
// takes the first phone as the owner of the room and needs at least one in the list.
OnlineTable::OnlineTable(Simulator& simulator, std::vector<Phone*> phones)
    : simulator_(simulator), phones_(std::move(phones)) {}

void OnlineTable::SignIn(Simulator& simulator, Phone& phone) {
  simulator.WaitUntil("the menu",
                      [&] { return phone.Inside([] { return Scenes().current().name == kMenuScene.name; }); });
  simulator.Step();
  // The terms are optional here: a phone that does not show them goes straight on to wait for its
  // sign-in.
  if (phone.CanTap("Terms/Card/Accept")) phone.Tap("Terms/Card/Accept");
  simulator.WaitUntil("the sign-in", [&] { return phone.Inside([] { return MultiplayerManager::isSignIn(); }); });
  // The wallet and the entry fee come from the server too.
  simulator.WaitUntil("the wallet", [&] {
    // An entry fee of 0 counts as not yet received, so against a server whose entry is free this
    // would wait out the limit and throw.
    return phone.Inside(
        [] { return MultiplayerManager::isWalletInit() && MultiplayerManager::Instance()->entryfee > 0; });
  });
  CloseDailyReward(simulator, phone);
}

// The pause of 0.5 s is 30 frames for every phone and the server, so the phones ask for a match
// one by one in the order of the list.
void OnlineTable::MeetAtRandom() {
  for (Phone* phone : phones_) {
    phone->Tap("Modes/Online");
    simulator_.Wait(0.5f);
  }
  WaitForTheMatch();
}

// A Failure on the way is thrown again with the screens of all the phones added, since the cause
// often shows on another phone than the one waited for. A LoggedError is caught too, and leaves
// here as a plain Failure.
void OnlineTable::MeetByCode(const std::vector<std::optional<Colour>>& picks) try {
  Meet(picks);
} catch (const Failure& failure) {
  std::string screens = failure.what();
  for (Phone* phone : phones_) screens += "\n--- a phone shows:\n" + phone->DescribeScreen();
  throw Failure(screens);
}

// The steps depend on each other: the code exists only once the owner has made the room, and the
// start is tapped only after the server has seated everyone and the colours are picked.
void OnlineTable::Meet(const std::vector<std::optional<Colour>>& picks) {
  Phone& owner = *phones_.front();
  owner.Inside([] {
    // Creating a room takes a room key. One is put straight into the inventory when there is none;
    // a phone that has some keeps its number.
    if (Inventory::Current().cards[Inventory::kRoomKey].Quantity() <= 0)
      Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(1);
  });
  owner.Tap("Modes/Private");
  owner.Tap("Create Room");
  const auto code = [&] { return owner.Inside([] { return MultiplayerManager::Instance()->ReturnRoomShortCode(); }); };
  simulator_.WaitUntil("the room code", [&] { return !code().empty(); });
  const std::string shared = code();
  for (std::size_t i = 1; i < phones_.size(); ++i) {
    Phone& guest = *phones_[i];
    guest.Tap("Modes/Private");
    guest.Tap("Join Room");
    guest.Tap("JoinRoom/Card/Code");
    guest.Type(shared);
    guest.Tap("JoinWithCode");
    // The next guest starts only when this one can pick a colour, so the guests come in one at a
    // time in the order of the list.
    simulator_.WaitUntil("the guest's lobby", [&] { return guest.CanTap("PickColour"); });
  }
  // The server's own count of seats is what ends this wait, not what a lobby shows. While the
  // owner's room is not found, Referee() gives null and the wait goes on.
  simulator_.WaitUntil("everyone in the room", [&] {
    const server::MatchState* room = Referee(owner);
    return room && room->seats.size() == phones_.size();
  });
  // Picks go by the phone's place in the list. An empty pick, or a list shorter than the phones,
  // leaves those phones with the colour they have; picks beyond the last phone are ignored.
  for (std::size_t i = 0; i < picks.size() && i < phones_.size(); ++i) {
    if (!picks[i]) continue;
    Phone& phone = *phones_[i];
    phone.Tap("PickColour");
    phone.Tap(fmt::format("Colours/Card/Heroes/{}", kColourNames[*picks[i]]));
    // The picker closes itself on the colour given; one that another holds leaves it open, to be closed by hand.
    simulator_.Wait(OnlineLobby::kColourPanelStays + 0.5f);
    if (phone.CanTap("Colours/Card/Close")) phone.Tap("Colours/Card/Close");
  }
  simulator_.WaitUntil("the start button", [&] { return owner.CanTap("Start"); });
  owner.Tap("Start");
  WaitForTheMatch();
}

void OnlineTable::WaitForTheMatch(Phone& phone) {
  simulator_.WaitUntil("the match", [&] { return InMatch(phone); });
}

void OnlineTable::WaitForTheMatch() {
  for (Phone* phone : phones_) WaitForTheMatch(*phone);
}

// Looks through all the server's matches for a seat with the phone's id. A phone that is not
// running gives null here, where Inside() would throw, so this can be polled in a wait. The result
// points into the server's state: ask again after frames have run instead of keeping it.
const server::MatchState* OnlineTable::Referee(Phone& phone) {
  if (!phone.running()) return nullptr;
  const std::string id = phone.Inside([] { return MultiplayerManager::Instance()->myPartId; });
  if (id.empty()) return nullptr;
  for (const auto& [room, state] : simulator_.network().server().Matches()) {
    if (std::ranges::any_of(state->seats, [&](const server::Seat& seat) { return seat.id == id; })) return state;
  }
  return nullptr;
}

// Compares addresses, not contents, so `state` must be the very object that Referee() returned; a
// copy gives an empty id.
std::string OnlineTable::RoomOf(const server::MatchState& state) {
  for (const auto& [room, each] : simulator_.network().server().Matches()) {
    if (each == &state) return room;
  }
  return {};
}

std::string OnlineTable::Differences(Phone& phone, Compare compare) {
  const server::MatchState* referee = Referee(phone);
  if (!referee) return "the server knows no room of the phone's\n";
  return phone.Inside([&] {
    std::string differences;
    for (const Ref<TokenScript>& token : Match().AllTokens()) {
      // Both places are turned into wire positions first, so that the phone's and the referee's
      // are counted alike. A phone showing 5 where the referee has 8 adds "is at 5, not 8".
      const int shown = OnlineBoard::WirePosition(*token);
      const Piece& truth = referee->piece(token->Team(), token->TeamPos());
      if (shown != server::WirePosition(truth))
        differences += fmt::format("{} token {} is at {}, not {}\n", kColourNames[token->Team()], token->TeamPos(),
                                   shown, server::WirePosition(truth));
      if (compare == Compare::kPlacesAndIce && token->piece().frozen != truth.frozen)
        differences += fmt::format("{} token {} is {}frozen\n", kColourNames[token->Team()], token->TeamPos(),
                                   truth.frozen ? "not " : "");
    }
    return differences;
  });
}

namespace {

// How the game logs the messages that it reads, and the whole of a turn message.
constexpr std::string_view kMessageLine = "Tip ::: ", kTurnLine = "Orsolt::: whoseturn ";

}  // namespace

// Reads the log from its newest line back, and the first line of either kind decides. A log with
// neither gives false.
bool OnlineTable::TurnWasLastRead(Phone& phone) {
  const auto& lines = phone.ports.log.lines;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->text.starts_with(kTurnLine)) return true;
    if (line->text.starts_with(kMessageLine)) return false;
  }
  return false;
}

std::string OnlineTable::DifferencesFromTurn(Phone& phone, Compare compare) {
  const auto& lines = phone.ports.log.lines;
  // The search runs backwards, so it stops at the newest turn line. What follows the prefix on
  // that line must be the whole message as JSON.
  const auto line = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                         [](const auto& each) { return each.text.starts_with(kTurnLine); });
  if (line == lines.rend()) return "the phone has logged no turn message\n";
  const auto message = nlohmann::json::parse(std::string_view(line->text).substr(kTurnLine.size()));
  return phone.Inside([&] {
    std::string differences;
    for (const auto& seat : message.at("playerdata")) {
      const std::optional<Colour> colour = ColourOfTeam(seat.at("color").get<int>());
      // A colour that the game does not know ends the comparison, and this line is returned alone,
      // without the differences found before it.
      if (!colour) return fmt::format("the message names colour {}\n", seat.at("color").dump());
      for (int k = 0; k < kTokensPerColour; ++k) {
        const TokenScript& token = Match().Token(*colour, k);
        const int shown = OnlineBoard::WirePosition(token), truth = seat.at("playertokenindex").at(k).get<int>();
        if (shown != truth)
          differences += fmt::format("{} token {} is at {}, not {}\n", kColourNames[*colour], k, shown, truth);
        if (compare == Compare::kPlaces) continue;
        const bool frozen = seat.at("tokenFrozen").at(k).get<bool>();
        // The line tells what the phone shows, the opposite of the message: if the message says
        // frozen, the phone's token "is not frozen".
        if (token.piece().frozen != frozen)
          differences += fmt::format("{} token {} is {}frozen\n", kColourNames[*colour], k, frozen ? "not " : "");
        const bool shielded = seat.at("playergodmodetokenstatus").at(k).get<bool>();
        if (token.piece().shielded != shielded)
          differences += fmt::format("{} token {} is {}shielded\n", kColourNames[*colour], k, shielded ? "not " : "");
      }
      if (compare != Compare::kEverything) continue;
      const PlayerPowerUpHolder& holder = PowerUpManager::Instance()->GetHolder(*colour);
      for (int slot = 0; slot < PlayerPowerUpHolder::MaxSlots; ++slot) {
        const PowerUpData* const card = holder.GetSlotData(slot);
        // An empty slot counts as -1, so an empty slot on the phone agrees only with -1 in the
        // message.
        const int shown = card ? static_cast<int>(card->Type) : -1, truth = seat.at("powerupslots").at(slot).get<int>();
        if (shown != truth)
          differences += fmt::format("{} slot {} holds {}, not {}\n", kColourNames[*colour], slot, shown, truth);
      }
    }
    return differences;
  });
}

bool OnlineTable::InMatch(Phone& phone) {
  // Inside() throws when the game is not running, so that is tested first and such a phone is
  // simply not in a match.
  return phone.running() && phone.Inside([] { return Scenes().current().name == kMatchScene.name; });
}

bool OnlineTable::Over(Phone& phone) {
  // Away from a match there may be no ControlManager, so it is looked for before Match() is asked.
  return phone.running() && phone.Inside([] { return ControlManager::Instance() && Match().turns.finalGameoverState; });
}

bool OnlineTable::Kicked(Phone& phone) {
  return phone.running() && phone.Inside([] { return MultiplayerManager::Instance()->kickedfromroom; });
}

server::UserId OnlineTable::User(Phone& phone) {
  // The id must begin with a number, or std::stoll throws its own exception, which is not a
  // Failure.
  return std::stoll(phone.Inside([] { return GameServicesPlatform::Instance().GetUserId(); }));
}

// Read from the server's database, not from what the phone shows. A user with no wallet row gives
// 0, the same as an empty wallet.
std::int64_t OnlineTable::Coins(Phone& phone) {
  const auto row = simulator_.network().database().First("SELECT coins FROM wallets WHERE user = ?", User(phone));
  return row ? row->Whole(0) : 0;
}

}  // namespace kestrune::sim
