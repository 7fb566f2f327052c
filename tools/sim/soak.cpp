#include "sim/soak.h"

#include <atomic>
#include <map>
#include <ostream>
#include <thread>

#include <fmt/ranges.h>

#include "game/marketing/ads_manager.h"
#include "game/match/control_manager.h"
#include "game/match/resume_snapshot.h"
#include "game/menu/match_set_up.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "game/scene_names.h"
#include "services/game_services_platform.h"
#include "sim/autoplayer.h"
#include "sim/devices_trial.h"
#include "sim/ledger.h"
#include "sim/online_table.h"
#include "sim/screen_reader.h"
#include "sim/table.h"
#include "sim/tutorial_player.h"
#include "wire/envelope.h"

namespace kestrune::sim {
namespace {

constexpr double kLongestTurn = 90, kLongestMatch = 6 * 3600;
constexpr int kActsPerKill = 250;

enum Fault { kStuck, kDiverged, kLost, kError, kFaultCount };

struct Finding {
  Fault fault;
  std::string why;
};

// What a resumed match must have in common with the saved one.
std::string Essentials(RejoinGameData match) {
  match.gameTime = 0;
  for (Tokens& token : match.allTokens) {
    token.target = {};
    token.LastCount = 0;
  }
  return ToJsonText(match);
}

// Warnings that a sound run gives too: a save asked for before the sign-in, and the profile putting right a count of
// wins, which pass and play adds to but whose matches count as none.
bool Expected(std::string_view warning) {
  return warning.starts_with("Cannot save game: Not authenticated") || warning.starts_with("TotalWins exceeds");
}

constexpr std::string_view kNoGrant = "[PowerUpManager] Tile entered but no pending grant for color=";

// A power tile for which the server grants nothing, in a sound run: earlier in the same turn the colour used a
// power-up that waits for its target, and then moved without picking one. The device has emptied the slot, the server,
// which never heard of the use, still counts it, until the next turn message fills the slot again.
bool AfterAnUnsentUse(const std::vector<MemoryLog::Line>& lines, std::size_t warning) {
  const std::string_view colour = std::string_view(lines[warning].text).substr(kNoGrant.size());
  const std::string activated = fmt::format("[Player {}] Activated: ", colour);
  for (std::size_t line = warning; line-- > 0;) {
    const std::string_view text = lines[line].text;
    if (text.find("\"tip\":10") != std::string_view::npos || text.starts_with("Orsolt::: whoseturn")) return false;
    if (text.starts_with(activated)) {
      const std::string_view power = text.substr(activated.size());
      return power == "Shield" || power == "Freeze Token" || power == "Freeze Home";
    }
  }
  return false;
}

// Online with faults, what a link that is down or a server that restarts gives: a score that cannot be read cannot be
// added to, a game started then cannot read its cloud save, a save under way gets no answer, a player's picture does
// not come, and a power tile's grant may be lost on the way. What the save would have sent is sent with the next one.
bool ExpectedWithFaults(std::string_view warning) {
  const bool unreachable = warning.ends_with(": no such host");
  return Expected(warning) || warning.find("could not be read, so a point is lost") != std::string::npos ||
         warning.starts_with("The cloud save could not be read") || warning == "Game save to cloud failed." ||
         (warning.starts_with("Error in load imageuser: ") && unreachable);
}

bool ExpectedOnline(const std::vector<MemoryLog::Line>& lines, std::size_t index, bool faults) {
  const std::string_view warning = lines[index].text;
  if (warning.starts_with(kNoGrant) && (faults || AfterAnUnsentUse(lines, index))) return true;
  return faults ? ExpectedWithFaults(warning) : Expected(warning);
}

class Trial {
 public:
  Trial(const SoakOptions& options, std::uint64_t seed)
      : mode_(options.mode == "local" ? MatchMode::kLocal : MatchMode::kComputer),
        faults_(options.faults),
        seed_(seed) {}

  void Run() {
    table_.StartMatch(mode_, 2 + static_cast<int>(seed_ % 3), kColours[seed_ / 3 % kColourCount]);
    PlayToTheEnd();
    CollectRewards();
    for (const auto& line : phone_.ports.log.lines) {
      if (line.level == LogLevel::kWarning && !Expected(line.text)) throw Finding{kError, line.text};
    }
  }

