#include <gtest/gtest.h>

#include "sim/network.h"
#include "wire/envelope.h"

namespace kestrune {
namespace {

wire::Json Fetch(server::Settings settings) {
  sim::Network network(std::move(settings), 1);
  network.utc = 1234;
  return wire::Json::parse(network.server().Serve({"POST", "/api/addData.php", R"(params={"quorvaneid":"gm"})"}).body);
}

TEST(DataEndpoint, LaysTheSettingsOverAWholeConfiguration) {
  wire::Json answer = Fetch({.entry_fee = 250, .remote_configuration = R"({"shoppriceconfig": {"emoji": 75}})"});
  EXPECT_EQ(answer["utctime"], 1234);
  wire::Json& data = answer["addData"];
  EXPECT_EQ(data["gameconfig"]["entry_amount"], 250);
  EXPECT_EQ(data["gameconfig"]["resetdata"], 0);
  EXPECT_EQ(data["shoppriceconfig"]["emoji"], 75);
  EXPECT_EQ(data["shoppriceconfig"]["roomkey"], 250);
  for (const char* name : {"updateconfig", "adconfig", "dailyrewardconfig"}) EXPECT_FALSE(data[name].empty()) << name;
}

TEST(DataEndpoint, AConfigurationThatWouldBreakTheGamesStopsTheServerFromStarting) {
  for (const char* text :
       {"{", "[]", R"({"adconfig": null})", R"({"shop": {}})", R"({"shoppriceconfig": {"emoji": "x"}})",
        R"({"gameconfig": {"entry_amount": 50}})"})
    EXPECT_THROW(Fetch({.remote_configuration = text}), std::invalid_argument) << text;
}

}  // namespace
}  // namespace kestrune
