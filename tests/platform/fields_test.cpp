#include "wire/fields.h"

#include "wire/envelope.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kestrune::wire {
namespace {

std::vector<std::uint8_t> Of(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Read(std::string_view text, std::size_t most_bytes = kMostMessageBytes) {
  return Bytes({{"data", text}}, "data", most_bytes);
}

TEST(Base64, SpellsBytesAsTheStandardDoesAndReadsThemBack) {
  const std::pair<std::string_view, std::string_view> spellings[] = {{"", ""},
                                                                     {"f", "Zg=="},
                                                                     {"fo", "Zm8="},
                                                                     {"foo", "Zm9v"},
                                                                     {"foob", "Zm9vYg=="},
                                                                     {"fooba", "Zm9vYmE="},
                                                                     {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : spellings) {
    EXPECT_EQ(ToBase64(Of(bytes)), text);
    EXPECT_EQ(Read(text), Of(bytes)) << text;
  }
  std::vector<std::uint8_t> every(256);
  std::iota(every.begin(), every.end(), 0);
  for (std::size_t size = 254; size <= every.size(); ++size) {
    const std::vector<std::uint8_t> some(every.begin(), every.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_EQ(Read(ToBase64(some)), some);
  }
}

TEST(Base64, RefusesEveryOtherSpelling) {
  for (const std::string_view text :
       {"Zg=", "Zg", "Zm9vY", "Zh==", "Zm9=", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9", "Zm9-", "Zm9_"})
    EXPECT_THROW(Read(text), Refusal) << text;
  EXPECT_THROW(Read("Zm9v", 2), Refusal);
  EXPECT_EQ(Read("Zm9v", 3), Of("foo"));
}

}  // namespace
}  // namespace kestrune::wire

namespace kestrune::wire {
namespace {

TEST(Encode, WritesAnAnswerAsTheEnvelopeReadsWithItsBodyLast) {
  const struct {
    Answer answer;
    const char* text;
  } cases[] = {
      {{.id = 7}, R"({"id":7,"status":0,"message":"","body":{}})"},
      {{.id = -3, .status = Status::kTooMany, .message = "Wait \"a\" little.", .body = Json()},
       R"({"id":-3,"status":8,"message":"Wait \"a\" little.","body":null})"},
      {{.id = 1, .status = Status::kConflict, .message = "A\xff", .body = {{"revision", 2}, {"data", "x"}}},
       "{\"id\":1,\"status\":7,\"message\":\"A\xef\xbf\xbd\",\"body\":{\"revision\":2,\"data\":\"x\"}}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Encode(c.answer), c.text) << c.text;
}

TEST(Decode, RefusesTooDeepOrTooManyTokensHoweverShortTheText) {
  const std::string head = R"({"id":1,"op":"ping","body":{"a":)";
  const auto nested = [&](int depth) {
    return head + std::string(depth - 2, '[') + '0' + std::string(depth - 2, ']') + "}}";
  };
  // An escaped backslash ends the string that it is in, and the brackets after it nest.
  const std::string after_escape = head + R"(["\"",)" + std::string(14, '[') + '0' + std::string(14, ']') + "]}}";
  const std::string listed = head + "[1,2,3]}}";  // Fifteen tokens.
  const struct {
    std::string text;
    int most_tokens;
    bool read;
  } cases[] = {{nested(16), kMostRequestTokens, true}, {nested(17), kMostRequestTokens, false},
               {after_escape, kMostRequestTokens, false}, {listed, 15, true}, {listed, 14, false}};
  for (const auto& c : cases) EXPECT_EQ(Decode(c.text, c.most_tokens).has_value(), c.read) << c.text;
}

TEST(PeekRequest, ReadsTheIdAndOperationBeforeTheBodyAndNothingElse) {
  const struct {
    const char* text;
    std::optional<std::pair<std::int64_t, std::string>> head;
  } cases[] = {{R"({"id":7,"op":"profile.update","body":{"avatar":"AAAA"}})", std::pair(7, "profile.update")},
               {R"({"op":"ping","id":9223372036854775807,"body":[unfinished)", std::pair(INT64_MAX, "ping")},
               {R"({"id":7,"body":{},"op":"late"})", std::nullopt},
               {R"({"id":7,"x":{"op":"deep"},"op":"a","body":{}})", std::nullopt},
               {R"({"id":"7","op":"a","body":{}})", std::nullopt},
               {R"({"id":7,"op":"a")", std::pair(7, "a")},
               {R"({"id":7,"o)", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) {
    const auto head = PeekRequest(c.text);
    EXPECT_EQ(head ? std::optional(std::pair(head->id, head->op)) : std::nullopt, c.head) << c.text;
  }
}

}  // namespace
}  // namespace kestrune::wire
