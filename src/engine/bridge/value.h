// What crosses the bridge between the game and an SDK, where everything is found by its name: nothing, a truth, a
// number, a text, bytes, a list of texts, or an object whose methods can be called.
//
//   const Value builder = bridge::New("sdk.Client$Builder", activity);
//   const auto id = builder.Call<Value>("build").Call<std::string>("getId");
//
// Every failure is a bridge::Error. Callers often swallow those, so one that can only be a mistake in the program (an
// unknown name, a value of the wrong type) is also logged as an error.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrune::bridge {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Logs and throws.
[[noreturn]] void ReportMistake(const std::string& what);

class Value;
using Arguments = std::span<const Value>;
using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  virtual std::string ClassName() const = 0;
  virtual Value Invoke(std::string_view method, Arguments arguments) = 0;
};

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool truth) : held_(truth) {}
  template <std::integral Whole>
  Value(Whole number) : held_(static_cast<std::int64_t>(number)) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : held_(std::string(text)) {}
  Value(Bytes bytes) : held_(std::move(bytes)) {}
  Value(Texts texts) : held_(std::move(texts)) {}
  template <std::derived_from<Object> T>
  Value(std::shared_ptr<T> object) {
    if (object) held_ = std::shared_ptr<Object>(std::move(object));
  }
  template <class T>
  Value(std::optional<T> maybe) : Value(maybe ? Value(std::move(*maybe)) : Value()) {}
  // Out of line, or g++ 12 sees uninitialised members in the alternatives that are not held.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool null() const { return std::holds_alternative<std::monostate>(held_); }
  std::string ToString() const;

  // T is Value, bool, a whole number, std::string, Bytes, Texts, a shared_ptr to a kind of Object, or an optional of
  // one of these. Null fits only a Value and an optional; otherwise the Error has "null" in its message.
  template <class T>
  T As() const {
    return Convert(static_cast<T*>(nullptr));
  }

  Value Invoke(std::string_view method, Arguments arguments) const;
  template <class Result = void, class... Args>
  Result Call(std::string_view method, Args&&... args) const {
    [[maybe_unused]] const Value result = Invoke(method, std::vector<Value>{Value(std::forward<Args>(args))...});
    if constexpr (!std::is_void_v<Result>) return result.As<Result>();
  }

 private:
  [[noreturn]] void WrongType() const;

  template <class T>
  const T& Held() const {
    if (const T* held = std::get_if<T>(&held_)) return *held;
    WrongType();
  }

  template <class T>
  T Convert(T*) const {
    if constexpr (std::same_as<T, Value>) {
      return *this;
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      return static_cast<T>(Held<std::int64_t>());
    } else {
      return Held<T>();
    }
  }
  template <class T>
  std::optional<T> Convert(std::optional<T>*) const {
    return null() ? std::nullopt : std::optional<T>(As<T>());
  }
  template <class T>
  std::shared_ptr<T> Convert(std::shared_ptr<T>*) const {
    if (auto object = std::dynamic_pointer_cast<T>(Held<std::shared_ptr<Object>>())) return object;
    WrongType();
  }

  std::variant<std::monostate, bool, std::int64_t, std::string, Bytes, Texts, std::shared_ptr<Object>> held_;
};

}  // namespace kestrune::bridge
