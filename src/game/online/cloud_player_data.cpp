#include "game/online/cloud_player_data.h"

#include <algorithm>
#include <charconv>

#include "engine/application.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "game/server_custom_data.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

constexpr std::string_view kVersionKey = "local_versiondata", kTasksKey = "DailyTaskData",
                           kRewardsKey = "DailyRewardData";
// The account whose record this device has read, and the records as they last agreed with that account's cloud copy,
// with the cloud's revision of that copy. Empty agreement means that none has been reached yet, so that all of the
// local records are still to be sent, and that only what a new player has is common ground with the cloud.
constexpr std::string_view kReadUserKey = "cloud_user", kAgreedKey = "cloud_synced", kRevisionKey = "cloud_revision";
// A save on its way, which may have got through unheard when the device was killed or the link lost.
constexpr std::string_view kPendingKey = "cloud_pending";
// The platform's SDK keeps its own state among the preferences. A wipe of the game's leaves that alone.
constexpr std::string_view kPlatformKeys = "sdk.";

constexpr float kFirstVersion = 1, kVersionStep = 0.1f;
constexpr Seconds kLoadDelay = 1;
constexpr Seconds kFirstRetry = 2, kLongestRetry = 60;
constexpr std::int64_t kEpoch2020 = 1'577'836'800;

// The number as it reads in single precision, 1.1 rather than 1.100000023841858.
double Shortest(float number) { return std::stod(fmt::format("{}", number)); }

std::optional<std::string> SignedInUser() {
  // Active, because the first use of Instance would fix the platform's configuration before the online manager can.
  if (const GameServicesPlatform* platform = GameServicesPlatform::Active(); platform && platform->IsAuthenticated())
    return platform->GetUserId();
  if (const auto online = MultiplayerManager::Instance(); online && MultiplayerManager::isSignIn())
    return online->myplayerid;
  return std::nullopt;
}

bool IsSignedIn() { return SignedInUser().has_value(); }

bool HasReadRecordOf(const std::string& user) { return Prefs().GetString(kReadUserKey) == user; }

SavedGameClient::Revision AgreedRevision() {
  const std::string text = Prefs().GetString(kRevisionKey);
  SavedGameClient::Revision revision = 0;
  std::from_chars(text.data(), text.data() + text.size(), revision);
  return revision;
}

void Agree(const std::string& content, SavedGameClient::Revision revision) {
  Prefs().SetString(kAgreedKey, content);
  Prefs().SetString(kRevisionKey, std::to_string(revision));
}

// The player's records as they stand, which builds the daily ones if there are none yet.
CloudRecord LocalRecord() {
  GameManager& game = *GameManager::Instance();
  return {.dataVersion = 0,
          .playerData = SerializablePlayerData::FromPlayerData(game.GetPlayerData()),
          .inventoryData = Inventory::Current(),
          .dailytaskData = game.GetDailytaskData(),
          .dailyrewardData = game.GetDailyRewardData()};
}

// A save sent and not yet answered: for whom, on which revision, what, and by what name. Another device may build
// the same text on the same revision, which is not this save sent again: the name tells them apart.
struct Pending {
  void Fields(auto field) {
    field("user", user);
    field("base", base);
    field("text", text);
    field("save", save);
  }

  std::string user;
  SavedGameClient::Revision base = 0;
  std::string text;
  std::string save;  // Empty in a note kept before saves were named, whose first sending named none either.
};

std::optional<Pending> PendingSave(const std::string& user) {
  std::optional<Pending> pending = LoadRecord<Pending>(kPendingKey);
  if (pending && pending->user != user) pending.reset();
  return pending;
}

void KeepPendingSave(const Pending& pending) { StoreRecord(kPendingKey, pending); }

