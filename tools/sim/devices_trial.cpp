#include "sim/devices_trial.h"

#include <array>
#include <map>
#include <memory>

#include "game/match/control_manager.h"
#include "game/menu/terms_gate.h"
#include "game/online/cloud_record.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/record_json.h"
#include "sim/autoplayer.h"
#include "sim/online_table.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr const char* kAccount = "ann";
constexpr const char* kPassword = "correct horse";
// Enough that neither phone runs out of coins for matches and purchases in a run.
constexpr std::int64_t kOpeningBalance = 1'000'000;
constexpr int kPhases = 4, kActsPerPhase = 5;
// Both online at once: each phone's turn at a tap or an act this many times, and a fault after so many of them.
constexpr int kStepsTogether = 300, kStepsPerFault = 40;
// A kill as the game is put aside comes within this many frames, before or after the save's answer.
constexpr int kMostFramesToKill = 8;
constexpr int kActsPerKill = 8, kActsPerOutage = 6, kActsPerRestart = 20, kActsPerKillInAMatch = 300;
constexpr Seconds kLongestSettle = 180, kLongestOutage = 20;
constexpr double kLongestWithoutATurn = 90, kLongestMatch = 3 * 3600;
constexpr std::string_view kChangesToSend = "it has changes to send", kUnanswered = "a save is unanswered";
// The game's trace as it takes on a record from the cloud, before and after, and as it meets another phone's save.
constexpr std::string_view kTakingOn = "The local records take on a record from the cloud",
                           kTookOn = "The local records hold the record from the cloud",
                           kRefused = "Save encountered a conflict.",
                           kMerged = "Another device has saved since: its record and this device's changes are merged";

constexpr const char* kSignIn = "LoginPage/Card/SignIn";
// Panels that an act may leave open, and how each is closed.
constexpr const char* kCloseButtons[] = {
    "SpinResult/Continue",          "WheelPanel/Card/Close",   "Purchase/Card/Close",    "CardPurchase/Card/Close",
    "InsufficientCoins/Card/Close", "ShopPage/Card/Close",     "ClaimReward/Card/Close", "DailyRewardPanel/Card/Close",
    "RejoinGamePanel/Card/Discard", "LearnToPlay/Card/NotNow",
};

// What the ledger counts: each statistic, the experience as points across all levels, and each card and emoji.
using Tally = std::map<std::string, std::int64_t>;

Tally Count(const CloudRecord& record) {
  Tally tally;
  SerializablePlayerData player = record.playerData;
  player.Fields([&](const char* key, auto& value) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, int>) tally[key] = value;
  });
  // The level and the experience in it are one count, and the tutorial is a flag. The profile counts the matches and
  // the losses again from the matches of each kind and the wins whenever it shows them.
  for (const char* key : {"playerLevel", "playerExperience", "isTutorialCompleted", "totalMatches", "totalLoses"})
    tally.erase(key);
  std::int64_t points = player.playerExperience;
  for (int level = 1; level < player.playerLevel; ++level) points += PlayerData::MaxXp(level);
  tally["experience"] = points;
  for (const Card& card : record.inventoryData.cards) tally[card.Name()] = card.Quantity();
  for (const Emojis& emoji : record.inventoryData.emojis)
    tally[fmt::format("emoji {}", emoji.Index())] = emoji.Quantity();
  return tally;
}

Tally Plus(Tally tally, const Tally& more, int sign = 1) {
  for (const auto& [key, count] : more) tally[key] += sign * count;
  return tally;
}

std::string Differences(const Tally& found, const Tally& expected) {
  std::string text;
  for (const auto& [key, count] : expected) {
    const std::int64_t seen = found.contains(key) ? found.at(key) : 0;
    if (seen != count) text += fmt::format("\n  {}: {} and not {}", key, seen, count);
  }
  return text;
}

// The player's records on the phone, as the cloud save would build them.
CloudRecord Local() {
  GameManager& game = *GameManager::Instance();
  return {.playerData = SerializablePlayerData::FromPlayerData(game.playerdata),
          .inventoryData = Inventory::Current(),
          .dailytaskData = game.GetDailytaskData(),
          .dailyrewardData = game.GetDailyRewardData()};
}

class TwoDevices {
 public:
  TwoDevices(std::uint64_t seed, bool faults, const std::function<bool(std::string_view)>& expected)
      : faults_(faults), expected_(expected), random_(~seed), simulator_(Options(seed)) {
    for (Phone* phone : {&first_, &second_}) Watch(*phone);
  }
  ~TwoDevices() {
    for (Phone* phone : {&first_, &second_}) phone->ports.log.heard = nullptr;
  }

