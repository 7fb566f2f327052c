#include "sdk/records/records.h"
#include "sdk/runtime.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;

// A player who has saved nothing has a saved game with no data. Only a failure has none.
void DescribeLoad(const Answer& answer, Proxy& result) {
  std::shared_ptr<Proxy> saved;
  if (answer.ok()) {
    saved = std::make_shared<Proxy>("SavedGame");
    saved->On("getData", [data = wire::Bytes(answer.body, "data")] { return data; });
  }
  result.On("getSavedGame", [saved] { return saved; });
}

}  // namespace

void InstallSavedGames() {
  const auto service = std::make_shared<Proxy>("SavedGames");
  service->On("load", [](const Value&) { return Ask("save.get", {}, DescribeLoad); });
  service->On("delete", [](const Value&) { return Ask("save.delete", {}); });
  service->On("save", [](const Value&, const bridge::Bytes& data) {
    return Ask("save.put", {{"data", wire::ToBase64(data)}});
  });
  SdkClass("games.Games").AddField("SavedGames", service);
}

}  // namespace kestrune::sdk
