// The cloud save: one record of the player's progress (profile, inventory, daily tasks and daily rewards) in the
// platform's saved games, so that it follows the player to another device. It is made on first use and lasts for the
// whole run.
//
// The records themselves live in the device's preferences. The device also remembers which account it last read a
// record of, and the record as that account's cloud copy last agreed with them, with the cloud's revision of it. So
// it knows, even after being killed, whether the local records hold changes that the cloud has not seen yet. A save
// names that revision, and the cloud refuses it when another device has saved since; so does a read find the cloud
// moved on. Either way the device merges the three (see cloud_record.h), takes the result on, and sends it against
// the newer revision: nothing that either device gained is lost, or counted twice. A new device sends nothing before
// it has read the account's record, or learnt that there is none, so that it cannot replace a veteran's progress
// with a new player's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "game/online/cloud_record.h"
#include "services/records/saved_game_client.h"

namespace kestrune {

class CloudPlayerData final : public Single<CloudPlayerData> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Raised when the local records have been brought up to date from the cloud, and also when an attempt to do so has
  // ended with the local records as they were: either way they are the ones to show.
  static inline StaticEvent<> OnPlayerDataLoadQuorvane;

  static Ref<CloudPlayerData> Instance();

  // Loads the record once the player has signed in, and tries again for as long as the read fails. A second call
  // replaces the first.
  void InitializePlayerData();
  // Uploads the records; `onComplete` hears whether that worked, and hears false at once when nobody is signed in or
  // the account's record has not been read yet. One upload is under way at a time: a save asked for meanwhile follows
  // it, if there is anything new to send.
  void SaveGameData(std::function<void(bool saved)> onComplete = {});
  // Reads the account's record and applies it, unless the local records have changes to send first.
  void LoadGame();
  void DeleteGameData();

  // The record as it would be uploaded now, as UTF-8 JSON; empty if it cannot be built.
  Bytes GetGameData();
  // Applies a record to the local records if the whole of it is sound, and raises the event either way. False if it
  // was not applied. It leaves what the device knows of its agreement with the cloud as it is.
  bool LoadCloudData(const std::string& jsonData);
  // Whole seconds since the start of 2020, UTC.
  static int returnCurentTime();

  bool isdataloaded = false;
  // Set when the platform holds no record: the next record built grants the first spin of the prize wheel.
  bool isFirstTimePlayer = false;
  float cloud_dataversion = 0;  // Of the last record read.
  // Set by the remote configuration: the next load wipes the cloud's record and the device's instead, and clears it.
  bool resetdata = false;

 private:
  using Revision = SavedGameClient::Revision;
  // A record on its way to the cloud, or the last one that got there.
  struct Sent {
    std::string user, text;
    std::string content;  // The text without the version, as the agreement keeps it.
    std::shared_ptr<const CloudRecord> record;
  };
  using Callbacks = std::vector<std::function<void(bool)>>;

  void Awake() override;
  Routine InitializePlayerDataCourotine();
  Routine SaveOnNextFrame();
  // `done` hears whether the account's record, or its absence, was read and dealt with.
  void Load(std::function<void(bool read)> done);
  bool OnLoaded(const std::string& user, bool success, const std::optional<Bytes>& data, Revision revision);
  void Upload(const std::string& user);
  // False when the account has changed meanwhile, and the conflict is nobody's business any more.
  bool OnConflict(const std::string& user, const std::optional<Bytes>& newer, Revision revision, const Callbacks& told);
  void OnUploaded(const Sent& sent, bool success, Revision revision);
  // Brings this device's changes and another device's newer record together, and sends the result.
  void Merge(const std::string& text, Revision revision);
  // The record that the next upload sends, with its version; none if it cannot be built.
  std::optional<CloudRecord> NextRecord();
  // A record read from the cloud, if the whole of it is sound. What is wrong with it is logged.
  static std::optional<CloudRecord> Parse(const std::string& text);
  // Takes on a sound record read from the cloud, and raises the event.
  void Adopt(const CloudRecord& record);
  void Apply(const CloudRecord& record);
  void Wipe();
  bool HasUnsentChanges() const;

  Job loader_;
  Job saver_;
  bool uploading_ = false;
  bool save_again_ = false;  // Someone asked for a save while one was under way.
  bool told_after_failed_read_ = false;
  Callbacks waiting_;
  std::optional<Sent> written_;
};

}  // namespace kestrune