 private:
  void PlayToTheEnd() {
    Subscription progress = WatchProgress();
    while (player_.playing()) {
      player_.Act();
      if (simulator_.elapsed() > std::min(last_turn_ + kLongestTurn, kLongestMatch))
        throw Failure("the match does not go on");
      if (faults_ && random_.Range(0, kActsPerKill) == 0 && player_.playing()) {
        KillAndResume();
        progress = WatchProgress();
      }
    }
  }

  Subscription WatchProgress() {
    last_turn_ = simulator_.elapsed();
    return phone_.Inside(
        [&] { return ControlManager::OnAnyPlayerTurn.Subscribe([&](Colour) { last_turn_ = simulator_.elapsed(); }); });
  }

  void KillAndResume() {
    const std::string saved = phone_.Inside([] { return Essentials(GameManager::Instance()->LoadRejoinGameData()); });
    table_.Resume();
    const std::string resumed = phone_.Inside([] { return Essentials(TakeSnapshot(Match())); });
    if (resumed != saved) throw Finding{kDiverged, "saved\n" + saved + "\nbut resumed\n" + resumed};
  }

  // The player was new, so all that is stored comes from this match.
  void CollectRewards() {
    const auto [earned, won] = phone_.Inside([] {
      return std::pair(Match().exp_in_game, Match().turns.FinalState[Match().setup.myTeam] == kTokensPerColour);
    });
    simulator_.Wait(random_.Between(3.1f, 35));
    if (phone_.Sees("TAP TO CONTINUE")) phone_.TapAt(Screen::kLayout / 2.f);
    simulator_.Wait(random_.Between(0, 2));
    phone_.Tap("Results/Card/Menu");
    table_.WaitForMenu();

    const int stored = phone_.Inside([] {
      const PlayerData& player = GameManager::Instance()->playerdata;
      return player.PlayerExperience + (player.PlayerLevel - 1) * PlayerData::MaxXp(1);
    });
    const auto credits = std::ranges::count_if(phone_.ports.log.lines,
                                               [](const auto& line) { return line.text.starts_with("Wallet credit"); });
    if (stored != earned) throw Finding{kLost, fmt::format("earned {} experience but has {}", earned, stored)};
    if (credits != (won && mode_ == MatchMode::kComputer))
      throw Finding{kLost, fmt::format("was paid {} times", credits)};
  }

  MatchMode mode_;
  bool faults_;
  std::uint64_t seed_;
  Random random_{~seed_};
  Simulator simulator_{{.seed = seed_}};
  Phone& phone_ = simulator_.phone();
  Table table_{simulator_, phone_};
  Autoplayer player_{simulator_, phone_, seed_};
  double last_turn_ = 0;
};

// Ten game minutes of a fresh install in the hands of someone who taps anywhere, aims at what the screen offers,
// taps twice in a hurry, presses Back now and then, and drags. With faults, the game is also killed at random moments,
// more often right after a tap that moved coins or items, the link slows down and speeds up, and the calendar jumps.
// The ledger watches every frame; at the end, when all is quiet, every coin and item must be accounted for, and the
// coins that the game shows must be those that the wallet holds.
class MonkeyTrial {
 public:
  MonkeyTrial(const SoakOptions& options, std::uint64_t seed) : faults_(options.faults), random_(seed) {
    simulator_.emplace(SimulatorOptions{.seed = seed});
    phone_ = &simulator_->phone();
  }

  void Run() {
    Table(*simulator_, *phone_).WaitForMenu();
    simulator_->after_step = [this] { Observe(); };
    const double end = simulator_->elapsed() + kMonkeyTime;
    double last_seen = simulator_->elapsed();
    while (simulator_->elapsed() < end) {
      // It was quit from its own menu, which cuts off what was under way as a kill does.
      if (!phone_->running()) {
        ledger_.Killed(simulator_->elapsed());
        Restart();
      }
      Act();
      if (phone_->running() && phone_->DescribeScreen().find("\ntap ") != std::string::npos)
        last_seen = simulator_->elapsed();
      if (simulator_->elapsed() - last_seen > kLongestWithoutControls) throw Failure("there is nothing left to tap");
    }
    Settle();
  }

 private:
  static constexpr double kMonkeyTime = 10 * 60, kLongestWithoutControls = 60;
  static constexpr int kActsPerKill = 400, kActsPerLatency = 60, kActsPerCalendarJump = 250;
  // One change of coins or items in this many is followed by a kill, within this many frames.
  static constexpr int kChangesPerKill = 4, kMostFramesToKill = 100;
  static constexpr double kLongestJump = 30 * 3600;
  static constexpr std::int64_t kFeeRefunded = 2;  // A match fee's state, once it is paid back.

