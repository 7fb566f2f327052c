// HTTP over the real network, with libcurl. Only http and https are spoken, also after a redirect; every request is
// bounded in time and size; and the user's proxy, if there is one, is never used for this machine's own addresses.
// The package's own files are read from the assets folder instead, and answered at the next poll too.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/http.h"

namespace kestrune {

class CurlHttpClient final : public HttpClient {
 public:
  // Without an assets folder, no package file is found.
  explicit CurlHttpClient(std::filesystem::path assets = {});
  ~CurlHttpClient() override;

  Pending Send(HttpRequest request) override;
  void Poll() override;

 private:
  class Transfer;

  void* multi_;  // A CURLM.
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::filesystem::path assets_;
  std::vector<std::pair<HttpRequest, Pending::weak_type>> package_reads_;
};

}  // namespace kestrune
