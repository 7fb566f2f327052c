// HTTP over the real network, with libcurl. Only http and https are spoken, also after a redirect; every request is
// bounded in time and size; and the user's proxy, if there is one, is never used for this machine's own addresses.
#pragma once

#include <memory>
#include <vector>

#include "engine/http.h"

namespace kestrune {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  Pending Send(HttpRequest request) override;
  void Poll() override;

 private:
  class Transfer;

  void* multi_;  // A CURLM.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace kestrune
