// The classes and native libraries that the current device's game can find by name. An SDK adds its own when it is
// installed.
#pragma once

#include <any>

#include "engine/bridge/method_table.h"

namespace kestrune::bridge {

// Its static field "currentActivity" stands for the game's window.
inline constexpr std::string_view kPlayerClass = "kestrune.Player";

// Its methods, added with `On`, are the static ones.
class Class final : public Proxy {
 public:
  using Proxy::Proxy;

  template <class Lambda>
  Class& Constructor(Lambda lambda) {
    On(std::string(kConstructor), std::move(lambda));
    return *this;
  }
  Class& AddField(std::string name, Value value);
  Value Field(std::string_view name) const;

  static constexpr std::string_view kConstructor = "<init>";

 private:
  std::map<std::string, Value, std::less<>> fields_;
};

// The class of that name, which is made if there is none.
Class& DefineClass(std::string_view name);
// As a Value, its static methods can be called.
std::shared_ptr<Class> FindClass(std::string_view name);

template <class... Args>
Value New(std::string_view class_name, Args&&... args) {
  return Value(FindClass(class_name)).Call<Value>(Class::kConstructor, std::forward<Args>(args)...);
}

// An entry point of a native library is a std::function, of a type that both sides know.
void DefineEntryPoint(std::string_view library, std::string_view name, std::any function);
const std::any& FindEntryPoint(std::string_view library, std::string_view name);

template <class Signature>
std::function<Signature> EntryPoint(std::string_view library, std::string_view name) {
  const auto* function = std::any_cast<std::function<Signature>>(&FindEntryPoint(library, name));
  if (!function) ReportMistake(std::string(name) + " has another signature");
  return *function;
}

}  // namespace kestrune::bridge
