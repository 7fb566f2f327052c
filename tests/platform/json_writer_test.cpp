#include "wire/json_writer.h"

#include <gtest/gtest.h>

#include "wire/fields.h"

namespace kestrune::wire {
namespace {

TEST(JsonWriter, ReadsBackAsTheJsonItWrote) {
  const std::vector<std::uint8_t> bytes{0, 1, 2, 250, 251, 252, 253};
  JsonWriter out;
  out.OpenObject()
      .Member("flag", true)
      .Member("number", -42)
      .Member("large", std::int64_t{1} << 60)
      .Member("plain", "Ann")
      .Member("quoted", "say \"hi\"\\ \n\t\x01")
      .Member("accented", "Zoë 😀")
      .Member("given", Json{{"a", Json::array({1, 2})}});
  out.Key("bytes").Base64(bytes).Key("none").Base64({});
  out.Key("rows").OpenArray().OpenArray().CloseArray().OpenObject().CloseObject().Value(false).CloseArray();
  out.CloseObject();

  const Json expected = {{"flag", true},
                         {"number", -42},
                         {"large", std::int64_t{1} << 60},
                         {"plain", "Ann"},
                         {"quoted", "say \"hi\"\\ \n\t\x01"},
                         {"accented", "Zoë 😀"},
                         {"given", {{"a", {1, 2}}}},
                         {"bytes", ToBase64(bytes)},
                         {"none", ""},
                         {"rows", Json::array({Json::array(), Json::object(), false})}};
  EXPECT_EQ(Json::parse(out.text()), expected);
  EXPECT_EQ(out.text(), expected.dump());
}

TEST(JsonWriter, WritesAJsonValueAsDumpDoes) {
  const Json values[] = {nullptr,
                         Json::object(),
                         Json::array(),
                         std::uint64_t{1} << 63,
                         -0.5,
                         1e300,
                         "A\xff" "B",
                         {{"quoted", "say \"hi\""}, {"list", {1, -2, true, nullptr, 2.5, "é"}}, {"deep", {{"x", {{"y", {}}}}}}}};
  for (const Json& value : values) {
    JsonWriter out;
    out.OpenArray().Value(1).Value(value).CloseArray();
    EXPECT_EQ(out.text(), Json::array({1, value}).dump(-1, ' ', false, Json::error_handler_t::replace)) << value;
  }
}

TEST(JsonWriter, ReplacesWhatIsNotUtf8AsEncodeDoes) {
  JsonWriter out;
  out.OpenObject().Member("name", std::string_view("A\xff" "B")).CloseObject();
  const Json name = {{"name", "A\xff" "B"}};
  EXPECT_EQ(out.text(), name.dump(-1, ' ', false, Json::error_handler_t::replace));
  EXPECT_EQ(Json::parse(out.text())["name"], "A\xef\xbf\xbd" "B");
}

}  // namespace
}  // namespace kestrune::wire
