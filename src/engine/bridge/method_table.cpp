#include "engine/bridge/method_table.h"

#include <fmt/core.h>

namespace kestrune::bridge {

void ReportUnknownMethod(std::string_view class_name, std::string_view method, std::size_t arguments) {
  ReportMistake(fmt::format("{} has no method {} of {} arguments", class_name, method, arguments));
}

Proxy::Proxy(std::string interface_name) : name_(std::move(interface_name)) {
  On("hashCode", [this] { return static_cast<std::int32_t>(std::hash<const void*>()(this)); });
  On("equals", [](const Value&) { return true; });
  On("toString", [this] { return name_; });
}

}  // namespace kestrune::bridge
