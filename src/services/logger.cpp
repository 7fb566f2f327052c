/*
 * Turns each message into a queued action that stamps and writes it. The level's switch is read
 * when the message is posted, so turning it off later does not stop lines already waiting.
 */
#include "services/logger.h"

#include <fmt/chrono.h>

#include "engine/log.h"
#include "engine/time.h"
#include "services/game_services_helper_object.h"

namespace kestrune {
namespace {

void PostWarning(std::string_view prefix, std::string_view level, std::string text) {
  if (!Logger::WarningLogEnabled()) return;
  // The prefix and level are captured as views and must outlive the queue; w and e pass literals.
  // The text is moved in, so the action owns it.
  GameServicesHelperObject::RunOnGameThread(
      [prefix, level, text = std::move(text)] { Log::Warning("{}", Logger::ToLogMessage(prefix, level, text)); });
}

}  // namespace

void Logger::d(std::string text) {
  if (!DebugLogEnabled()) return;
  GameServicesHelperObject::RunOnGameThread(
      [text = std::move(text)] { Log::Info("{}", ToLogMessage("", "DEBUG", text)); });
}

void Logger::w(std::string text) { PostWarning("!!!", "WARNING", std::move(text)); }

void Logger::e(std::string text) { PostWarning("***", "ERROR", std::move(text)); }

std::string Logger::ToLogMessage(std::string_view prefix, std::string_view level, std::string_view text) {
  const std::tm now = fmt::localtime(static_cast<std::time_t>(Time::Utc()));
  // The offset comes as "+0200"; a colon at index 3 makes it "+02:00".
  const std::string zone = fmt::format("{:%z}", now).insert(3, ":");
  // The hour is a plain number without padding, so five past nine reads "9:05:00".
  return fmt::format("{} [Game Services] {:%m/%d/%y} {}:{:%M:%S} {} {}: {}", prefix, now, now.tm_hour, now, zone, level,
                     text);
}

std::string Logger::describe(const std::optional<Bytes>& bytes) {
  // Gives the size and not the content: three bytes read "byte[3]", an empty array "byte[0]".
  return bytes ? fmt::format("byte[{}]", bytes->size()) : "(null)";
}

}  // namespace kestrune