  DevicesCounts Run() {
    second_.Kill();  // Installed later.
    SignIn(first_, true);
    Settle(first_);
    opening_ = Snapshot(first_);
    Rebase(first_);
    Phone* online = &first_;
    for (int phase = 0; phase < kPhases; ++phase) {
      if (phase == kPhases / 2) online = &Together();
      online = &Switch(*online);
      for (int act = 0; act < kActsPerPhase; ++act) {
        // In turn, or at the same time: the other buys from its shop, cut off.
        if (random_.Range(0, 2) == 0) Buy(Other(*online));
        Play(*online);
        Fault(*online);
      }
    }
    // Each comes online again, in turn, to send what it has and to take what the other sent.
    for (int round = 0; round < 3; ++round) online = &Switch(*online);
    Audit(*online);
    return counts_;
  }

 private:
  static SimulatorOptions Options(std::uint64_t seed) {
    SimulatorOptions options{.seed = seed};
    options.server.guests = false;
    options.server.opening_balance = kOpeningBalance;
    return options;
  }

  Phone& Other(Phone& phone) { return &phone == &first_ ? second_ : first_; }

  bool TryTap(Phone& phone, std::string_view name) {
    if (!phone.running() || !phone.CanTap(name)) return false;
    phone.Tap(name);
    simulator_.Wait(0.3f);
    return true;
  }

  void Tidy(Phone& phone) {
    for (const char* button : kCloseButtons) TryTap(phone, button);
  }

  // Starts the game if it is not running, and signs in, through the platform's screen if it asks.
  void SignIn(Phone& phone, bool create = false) {
    if (!phone.running()) phone.Start();
    simulator_.WaitUntil("the menu", [&] { return phone.Inside([] { return Scenes().current().name == "Menu"; }); });
    simulator_.Wait(1);
    TryTap(phone, "Terms/Card/Accept");
    CloseDailyReward(simulator_, phone);
    if (phone.CanTap("Card/Name")) {
      for (const auto& [field, text] : {std::pair("Card/Name", kAccount), std::pair("Card/Password", kPassword)}) {
        phone.Tap(field);
        phone.Type(text);
      }
      phone.Tap(create ? "Create" : "Enter");
    }
    simulator_.WaitUntil(
        "the sign-in", [&] { return phone.Inside(MultiplayerManager::isSignIn); }, kLongestSettle);
  }

  // What keeps the phone from being signed in, with nothing unsent or unanswered, and agreed on the cloud's latest
  // revision; empty when nothing does.
  std::string Unsettled(Phone& phone) {
    if (!phone.running()) return "the game is not running";
    if (!phone.Inside(MultiplayerManager::isSignIn)) return "it is not signed in";
    const auto revision = simulator_.network().database().First("SELECT revision FROM saved_games WHERE user = ?",
                                                                OnlineTable::User(phone));
    return phone.Inside([&]() -> std::string {
      if (Prefs().HasKey("cloud_pending")) return std::string(kUnanswered);
      const std::string on = Prefs().GetString("cloud_revision");
      if (!revision || on != std::to_string(revision->Whole(0)))
        return fmt::format("it has agreed on revision {} of the cloud's {}", on, revision ? revision->Whole(0) : 0);
      // The daily records change by themselves as time goes by; what the ledger counts does not.
      const std::string synced = Prefs().GetString("cloud_synced");
      CloudRecord agreed;
      if (synced.empty()) return "it has agreed on nothing";
      FromJson(Json::parse(synced), agreed);
      if (Count(agreed) != Count(Local())) return std::string(kChangesToSend);
      return "";
    });
  }

  void Settle(Phone& phone) {
    const double end = simulator_.elapsed() + kLongestSettle;
    for (std::string why = Unsettled(phone); !why.empty(); why = Unsettled(phone)) {
      if (simulator_.elapsed() > end) {
        throw DevicesFinding{DevicesFinding::Kind::kStuck, "the records never settle: " + why};
      }
      // The game saves at the end of a match and when it is put aside, but not after each change, and it sends a save
      // that failed with the next one.
      if (why == kChangesToSend || why == kUnanswered) {
        phone.device().SetPaused(true);
        simulator_.Step();
        phone.device().SetPaused(false);
      }
      simulator_.Wait(2);
    }
  }

  Tally Snapshot(Phone& phone) { return Count(phone.Inside(Local)); }

