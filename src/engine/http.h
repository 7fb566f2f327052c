// HTTP requests. One is under way for as long as its HttpCall lives:
//
//   const HttpCall call(request);
//   co_await call.Answered();
//   if (call.response().ok()) ...
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "engine/time.h"

namespace kestrune {

// Whether `url` is an http or https address with no space or control character in it.
bool IsWebAddress(std::string_view url);

// The files that ship inside the application, beside its artwork, are read by a GET of their address like anything on
// the network: PackageUrl("text/words.txt").
inline constexpr std::string_view kPackageAddress = "package:///";
std::string PackageUrl(std::string_view file);

// Undoes the escapes of an address: %XX is the byte XX, and, in a form's values, a plus is a space. A broken escape
// stays as it is.
std::string UrlDecode(std::string_view text, bool plus_is_space);

struct HttpRequest {
  enum class Method { kGet, kPost };

  Method method = Method::kGet;
  std::string url;  // http, https or a file of the package; anything else fails.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  Seconds timeout = 20;
  std::size_t max_response_bytes = 4 << 20;
};

struct HttpResponse {
  int status = 0;     // 0 when no answer came.
  std::string body;   // Also for a failing status.
  std::string error;  // Why the request failed, which includes a status outside 200..299.

  bool ok() const { return error.empty(); }
};

// Port: the network's HTTP side.
class HttpClient {
 public:
  // Filled in by a Poll, never by Send. Dropping it abandons the request.
  using Pending = std::shared_ptr<std::optional<HttpResponse>>;

  virtual ~HttpClient() = default;
  virtual Pending Send(HttpRequest request) = 0;
  // Moves the requests on without waiting. The device calls this once a frame.
  virtual void Poll() = 0;
};

class HttpCall {
 public:
  explicit HttpCall(HttpRequest request);

  bool done() const { return pending_->has_value(); }
  auto Answered() const {
    return Until([this] { return done(); });
  }
  // Throws until done.
  const HttpResponse& response() const { return pending_->value(); }

 private:
  HttpClient::Pending pending_;
};

}  // namespace kestrune