  // The game may quit through its own menu half way through a gesture, which then goes nowhere.
  void Act() try { Gesture(); } catch (const LoggedError&) {
    throw;
  } catch (const Failure&) {
    if (phone_->running()) throw;
  }

  void Gesture() {
    untouched_ = false;
    const int changes = ledger_.changes();
    const Vec2 screen = phone_->Inside([] { return Screen::Size(); });
    const auto anywhere = [&] { return Vec2(random_.Between(0, screen.x), random_.Between(0, screen.y)); };
    const int choice = random_.Range(0, 100);
    if (choice < 40) {
      TapTwiceOrOnce(AimedPoint().value_or(anywhere()));
    } else if (choice < 80) {
      TapTwiceOrOnce(anywhere());
    } else if (choice < 87) {
      phone_->Press(Key::kBack);
    } else if (choice < 93) {
      phone_->Drag(anywhere(), anywhere());
    } else {
      simulator_->Wait(random_.Between(1, 4));
    }
    if (faults_) Fault(changes);
    simulator_->Wait(random_.Between(0.05f, 0.6f));
  }

  // Somewhere on one of the controls that the screen offers now, if any.
  std::optional<Vec2> AimedPoint() {
    if (!phone_->running()) return std::nullopt;
    std::vector<Vec2> points;
    phone_->Inside([&] {
      for (const Target& target : Targets()) {
        if (target.point) points.push_back(*target.point);
      }
    });
    if (points.empty()) return std::nullopt;
    return points[random_.Range(0, static_cast<int>(points.size()))];
  }

  // A hurried finger taps the same place again within a frame or two.
  void TapTwiceOrOnce(Vec2 point) {
    phone_->TapAt(point);
    if (random_.Range(0, 5) != 0) return;
    simulator_->Wait(random_.Range(0, 2) * Simulator::kFrame);
    phone_->TapAt(point);
  }

  void Fault(int changes_before) {
    if (random_.Range(0, kActsPerLatency) == 0)
      phone_->uplink.latency = random_.Range(0, 2) == 0 ? 0.02 : random_.Between(0.05f, 0.8f);
    if (random_.Range(0, kActsPerCalendarJump) == 0) simulator_->SkipTime(random_.Between(60, kLongestJump));
    const bool paid = ledger_.changes() != changes_before;
    if (!phone_->running() ||
        !(random_.Range(0, kActsPerKill) == 0 || (paid && random_.Range(0, kChangesPerKill) == 0)))
      return;
    // Inside whatever the tap started: an animation, a wait for the wallet, a scene being loaded.
    simulator_->Wait(random_.Range(0, kMostFramesToKill) * Simulator::kFrame);
    if (!phone_->running()) return;
    phone_->Kill();
    ledger_.Killed(simulator_->elapsed());
    Restart();
  }

  void Restart() {
    untouched_ = true;
    phone_->Start();
  }

  // After every frame: what the phone has stored, and what its screens show.
  void Observe() {
    Ledger::Frame frame{.time = simulator_->elapsed(),
                        .utc = static_cast<std::int64_t>(simulator_->network().utc),
                        .stored = &phone_->ports.preferences.values,
                        .untouched = untouched_};
    if (phone_->running()) {
      phone_->Inside([&] {
        frame.in_match = Scenes().current().name == kMatchScene.name && ControlManager::Instance();
        if (frame.in_match) frame.online = Match().setup.online();
        // The prices only matter when something was gained, and reading them loads the inventory.
        const auto stored = phone_->ports.preferences.values.find("Inventory");
        if (stored != phone_->ports.preferences.values.end() && stored->second != last_inventory_) {
          last_inventory_ = stored->second;
          std::array<std::int64_t, kCardKinds> prices{};
          for (int i = 0; i < kCardKinds; ++i) prices[i] = Inventory::Current().cards[i].Price();
          frame.card_prices = prices;
        }
        WatchVideos();
        WatchForAWin(frame.in_match);
      });
    }
    ledger_.Observe(frame);
    if (phone_->running() && ledger_.WantsTexts(frame.time)) {
      std::vector<std::string> texts;
      for (SeenText& seen : phone_->Inside(VisibleTexts)) texts.push_back(std::move(seen.text));
      ledger_.Shown(frame.time, texts);
    }
  }

