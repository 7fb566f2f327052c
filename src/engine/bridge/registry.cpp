#include "engine/bridge/registry.h"

#include <fmt/core.h>

#include "engine/device_local.h"

namespace kestrune::bridge {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

constinit DeviceLocal<ByName<std::shared_ptr<Class>>> classes;
constinit DeviceLocal<ByName<std::any>> entry_points;

template <class T>
const T& Find(const ByName<T>& known, std::string_view kind, std::string_view name) {
  const auto entry = known.find(name);
  if (entry == known.end()) ReportMistake(fmt::format("there is no {} {}", kind, name));
  return entry->second;
}

}  // namespace

Class& Class::AddField(std::string name, Value value) {
  fields_[std::move(name)] = std::move(value);
  return *this;
}

Value Class::Field(std::string_view name) const { return Find(fields_, ClassName() + " field", name); }

Class& DefineClass(std::string_view name) {
  std::shared_ptr<Class>& entry = (*classes)[std::string(name)];
  if (!entry) entry = std::make_shared<Class>(std::string(name));
  return *entry;
}

std::shared_ptr<Class> FindClass(std::string_view name) { return Find(*classes, "class", name); }

void DefineEntryPoint(std::string_view library, std::string_view name, std::any function) {
  (*entry_points)[fmt::format("{}/{}", library, name)] = std::move(function);
}

const std::any& FindEntryPoint(std::string_view library, std::string_view name) {
  return Find(*entry_points, "entry point", fmt::format("{}/{}", library, name));
}

}  // namespace kestrune::bridge
