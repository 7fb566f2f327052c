// Binds typed C++ to names. A method is a member function, a data member, or a lambda whose parameters are types that
// Value::As knows. Methods of one name are told apart by their number of arguments.
//
//   class Room final : public Bound<Room> {
//    public:
//     static constexpr std::string_view kClassName = "Room";
//     static void Bind(MethodTable<Room>& methods) {
//       methods.Add("getRoomId", &Room::id_).Add("size", [](Room& room) { return room.seats_.size(); });
//     }
//   };
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/bridge/value.h"

namespace kestrune::bridge {

[[noreturn]] void ReportUnknownMethod(std::string_view class_name, std::string_view method, std::size_t arguments);

// The methods of `Self`; with no Self, plain functions.
template <class... Self>
class MethodTable {
 public:
  template <class Lambda>
  MethodTable& Add(std::string name, Lambda lambda) {
    return Store(std::move(name), std::function(std::move(lambda)));
  }
  template <class Result, class T, class... Args>
  MethodTable& Add(std::string name, Result (T::*method)(Args...)) {
    return Store(std::move(name), std::function<Result(Self & ..., Args...)>(method));
  }
  template <class Result, class T, class... Args>
  MethodTable& Add(std::string name, Result (T::*method)(Args...) const) {
    return Store(std::move(name), std::function<Result(Self & ..., Args...)>(method));
  }
  template <class Member, class T>
  requires std::is_object_v<Member> MethodTable& Add(std::string name, Member T::*member) {
    return Store(std::move(name), std::function<Value(Self & ...)>(member));
  }

  Value Invoke(std::string_view class_name, std::string_view method, Arguments arguments, Self&... self) const {
    const auto entry = methods_.find({std::string(method), arguments.size()});
    if (entry == methods_.end()) ReportUnknownMethod(class_name, method, arguments.size());
    return entry->second(self..., arguments);
  }

 private:
  template <class Result, class... Parameters>
  MethodTable& Store(std::string name, std::function<Result(Parameters...)> function) {
    constexpr std::size_t kCount = sizeof...(Parameters) - sizeof...(Self);
    using Types = std::tuple<std::remove_cvref_t<Parameters>...>;
    methods_[{std::move(name), kCount}] = [function = std::move(function)](Self&... self, Arguments arguments) {
      return Apply<Types>(function, arguments, std::make_index_sequence<kCount>(), self...);
    };
    return *this;
  }

  template <class Types, class Function, std::size_t... kAt>
  static Value Apply(const Function& function, [[maybe_unused]] Arguments arguments, std::index_sequence<kAt...>,
                     Self&... self) {
    constexpr std::size_t kFirst [[maybe_unused]] = sizeof...(Self);
    if constexpr (std::is_void_v<typename Function::result_type>) {
      function(self..., arguments[kAt].template As<std::tuple_element_t<kFirst + kAt, Types>>()...);
      return {};
    } else {
      return function(self..., arguments[kAt].template As<std::tuple_element_t<kFirst + kAt, Types>>()...);
    }
  }

  std::map<std::pair<std::string, std::size_t>, std::function<Value(Self&..., Arguments)>> methods_;
};

// An object whose methods are listed by its class's `Bind`. Make it with std::make_shared.
template <class Self>
class Bound : public Object {
 public:
  std::string ClassName() const override { return std::string(Self::kClassName); }

  Value Invoke(std::string_view method, Arguments arguments) override {
    static const MethodTable<Self> kMethods = [] {
      MethodTable<Self> methods;
      Self::Bind(methods);
      return methods;
    }();
    return kMethods.Invoke(Self::kClassName, method, arguments, static_cast<Self&>(*this));
  }

 protected:
  std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

// An object that is put together from lambdas. The game implements an SDK's listener interfaces with it.
class Proxy : public Object {
 public:
  // It answers "hashCode" with a number of its own, "equals" with true and "toString" with its interface's name.
  explicit Proxy(std::string interface_name);

  template <class Lambda>
  Proxy& On(std::string method, Lambda lambda) {
    methods_.Add(std::move(method), std::move(lambda));
    return *this;
  }

  std::string ClassName() const override { return name_; }
  Value Invoke(std::string_view method, Arguments arguments) override {
    return methods_.Invoke(name_, method, arguments);
  }

 private:
  std::string name_;
  MethodTable<> methods_;
};

}  // namespace kestrune::bridge