  // What the phone's records took on from the cloud is not its own gain: the game says when it takes a record on,
  // and the ledger looks at the records just before and just after. What was gained on the other phone comes in so,
  // with the merge; what is left is what the phone gained by its own play, whoever else is online.
  void Watch(Phone& phone) {
    phone.ports.log.heard = [this, &phone](const MemoryLog::Line& line) {
      // Counting may write to the log.
      const std::string text = line.text;
      // The game traces each record that it reads from the cloud, just before it deals with it.
      if (text.starts_with('{')) read_[&phone] = text;
      if (text == kRefused) ++counts_.refused;
      if (text == kMerged) {
        ++counts_.merged;
        FloorsOfTheMerge(phone);
      }
      if (text == kTakingOn) {
        before_[&phone] = Count(Local());
      } else if (text == kTookOn) {
        if (!before_[&phone]) unheard_ = true;
        arrived_[&phone] = Plus(arrived_[&phone], Plus(Count(Local()), before_[&phone].value_or(Tally()), -1));
        before_[&phone].reset();
      }
    };
  }

  // The merge adds both sides' gains, but keeps at 0 a count that the two phones took below it between them: a card
  // that each spent while the other could not know, which was had twice. What the merge gives back so is booked
  // here, reckoned from the three records that it merges, as it begins: a merge that gave back more, or took away a
  // count that was bought, still shows.
  void FloorsOfTheMerge(Phone& phone) {
    CloudRecord agreed = CloudRecord::NewPlayers(), cloud;
    if (const std::string synced = Prefs().GetString("cloud_synced"); !synced.empty())
      FromJson(Json::parse(synced), agreed);
    FromJson(Json::parse(read_.at(&phone)), cloud);
    for (const auto& [key, count] : Plus(Plus(Count(Local()), Count(cloud)), Count(agreed), -1)) {
      if (count < 0) floors_[key] -= count;
    }
  }

  // What the phone gained by its own play since its last snapshot is booked, and it starts anew.
  void Book(Phone& phone) {
    const Tally now = Snapshot(phone);
    gained_ = Plus(gained_, Plus(Plus(now, base_[&phone], -1), arrived_[&phone], -1));
    Rebase(phone);
  }

  void Rebase(Phone& phone) {
    base_[&phone] = Snapshot(phone);
    arrived_[&phone].clear();
  }

  // `online` is cut off, and the other comes online: started afresh, it signs in, and merges and sends what it has.
  Phone& Switch(Phone& online) {
    Phone& next = Other(online);
    // What it spent reaches the cloud before the other can spend it too; each phone's gains while cut off are its own.
    Settle(online);
    Book(online);
    online.uplink.up = false;
    if (next.running() && base_.contains(&next)) Book(next);
    if (next.running()) next.Kill();
    next.uplink.up = true;
    next.uplink.latency = 0.02;
    SignIn(next, false);
    Settle(next);
    Rebase(next);
    return next;
  }

  // Both phones running and online, each playing against the computer, buying, spinning and claiming as it likes, and
  // saving whenever the game saves. The account has one connection: a sign-in on one phone puts the other out, which
  // plays on, and signs in again once it is back in the menu, as a player would. So their saves race: one built on the
  // revision that the phone last read meets the other's newer one, and is refused and merged. Ends with the phone that
  // is signed in.
  Phone& Together() {
    // The one that was cut off starts afresh, to sign in again.
    for (Phone* phone : {&first_, &second_}) {
      if (phone->uplink.up) continue;
      phone->uplink.up = true;
      phone->uplink.latency = 0.02;
      Restart(*phone);
    }
    std::map<Phone*, std::unique_ptr<Playing>> matches;
    for (int step = 0; step < kStepsTogether || matches[&first_] || matches[&second_]; ++step) {
      const bool first_goes_first = random_.Range(0, 2) == 0;
      for (Phone* phone : {first_goes_first ? &first_ : &second_, first_goes_first ? &second_ : &first_}) {
        std::unique_ptr<Playing>& match = matches[phone];
        if (match) {
          if (!Attempt(
                  *phone, [&] { return Go(*phone, *match); }, false))
            match.reset();
        } else if (step < kStepsTogether && !phone->Inside(MultiplayerManager::isSignIn)) {
          Attempt(*phone, [&] { SignInAgain(*phone); });
        } else if (step < kStepsTogether && random_.Range(0, 2) == 0) {
          Attempt(*phone, [&] { match = Begin(*phone); });
        } else if (step < kStepsTogether) {
          Attempt(*phone, [&] { ActInTheMenu(*phone); });
        }
      }
      if (step < kStepsTogether && step % kStepsPerFault == kStepsPerFault - 1) {
        Phone& phone = random_.Range(0, 2) == 0 ? first_ : second_;
        Fault(phone);
        // A match cut short by a kill is over.
        for (Phone* each : {&first_, &second_}) {
          if (matches[each] && matches[each]->run != runs_[each]) matches[each].reset();
        }
      }
    }
    return first_.Inside(MultiplayerManager::isSignIn) ? first_ : second_;
  }