  // Subscribed afresh in each run of the game: the handler goes with the game.
  void WatchVideos() {
    if (video_token_.use_count() > 1) return;
    video_token_ = std::make_shared<int>();
    // The token lives as long as the handler does.
    videos_ =
        AdsManager::updateOnRewardSuccess.Subscribe([this, token = video_token_](bool status, AdsManager::AdType type) {
          if (!status) return;
          using enum AdsManager::AdType;
          const auto video = type == BuyCoins             ? Ledger::Video::kCoins
                             : type == BuyShopItem        ? Ledger::Video::kShopItem
                             : type == SpinWheel          ? Ledger::Video::kSpin
                             : type == DialyReward_Double ? Ledger::Video::kDoubleDay
                                                          : Ledger::Video::kOther;
          ledger_.Watched(simulator_->elapsed(), video);
        });
  }

  void WatchForAWin(bool in_match) {
    if (!in_match) {
      win_seen_ = false;
      return;
    }
    const ControlManager& match = Match();
    if (win_seen_ || match.setup.gameMode != MatchMode::kComputer || match.in_tutorial() ||
        match.turns.FinalState[match.setup.myTeam] != kTokensPerColour)
      return;
    win_seen_ = true;
    ledger_.Won(simulator_->elapsed());
  }

  // Gives the game time to hear the last answers, then holds the ledger against the wallet's, and the game's coins
  // against the wallet.
  void Settle() {
    if (phone_->running()) {
      phone_->Kill();
      ledger_.Killed(simulator_->elapsed());
    }
    phone_->uplink.latency = 0.02;
    Restart();
    Table(*simulator_, *phone_).WaitForMenu();
    simulator_->Wait(10);
    simulator_->after_step = nullptr;
    const auto [user, coins] =
        phone_->Inside([] { return std::pair(GameServicesPlatform::Instance().GetUserId(), Inventory::Coins()); });
    server::Database& database = simulator_->network().database();
    const auto row = database.First("SELECT coins FROM wallets WHERE user = ?", user);
    const std::int64_t wallet = row ? row->Whole(0) : coins;
    if (wallet != coins)
      throw Finding{kLost, fmt::format("the game shows {} coins, but the wallet holds {}", coins, wallet)};

    // Nothing but the wallet's requests and the matches' fees, refunds and prizes moves coins.
    const std::int64_t opening = simulator_->options().server.opening_balance;
    for (const server::Row& entry : database.Run(R"(
        SELECT user, coins,
          (SELECT COALESCE(SUM(amount), 0) FROM wallet_ledger l WHERE l.user = w.user AND outcome = ?),
          (SELECT COALESCE(SUM(CASE WHEN state = ? THEN 0 ELSE amount END), 0) FROM match_fees f WHERE f.user = w.user),
          (SELECT COALESCE(SUM(amount), 0) FROM match_prizes p WHERE p.user = w.user)
        FROM wallets w)",
                                                 static_cast<std::int64_t>(wire::Status::kOk), kFeeRefunded)) {
      const std::int64_t expected = opening + entry.Whole(2) - entry.Whole(3) + entry.Whole(4);
      if (entry.Whole(1) != expected)
        throw Finding{kLost, fmt::format("user {}'s wallet holds {} coins, but what moved them adds up to {}",
                                         entry.Whole(0), entry.Whole(1), expected)};
    }

    std::map<std::string, Ledger::Outcome> outcomes;
    for (const server::Row& entry : database.Run("SELECT request, amount, outcome FROM wallet_ledger"))
      outcomes[entry.Text(0)] = {entry.Whole(1), entry.Whole(2) == static_cast<std::int64_t>(wire::Status::kOk)};
    const std::vector<LedgerFinding> findings = ledger_.Audit(outcomes);
    if (findings.empty()) return;
    std::string why = fmt::format("the ledger does not add up ({}):", ledger_.Summary());
    for (const LedgerFinding& finding : findings)
      why += fmt::format("\n  {}: {}", finding.duplicated ? "duplicated" : "lost", finding.why);
    throw Finding{kLost, why};
  }

  static std::set<std::int64_t> Fees() {
    std::set<std::int64_t> fees{OfflineEntryFee(MatchMode::kLocal, MatchSetUp::kFewestPlayers)};
    for (int players = MatchSetUp::kFewestPlayers; players <= MatchSetUp::kMostPlayers; ++players)
      fees.insert(OfflineEntryFee(MatchMode::kComputer, players));
    return fees;
  }

