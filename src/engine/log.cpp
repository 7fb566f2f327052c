/*
 * The four Log templates end here, and the sink is looked up on every call.
 */
#include "engine/log.h"

#include "engine/device.h"

namespace kestrune {

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  LogSink& sink = Device::Current().ports().log;
  if (level >= sink.threshold()) sink.Write(level, fmt::vformat(format, args));
}

}  // namespace kestrune