  // As a player would: a mode of play asks for the sign-in, whose button signs in again.
  void SignInAgain(Phone& phone) {
    if (!phone.CanTap(kSignIn) && TryTap(phone, "Modes/Computer")) simulator_.Wait(TermsGate::kPopInTime);
    if (TryTap(phone, kSignIn)) {
      simulator_.WaitUntil(
          "the sign-in again", [&] { return phone.Inside(MultiplayerManager::isSignIn); }, kLongestSettle);
    }
  }

  // Killed and started again, and signed in if it can be. Its records outlast the kill, so the ledger goes on.
  void Restart(Phone& phone) {
    phone.Kill();
    ++runs_[&phone];
    phone.Start();
    if (phone.uplink.up) SignIn(phone);
  }

  // An act that the screen does not allow, because a panel came up meanwhile, is not done: then it is false, else
  // what the act says, or true.
  template <class Act>
  bool Attempt(Phone& phone, Act act, bool tidy = true) try {
    if (!phone.running()) return false;
    if (tidy) Tidy(phone);
    bool done = true;
    if constexpr (std::same_as<decltype(act()), bool>) {
      done = act();
    } else {
      act();
    }
    if (tidy) Tidy(phone);
    return done;
  } catch (const LoggedError&) {
    throw;
  } catch (const Failure&) {
    if (!phone.running()) throw;
    return false;
  }

  void Play(Phone& phone) {
    Attempt(phone, [&] {
      if (random_.Range(0, 10) < 3) {
        PlayAMatch(phone);
      } else {
        ActInTheMenu(phone);
      }
    });
  }

  void ActInTheMenu(Phone& phone) {
    const int choice = random_.Range(0, 7);
    if (choice < 3) {
      BuySomething(phone);
    } else if (choice < 5) {
      Spin(phone);
    } else {
      ClaimADay(phone);
    }
  }

  void Buy(Phone& phone) {
    Attempt(phone, [&] { BuySomething(phone); });
  }

  // A match against the computer under way on one phone.
  struct Playing {
    Playing(Simulator& simulator, Phone& phone, std::uint64_t seed, int run)
        : table(simulator, phone), player(simulator, phone, seed), run(run) {}

    Table table;
    Autoplayer player;
    int run;  // Of the game: a kill ends the match.
    double last_turn = 0, end = 0;
    Subscription progress;
  };

  std::unique_ptr<Playing> Begin(Phone& phone) {
    auto match = std::make_unique<Playing>(simulator_, phone, random_.Next(), runs_[&phone]);
    const int players = 2 + random_.Range(0, 3);
    match->table.StartMatch(MatchMode::kComputer, players, kColours[random_.Range(0, kColourCount)]);
    match->last_turn = simulator_.elapsed();
    match->end = simulator_.elapsed() + kLongestMatch;
    match->progress = phone.Inside([&, playing = match.get()] {
      return ControlManager::OnAnyPlayerTurn.Subscribe(
          [this, playing](Colour) { playing->last_turn = simulator_.elapsed(); });
    });
    return match;
  }

  // One tap of the match, or its end and the way back to the menu; killed now and then, when it is not resumed. False
  // once it is over.
  bool Go(Phone& phone, Playing& match) {
    if (!match.player.playing()) {
      Finish(phone);
      return false;
    }
    match.player.Act();
    if (simulator_.elapsed() > std::min(match.last_turn + kLongestWithoutATurn, match.end))
      throw DevicesFinding{DevicesFinding::Kind::kStuck, "the match does not go on"};
    if (random_.Range(0, kActsPerKillInAMatch) == 0) {
      Restart(phone);
      return false;
    }
    return true;
  }

  // Against the computer, to the end, and back to the menu.
  void PlayAMatch(Phone& phone) {
    const std::unique_ptr<Playing> match = Begin(phone);
    while (Go(phone, *match)) {
    }
  }

  void Finish(Phone& phone) {
    simulator_.Wait(random_.Between(3.1f, 10));
    if (phone.Sees("TAP TO CONTINUE")) phone.TapAt(Screen::kLayout / 2.f);
    simulator_.Wait(2);
    TryTap(phone, "Results/Card/Menu");
    simulator_.WaitUntil("the menu", [&] { return phone.Inside([] { return Scenes().current().name == "Menu"; }); });
    simulator_.Wait(1);
  }