// A record that this device wrote itself.
std::optional<CloudRecord> ParseOwn(const std::string& text) {
  try {
    CloudRecord record;
    FromJson(Json::parse(text), record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The record that this device and the cloud last had in common.
CloudRecord AgreedRecord() {
  const std::string text = Prefs().GetString(kAgreedKey);
  // Written by this device alone, it can only be damaged by being cut short.
  return (text.empty() ? std::nullopt : ParseOwn(text)).value_or(CloudRecord::NewPlayers());
}

// Every key of the record must be there: a record cut short is not half applied.
template <class T>
void RequireEveryKey(const Json& json, const char* record) {
  Require(json.is_object(), "a part of the record is not an object");
  T().Fields([&](const char* key, auto&) {
    if (!json.contains(key)) throw InvalidRecord(fmt::format("{} has no \"{}\"", record, key));
  });
}

void CheckPlayer(const SerializablePlayerData& player) {
  const int numbers[] = {player.playerLevel,       player.playerExperience,   player.totalWins,
                         player.totalWinsOnline,   player.totalKillsOnline,   player.totalSixesOnline,
                         player.totalLoses,        player.totalMatchesOnline, player.totalMatchesAI,
                         player.totalMatchesLocal, player.totalMatches};
  Require(std::ranges::all_of(numbers, [](int number) { return number >= 0; }), "a statistic is negative");
  Require(InRange(player.isTutorialCompleted, 0, 1), "the tutorial is neither done nor not");
}

}  // namespace

Ref<CloudPlayerData> CloudPlayerData::Instance() {
  if (!Single::Instance()) Scenes().lasting_root().AddChild("CloudPlayerData").Add<CloudPlayerData>();
  return Single::Instance();
}

void CloudPlayerData::Awake() {
  if (!BecomeLastingInstance()) return;
  Listen(OnPlayerDataLoadQuorvane, [] {
    if (const Ref<GameManager> game = Single<GameManager>::Instance()) game->OnCloudDataLoaded();
  });
  Listen(Application::OnPause, [this](bool paused) {
    if (paused) {
      Log::Debug("App paused.");
      SaveGameData();
    } else {
      Log::Debug("App resumed.");
      if (const auto configuration = ServerCustomData::Instance()) configuration->GetServerData();
    }
  });
  // As the menu's Quit does: the window closes once the save has been answered, or when it may wait no longer.
  Listen(Application::OnCloseRequest, [this] {
    Application::HoldQuit();
    SaveGameData([](bool) { Application::Quit(); });
  });
}

void CloudPlayerData::InitializePlayerData() {
  // Each visit of the menu asks again, and its pages wait for the answer: the first failed read of each is told.
  told_after_failed_read_ = false;
  loader_.Cancel();
  loader_ = Run(InitializePlayerDataCourotine());
}

Routine CloudPlayerData::InitializePlayerDataCourotine() {
  Log::Debug("Attempt to load data before");
  co_await WaitReal(kLoadDelay);
  co_await Until(IsSignedIn);
  Log::Debug("Attempt to load data after");
  if (resetdata) {
    Wipe();
    co_return;
  }
  for (Seconds retry = kFirstRetry;; retry = std::min(2 * retry, kLongestRetry)) {
    // Shared with the answer, which may come after this routine has been replaced.
    const auto read = std::make_shared<std::optional<bool>>();
    Load([read](bool done) { *read = done; });
    co_await Until([&read] { return read->has_value(); });
    if (**read) co_return;
    Log::Debug("Reading the cloud save again in {} s", retry);
    co_await WaitReal(retry);
    co_await Until(IsSignedIn);
  }
}

void CloudPlayerData::LoadGame() { Load({}); }

// Reading a record and sending one are each a good part of a frame's work: they do not fall in the same frame.
Routine CloudPlayerData::SaveOnNextFrame() {
  co_await NextFrame();
  // A save that was on its way may have sent everything meanwhile. Sending the same again would only make the cloud
  // refuse it for what another device may have written since, and its read-back could meet the next save on its way,
  // and so on for ever. Whoever waits for a save that a conflict cut short hears that the cloud has it all.
  if (uploading_ || HasUnsentChanges() || PendingSave(SignedInUser().value_or(""))) {
    SaveGameData();
  } else {
    for (const auto& told : std::exchange(waiting_, {})) told(true);
  }
}

void CloudPlayerData::Load(std::function<void(bool read)> done) {
  const std::optional<std::string> user = SignedInUser();
  if (!user) {
    Log::Warning("Cannot load game: Not authenticated with Quorvane");
    if (done) done(false);
    return;
  }
  GameServicesPlatform::Instance().LoadGamedata(
      [this, alive = life(), user = *user, done = std::move(done)](
          bool success, bool, const std::optional<Bytes>& loadedData, Revision revision) {
        if (!*alive) return;
        const bool read = OnLoaded(user, success, loadedData, revision);
        if (done) done(read);
      });
}

bool CloudPlayerData::OnLoaded(const std::string& user, bool success, const std::optional<Bytes>& data,
                               Revision revision) {
  if (SignedInUser() != user) {
    Log::Debug("The cloud save of an account that is no longer signed in is not applied");
    return false;
  }
  const bool first = !HasReadRecordOf(user);
  if (!success) {
    Log::Warning("The cloud save could not be read");
    // The device carries on with its own records, and says so once however often the read is tried again, so that
    // what waits for the records wakes. A new one still sends nothing until it has read the record.
    if (!std::exchange(told_after_failed_read_, true)) OnPlayerDataLoadQuorvane();
    return false;
  }
  told_after_failed_read_ = false;
  if (!data || data->empty()) {
    Log::Debug("No cloud save data found! Initializing default data.");
    if (first) Prefs().SetString(kReadUserKey, user);
    // Nothing is common ground with an empty cloud but what a new player has.
    Agree("", revision);
    isFirstTimePlayer = true;
    SaveGameData();  // Its read-back raises the event, and so does its failure.
    return true;
  }
  const std::string text(data->begin(), data->end());
  Log::Debug("{}", text);
  // A save on its way settles it: it is stored, or refused with this record, which is then merged. So does one sent
  // before that was never answered, which is sent again first: the cloud may hold it already.
  const bool unanswered = PendingSave(user).has_value();
  if (!first && !uploading_ && !unanswered && HasUnsentChanges() && revision != AgreedRevision()) {
    Merge(text, revision);
    return true;
  }
  if (!first && (uploading_ || HasUnsentChanges())) {
    Log::Debug("The local records have changes that the cloud has not seen, and are sent");
    OnPlayerDataLoadQuorvane();
    saver_ = Run(SaveOnNextFrame());
    return true;
  }
  // A damaged record is not read again in this run. The device carries on with its own records, which were
  // announced, and a new one sends nothing that could replace what the record still holds. One that reads back as
  // this device last wrote it is the record that it built, which need not be read again.
  if (written_ && written_->user == user && written_->text == text) {
    Adopt(*written_->record);
  } else if (!LoadCloudData(text)) {
    return true;
  }
  // What the device had unanswered held nothing that it has not now.
  Prefs().DeleteKey(kPendingKey);
  Prefs().SetString(kReadUserKey, user);
  Prefs().SetString(kRevisionKey, std::to_string(revision));
  return true;
}

void CloudPlayerData::Merge(const std::string& text, Revision revision) {
  // A record that fails its checks is as none: this device's records replace it.
  if (const std::optional<CloudRecord> cloud = Parse(text)) {
    Log::Debug("Another device has saved since: its record and this device's changes are merged");
    const CloudRecord merged = MergeRecords(AgreedRecord(), LocalRecord(), *cloud);
    cloud_dataversion = static_cast<float>(cloud->dataVersion);
    Apply(merged);
    isdataloaded = true;
    Agree(cloud->Content(), revision);
  } else {
    Prefs().SetString(kRevisionKey, std::to_string(revision));
  }
  OnPlayerDataLoadQuorvane();
  saver_ = Run(SaveOnNextFrame());
}

std::optional<CloudRecord> CloudPlayerData::Parse(const std::string& text) {
  CloudRecord record;
  try {
    const Json json = Json::parse(text);
    RequireEveryKey<CloudRecord>(json, "the record");
    RequireEveryKey<SerializablePlayerData>(json.at("playerData"), "the profile");
    RequireEveryKey<Inventory>(json.at("inventoryData"), "the inventory");
    RequireEveryKey<DailyTaskData>(json.at("dailytaskData"), "the daily tasks");
    RequireEveryKey<DailyRewardData>(json.at("dailyrewardData"), "the daily rewards");
    FromJson(json, record);
    CheckPlayer(record.playerData);
  } catch (const std::exception& error) {
    Log::Error("Error deserializing game data: {}", error.what());
    return std::nullopt;
  }
  return record;
}

bool CloudPlayerData::LoadCloudData(const std::string& jsonData) {
  const std::optional<CloudRecord> record = Parse(jsonData);
  if (!record) {
    OnPlayerDataLoadQuorvane();
    return false;
  }
  Adopt(*record);
  return true;
}

void CloudPlayerData::Adopt(const CloudRecord& record) {
  cloud_dataversion = static_cast<float>(record.dataVersion);
  Apply(record);
  isdataloaded = true;
  OnPlayerDataLoadQuorvane();
}

void CloudPlayerData::Apply(const CloudRecord& record) {
  Log::Debug("The local records take on a record from the cloud");
  GameManager& game = *GameManager::Instance();
  Inventory::Current() = record.inventoryData;
  Inventory::SaveInventory();
  record.playerData.ApplyToPlayerData(game.GetPlayerData());
  StoreRecord(kTasksKey, record.dailytaskData);
  StoreRecord(kRewardsKey, record.dailyrewardData);
  Log::Debug("Orsolt daily reward data from cloud {}", ToJsonText(record.dailyrewardData));
  Prefs().SetFloat(kVersionKey, static_cast<float>(record.dataVersion));
  game.ReloadDailyRecords();
  // After the reload, so that what it fills in for a record without tasks or days counts as agreed too.
  Prefs().SetString(kAgreedKey, LocalRecord().Content());
  Log::Debug("The local records hold the record from the cloud");
}

bool CloudPlayerData::HasUnsentChanges() const {
  try {
    return LocalRecord().Content() != Prefs().GetString(kAgreedKey);
  } catch (const std::exception& error) {
    Log::Error("Serialization Error: {}", error.what());
    return false;
  }
}

std::optional<CloudRecord> CloudPlayerData::NextRecord() {
  try {
    if (std::exchange(isFirstTimePlayer, false)) {
      Inventory& inventory = Inventory::Current();
      inventory.canTakeSpin = 1;
      inventory.FinalSpinTimer = returnCurentTime() + 1;
      Inventory::SaveInventory();
    }
    CloudRecord record = LocalRecord();
    record.dataVersion = Shortest(Prefs().GetFloat(kVersionKey, kFirstVersion) + kVersionStep);
    Log::Debug("Orsolt uploading Daily Reward Data JSON: {}", ToJsonText(record.dailyrewardData));
    return record;
  } catch (const std::exception& error) {
    Log::Error("Serialization Error: {}", error.what());
    return std::nullopt;
  }
}

CloudPlayerData::Bytes CloudPlayerData::GetGameData() {
  const std::optional<CloudRecord> record = NextRecord();
  if (!record) return {};
  const std::string text = ToJsonText(*record);
  return {text.begin(), text.end()};
}

void CloudPlayerData::SaveGameData(std::function<void(bool saved)> onComplete) {
  Log::Debug("The records are to be saved to the cloud");
  const std::optional<std::string> user = SignedInUser();
  if (!user) {
    Log::Warning("Cannot save game: Not authenticated with Quorvane");
    if (onComplete) onComplete(false);
    return;
  }
  if (!HasReadRecordOf(*user)) {
    Log::Debug("Nothing is saved to the cloud before this account's record has been read");
    if (onComplete) onComplete(false);
    return;
  }
  if (onComplete) waiting_.push_back(std::move(onComplete));
  if (uploading_) {
    save_again_ = true;
    return;
  }
  Upload(*user);
}

void CloudPlayerData::Upload(const std::string& user) {
  std::optional<Pending> pending = PendingSave(user);
  std::optional<CloudRecord> record = pending ? ParseOwn(pending->text) : NextRecord();
  if (pending && record) {
    Log::Debug("A save that was never answered is sent again");
  } else if (pending) {
    pending.reset();
    record = NextRecord();
  }
  if (!record) {
    // Nothing is sent, but whoever waits for the records is told to go on with the local ones.
    OnPlayerDataLoadQuorvane();
    for (const auto& told : std::exchange(waiting_, {})) told(false);
    return;
  }
  Sent sent{.user = user,
            .text = pending ? pending->text : ToJsonText(*record),
            .content = record->Content(),
            .record = std::make_shared<const CloudRecord>(*record)};
  const Revision base = pending ? pending->base : AgreedRevision();
  const std::string save = pending ? pending->save : fmt::format("{:016x}", Rng().Next());
  // Kept until it is answered, and on the disk before it leaves: if it got through unheard, the cloud holds it, and it
  // must not be merged as another's.
  KeepPendingSave({user, base, sent.text, save});
  if (!Prefs().FlushAndWait()) Log::Warning("The note of a save on its way could not be stored");
  const Bytes data(sent.text.begin(), sent.text.end());
  uploading_ = true;
  GameServicesPlatform::Instance().saveGamedata(
      data, base, save,
      [this, alive = life(), sent = std::move(sent), told = std::exchange(waiting_, {})](
          bool success, bool isConflict, const std::optional<Bytes>& newer, Revision revision) {
        if (!*alive) return;
        uploading_ = false;
        if (success || isConflict) Prefs().DeleteKey(kPendingKey);
        if (success) {
          Log::Debug("Game saved successfully to cloud.");
        } else if (isConflict) {
          Log::Debug("Save encountered a conflict.");
        } else {
          Log::Warning("Game save to cloud failed.");
        }
        if (isConflict && OnConflict(sent.user, newer, revision, told)) return;
        OnUploaded(sent, success, revision);
        for (const auto& callback : told) callback(success);
      });
}

bool CloudPlayerData::OnConflict(const std::string& user, const std::optional<Bytes>& newer, Revision revision,
                                 const Callbacks& told) {
  if (SignedInUser() != user || !HasReadRecordOf(user)) return false;
  // Another device saved first. Its record is met as a read would meet it, and whoever waited for this save hears how
  // the merged one fares, as does a later request, which rides on it.
  save_again_ = false;
  waiting_.insert(waiting_.begin(), told.begin(), told.end());
  OnLoaded(user, true, newer, revision);
  if (!uploading_ && !saver_.running()) {
    for (const auto& callback : std::exchange(waiting_, {})) callback(true);
  }
  return true;
}

void CloudPlayerData::OnUploaded(const Sent& sent, bool success, Revision revision) {
  const std::string& user = sent.user;
  if (SignedInUser() != user || !HasReadRecordOf(user)) {
    // Another account has taken over in the meantime. What was asked for the first one cannot be done any more.
    save_again_ = false;
    for (const auto& told : std::exchange(waiting_, {})) told(false);
    return;
  }
  if (success) {
    Agree(sent.content, revision);
    written_ = sent;
  }
  if (std::exchange(save_again_, false)) {
    // What was built before the later request may already hold all there is to send.
    if (!success || HasUnsentChanges()) return Upload(user);
    for (const auto& told : std::exchange(waiting_, {})) told(true);
  }
  if (success) {
    LoadGame();  // Reads back what was just written, or what another device has written since.
  } else {
    OnPlayerDataLoadQuorvane();
  }
}

void CloudPlayerData::DeleteGameData() {
  if (!IsSignedIn()) return Log::Warning("Cannot delete game: Not authenticated with Quorvane");
  GameServicesPlatform::Instance().deleteGamedata([](bool success, bool, const std::optional<Bytes>&, Revision) {
    if (success) {
      Log::Debug("Game data successfully deleted.");
    } else {
      Log::Warning("Failed to delete game data.");
    }
  });
}

void CloudPlayerData::Wipe() {
  Log::Info("The configuration asks for a fresh start: the cloud save and the device's records are deleted");
  DeleteGameData();
  Prefs().DeleteAllExcept(kPlatformKeys);
  Inventory::Current() = Inventory();
  GameManager::Instance()->ReloadDailyRecords();
  resetdata = false;
}

int CloudPlayerData::returnCurentTime() { return static_cast<int>(Time::Utc() - kEpoch2020); }

}  // namespace kestrune