  bool faults_;
  Random random_;
  // What the results screen promises for a match won against one, two or three computer players.
  Ledger ledger_{Fees(), {75, 100, 150}};
  std::optional<Simulator> simulator_;
  Phone* phone_ = nullptr;
  PreferenceValue last_inventory_;
  std::shared_ptr<int> video_token_;
  Subscription videos_;
  bool win_seen_ = false;
  bool untouched_ = false;
};

// A whole online match of two to four fresh phones, by taps, against the server's referee. At every hand-out of a
// turn each phone's tokens must stand where the referee has them: before the phone puts them right by what the
// message says when nothing went wrong, after it with faults. Every coin must be accounted for at the end.
class OnlineTrial {
 public:
  OnlineTrial(const SoakOptions& options, std::uint64_t seed)
      : by_code_(options.mode == "private"), faults_(options.faults), seed_(seed), random_(~seed) {}

  void Run() {
    const int players = 2 + static_cast<int>(seed_ % 3);
    std::vector<Phone*> phones;
    for (int i = 0; i < players; ++i) {
      Phone& phone = simulator_.phone(fmt::format("player{}", i));
      phone.ports.log.least_level = LogLevel::kDebug;  // For the turn messages.
      OnlineTable::SignIn(simulator_, phone);
      phones.push_back(&phone);
    }
    table_.emplace(simulator_, phones);
    for (Phone* phone : phones) before_.push_back(table_->Coins(*phone));
    if (by_code_) {
      // About half of them pick a colour, which may clash.
      std::vector<std::optional<Colour>> picks(players);
      for (auto& pick : picks) {
        if (random_.Range(0, 2) == 0) pick = kColours[random_.Range(0, kColourCount)];
      }
      table_->MeetByCode(picks);
    } else {
      table_->MeetAtRandom();
    }
    for (Phone* phone : phones) {
      players_.emplace_back(simulator_, *phone, seed_ * kColourCount + players_.size());
      Watch(*phone);
    }
    simulator_.after_step = [this] { Check(); };
    PlayToTheEnd();
    simulator_.after_step = nullptr;
    for (Phone* phone : table_->phones()) phone->uplink.up = true;
    if (!seen_room_) throw Finding{kError, "the referee's room was never seen"};
    Settle();
    for (Phone* phone : phones) {
      const auto& lines = phone->ports.log.lines;
      for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].level == LogLevel::kWarning && !ExpectedOnline(lines, line, faults_))
          throw Finding{kError, lines[line].text};
      }
    }
  }

 private:
  static constexpr double kLongestWithoutATurn = 90, kLongestMatch = 3 * 3600, kLongestOutage = 35;
  static constexpr int kActsPerFault = 120, kFaultsPerRestart = 12;

  bool Out(Phone& phone) {
    return !OnlineTable::InMatch(phone) || OnlineTable::Over(phone) || OnlineTable::Kicked(phone);
  }
  bool AllOut() {
    return std::ranges::all_of(table_->phones(), [&](Phone* phone) { return Out(*phone); });
  }

  // A turn message: the tokens as the phone has them, before it reads the message's places. Where nothing went
  // wrong on the way they must stand where the message has them already.
  void Watch(Phone& phone) {
    watches_.push_back(phone.Inside([&] {
      return MultiplayerManager::onWhoseTurnEvent.Subscribe([this, &phone](int, float, bool) {
        heard_[&phone] = simulator_.elapsed();
        synced_.push_back(&phone);
        if (faulted_ || finding_) return;
        // Thrown after the frame, out of the game's own loop.
        const std::string differences = OnlineTable::DifferencesFromTurn(phone);
        if (!differences.empty()) finding_ = Finding{kDiverged, "before a turn's sync:\n" + differences};
      });
    }));
  }

  // After each frame: the boards that a turn message has put right must now be as it says, ice included.
  void Check() {
    if (finding_) throw *finding_;
    // By the room's id: it may end when no phone is in it any more, for one whose seat was held wins.
    if (room_.empty()) {
      for (Phone* phone : table_->phones()) {
        if (const server::MatchState* referee = table_->Referee(*phone)) room_ = table_->RoomOf(*referee);
      }
    }
    const auto rooms = simulator_.network().server().Matches();
    if (const auto room = rooms.find(room_); !restarted_ && room != rooms.end()) {
      seen_ = *room->second;
      seen_room_ = true;
    }
    for (auto relink = relinks_.begin(); relink != relinks_.end();) {
      if (simulator_.elapsed() < relink->first) {
        ++relink;
        continue;
      }
      relink->second->uplink.up = true;
      relink = relinks_.erase(relink);
    }
    for (Phone* phone : std::exchange(synced_, {})) {
      // What came in the same frame after the turn message, a roll or a power-up, has changed the board since.
      if (!OnlineTable::InMatch(*phone) || !OnlineTable::TurnWasLastRead(*phone)) continue;
      const std::string differences = OnlineTable::DifferencesFromTurn(
          *phone, faulted_ ? OnlineTable::Compare::kPlacesAndIce : OnlineTable::Compare::kEverything);
      if (!differences.empty()) throw Finding{kDiverged, "after a turn's sync:\n" + differences};
    }
  }

  // Every phone still in the match must hear of a turn now and then, or it is stuck, whatever the others do.
  void PlayToTheEnd() {
    for (Phone* phone : table_->phones()) heard_[phone] = simulator_.elapsed();
    const double end = simulator_.elapsed() + kLongestMatch;
    while (!AllOut()) {
      for (std::size_t i = 0; i < players_.size(); ++i) {
        Phone& phone = *table_->phones()[i];
        if (!Out(phone)) players_[i].Act();
      }
      if (faults_ && random_.Range(0, kActsPerFault) == 0) Fault();
      if (simulator_.elapsed() > end) throw Failure("the match does not end");
      for (std::size_t i = 0; i < players_.size(); ++i) {
        Phone* phone = table_->phones()[i];
        if (!Out(*phone) && simulator_.elapsed() > heard_[phone] + kLongestWithoutATurn)
          throw Failure(fmt::format("player {} is left in a match that does not go on", i));
      }
    }
  }

  // Something that happens to phones and servers: a link that goes down and comes back, a slow link, a phone that
  // the system kills, or, rarely, the server starting afresh.
  void Fault() {
    faulted_ = true;
    std::vector<Phone*> playing;
    for (Phone* phone : table_->phones()) {
      if (!Out(*phone)) playing.push_back(phone);
    }
    if (playing.empty()) return;
    Phone& phone = *playing[random_.Range(0, static_cast<int>(playing.size()))];
    const int choice = random_.Range(0, kFaultsPerRestart);
    if (choice == 0) {
      // Only a match still in play is cut off: one that the referee has ended keeps its fees spent and its prize paid,
      // though some phone may not have shown its end yet.
      if (!std::exchange(restarted_, true)) {
        const auto rooms = simulator_.network().server().Matches();
        const auto room = rooms.find(room_);
        cut_off_ = room != rooms.end() && room->second->phase != server::Phase::kOver;
      }
      simulator_.network().RestartServer();
    } else if (choice < 6) {
      // It comes back within the time for which the server holds its seat.
      phone.uplink.up = false;
      relinks_.emplace_back(simulator_.elapsed() + random_.Between(1, kLongestOutage), &phone);
    } else if (choice < 11) {
      phone.uplink.latency = random_.Range(0, 2) == 0 ? 0.02 : random_.Between(0.05f, 0.8f);
    } else {
      // It comes back to its menu, out of the match.
      phone.Kill();
      phone.Start();
    }
  }

  // Every phone comes back to the menu, as a player would, and its coins must be those of its wallet, which must
  // hold what it had, less the fee taken once, and the prize paid once to the winner. A match that a restart cut off
  // gives the fees back.
  void Settle() {
    simulator_.Wait(random_.Between(3.1f, 10));
    for (Phone* phone : table_->phones()) {
      if (!phone->running()) phone->Start();
      if (OnlineTable::InMatch(*phone) && OnlineTable::Over(*phone)) {
        if (phone->Sees("TAP TO CONTINUE")) phone->TapAt(Screen::kLayout / 2.f);
        simulator_.Wait(2);
        if (phone->CanTap("Results/Card/Menu")) phone->Tap("Results/Card/Menu");
      }
      // A restart refunds the fees of players who had left the match by then too, which their games learn only
      // when they next read the wallet: when they start. A game that was started while its link was down has not
      // signed in, and its player starts it again.
      const bool signed_in = phone->Inside([] { return MultiplayerManager::isSignIn(); });
      if (OnlineTable::InMatch(*phone) || restarted_ || !signed_in) {
        phone->Kill();
        phone->Start();
      }
      OnlineTable::SignIn(simulator_, *phone);
    }
    simulator_.Wait(10);

    const bool priced = seen_.priced && !cut_off_;
    const std::int64_t prize = static_cast<std::int64_t>(seen_.fee) * seen_.seats_at_start;
    // The referee's room may be gone in the frame in which it ended, so the winner is the one that the ledger
    // names; it must be the winner last seen, if one was, and a player of this match.
    server::Database& database = simulator_.network().database();
    const std::vector<server::Row> prizes =
        database.Run("SELECT user, amount FROM match_prizes WHERE match = ?", room_);
    if (!priced && !prizes.empty()) throw Finding{kLost, "a prize was paid for a match without fees"};
    std::optional<server::UserId> winner;
    if (!prizes.empty()) {
      winner = prizes.front().Whole(0);
      const server::Seat* seat = seen_.winner ? seen_.SeatOf(*seen_.winner) : nullptr;
      if (prizes.front().Whole(1) != prize || (seat && seat->user != *winner) ||
          std::ranges::find(seen_.seats, *winner, &server::Seat::user) == seen_.seats.end())
        throw Finding{kLost, fmt::format("a prize of {} went to user {}", prizes.front().Whole(1), *winner)};
    } else if (priced && seen_.winner && !seen_.SeatOf(*seen_.winner)->bot) {
      throw Finding{kLost, "nobody was paid the prize"};
    }
    for (std::size_t i = 0; i < table_->phones().size(); ++i) {
      Phone& phone = *table_->phones()[i];
      const server::UserId user = OnlineTable::User(phone);
      const bool won = user == winner;
      const std::int64_t expected = before_[i] - (priced ? seen_.fee : 0) + (won ? prize : 0);
      const std::int64_t wallet = table_->Coins(phone);
      if (wallet != expected)
        throw Finding{kLost, fmt::format("player {} had {} and {} the match, but holds {} and not {}", i, before_[i],
                                         won ? "won" : "did not win", wallet, expected)};
      const std::int64_t shown = phone.Inside([] { return Inventory::Coins(); });
      if (shown != wallet)
        throw Finding{kLost, fmt::format("player {}'s game shows {} coins, but the wallet holds {}", i, shown, wallet)};
    }
  }

  bool by_code_, faults_;
  std::uint64_t seed_;
  Random random_;
  Simulator simulator_{{.seed = seed_}};
  std::optional<OnlineTable> table_;
  std::vector<Autoplayer> players_;
  std::vector<Subscription> watches_;
  std::vector<Phone*> synced_;
  std::vector<std::pair<double, Phone*>> relinks_;  // When a link that is down comes back.
  std::optional<Finding> finding_;
  std::vector<std::int64_t> before_;
  std::string room_;
  server::MatchState seen_;  // The referee's room, as last seen before any restart.
  bool seen_room_ = false, faulted_ = false, restarted_ = false;
  bool cut_off_ = false;            // The server restarted while the match was in play.
  std::map<Phone*, double> heard_;  // When each phone last heard of a turn.
};

