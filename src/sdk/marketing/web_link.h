// An http or https link taken apart: what comes before its query, and the query's parameters, decoded as a form's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune::sdk {

struct WebLink {
  // Never fails: what cannot be read is kept as it stands.
  static WebLink Parse(std::string_view link);

  std::string address;  // Up to the "?".
  std::string query;    // After it, as it stands, without any "#" part.
  std::vector<std::pair<std::string, std::string>> parameters;
};

}  // namespace kestrune::sdk
