// The cloud save: one record of the player's progress (profile, inventory, daily tasks and daily rewards) in the
// platform's saved games, so that it follows the player to another device. It is made on first use and lasts for the
// whole run.
//
// The records themselves live in the device's preferences. The device also remembers which account it last read a
// record of, and the records as that account's cloud copy last agreed with them. So it knows, even after being killed,
// whether the local records hold changes that the cloud has not seen yet, and sends those rather than lose them to an
// older copy. Between two devices the last one to write wins. A new device sends nothing before it has read the
// account's record, or learnt that there is none, so that it cannot replace a veteran's progress with a new player's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"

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
  // was not applied.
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
  struct Record;
  // A record on its way to the cloud, or the last one that got there.
  struct Sent {
    std::string user, text;
    std::string content;  // The text without the version, as the agreement keeps it.
    std::shared_ptr<const Record> record;
  };

  void Awake() override;
  Routine InitializePlayerDataCourotine();
  Routine SaveOnNextFrame();
  // `done` hears whether the account's record, or its absence, was read and dealt with.
  void Load(std::function<void(bool read)> done);
  bool OnLoaded(const std::string& user, bool success, const std::optional<Bytes>& data);
  void Upload(const std::string& user);
  void OnUploaded(const Sent& sent, bool success);
  // The record that the next upload sends, with its version; none if it cannot be built.
  std::optional<Record> NextRecord();
  // Takes on a sound record read from the cloud, and raises the event.
  void Adopt(const Record& record);
  void Apply(const Record& record);
  void Wipe();
  bool HasUnsentChanges() const;

  Job loader_;
  Job saver_;
  bool uploading_ = false;
  bool save_again_ = false;  // Someone asked for a save while one was under way.
  bool told_after_failed_read_ = false;
  std::vector<std::function<void(bool)>> waiting_;
  std::optional<Sent> written_;
};

}  // namespace kestrune
