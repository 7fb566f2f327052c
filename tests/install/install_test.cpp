// This build installed as a Linux system keeps it, and packed as Debian packages.

#include <gmock/gmock.h>

#include <sstream>

#include "support/process.h"

namespace kestrune {
namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// What the command printed; a failure if it failed.
std::string RunToEnd(const std::string& command) {
  Process process(command);
  EXPECT_EQ(process.Wait(), 0) << command << '\n' << process.output();
  return process.output();
}

// The value of a line "key=value" of a desktop entry or a unit.
std::string Value(const std::string& text, const std::string& key) {
  const std::size_t at = text.find('\n' + key + '=');
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size() + 2;
  return text.substr(start, text.find('\n', start) - start);
}

// The lines of a log that tell of errors.
std::string Errors(const std::string& log) {
  std::istringstream lines(log);
  std::string errors;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" error: ") != std::string::npos) errors += line + '\n';
  }
  return errors;
}

// Starts the game that is installed under `prefix`, offscreen, as a desktop's menu would: from another folder, with
// none of the build's paths. It must reach the menu without an error, and fail to start once its assets are gone.
void ExpectTheGameToFindItsAssets(const fs::path& prefix) {
  const TemporaryFolder data;
  const std::string game = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none XDG_DATA_HOME=" + data.path().string() +
                           " " + (prefix / "bin/kestrune").string();
  const auto log = [&] { return ReadFile(data / "kestrune/profiles/default/kestrune.log"); };
  {
    Process running(game);
    EXPECT_TRUE(Eventually([&] { return log().find("Scene \"Menu\" loaded") != std::string::npos; })) << log();
    EXPECT_EQ(running.End(SIGTERM), 0) << running.output();
    EXPECT_EQ(Errors(log()), "");
  }
  fs::remove_all(prefix / "share/games/kestrune");
  Process lost(game);
  EXPECT_EQ(lost.Wait(), 1);
  EXPECT_THAT(lost.output(), HasSubstr((prefix / "share/games/kestrune").string()));
}

class Installed : public testing::Test {
 protected:
  Installed() { RunToEnd(KESTRUNE_CMAKE " --install " KESTRUNE_BUILD_DIR " --prefix " + prefix.path().string()); }

  TemporaryFolder prefix;
};

TEST_F(Installed, TheGameFindsItsAssets) { ExpectTheGameToFindItsAssets(prefix.path()); }

TEST_F(Installed, TheMenuEntryItsIconTheMetadataAndTheServiceAreSound) {
  const fs::path entry = prefix / "share/applications/" KESTRUNE_APP_ID ".desktop";
  EXPECT_EQ(RunToEnd("desktop-file-validate " + entry.string()), "");
  const std::string text = ReadFile(entry);
  EXPECT_EQ(Value(text, "Exec"), (prefix / "bin/kestrune").string());
  for (const char* size : {"48x48", "64x64", "128x128", "256x256"})
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor" / size / "apps" / (Value(text, "Icon") + ".png"))) << size;
  EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps" / (Value(text, "Icon") + ".svg")));

  const fs::path metadata = prefix / "share/metainfo/" KESTRUNE_APP_ID ".metainfo.xml";
  RunToEnd("appstreamcli validate --no-net " + metadata.string());
  EXPECT_THAT(ReadFile(metadata), HasSubstr(">" + entry.filename().string() + "</launchable>"));

  // The check also fails when the program that the unit starts is not there.
  const fs::path unit = prefix / "share/doc/kestrune-server/examples/kestrune-server.service";
  EXPECT_THAT(Value(ReadFile(unit), "ExecStart"), testing::StartsWith((prefix / "bin/kestrune-server ").string()));
  EXPECT_EQ(RunToEnd("systemd-analyze verify " + unit.string()), "");
}

TEST(Packages, HoldTheGameAndTheServerApartAndTheGameFindsItsAssets) {
  const TemporaryFolder packages;
  RunToEnd(KESTRUNE_CPACK " --config " KESTRUNE_BUILD_DIR "/CPackConfig.cmake -B " + packages.path().string());
  const auto package = [&](const std::string& name) {
    for (const fs::directory_entry& file : fs::directory_iterator(packages.path())) {
      if (file.path().filename().string().starts_with(name + '_') && file.path().extension() == ".deb")
        return file.path().string();
    }
    ADD_FAILURE() << "no package " << name;
    return std::string("none");
  };
  const std::string game = package("kestrune"), server = package("kestrune-server");

  const std::string game_files = RunToEnd("dpkg-deb --contents " + game),
                    server_files = RunToEnd("dpkg-deb --contents " + server);
  EXPECT_THAT(game_files, HasSubstr(" ./usr/bin/kestrune\n"));
  EXPECT_THAT(game_files, Not(HasSubstr("kestrune-server")));
  EXPECT_THAT(server_files, HasSubstr(" ./usr/bin/kestrune-server\n"));
  EXPECT_THAT(server_files, HasSubstr(" ./usr/share/doc/kestrune-server/examples/kestrune-server.service\n"));
  EXPECT_THAT(server_files, Not(HasSubstr(" ./usr/bin/kestrune\n")));
  EXPECT_THAT(server_files, Not(HasSubstr("share/games/kestrune/")));
  // What the links need, and what the game loads by name.
  const std::string needs = RunToEnd("dpkg-deb --field " + game + " Depends");
  EXPECT_THAT(needs, HasSubstr("libsdl2"));
  EXPECT_THAT(needs, HasSubstr("fonts-cherrybomb"));
  EXPECT_THAT(RunToEnd("dpkg-deb --field " + server + " Depends"), Not(HasSubstr("libsdl2")));

  const TemporaryFolder root;
  RunToEnd("dpkg-deb --extract " + game + " " + root.path().string());
  EXPECT_EQ(Value(ReadFile(root / "usr/share/applications/" KESTRUNE_APP_ID ".desktop"), "Exec"), "/usr/bin/kestrune");
  ExpectTheGameToFindItsAssets(root / "usr");
}

}  // namespace
}  // namespace kestrune
