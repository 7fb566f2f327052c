/*
 * Sends the three saved-game requests and brings their answers to the game-thread queue. Each goes
 * through Request, which pairs an SDK method with the function that reads its answer into an
 * Outcome. Answer then posts that outcome to the caller. A bridge error, in sending or in reading,
 * goes through Fail and reaches the caller as a plain failure.
 */
#include "services/records/saved_game_client.h"

#include "engine/log.h"
#include "services/game_services_helper_object.h"

namespace kestrune {
namespace {

using bridge::Value;

// Another device had written a version of its own.
constexpr int kStatusConflict = 17;

// The default values are themselves an answer, a plain failure without data, and the readers
// return them as {}.
struct Outcome {
  bool success = false;
  bool isConflict = false;
  std::optional<Bytes> data;
  SavedGameClient::Revision revision = 0;
};

// 0 from an SDK that counts no revisions.
SavedGameClient::Revision RevisionOf(const Value& object) {
  // An answer without a revision counts as 0, the same number as before the first save.
  const Value revision = JavaUtil::CallNullSafeObjectMethod(object, "getRevision");
  return revision.null() ? 0 : revision.As<SavedGameClient::Revision>();
}

Outcome ReadChange(const Value& result) { return {.success = JavaUtil::GetStatusCode(result) == JavaUtil::kStatusOk}; }

// A save refused as a conflict has the newer record, as a load has.
Outcome ReadSave(const Value& result) {
  const int status = JavaUtil::GetStatusCode(result);
  // The new revision is on the answer itself here, while after a conflict it is read from the
  // record that won.
  if (status == JavaUtil::kStatusOk) return {.success = true, .revision = RevisionOf(result)};
  if (status != kStatusConflict) return {};
  const Value savedGame = JavaUtil::CallNullSafeObjectMethod(result, "getSavedGame");
  // A conflict without its record gives the caller nothing to merge with, so it is reported as a
  // plain failure.
  if (savedGame.null()) return {};
  // The revision is the one to build the next save on: a save based on 4 that meets revision 6 is
  // merged with this data and sent again based on 6.
  return {false, true, JavaUtil::ConvertByteArray(savedGame.Call<Value>("getData")), RevisionOf(savedGame)};
}

Outcome ReadLoad(const Value& result) {
  const int status = JavaUtil::GetStatusCode(result);
  const Value savedGame = JavaUtil::CallNullSafeObjectMethod(result, "getSavedGame");
  if (savedGame.null()) return {};
  // Unlike a save, a load that meets a conflict still succeeds, with isConflict set beside the
  // data.
  return {status == JavaUtil::kStatusOk || status == kStatusConflict, status == kStatusConflict,
          JavaUtil::ConvertByteArray(savedGame.Call<Value>("getData")), RevisionOf(savedGame)};
}

void Answer(const SavedGameClient::Callback& callback, const Outcome& outcome) {
  GameServicesHelperObject::Post(callback, outcome.success, outcome.isConflict, outcome.data, outcome.revision);
}

void Fail(const SavedGameClient::Callback& callback, const bridge::Error& error) {
  Log::Info("Saved game: {}", error.what());
  // Before the first sign-in there is nobody yet to run the queue.
  GameServicesHelperObject::CreateObject();
  Answer(callback, {});
}

template <class... Args>
void Request(const SignInGate& gate, std::string_view method, Outcome (*read)(const Value&),
             const SavedGameClient::Callback& callback, const Args&... args) {
  // Both are captured by value, because the answer may come after Request has returned and its
  // reference parameters are gone.
  const Value onResult = JavaUtil::ResultCallback([read, callback](const Value& result) {
    Log::Debug("Pellan::::saved envoked");
    try {
      Answer(callback, read(result));
    } catch (const bridge::Error& error) {
      Fail(callback, error);
    }
  });
  // Fetching the client is covered too, so a request that cannot be sent is answered rather than
  // thrown at the caller.
  try {
    gate.client().CallSdkApiWithResult(JavaUtil::kGames, "SavedGames", method, onResult, args...);
  } catch (const bridge::Error& error) {
    Fail(callback, error);
  }
}

}  // namespace

void SavedGameClient::saveGamedata(const Bytes& bytesdata, Revision basedOn, const std::string& save,
                                   const Callback& callback) const {
  Request(gate_, "save", ReadSave, callback, bytesdata, basedOn, save);
}

// The revision in this answer is what the caller passes as basedOn with its next save.
void SavedGameClient::LoadGamedata(const Callback& callback) const { Request(gate_, "load", ReadLoad, callback); }

void SavedGameClient::deleteGamedata(const Callback& callback) const { Request(gate_, "delete", ReadChange, callback); }

}  // namespace kestrune
