/*
 * Makes the Java-like objects that the game reads through the bridge. Proxies answer from values
 * captured when they were built, so later changes to the source map or vector do not reach them.
 * An outcome that comes later travels in a PendingResult: the game receives it first, sets its
 * listener, and is told when the link calls back. HashMap and ArrayList are the ones the game
 * constructs and fills itself, once InstallRuntime has defined their classes.
 */
#include "sdk/runtime.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;

template <class T>
const T& At(const std::vector<T>& items, int index) {
  // The size is taken signed and the sign is tested first, so -1 is refused and does not become a
  // huge unsigned index. An empty list refuses 0 as well.
  if (index < 0 || index >= std::ssize(items)) throw bridge::Error("an index is out of range");
  return items[index];
}

// Entries are kept in key order, so the iterator gives "a" before "b" whichever was put first. A
// second put under a key replaces the value.
class HashMap final : public bridge::Bound<HashMap> {
 public:
  static constexpr std::string_view kClassName = "HashMap";
  static void Bind(bridge::MethodTable<HashMap>& methods) {
    methods.Add("put", [](HashMap& map, const std::string& key, Value value) { map.entries_[key] = std::move(value); });
    methods.Add("get", [](HashMap& map, const std::string& key) { return map.entries_[key]; });
    methods.Add("entrySet", [](HashMap& map) { return map.EntrySet(); });
  }

 private:
  // A set whose "iterator" walks a copy of the entries, each with "getKey" and "getValue".
  Value EntrySet() const {
    std::vector<Value> entries;
    for (const auto& [key, value] : entries_)
      entries.push_back(Record("Entry", {{"getKey", key}, {"getValue", value}}));
    const auto set = std::make_shared<Proxy>("Set");
    set->On("iterator", [entries = std::move(entries)] {
      const auto iterator = std::make_shared<Proxy>("Iterator");
      // hasNext and next of one iterator share this position, while another call of iterator
      // starts again from 0. With two entries, next gives those at 0 and 1, and a third call
      // throws.
      const auto next = std::make_shared<std::size_t>(0);
      iterator->On("hasNext", [=] { return *next < entries.size(); }).On("next", [=] {
        if (*next >= entries.size()) throw bridge::Error("no more entries");
        return entries[(*next)++];
      });
      return iterator;
    });
    return set;
  }

  std::map<std::string, Value> entries_;
};

class ArrayList final : public bridge::Bound<ArrayList> {
 public:
  static constexpr std::string_view kClassName = "ArrayList";
  static void Bind(bridge::MethodTable<ArrayList>& methods) {
    methods.Add("size", [](ArrayList& list) { return list.items_.size(); });
    methods.Add("get", [](ArrayList& list, int index) { return At(list.items_, index); });
    methods.Add("add", [](ArrayList& list, Value item) {
      list.items_.push_back(std::move(item));
      return true;
    });
  }

 private:
  std::vector<Value> items_;
};

}  // namespace

bridge::Class& SdkClass(std::string_view name) {
  return bridge::DefineClass("com.quorvane.android.sdk." + std::string(name));
}

Value List(std::vector<Value> items) {
  const auto list = std::make_shared<Proxy>("List");
  // The size must be captured before the items are moved into the getter below, which leaves the
  // vector without dependable contents.
  for (const char* name : {"size", "getCount"}) list->On(name, [size = items.size()] { return size; });
  list->On("get", [items = std::move(items)](int index) { return At(items, index); });
  return list;
}

Value Map(const std::map<std::string, Value>& entries) {
  const auto map = std::make_shared<Proxy>("Map");
  map->On("containsKey", [=](const std::string& key) { return entries.contains(key); });
  for (const char* name : {"get", "getString", "getParcelable"}) {
    map->On(name, [=](const std::string& key) { return entries.contains(key) ? entries.at(key) : Value(); });
  }
  return map;
}

Value Record(std::string class_name, const std::map<std::string, Value>& getters) {
  const auto record = std::make_shared<Proxy>(std::move(class_name));
  for (const auto& [name, value] : getters) record->On(name, [value = value] { return value; });
  return record;
}

Value BoxedLong(std::int64_t number) {
  const auto box = std::make_shared<Proxy>("Long");
  box->On("longValue", [=] { return number; });
  return box;
}

std::shared_ptr<Proxy> Result(int status, const std::string& message) {
  const auto described = std::make_shared<Proxy>("Status"), result = std::make_shared<Proxy>("Result");
  described->On("getStatusCode", [=] { return status; }).On("getStatusMessage", [=] { return message; });
  result->On("getStatus", [=] { return described; });
  return result;
}

std::shared_ptr<Proxy> Result(const Answer& answer) { return Result(static_cast<int>(answer.status), answer.message); }

void PendingResult::Bind(bridge::MethodTable<PendingResult>& methods) {
  methods.Add("setResultCallback",
              [](PendingResult& pending, Value listener) { pending.listener_ = std::move(listener); });
}

// The result is not stored: with no listener at this moment it is dropped, and a listener set
// afterwards does not hear of it.
void PendingResult::Resolve(const Value& result) const {
  if (!listener_.null()) listener_.Call("onResult", result);
}

Value Ask(std::string op, Json body, Describe describe) {
  const auto pending = std::make_shared<PendingResult>();
  TheLink().Request(std::move(op), std::move(body), [pending, describe = std::move(describe)](const Answer& answer) {
    const auto result = Result(answer);
    // The extra getters go on before the listener is told, because it may read them inside
    // onResult.
    if (describe) describe(answer, *result);
    pending->Resolve(result);
  });
  return pending;
}

Value Resolved(Value result) {
  const auto pending = std::make_shared<PendingResult>();
  // Resolving before the return would find no listener, since the game cannot set one until it
  // holds the object.
  TheLink().Later([pending, result = std::move(result)] { pending->Resolve(result); });
  return pending;
}

Value Intent(Action open) {
  const auto intent = std::make_shared<Proxy>("Intent");
  intent->On("start", std::move(open));
  return intent;
}

void InstallRuntime() {
  const auto activity = std::make_shared<Proxy>("Activity");
  // Runs the action that Intent stored under "start", so a screen opens only when the game passes
  // the intent here, not when it asks for the intent.
  activity->On("startActivity", [](const Value& intent) { intent.Call("start"); });
  bridge::DefineClass(bridge::kPlayerClass).AddField("currentActivity", activity);
  bridge::DefineClass("java.util.HashMap").Constructor([] { return std::make_shared<HashMap>(); });
  bridge::DefineClass("java.util.ArrayList").Constructor([] { return std::make_shared<ArrayList>(); });
}

}  // namespace kestrune::sdk