  // One to three of a card or an emoji.
  void BuySomething(Phone& phone) {
    if (!TryTap(phone, "RewardColumn/Shop/Open")) return;
    const bool emoji = random_.Range(0, 2) == 0;
    if (emoji) TryTap(phone, "Emojis");
    const std::string item =
        emoji ? fmt::format("Emoji{}", random_.Range(1, 17)) : fmt::format("Card{}", random_.Range(1, 5));
    if (TryTap(phone, item + "/Buy")) {
      for (int more = random_.Range(0, 3); more > 0; --more) TryTap(phone, "More");
      TryTap(phone, "Purchase/Card/Chooser/Buy");
    }
  }

  // A free spin, or one for a Spinner Card.
  void Spin(Phone& phone) {
    if (!TryTap(phone, "Wheel/Open") || !TryTap(phone, "Spin")) return;
    for (double end = simulator_.elapsed() + 20; simulator_.elapsed() < end && !phone.Sees("Tap to continue");)
      simulator_.Wait(0.5f);
  }

  void ClaimADay(Phone& phone) {
    if (!TryTap(phone, "RewardColumn/DailyReward/Open")) return;
    for (int day = 1; day <= DailyRewardData::kDays; ++day) {
      if (TryTap(phone, fmt::format("DailyRewardPanel/Card/Days/Day{}", day))) TryTap(phone, "ClaimReward/Card/Claim");
    }
  }

  void Fault(Phone& online) {
    if (random_.Range(0, kActsPerKill) == 0) {
      // Either phone, the one that is cut off included; often as it is put aside, and saves.
      Phone& phone = random_.Range(0, 2) == 0 ? online : Other(online);
      if (phone.running() && random_.Range(0, 2) == 0) {
        phone.device().SetPaused(true);
        simulator_.Wait(random_.Range(0, kMostFramesToKill) * Simulator::kFrame);
      }
      if (phone.running()) Restart(phone);
    }
    if (random_.Range(0, kActsPerOutage) == 0) {
      online.uplink.up = false;
      simulator_.Wait(random_.Between(1, kLongestOutage));
      online.uplink.up = true;
    }
    if (faults_ && random_.Range(0, kActsPerRestart) == 0) simulator_.network().RestartServer();
  }

  // The cloud's record must hold what the first phone began with and all that either gained, and both phones must
  // show it.
  void Audit(Phone& last) {
    const auto stored =
        simulator_.network().database().First("SELECT data FROM saved_games WHERE user = ?", OnlineTable::User(last));
    if (!stored) throw DevicesFinding{DevicesFinding::Kind::kLost, "the cloud holds no record"};
    const server::Blob& data = stored->Bytes(0);
    CloudRecord cloud;
    FromJson(Json::parse(data.begin(), data.end()), cloud);
    const Tally held = Count(cloud), expected = Plus(Plus(opening_, gained_), floors_);
    if (unheard_) throw DevicesFinding{DevicesFinding::Kind::kLost, "a phone took on a record from the cloud unheard"};
    if (held != expected)
      throw DevicesFinding{
          DevicesFinding::Kind::kLost,
          "the cloud's record holds, of what was gained on either phone:" + Differences(held, expected)};
    for (Phone* phone : {&first_, &second_}) {
      if (const Tally shown = Snapshot(*phone); shown != held)
        throw DevicesFinding{DevicesFinding::Kind::kDiverged,
                             "a phone's records differ from the cloud's:" + Differences(shown, held)};
      for (const auto& line : phone->ports.log.lines) {
        if (line.level == LogLevel::kWarning && !expected_(line.text)) throw LoggedError(line.text);
      }
    }
  }

  bool faults_;
  const std::function<bool(std::string_view)>& expected_;
  Random random_;
  Simulator simulator_;
  Phone& first_ = simulator_.phone("first");
  Phone& second_ = simulator_.phone("second");
  Tally opening_, gained_;
  Tally floors_;                        // What the merges gave back, keeping counts at 0.
  std::map<Phone*, std::string> read_;  // The last record that each read from the cloud.
  // Each phone's records when its gains were last booked, and what they have taken on from the cloud since.
  std::map<Phone*, Tally> base_, arrived_;
  std::map<Phone*, std::optional<Tally>> before_;  // The records as a record from the cloud is being taken on.
  bool unheard_ = false;
  DevicesCounts counts_;
  std::map<Phone*, int> runs_;  // How often the game has been started again.
};

}  // namespace

DevicesCounts PlayOnTwoDevices(std::uint64_t seed, bool faults, const std::function<bool(std::string_view)>& expected) {
  return TwoDevices(seed, faults, expected).Run();
}

}  // namespace kestrune::sim
