/*
 * Creates and calls a bound class by name, passes a proxy back into it, and reads failed calls
 * from the error log.
 */
#include <gmock/gmock.h>

#include "engine/bridge/registry.h"
#include "support/device_test.h"

namespace kestrune::bridge {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Counter final : public Bound<Counter> {
 public:
  static constexpr std::string_view kClassName = "Counter";
  static void Bind(MethodTable<Counter>& methods) {
    // Overloads share a name and differ in their number of arguments: add takes none or two, so a
    // call with one matches neither.
    methods.Add("count", &Counter::count)
        .Add("add", [](Counter& counter) { ++counter.count; })
        .Add("add", &Counter::Add)
        .Add("tell", &Counter::Tell);
  }

  // A null for times arrives as an empty optional and counts as one.
  std::shared_ptr<Counter> Add(const std::shared_ptr<Counter>& other, std::optional<int> times) {
    count += other->count * times.value_or(1);
    return self();
  }
  bool Tell(const Value& listener) const { return listener.Call<bool>("onCount", count, "so far"); }

  int count = 0;
};

class Bridge : public DeviceTest {
 protected:
  Bridge() {
    DefineClass("Counter").Constructor([] { return std::make_shared<Counter>(); });
  }
};

TEST_F(Bridge, CallsByNameAndNumberOfArgumentsInBothDirections) {
  const Value one = New("Counter"), sum = New("Counter");
  one.Call("add");
  // With one at 1, sum becomes 0 + 1 * 5 = 5, then 5 + 1 * 1 = 6 through the null.
  EXPECT_EQ(sum.Call<Value>("add", one, 5).Call<Value>("add", one, nullptr).Call<int>("count"), 6);

  const auto listener = std::make_shared<Proxy>("Listener");
  listener->On("onCount", [](int count, const std::string& note) { return count == 6 && note == "so far"; });
  EXPECT_TRUE(sum.Call<bool>("tell", listener));
}

TEST_F(Bridge, LogsEveryMistakeButNotANull) {
  const Value counter = New("Counter");
  EXPECT_THROW(New("Abacus"), Error);
  EXPECT_THROW(counter.Call("add", 1), Error);
  EXPECT_THROW(counter.Call("add", FindClass("Counter"), 1), Error);
  EXPECT_THROW(FindClass("Counter")->Field("kMost"), Error);
  // This null listener and the missing result of add below both throw without a log entry, so six
  // throws leave four errors.
  EXPECT_THROW(counter.Call("tell", nullptr), Error);
  EXPECT_THROW(counter.Call<int>("add"), Error);
  EXPECT_THAT(ports.log.TakeErrors(),
              ElementsAre(HasSubstr("Abacus"), HasSubstr("add of 1"), HasSubstr("an object"), HasSubstr("kMost")));
}

}  // namespace
}  // namespace kestrune::bridge
