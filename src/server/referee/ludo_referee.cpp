/*
 * Splits a room's events between two helpers that share one table: until the room has closed,
 * departures and ticks go to the lobby, afterwards to the turn flow. A device's message is parsed,
 * tied to the sender's seat and dispatched by its "tip"; members that are missing or of the wrong
 * kind end it without an answer. Chat lines and gifts are handled here, with a limit on how often
 * a seat may send them. The function at the end builds the maker that decides which rooms get such
 * a referee and on what terms.
 */
#include "server/referee/ludo_referee.h"

#include "wire/match.h"

namespace kestrune::server {
namespace {

using wire::match::ToReferee;

// A whole number that the message holds under `key`, or nothing.
std::optional<int> Whole(const Json& message, const char* key) {
  // A number written as 3.0 is parsed as a float and so counts as no whole number. The range is
  // tested at 64 bits, before the cast could cut a large value down to a different, plausible one.
  const auto value = message.find(key);
  if (value == message.end() || !value->is_number_integer()) return std::nullopt;
  const auto number = value->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<std::string> Text(const Json& message, const char* key) {
  const auto value = message.find(key);
  if (value == message.end() || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

// Counts characters rather than bytes, so that the chat limit treats scripts alike: "hé" is three
// bytes, of which the last is a continuation byte, and counts as 2.
std::size_t Characters(const std::string& text) {
  // The parser has already refused text that is not UTF-8, so every character starts with a byte that is not 10xxxxxx.
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

// `table_` has to stay declared ahead of `lobby_` and `turns_`: members are built in that order,
// and both are handed the table as they are made.
LudoReferee::LudoReferee(Room& room, Hub& hub, FeeLedger& ledger, EarnedPoints& earned, bool priced, int fee)
    : table_(room, hub, ledger, earned, priced, fee) {}

void LudoReferee::OnJoined(UserId user) { lobby_.Join(user); }

void LudoReferee::OnLeft(UserId user) {
  // Before the match the lobby handles the departure; once it runs, the turn flow does, and a user
  // without a seat is ignored.
  if (!InMatch()) return lobby_.Leave(user);
  if (Seat* seat = table_.state.SeatOf(user)) turns_.Depart(*seat);
}

void LudoReferee::OnMessage(UserId user, std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is no object and so falls
  // out at the next test.
  const Json message = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!message.is_object()) return;
  const std::optional<int> tip = Whole(message, "tip");
  // Chat and Gift use the sender's seat without a null test, relying on this one.
  if (!tip || !table_.state.SeatOf(user)) return;
  const auto number = [&](const char* key) { return Whole(message, key); };

  // The phase is not looked at here, so `lobby_` and `turns_` get these calls in any phase; Chat
  // and Gift test it themselves.
  switch (static_cast<ToReferee>(*tip)) {
    case ToReferee::kColour:
      // The pick is counted before the lobby judges it, so one that the lobby turns down uses up
      // the interval as well.
      if (const auto colour = number("color"); colour && Allowed(user, last_colour_, kColourPickEvery))
        lobby_.PickColour(user, *colour);
      break;
    case ToReferee::kStart: lobby_.Start(user); break;
    case ToReferee::kDice: turns_.Roll(user); break;
    case ToReferee::kToken:
      if (const auto token = number("token")) turns_.Choose(user, *token);
      break;
    case ToReferee::kSkip:
      if (const auto colour = number("color")) turns_.Skip(user, *colour);
      break;
    case ToReferee::kStateRequest: turns_.AskForState(user); break;
    case ToReferee::kLevel:
      if (const auto level = number("level")) turns_.Ready(user, *level);
      break;
    case ToReferee::kPowerUp: {
      // All four numbers must be there, even for a power-up that has no target, such as a Double
      // Roll.
      const auto slot = number("slotindex"), type = number("powerup"), team = number("targetteamid"),
                 token = number("targettokenid");
      if (slot && type && team && token)
        turns_.UsePowerUp(user, {.slot = *slot, .type = *type, .target_team = *team, .target_token = *token});
      break;
    }
    case ToReferee::kChat:
      if (const auto line = Text(message, "chatmessage")) Chat(user, *line);
      break;
    case ToReferee::kGift: {
      const auto emoji = number("emoji");
      const auto to = Text(message, "emojito");
      if (emoji && to) Gift(user, *emoji, *to);
      break;
    }
    default: break;
  }
}

// A turn message at a full table: the others differ from it mostly in the seats' ids, names and places.
std::string_view LudoReferee::Vocabulary() const {
  // Built once, on the first call, and kept for the life of the program, so the returned view
  // stays valid.
  static const std::string text = [] {
    MatchState state;
    for (const Colour colour : kColours) state.seats.push_back({.id = "0123456789abcdef_1", .colour = colour});
    SetUpPieces(state);
    state.turn = Colour::kRed;
    return MessageWriter(state).WhoseTurn();
  }();
  return text;
}

double LudoReferee::Tick() {
  if (InMatch()) {
    turns_.Tick();
  } else {
    lobby_.Tick();
  }
  // Ticking may have moved the match from the lobby on.
  return InMatch() ? turns_.Due() : lobby_.Due();
}

// A finished match still counts as one, which is why Chat and Gift rule out `kOver` separately.
bool LudoReferee::InMatch() const {
  return table_.state.phase != Phase::kLobby && table_.state.phase != Phase::kClosing;
}

void LudoReferee::Chat(UserId user, const std::string& text) {
  const Seat* seat = table_.state.SeatOf(user);
  // Allowed comes last because it records the time: a line refused for another reason must not
  // start the wait.
  if (!InMatch() || table_.state.phase == Phase::kOver || !seat->present || text.empty() ||
      Characters(text) > kMostChatCharacters || !Allowed(user, last_chat_, kChatEvery))
    return;
  table_.Broadcast(table_.writer.Chat(*seat, text));
}

void LudoReferee::Gift(UserId user, int emoji, const std::string& to) {
  const Seat* seat = table_.state.SeatOf(user);
  // The end test below has to precede the uses of `receiver`. An emoji of 0 is refused, being what
  // a seat shows when it throws none.
  const auto receiver = std::ranges::find(table_.state.seats, to, &Seat::id);
  if (!InMatch() || table_.state.phase == Phase::kOver || !seat->present || emoji < 1 || emoji > kEmojiCount ||
      receiver == table_.state.seats.end() || !receiver->present || &*receiver == seat ||
      !Allowed(user, last_gift_, kGiftEvery))
    return;
  table_.Broadcast(table_.writer.Gift(*seat, emoji, to));
}

bool LudoReferee::Allowed(UserId user, std::map<UserId, double>& last, double every) {
  const double now = table_.Now();
  // Inserts only for a user not seen before, whose first message passes. With an interval of 2, a
  // line at 10.0 passes, one at 11.5 is dropped and leaves 10.0 in place, and one at 12.0 passes:
  // dropped messages do not prolong the wait.
  const auto [at, first] = last.try_emplace(user, now);
  if (!first && now - at->second < every) return false;
  at->second = now;
  return true;
}

RefereeMaker MakeLudoReferees(Hub& hub, std::shared_ptr<EarnedPoints> earned) {
  auto ledger = std::make_shared<FeeLedger>(hub);
  // The closure keeps the ledger and the earned points alive, one of each for all its rooms, while
  // the referees are handed plain references. The hub is held by reference and must outlive the
  // maker.
  return [&hub, ledger, earned](Room& room) -> std::unique_ptr<Referee> {
    const RoomTerms& terms = room.terms();
    const bool is_private = terms.variant == wire::match::kPrivateVariant;
    const std::optional<std::int64_t> fee =
        is_private ? std::nullopt : wire::match::FeeOfVariant(static_cast<std::uint32_t>(terms.variant));
    // A variant that is neither private nor has a fee gets no referee from here, whereas a known
    // one on wrong terms is refused with an error.
    if (!is_private && !fee) return nullptr;
    if (fee && *fee != hub.settings().entry_fee) throw Refusal(Status::kBadRequest, "A match does not cost that here.");
    if (terms.size > kColourCount) throw Refusal(Status::kBadRequest, "A match has four seats at most.");
    // Its prize is paid out of the fees of strangers; a room of one's own friends could pay itself.
    if (fee && !terms.automatch) throw Refusal(Status::kBadRequest, "A match for coins is open to anyone.");
    return std::make_unique<LudoReferee>(room, hub, *ledger, *earned, !is_private, hub.settings().entry_fee);
  };
}

}  // namespace kestrune::server
