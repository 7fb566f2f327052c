// The folder that holds one player's preferences, own server and log: <data folder>/profiles/<name>, open to its owner
// alone. One running copy of the game has it at a time. The lock ends with the process, however that ends.
#pragma once

#include <filesystem>
#include <string_view>

#include "desktop/open_file.h"

namespace kestrune {

// "kestrune" in the user's XDG data directory. Throws when the environment names none.
std::filesystem::path DefaultDataDir();

class Profile {
 public:
  // Throws, with a message for the player, when the name is not a plain one or the folder is out of reach or in use.
  Profile(const std::filesystem::path& data_dir, std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path preferences_file() const { return folder_ / "preferences.db"; }
  // What is kept for one shared server is never shown to another, nor mixed with the game's own.
  std::filesystem::path preferences_file(const std::string& server) const {
    return folder_ / ("preferences-" + server + ".db");
  }
  std::filesystem::path server_database_file() const { return folder_ / "server.db"; }
  std::filesystem::path log_file() const { return folder_ / "kestrune.log"; }
  std::filesystem::path chatter_file() const { return folder_ / "stderr.txt"; }

 private:
  std::filesystem::path folder_;
  OpenFile lock_;
};

}  // namespace kestrune
