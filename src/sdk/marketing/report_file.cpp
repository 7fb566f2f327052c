/*
 * Appends each report to a file as a line of JSON. Until Open has given it a folder, Write keeps
 * nothing. Open measures what an earlier run left, and Write counts on from there, so the disk is
 * not asked for the size at each line.
 */
#include "sdk/marketing/report_file.h"

#include <fstream>

#include "engine/device_local.h"
#include "engine/host.h"
#include "engine/log.h"

namespace kestrune::sdk {
namespace {

constexpr DeviceLocal<ReportFile> kReports;

}  // namespace

void ReportFile::Open(const std::filesystem::path& folder, std::uintmax_t most_bytes) {
  path_ = folder.empty() ? folder : folder / kName;
  most_bytes_ = most_bytes;
  std::error_code error;
  size_ = path_.empty() ? 0 : std::filesystem::file_size(path_, error);
  // On failure, as when no file exists yet, file_size returns the largest number, which would make
  // the next line move the file aside.
  if (error) size_ = 0;
}

void ReportFile::Write(std::string_view service, std::string_view event, const wire::Json& fields) {
  wire::Json line = {{"time", CurrentHost().UtcSeconds()}, {"service", service}, {"event", event}};
  if (fields.is_object()) line.update(fields);
  // Text that is not valid UTF-8 gets replacement characters here; by default dump would throw.
  const std::string text = line.dump(-1, ' ', false, wire::Json::error_handler_t::replace) + '\n';
  if (path_.empty()) return;

  std::error_code error;
  // An empty file is never moved aside, so a single line longer than the bound is still written.
  if (size_ > 0 && size_ + text.size() > most_bytes_) {
    std::filesystem::rename(path_, path_.parent_path() / kOlderName, error);
    size_ = 0;
  }
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  file << text;
  file.flush();
  if (!file) {
    if (!std::exchange(failed_, true)) Log::Warning("Reports cannot be written to {}", path_.string());
    return;
  }
  failed_ = false;
  size_ += text.size();
}

ReportFile& Reports() { return *kReports; }

}  // namespace kestrune::sdk
