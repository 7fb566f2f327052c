#include "sdk/marketing/web_link.h"

#include <charconv>

namespace kestrune::sdk {

std::string FormDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned byte = 0;
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() &&
               std::from_chars(&text[i + 1], &text[i + 3], byte, 16).ptr == &text[i + 3]) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

WebLink WebLink::Parse(std::string_view link) {
  WebLink parts;
  link = link.substr(0, link.find('#'));
  const std::size_t mark = link.find('?');
  parts.address = link.substr(0, mark);
  if (mark == link.npos) return parts;
  parts.query = link.substr(mark + 1);
  std::string_view rest = parts.query;
  while (!rest.empty()) {
    const std::string_view piece = rest.substr(0, rest.find('&'));
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    if (piece.empty()) continue;
    const std::size_t equals = piece.find('=');
    parts.parameters.emplace_back(FormDecode(piece.substr(0, equals)),
                                  equals == piece.npos ? "" : FormDecode(piece.substr(equals + 1)));
  }
  return parts;
}

}  // namespace kestrune::sdk
