/*
 * Checks how values out of a parsed JSON message are read as text, numbers, truth values, array
 * elements and ids, and how player names are cut for display. Tables of small objects go through
 * three families of readers: text, strict readers that throw BadValue, and lenient readers that
 * fall back to zero or false. A missing member and a JSON null inside an object are told apart
 * from an empty string where the readers do so. The last test calls the online manager's name
 * shortener, which shares no state with the readers.
 */
#include "game/online/message_values.h"

#include <gmock/gmock.h>

#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

using namespace message_values;

// The member "v" of a one-member object, or null for "{}".
struct Value {
  // The parsed object is owned here, and the pointer that * gives points into it, so the pointer
  // is good only as long as this Value lives.
  explicit Value(std::string_view object) : json(Json::parse(object)) {}
  const Json* operator*() const { return message_values::Member(&json, "v"); }
  Json json;
};

TEST(MessageValues, TextIsWhatTheHandlersCompareAndShow) {
  const struct {
    const char* object;
    std::optional<std::string> text;
  } cases[] = {
      {R"({"v": "Ada \"A\""})", "Ada \"A\""},
      {R"({"v": 3})", "3"},
      {R"({"v": 2.5})", "2.5"},
      {R"({"v": -7})", "-7"},
      {R"({"v": true})", "True"},
      {R"({"v": false})", "False"},
      {R"({"v": null})", std::nullopt},
      {R"({})", std::nullopt},
      {R"({"v": 0.1})", "0.1"},
  };
  // The temporary Value lives to the end of the full expression, so Text can still read through
  // its pointer.
  for (const auto& c : cases) EXPECT_EQ(Text(*Value(c.object)), c.text) << c.object;
  EXPECT_EQ(TextOrEmpty(*Value("{}")), "");
}

// An empty expectation means that the reader must throw. The integer reader takes "7" and " -12 "
// but refuses "7.0" and 2.5, while the decimal reader takes all four. "99999999999" does not fit
// an int, yet is still a decimal. The numbers 0 and 7 are no booleans, and true is no number.
TEST(MessageValues, StrictReadingsTakeOnlyWhatTheySay) {
  const struct {
    const char* object;
    std::optional<int> integer;
    std::optional<float> decimal;
    std::optional<bool> boolean;
  } cases[] = {
      {R"({"v": 7})", 7, 7.f, {}},
      {R"({"v": "7"})", 7, 7.f, {}},
      {R"({"v": " -12 "})", -12, -12.f, {}},
      {R"({"v": "+3"})", 3, 3.f, {}},
      {R"({"v": 2.5})", {}, 2.5f, {}},
      {R"({"v": "7.0"})", {}, 7.f, {}},
      {R"({"v": "15.5"})", {}, 15.5f, {}},
      {R"({"v": ""})", {}, {}, {}},
      {R"({"v": "seven"})", {}, {}, {}},
      {R"({"v": "1e3"})", {}, 1000.f, {}},
      {R"({"v": "0x10"})", {}, {}, {}},
      {R"({"v": "99999999999"})", {}, 99999999999.f, {}},
      {R"({"v": true})", {}, {}, true},
      {R"({"v": " FALSE "})", {}, {}, false},
      {R"({"v": "yes"})", {}, {}, {}},
      {R"({"v": 0})", 0, 0.f, {}},
      {R"({})", {}, {}, {}},
  };
  for (const auto& c : cases) {
    // Named rather than temporary, because the pointer is read again in several statements below.
    const Value value(c.object);
    if (c.integer) {
      EXPECT_EQ(StrictInt(*value, "v"), *c.integer) << c.object;
    } else {
      EXPECT_THROW(StrictInt(*value, "v"), BadValue) << c.object;
    }
    if (c.decimal) {
      EXPECT_FLOAT_EQ(StrictDecimal(*value, "v"), *c.decimal) << c.object;
    } else {
      EXPECT_THROW(StrictDecimal(*value, "v"), BadValue) << c.object;
    }
    if (c.boolean) {
      EXPECT_EQ(StrictBool(*value, "v"), *c.boolean) << c.object;
    } else {
      EXPECT_THROW(StrictBool(*value, "v"), BadValue) << c.object;
    }
  }
  // Caught by hand instead of with EXPECT_THROW, because the message matters too: it has to carry
  // the name given as the second argument, here "isowner", though the object was searched for "v".
  try {
    StrictInt(*Value("{}"), "isowner");
    FAIL();
  } catch (const BadValue& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("\"isowner\" is missing"));
  }
}

// Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2, and 1e30 stops at INT_MAX. Text
// that is no number reads as 0 but still counts as true; of the texts here, just "false", "False"
// and "" are false. Even the number 0 is true, and true itself reads as the number 0.
TEST(MessageValues, LenientReadingsNeverFail) {
  const struct {
    const char* object;
    int integer;
    float decimal;
    bool boolean;
  } cases[] = {
      {R"({"v": 2.9})", 2, 2.9f, true},         {R"({"v": -2.9})", -2, -2.9f, true},
      {R"({"v": "4"})", 4, 4.f, true},          {R"({"v": "2e1"})", 20, 20.f, true},
      {R"({"v": "words"})", 0, 0.f, true},      {R"({"v": 0})", 0, 0.f, true},
      {R"({"v": "false"})", 0, 0.f, false},     {R"({"v": "False"})", 0, 0.f, false},
      {R"({"v": false})", 0, 0.f, false},       {R"({"v": true})", 0, 0.f, true},
      {R"({"v": ""})", 0, 0.f, false},          {R"({})", 0, 0.f, false},
      {R"({"v": 1e30})", INT_MAX, 1e30f, true},
  };
  for (const auto& c : cases) {
    const Value value(c.object);
    EXPECT_EQ(LenientInt(*value), c.integer) << c.object;
    EXPECT_FLOAT_EQ(LenientDecimal(*value), c.decimal) << c.object;
    EXPECT_EQ(LenientBool(*value), c.boolean) << c.object;
  }
}

TEST(MessageValues, ElementsAndIds) {
  const Json message = Json::parse(R"({"a": [1, "x"], "id": "r_1", "n": 5, "same": "r_1"})");
  EXPECT_EQ(*Element(Member(&message, "a"), 1), "x");
  // The array has two elements, so -1 lies before the first and 2 just past the last.
  for (const int k : {-1, 2}) EXPECT_EQ(Element(Member(&message, "a"), k), nullptr) << k;
  EXPECT_EQ(Element(Member(&message, "absent"), 0), nullptr);
  EXPECT_EQ(Element(Member(&message, "n"), 0), nullptr);
  EXPECT_EQ(Count(Member(&message, "a")), 2);

  EXPECT_TRUE(SameId(Member(&message, "id"), Member(&message, "same")));
  // Two absent ids are the same, but an absent one never equals "r_1".
  EXPECT_TRUE(SameId(nullptr, nullptr));
  EXPECT_FALSE(SameId(Member(&message, "id"), nullptr));
  const Json numbers = Json::parse(R"({"a": 5, "b": 5})");
  EXPECT_FALSE(SameId(Member(&numbers, "a"), Member(&numbers, "b")));  // Only strings are ids.

  EXPECT_TRUE(SameId(Member(&message, "id"), "r_1"));
  EXPECT_FALSE(SameId(Member(&message, "n"), "5"));
  // Against plain text, an absent id behaves like the empty string.
  EXPECT_TRUE(SameId(nullptr, ""));
  EXPECT_FALSE(SameId(nullptr, "r_1"));
}

// Length counts characters, not bytes. When "Adalbertina1" exceeds 8, the dotted form keeps 7
// characters and adds two dots, and the plain form keeps 8. A name of exactly the allowed length,
// such as "Adalberta" with 9, stays whole. Three four-byte characters cut to 2 keep one and the
// dots, with no character split.
TEST(MessageValues, NamesAreShortenedByCharacters) {
  const struct {
    const char* name;
    int length;
    bool dotted;
    const char* shown;
  } cases[] = {
      {"Ada", 8, true, "Ada"},
      {"Adalberta", 9, true, "Adalberta"},
      {"Adalbertina1", 8, true, "Adalber.."},
      {"Adalbertina1", 8, false, "Adalbert"},
      {"\xC3\x89milie-Fran\xC3\xA7oise", 8, true, "\xC3\x89milie-.."},
      {"\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2", 2, true, "\xF0\x9F\x8E\xB2.."},
      {"", 8, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MultiplayerManager::ReturnCustomString(c.name, c.length, c.dotted), c.shown) << c.name;
}

}  // namespace
}  // namespace kestrune
