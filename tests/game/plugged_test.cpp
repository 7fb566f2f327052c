#include "game/plugged.h"

#include "support/device_test.h"

namespace kestrune {
namespace {

using Ports = DeviceTest;

class Greeter : public Plugged<Greeter> {
 public:
  virtual std::string Greet() const = 0;

 protected:
  ~Greeter() = default;
};

struct English final : Behaviour, Greeter {
  void Awake() override { PlugIn(*this); }
  std::string Greet() const override { return "hello"; }
};

struct Welsh final : Behaviour, Greeter {
  void Awake() override { PlugIn(*this); }
  std::string Greet() const override { return "helo"; }
};

// A port with nothing in it fails where it is used, as it does again once its implementation is gone, rather than
// reaching a destroyed one; the latest to wake is the one plugged in.
TEST_F(Ports, ReachWhatIsPluggedInAndFailOnceItIsGone) {
  EXPECT_FALSE(Greeter::Current());
  EXPECT_THROW(Greeter::Current()->Greet(), DeadReference);

  NewNode("English").Add<English>();
  EXPECT_EQ(Greeter::Current()->Greet(), "hello");
  NewNode("Welsh").Add<Welsh>();
  EXPECT_EQ(Greeter::Current()->Greet(), "helo");

  Scenes().Find("Welsh")->Destroy();
  RunFrames();
  EXPECT_FALSE(Greeter::Current());
  EXPECT_THROW(Greeter::Current()->Greet(), DeadReference);
}

}  // namespace
}  // namespace kestrune