// A new player takes the tutorial from the menu and plays it to its scripted win by taps alone, with either token in
// the steps that leave the choice, with stray taps and pauses when careless. The board must be as the script has it
// after the kill lesson and after the token reaches home, and the player must be back in the menu with the tutorial
// done and nothing of it left behind.
class TutorialTrial {
 public:
  explicit TutorialTrial(std::uint64_t seed) : seed_(seed), player_(simulator_, phone_, seed, (seed >> 2) % 2 == 1) {
    phone_.ports.log.least_level = LogLevel::kDebug;  // To hear the director end.
  }

  void Run() {
    table_.WaitForMenu();
    phone_.Tap("HowToPlay/Open");
    simulator_.Wait(0.5f);
    phone_.Tap("PlayTutorial");
    simulator_.WaitUntil("the tutorial", [&] { return player_.playing(); });
    std::optional<int> step;
    double since = simulator_.elapsed();
    while (player_.playing()) {
      player_.Act();
      const std::optional<int> now = player_.step();
      if (now != step) {
        if (step == 11) Expect("after the kill", {kBase, 0, kBase, 20}, {4, kBase, kBase, kBase});
        if (step == 18) ExpectHomeAndAway();
        step = now;
        since = simulator_.elapsed();
      }
      if (simulator_.elapsed() - since > kLongestStep)
        throw Failure(fmt::format("the tutorial does not go on from step {}; the screen:\n{}", step.value_or(0),
                                  phone_.DescribeScreen()));
    }
    table_.WaitForMenu();
    if (!phone_.Inside([] { return GameManager::Instance()->playerdata.IsTutorialCompleted == 1; }))
      throw Finding{kLost, "the tutorial ended but is not marked done"};
    if (phone_.ports.log.Count("Tutorial completed!") != 1)
      throw Finding{kError, "the tutorial did not end by its script"};
    for (const auto& line : phone_.ports.log.lines) {
      if (line.level == LogLevel::kWarning && !Expected(line.text)) throw Finding{kError, line.text};
    }
  }

