/*
 * Runs short scripts through Drive on phones that show a toy scene, and compares the text that
 * comes out. Play builds a new simulator for each script, so nothing carries over between runs,
 * and it adds the reason for a failure to the output, where the tests can look for it. The last
 * test leaves the toy aside and tours the game itself, reading back the pictures it saves.
 */
#include "sim/drive.h"

#include <gmock/gmock.h>

#include "engine/widgets/canvas.h"
#include "sim/tour.h"
#include "support/temporary_folder.h"
#include "ui/kit.h"

namespace kestrune::sim {
namespace {

using testing::HasSubstr;

// Each button stands for one case: Far lies off screen, Under has the lid at its own position, Off
// cannot be pressed and Hidden is inactive. Hidden shares Count's place without blocking it.
void BuildToy(Node& root) {
  Node& canvas = AddCanvas(root, "Toy");
  const auto button = [&](
                          const char* name, float x, Action action = [] {}) -> Button& {
    Button& made = kit::TextButton(canvas, name, std::string("Press ") + name, kit::Hue::kGold);
    made.node().SetPosition(x, 0);
    made.SetAction(std::move(action));
    return made;
  };
  button("Count", 0, [] { Prefs().SetInt("count", Prefs().GetInt("count") + 1); });
  // Stores a random number as a preference, which a script can print to compare runs.
  button("Roll", 400, [] { Prefs().SetInt("roll", Rng().Range(0, 1'000'000)); });
  button("Break", 800, [] { Log::Error("it broke"); });
  // Only the note is inactive, not its button, so the text must count as unseen because of its
  // parent.
  kit::Text(button("Quiet", 0).node().SetPosition(0, 300).AddChild("Note").SetActive(false), "Text", "Unseen", {}, {});
  button("Hidden", 0).SetActive(false);
  button("Far", 3000);
  button("Off", -400).SetInteractable(false);
  button("Under", -800);
  kit::Panel(canvas, "Lid", Vec2(400)).SetPosition(-800, 0);
}

// What the script prints, and why it failed if it did.
std::string Play(const std::string& script, std::uint64_t seed = 1) {
  // Puts the toy scene in place of the game's on the devices of this simulator.
  const auto install = [](Device& device) {
    device.scenes().Add("Toy", BuildToy);
    device.scenes().Load(0);
  };
  Simulator simulator({.seed = seed, .install = install});
  std::istringstream in(script);
  std::ostringstream out;
  try {
    Drive(simulator, in, out);
  } catch (const Failure& failure) {
    out << failure.what();
  }
  return out.str();
}

TEST(Driving, EachPhoneKeepsItsOwnPreferencesOverAKill) {
  // Count is tapped once by name and, after the restart, once by its label, which gives 2. The
  // other phone never set it, and the blank line and the # line print nothing.
  EXPECT_EQ(
      Play("tap Count\nkill\nstart\ntap Press Count\ndevice other\npref count\n\n# back\ndevice main\npref count"),
      "count is not set\ncount = 2\n");
}

TEST(Driving, OneSeedGivesOneRunWhateverOtherPhonesDo) {
  const std::string roll = "device a\ntap Roll\npref roll";
  // The second script rolls on phone b first; phone a must still get the same number.
  EXPECT_EQ(Play(roll, 7), Play("device b\ntap Roll\n" + roll, 7));
  EXPECT_NE(Play(roll, 7), Play(roll, 8));
}

TEST(Driving, TheScreenListsOnlyWhatCanBeSeenOrTapped) {
  // A disabled button's label is still listed as text, but not as something to tap.
  EXPECT_THAT(Play("screen"), testing::AllOf(HasSubstr("\"Press Off\""), HasSubstr("tap   Toy/Count"),
                                             testing::Not(testing::ContainsRegex("Hidden|Far|tap   Toy/(Off|Under)"))));
}

TEST(Driving, StopsAtWhatAPlayerCouldNotDo) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap Hidden", "is hidden"},   {"tap Far", "is off screen"},      {"tap Under", "is covered by Toy/Lid"},
      {"tap Off", "is disabled"},    {"tap Nothing", "nothing to tap"}, {"tap Break", "it broke"},
      {"kill\ntap Count", "line 2"}, {"wait soon", "not a number"},     {"wait", "wait SECONDS"},
      {"dance", "no such command"},  {"tap Unseen", "nothing to tap"},
  };
  for (const auto& [script, reason] : cases) {
    // The added screen command would print the scene if the script went on, so the absence of that
    // word shows that it stopped.
    EXPECT_THAT(Play(script + std::string("\nscreen")),
                testing::AllOf(HasSubstr(reason), testing::Not(HasSubstr("scene"))));
  }
}

// This also draws all the artwork and compiles all the shaders that the game uses: a fault in either is logged.
TEST(Touring, SavesADifferentPictureAtEveryStop) {
  const TemporaryFolder folder;
  Simulator simulator({.pixels = {640, 360}});
  std::stringstream files;
  Tour(simulator, folder.path(), files);
  std::string last;
  for (std::string file; std::getline(files, file);) {
    const std::string picture = ReadFile(file);
    // Each picture is compared with the one before it only, so a later stop may repeat an earlier
    // picture.
    EXPECT_TRUE(picture.size() > 20'000 && picture != last) << file;
    last = picture;
  }
  // Without this, a tour that listed no files would pass, as the loop would check nothing.
  EXPECT_FALSE(last.empty());
}

}  // namespace
}  // namespace kestrune::sim
