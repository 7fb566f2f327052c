/*
 * Runs HTTP requests on libcurl's multi interface, without a thread of its own. Send queues a
 * request and returns a Pending that stays empty until a later Poll fills it. Poll, which has to
 * be called again and again, answers package reads from the assets folder, moves the network
 * transfers on and delivers those that have ended. The client holds each Pending weakly, so a
 * caller cancels a request by letting go of it.
 */
#include "desktop/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "desktop/c_handle.h"
#include "desktop/package_files.h"

namespace kestrune {
namespace {

constexpr long kMostRedirects = 5;
// To libcurl a time limit of 0 is none at all.
constexpr Seconds kShortestTimeout = 0.001f, kLongestTimeout = 600;
// Set for redirects too, so that an answer cannot lead the client to a file or another kind of
// address.
constexpr char kProtocols[] = "http,https";

// A line break in a header would start another header, or another request.
bool IsSafeHeader(const std::pair<std::string, std::string>& header) {
  // Letters, digits, '-' and '_' make a name: "X-Id" passes, while "X Id" and an empty name do
  // not. A tab in a value is refused as well, being a control character.
  const auto fits_name = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  const auto is_control = [](unsigned char c) { return std::iscntrl(c); };
  const auto& [name, value] = header;
  return !name.empty() && std::ranges::all_of(name, fits_name) && std::ranges::none_of(value, is_control);
}

// The option takes the place of the user's own list, so that is added.
std::string HostsWithoutProxy() {
  const char* variable = std::getenv("no_proxy");
  if (!variable) variable = std::getenv("NO_PROXY");
  const std::string users = variable ? variable : "";
  return users == "*" ? users : "localhost,127.0.0.0/8,::1," + users;
}

}  // namespace

class CurlHttpClient::Transfer {
 public:
  // A refused request never reaches libcurl. Its error waits in response_ and is delivered by the
  // next Poll, like any other answer.
  Transfer(CURLM* multi, HttpRequest request, const Pending& pending)
      : multi_(multi), request_(std::move(request)), pending_(pending) {
    if (!IsWebAddress(request_.url)) {
      response_ = {.error = "not an http or https address"};
    } else if (!std::ranges::all_of(request_.headers, IsSafeHeader)) {
      response_ = {.error = "a header holds a forbidden character"};
    } else {
      Begin();
    }
  }
  // The handle has to leave the multi handle before easy_ is cleaned up, which happens once this
  // body ends.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool abandoned() const { return pending_.expired(); }
  bool Uses(const CURL* easy) const { return easy_.get() == easy; }

  // Also called by Begin and Set when a request cannot be started. Any status outside 200 to 299
  // is an error, but keeps its body: a 404 gives the page and "HTTP 404".
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      response_ = {.error = "the answer is too large"};
    } else if (result != CURLE_OK) {
      response_ = {.error = curl_easy_strerror(result)};
    } else {
      response_ = {static_cast<int>(status), std::move(body_), status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
    }
  }

  // Hands over the response, if there is one yet.
  bool Deliver() {
    if (!response_) return false;
    if (const Pending pending = pending_.lock()) *pending = std::move(response_);
    return true;
  }

 private:
  void Begin() {
    // A timeout of 0 becomes 1 ms, and 2.5 becomes 2500. With the arguments of max in this order,
    // a NaN gives the shortest limit.
    const Seconds timeout = std::min(kLongestTimeout, std::max(kShortestTimeout, request_.timeout));
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // The temporary string may go at once, since libcurl copies string options. The post body
    // below is the exception.
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // The sockets, through OpenSSL, heed this variable, and the two must trust the same servers.
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, authorities);
    Set(CURLOPT_TIMEOUT_MS, std::lround(timeout * 1000));
    // Keeps libcurl from using signals for its time limits, which would touch the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up on a slow name look-up would stall the frame until it ends.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request_.method == HttpRequest::Method::kPost) {
      // The explicit size lets a body contain zero bytes. libcurl reads the body in place, so
      // request_ must stay unchanged until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    AddHeader("Expect:");  // Sends a long body without first asking for leave.
    for (const auto& [name, value] : request_.headers)
      AddHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    Set(CURLOPT_HTTPHEADER, headers_.get());
    // An option that failed has already stored a response; starting then would send a request that
    // lacks a setting.
    if (!response_ && curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  void Set(CURLoption option, auto value) {
    if (const CURLcode result = curl_easy_setopt(easy_.get(), option, value); result != CURLE_OK) Finish(result);
  }

  // Append returns the head of the list, so the old pointer is released first, or reset would free
  // the list still in use.
  void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A body of exactly the limit is accepted. One byte more ends the transfer with
    // CURLE_WRITE_ERROR, which Finish reports as too large.
    if (transfer.body_.size() + count > transfer.request_.max_response_bytes) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  HttpRequest request_;
  Pending::weak_type pending_;
  std::string body_;
  std::optional<HttpResponse> response_;
  CHandle<curl_slist, curl_slist_free_all> headers_;
  // Declared last and so destroyed first, before the headers and the request body that it points
  // to.
  CHandle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlHttpClient::CurlHttpClient(std::filesystem::path assets)
    : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr),
      assets_(std::move(assets)) {
  if (!multi_) throw std::runtime_error("cannot start the HTTP client");
}

CurlHttpClient::~CurlHttpClient() {
  // Each transfer's destructor uses multi_, so they go before it.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

HttpClient::Pending CurlHttpClient::Send(HttpRequest request) {
  auto pending = std::make_shared<Pending::element_type>();
  if (request.url.starts_with(kPackageAddress)) {
    package_reads_.emplace_back(std::move(request), pending);
    return pending;
  }
  transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), pending));
  return pending;
}

void CurlHttpClient::Poll() {
  // The list is emptied before it is walked, so each read is answered once.
  for (const auto& [request, wanted] : std::exchange(package_reads_, {})) {
    if (const Pending pending = wanted.lock()) *pending = ReadPackageFile(assets_, request);
  }
  // Abandoned transfers go first, so that no more work is done for them.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->abandoned(); });
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    for (const auto& transfer : transfers_) {
      if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
    }
  }
  // Erased only after the messages are read, because removing a handle invalidates its messages.
  // This also delivers requests that failed before they started.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->Deliver(); });
}

}  // namespace kestrune
