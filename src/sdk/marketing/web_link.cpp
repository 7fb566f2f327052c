/*
 * Splits a link at its first question mark, then walks the query piece by piece, decoding names
 * and values.
 */
#include "sdk/marketing/web_link.h"

#include "engine/http.h"

namespace kestrune::sdk {

WebLink WebLink::Parse(std::string_view link) {
  WebLink parts;
  // Cut first, so that a question mark inside the fragment does not start a query.
  link = link.substr(0, link.find('#'));
  const std::size_t mark = link.find('?');
  parts.address = link.substr(0, mark);
  if (mark == link.npos) return parts;
  parts.query = link.substr(mark + 1);
  std::string_view rest = parts.query;
  while (!rest.empty()) {
    const std::string_view piece = rest.substr(0, rest.find('&'));
    // The last piece has no "&" after it, so the step is limited to what is left.
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    if (piece.empty()) continue;
    const std::size_t equals = piece.find('=');
    parts.parameters.emplace_back(UrlDecode(piece.substr(0, equals), true),
                                  equals == piece.npos ? "" : UrlDecode(piece.substr(equals + 1), true));
  }
  return parts;
}

}  // namespace kestrune::sdk
