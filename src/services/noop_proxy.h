// Stands for a listener whose calls nobody needs: it answers every one with nothing.
#pragma once

#include "engine/bridge/value.h"
#include "services/logger.h"

namespace kestrune {

class NoopProxy final : public bridge::Object {
 public:
  explicit NoopProxy(std::string javaInterfaceClass) : mInterfaceClass(std::move(javaInterfaceClass)) {}

  std::string ClassName() const override { return mInterfaceClass; }
  bridge::Value Invoke(std::string_view method, bridge::Arguments) override {
    Logger::d("NoopProxy for {} got call to {}", mInterfaceClass, method);
    return {};
  }

 private:
  std::string mInterfaceClass;
};

}  // namespace kestrune
