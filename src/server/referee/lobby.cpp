/*
 * Gathers the players of a room and leads its state from kLobby through kClosing to kStarting, or
 * to kOver if too few are left. A priced room closes when it is full or its countdown ends, a
 * private one when its owner calls Start. Tick makes the steps that depend on the clock, and Due
 * tells when the next of them falls. Every method works on the state in table_ and broadcasts the
 * changes that the devices must see.
 */
#include "server/referee/lobby.h"

#include <algorithm>
#include <cmath>

#include "server/records/player_card.h"

namespace kestrune::server {
namespace {

constexpr const char* kServerPlayerName = "Computer";
constexpr int kServerPlayerLevel = 1;

// Where the colours of a random match sit, by how many play: two face each other across the board.
std::vector<Colour> RandomColours(int seats) {
  if (seats == 2) return {Colour::kRed, Colour::kYellow};
  return {kColours.begin(), kColours.begin() + seats};
}

}  // namespace

void Lobby::Join(UserId user) {
  MatchState& state = table_.state;
  if (state.phase != Phase::kLobby) throw Refusal(Status::kConflict, "The match has begun.");
  // The countdown runs from the first to join. Later players do not restart it, nor does anyone
  // who leaves.
  if (!opened_at_) opened_at_ = table_.Now();
  const Json card = PlayerCard(table_.hub, user);
  state.seats.push_back({.user = user,
                         .id = table_.room.ParticipantId(user),
                         .name = card.value("name", ""),
                         .picture = card.value("avatar", "")});
  // Goes before TellSeats, so that the seats are sent with the right owner.
  MarkOwner();
  TellSeats();
  // A full random room starts; a private one waits for its owner, so that the last to come may pick a colour too.
  if (state.priced && std::ssize(state.seats) == kColourCount) BeginClosing();
}

void Lobby::Leave(UserId user) {
  MatchState& state = table_.state;
  // A seat can still be given up while the room closes, but from kStarting on this does nothing.
  if (state.phase != Phase::kLobby && state.phase != Phase::kClosing) return;
  std::erase_if(state.seats, [&](const Seat& seat) { return !seat.bot && seat.user == user; });
  MarkOwner();
  table_.Broadcast(table_.writer.RemovePlayer());
  TellSeats();
  // Nobody can come in any more, and the device of one left alone in a private room goes back to the menu.
  if (state.phase == Phase::kClosing && !state.priced && state.seats.size() < 2) state.phase = Phase::kOver;
}

void Lobby::PickColour(UserId user, int team) {
  MatchState& state = table_.state;
  Seat* seat = state.SeatOf(user);
  // The number of teams taken is one more than there are colours, since ColourOfTeam may also
  // answer with none, which clears the choice.
  if (state.priced || state.phase != Phase::kLobby || !seat || team < 0 || team > kColourCount) return;
  const std::optional<Colour> colour = ColourOfTeam(team);
  if (!colour) {
    seat->colour.reset();
  } else if (!state.SeatOf(*colour)) {
    seat->colour = colour;
  }
  // Sent even if the colour was taken and nothing changed, so that the device which asked shows
  // what really holds.
  table_.Broadcast(table_.writer.Colours());
}

void Lobby::Start(UserId user) {
  const MatchState& state = table_.state;
  const Seat* seat = table_.state.SeatOf(user);
  if (!state.priced && state.phase == Phase::kLobby && seat && seat->owner && state.seats.size() >= 2) BeginClosing();
}

void Lobby::Tick() {
  MatchState& state = table_.state;
  const double now = table_.Now();
  // BeginClosing sets a new deadline, and the else keeps Close for a later tick. A player who is
  // still alone gets an opponent from the server first.
  if (state.phase == Phase::kLobby && state.priced && opened_at_ && now - *opened_at_ >= kCountdownSeconds) {
    if (state.seats.size() == 1) AddServerPlayer();
    BeginClosing();
  } else if (state.phase == Phase::kClosing && now >= state.phase_ends) {
    Close();
  }
}

// Mirrors the conditions in Tick, and the two must change together. Infinity means that the clock
// alone brings nothing about, as in a private lobby that waits for its owner.
double Lobby::Due() const {
  const MatchState& state = table_.state;
  if (state.phase == Phase::kLobby && state.priced && opened_at_) return *opened_at_ + kCountdownSeconds;
  if (state.phase == Phase::kClosing) return state.phase_ends;
  return std::numeric_limits<double>::infinity();
}

void Lobby::TellSeats() {
  // Rounded up to whole seconds, so 7.2 seconds left are sent as 8, and not below 0 when a tick
  // comes late. A private room has no countdown and sends 0.
  const double left = opened_at_ && table_.state.priced ? kCountdownSeconds - (table_.Now() - *opened_at_) : 0;
  table_.Broadcast(table_.writer.AddPlayer(static_cast<int>(std::ceil(std::max(left, 0.0)))));
}

// Works out the owner anew for each seat as the first of the room's members, so ownership passes
// on when that member goes.
void Lobby::MarkOwner() {
  const auto& members = table_.room.members();
  for (Seat& seat : table_.state.seats) seat.owner = !seat.bot && !members.empty() && members.front().user == seat.user;
}

void Lobby::BeginClosing() {
  MatchState& state = table_.state;
  table_.room.Start();
  state.phase = Phase::kClosing;
  state.phase_ends = table_.Now() + kClosingSeconds;
  table_.Broadcast(table_.writer.MatchmakingStop());
}

void Lobby::Close() {
  MatchState& state = table_.state;
  // Players may have left while the room was closing. One left alone in a priced room gets the
  // server's player, but an empty room, or a private one with fewer than two, is over.
  if (state.priced && state.seats.size() == 1) AddServerPlayer();
  if (state.seats.size() < 2) {
    state.phase = Phase::kOver;
    return;
  }
  // The colours and pieces must be set before the RoomBlock broadcast below is written from them.
  GiveColours();
  SetUpPieces(state);
  state.seats_at_start = static_cast<int>(state.seats.size());
  if (state.priced) {
    for (const Seat& seat : state.seats) {
      // Taken here, once it is certain that the match will begin, so nobody who left earlier has
      // paid. The room's id is the match in the ledger, and the server's player pays nothing.
      if (!seat.bot) table_.ledger.TakeFee(table_.room.id(), seat.user, state.fee);
    }
  }
  state.phase = Phase::kStarting;
  state.phase_ends = table_.Now() + kReadySeconds;
  table_.Broadcast(table_.writer.RoomBlock());
}

void Lobby::AddServerPlayer() {
  table_.state.seats.push_back({.bot = true,
                                .id = wire::ParticipantId(table_.room.id(), "computer"),
                                .name = kServerPlayerName,
                                .level = kServerPlayerLevel,
                                .ready = true});
  TellSeats();
}

void Lobby::GiveColours() {
  MatchState& state = table_.state;
  if (state.priced) {
    // Colours go by the order of the seats: two players get red and yellow.
    const std::vector<Colour> colours = RandomColours(static_cast<int>(state.seats.size()));
    for (std::size_t i = 0; i < colours.size(); ++i) state.seats[i].colour = colours[i];
    return;
  }
  for (Seat& seat : state.seats) {
    if (seat.colour) continue;
    // SeatOf also sees the colours given earlier in this loop, so two players who picked none get
    // different ones. A free colour is found as long as there are no more seats than colours.
    seat.colour = *std::ranges::find_if(kColours, [&](Colour colour) { return !state.SeatOf(colour); });
  }
}

}  // namespace kestrune::server
