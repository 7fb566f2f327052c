#include "sdk/records/records.h"
#include "sdk/runtime.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;

// The SDK's status for a saved game that another device has moved on: its answer carries that device's.
constexpr int kStatusConflict = 17;

// 0 from a server that counts no revisions.
std::int64_t RevisionOf(const Answer& answer) {
  return answer.body.contains("revision") ? wire::Whole(answer.body, "revision", 0) : 0;
}

// A player who has saved nothing has a saved game with no data. Only a failure has none.
Value SavedGame(const Answer& answer) {
  const auto saved = std::make_shared<Proxy>("SavedGame");
  saved->On("getData", [data = wire::Bytes(answer.body, "data")] { return data; })
      .On("getRevision", [revision = RevisionOf(answer)] { return revision; });
  return saved;
}

void DescribeLoad(const Answer& answer, Proxy& result) {
  result.On("getSavedGame", [saved = answer.ok() ? SavedGame(answer) : Value()] { return saved; });
}

// A save refused for a newer record answers with the newer one.
Value AskToSave(Json body) {
  const auto pending = std::make_shared<PendingResult>();
  TheLink().Request("save.put", std::move(body), [pending](const Answer& answer) {
    const bool conflict = answer.status == wire::Status::kConflict;
    const auto result = conflict ? Result(kStatusConflict, answer.message) : Result(answer);
    const Value saved = conflict ? SavedGame(answer) : Value();
    const std::int64_t revision = answer.ok() ? RevisionOf(answer) : 0;
    result->On("getSavedGame", [saved] { return saved; }).On("getRevision", [revision] { return revision; });
    pending->Resolve(result);
  });
  return pending;
}

}  // namespace

void InstallSavedGames() {
  const auto service = std::make_shared<Proxy>("SavedGames");
  service->On("load", [](const Value&) { return Ask("save.get", {}, DescribeLoad); });
  service->On("delete", [](const Value&) { return Ask("save.delete", {}); });
  // Names the revision of the record that the data was built on, and the save itself, which is sent again by that
  // name.
  service->On("save", [](const Value&, const bridge::Bytes& data, std::int64_t revision, const std::string& save) {
    return AskToSave({{"data", wire::ToBase64(data)}, {"revision", revision}, {"save", save}});
  });
  SdkClass("games.Games").AddField("SavedGames", service);
}

}  // namespace kestrune::sdk
