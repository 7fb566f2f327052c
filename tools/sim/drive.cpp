/*
 * Runs a script against the simulated phones. Drive hands each line to Execute, which splits off
 * the first word, finds it in kCommands and calls that row's function with the rest as its
 * argument. One Session lasts for the whole script and remembers the phone in hand, so a tap or a
 * kill goes to the phone last switched to. Errors travel as exceptions, and Drive adds the place
 * in the script.
 */
#include "sim/drive.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "sim/autoplayer.h"

namespace kestrune::sim {
namespace {

// ParseSeconds refuses more than the first; an autoplay without a time gives up after the second,
// 21600 s.
constexpr double kMostSeconds = 1e9, kLongestMatch = 6 * 3600;

struct Session {
  Phone& phone() const { return simulator.phone(phone_name); }

  Simulator& simulator;
  std::ostream& output;
  std::string phone_name = "main";
};

// The number must fill the whole text: "90" and "+90" pass, while "90s", "-5" and an empty text
// fail. The clock and latency commands use it too, so neither takes a negative amount.
double ParseSeconds(const std::string& text) {
  double seconds = -1;
  std::istringstream words(text);
  if (!(words >> seconds) || !words.eof() || seconds < 0 || seconds > kMostSeconds) {
    throw Failure(fmt::format("\"{}\" is not a number of seconds", text));
  }
  return seconds;
}

using Text = const std::string&;

// The lookup makes this command, and not the next one, install a phone with a new name.
void SwitchTo(Session& session, Text name) {
  session.phone_name = name;
  session.phone();
}

void Wait(Session& session, Text seconds) {
  session.phone();  // The first command starts the game, whichever it is.
  session.simulator.Wait(static_cast<Seconds>(ParseSeconds(seconds)));
}

// Each call makes a new player from the same seed. With a time given, it may stop in mid-match;
// without one, a match that outlasts kLongestMatch is a failure.
void Autoplay(Session& session, Text seconds) {
  Autoplayer player(session.simulator, session.phone(), session.simulator.options().seed);
  if (!player.playing()) throw Failure("no match is being played");
  player.Play(static_cast<Seconds>(seconds.empty() ? kLongestMatch : ParseSeconds(seconds)));
  if (seconds.empty() && player.playing()) throw Failure("the match does not end");
}

void SetLink(Session& session, Text state) {
  if (state != "up" && state != "down") throw Failure("a link is up or down");
  session.phone().uplink.up = state == "up";
}

void PrintPreference(Session& session, Text key) {
  const PreferenceMap& stored = session.phone().ports.preferences.values;
  if (!stored.contains(key)) {
    session.output << key << " is not set\n";
    return;
  }
  std::visit([&](const auto& value) { session.output << key << " = " << value << '\n'; }, stored.at(key));
}

// Execute searches these rows and DriveCommands lists them in this order, so a new row serves
// both.
const struct Command {
  std::string_view name;
  std::string_view argument;  // In brackets if it may be left out.
  std::string_view purpose;
  void (*run)(Session&, Text argument);
} kCommands[] = {
    {"device", "NAME", "switch to that phone; a new name is a fresh install", SwitchTo},
    {"wait", "SECONDS", "let time pass on every phone", Wait},
    {"screen", "", "list every visible text and tappable thing",
     [](Session& s, Text) { s.output << s.phone().DescribeScreen(); }},
    {"tap", "NAME-OR-TEXT", "tap it, if a player could", [](Session& s, Text wanted) { s.phone().Tap(wanted); }},
    {"type", "TEXT", "type on the keyboard", [](Session& s, Text text) { s.phone().Type(text); }},
    {"back", "", "press the Back key", [](Session& s, Text) { s.phone().Press(Key::kBack); }},
    {"shot", "FILE.png", "save a picture of the screen", [](Session& s, Text file) { s.phone().Shot(file); }},
    {"pref", "KEY", "print a stored preference", PrintPreference},
    {"autoplay", "[SECONDS]", "play the match at random, to its end or for that long", Autoplay},
    {"kill", "", "end the game without warning", [](Session& s, Text) { s.phone().Kill(); }},
    {"start", "", "start it again", [](Session& s, Text) { s.phone().Start(); }},
    {"link", "up|down", "join or cut this phone's network", SetLink},
    {"latency", "MS", "delay its messages by that much each way",
     [](Session& s, Text delay) { s.phone().uplink.latency = ParseSeconds(delay) / 1000; }},
    {"clock", "+SECONDS", "move the calendar on", [](Session& s, Text by) { s.simulator.SkipTime(ParseSeconds(by)); }},
};

void Execute(Session& session, const std::string& line) {
  std::istringstream words(line);
  std::string name, argument;
  std::getline(words >> name >> std::ws, argument);
  // Spaces within the argument stay. If nothing is left but blanks, the search gives npos, and
  // npos + 1 is 0, so the whole text goes.
  argument.erase(argument.find_last_not_of(" \t\r") + 1);
  if (name.empty() || name.starts_with('#')) return;

  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Failure("there is no such command");
  // A bare "wait" fails, and so does "back now", as given and expected differ; a bare "autoplay"
  // differs too, but its bracket lets it pass.
  if (argument.empty() != command->argument.empty() && !command->argument.starts_with('[')) {
    throw Failure(fmt::format("write it as: {} {}", command->name, command->argument));
  }
  command->run(session, argument);
}

}  // namespace

void Drive(Simulator& simulator, std::istream& script, std::ostream& output) {
  Session session{simulator, output};
  int number = 1;
  // The count includes blank lines and remarks, so that it matches the script as an editor shows
  // it.
  for (std::string line; std::getline(script, line); ++number) {
    try {
      Execute(session, line);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
    output.flush();
  }
}

std::string DriveCommands() {
  std::string lines;
  for (const Command& command : kCommands) {
    // Name and argument are joined first, so that the padding to 22 covers both and the purposes
    // line up.
    lines += fmt::format("  {:<22}{}\n", fmt::format("{} {}", command.name, command.argument), command.purpose);
  }
  return lines;
}

}  // namespace kestrune::sim