 private:
  static constexpr double kLongestStep = 240;

  using Counts = std::array<int, kTokensPerColour>;
  static Counts CountsOf(Colour colour) {
    Counts counts{};
    for (int index = 0; index < kTokensPerColour; ++index) {
      const Piece& piece = Match().Token(colour, index).piece();
      counts[index] = piece.in_base() ? kBase : piece.count;
    }
    return counts;
  }

  void Expect(std::string_view when, Counts red, Counts yellow) {
    const auto [seen_red, seen_yellow] =
        phone_.Inside([] { return std::pair(CountsOf(Colour::kRed), CountsOf(Colour::kYellow)); });
    if (seen_red != red || seen_yellow != yellow)
      throw Finding{kDiverged,
                    fmt::format("{}: Red {} and Yellow {}, not Red {} and Yellow {}", when, fmt::join(seen_red, ","),
                                fmt::join(seen_yellow, ","), fmt::join(red, ","), fmt::join(yellow, ","))};
  }

  void ExpectHomeAndAway() {
    const auto [red, yellow] =
        phone_.Inside([] { return std::pair(CountsOf(Colour::kRed), CountsOf(Colour::kYellow)); });
    if (red[1] != kHomeCount || yellow[0] != 34)
      throw Finding{kDiverged,
                    fmt::format("after reaching home: Red token 1 on {} and Yellow token 0 on {}", red[1], yellow[0])};
  }

