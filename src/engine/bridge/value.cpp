#include "engine/bridge/value.h"

#include "engine/log.h"

namespace kestrune::bridge {

void ReportMistake(const std::string& what) {
  Log::Error("Bridge: {}", what);
  throw Error(what);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::string Value::ToString() const {
  struct {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Bytes& bytes) const { return fmt::format("byte[{}]", bytes.size()); }
    std::string operator()(const Texts& texts) const { return fmt::format("String[{}]", texts.size()); }
    std::string operator()(const std::shared_ptr<Object>& object) const { return object->ClassName(); }
  } describe;
  return std::visit(describe, held_);
}

Value Value::Invoke(std::string_view method, Arguments arguments) const {
  if (null()) throw Error(fmt::format("{} was called on null", method));
  // A copy, since the call may replace this very value.
  return As<std::shared_ptr<Object>>()->Invoke(method, arguments);
}

void Value::WrongType() const {
  if (null()) throw Error("a value is null");
  // Not the value itself, which may be a secret.
  constexpr const char* kKinds[] = {"null",         "a truth",      "a number", "a text",
                                    "a byte array", "a text array", "an object"};
  ReportMistake(fmt::format("{} is not what was expected here", kKinds[held_.index()]));
}

}  // namespace kestrune::bridge
