/*
 * Finds the folder of a profile and claims it for this process. The name is checked, the folder is
 * made and closed to other users, and only then is the lock file inside it opened and locked.
 */
#include "desktop/profile.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace kestrune {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 64;

bool IsPlainName(std::string_view name) {
  // The byte is taken as unsigned because isalnum is not defined for negative values. Dots and
  // slashes are refused, so a name cannot lead out of the "profiles" folder.
  const auto is_plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, is_plain);
}

fs::path MakeFolder(const fs::path& data_dir, std::string_view name) {
  if (!IsPlainName(name)) {
    throw std::invalid_argument(fmt::format("a profile name is 1 to {} letters, digits, '-' and '_'", kLongestName));
  }
  const fs::path folder = data_dir / "profiles" / name;
  std::error_code error;
  fs::create_directories(folder, error);
  // Done each time, so that a folder that already existed with wider permissions is narrowed too.
  if (!error) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw std::system_error(error, "cannot use the folder " + folder.string());
  return folder;
}

// An unset variable gives an empty path, which is not absolute, so DefaultDataDir passes over it.
fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path DefaultDataDir() {
  // The XDG rules say to ignore a relative path.
  if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "kestrune";
  if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/kestrune";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

Profile::Profile(const fs::path& data_dir, std::string_view name)
    : folder_(MakeFolder(data_dir, name)), lock_(folder_ / "lock") {
  // LOCK_NB makes this fail at once when another copy has the lock, where it would otherwise wait
  // for that copy to end.
  if (flock(lock_.descriptor(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category(), "cannot lock " + folder_.string());
  throw std::runtime_error(fmt::format(
      "the profile \"{}\" is in use by another copy of the game; close that one or choose another with --profile",
      name));
}

}  // namespace kestrune