  std::uint64_t seed_;
  Simulator simulator_{{.seed = seed_}};
  Phone& phone_ = simulator_.phone();
  Table table_{simulator_, phone_};
  TutorialPlayer player_;
};

std::optional<Finding> Try(const SoakOptions& options, std::uint64_t seed, DevicesCounts& counts) try {
  if (options.mode == "monkey") {
    MonkeyTrial(options, seed).Run();
  } else if (options.mode == "tutorial") {
    TutorialTrial(seed).Run();
  } else if (options.mode == "random" || options.mode == "private") {
    OnlineTrial(options, seed).Run();
  } else if (options.mode == "devices") {
    // Every run cuts links off.
    counts = PlayOnTwoDevices(seed, options.faults, ExpectedWithFaults);
  } else {
    Trial(options, seed).Run();
  }
  return std::nullopt;
} catch (const Finding& finding) {
  return finding;
} catch (const DevicesFinding& finding) {
  using Kind = DevicesFinding::Kind;
  return Finding{finding.kind == Kind::kStuck ? kStuck : finding.kind == Kind::kLost ? kLost : kDiverged, finding.why};
} catch (const LoggedError& error) {
  return Finding{kError, error.what()};
} catch (const Failure& failure) {
  return Finding{kStuck, failure.what()};
} catch (const std::exception& error) {
  return Finding{kError, error.what()};
}

}  // namespace

bool Soak(const SoakOptions& options, std::ostream& output) {
  std::vector<std::optional<Finding>> findings(options.matches);
  std::vector<DevicesCounts> counts(options.matches);
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int match = next++; match < options.matches; match = next++)
      findings[match] = Try(options, options.seed + match, counts[match]);
  };
  std::vector<std::jthread> workers;
  while (workers.size() < std::max(std::thread::hardware_concurrency(), 1u)) workers.emplace_back(work);
  workers.clear();

  std::array<int, kFaultCount> totals{};
  for (int match = 0; match < options.matches; ++match) {
    if (!findings[match]) continue;
    ++totals[findings[match]->fault];
    output << fmt::format("{}\n  replay: kestrune-sim soak --mode {} --matches 1 --seed {}{}\n", findings[match]->why,
                          options.mode, options.seed + match, options.faults ? " --faults" : "");
  }
  if (options.mode == "devices") {
    // How often the two phones' saves really raced, in the runs that went to the end.
    DevicesCounts total;
    int racing = 0;
    for (const DevicesCounts& run : counts) {
      total.refused += run.refused;
      total.merged += run.merged;
      racing += run.refused > 0;
    }
    output << fmt::format("saves refused as stale: {}, merges: {}, runs with a refused save: {}\n", total.refused,
                          total.merged, racing);
  }
  output << fmt::format("matches={} stuck={} diverged={} lost={} errors={}\n", options.matches, totals[kStuck],
                        totals[kDiverged], totals[kLost], totals[kError]);
  return totals == decltype(totals){};
}

}  // namespace kestrune::sim
