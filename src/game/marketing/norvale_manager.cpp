/*
 * Keeps one event recorder for each device and passes events to it. Plugin makes a single attempt
 * to start it and keeps either the recorder or the reason for the failure; recordEvent goes
 * through Plugin each time.
 */
#include "game/marketing/norvale_manager.h"

#include "engine/device_local.h"
#include "engine/log.h"
#include "game/game_settings.h"
#include "game/marketing/marketing_services.h"
#include "services/java_util.h"

namespace kestrune {
namespace {

constexpr std::string_view kRecorder = "kestrune.recorder.EventRecorder";

// Either the started recorder, or why it did not start, which every later use repeats.
struct Recorder {
  bridge::Value plugin;
  std::string failure;
  bool tried = false;
};
constexpr DeviceLocal<Recorder> kRecorderOfDevice;

}  // namespace

bridge::Value NorvaleManager::GetActivity() { return JavaUtil::GetActivity(); }

bridge::Value& NorvaleManager::Plugin() {
  Recorder& recorder = *kRecorderOfDevice;
  // The attempt is marked before it is made, so one that throws is not made again.
  if (!std::exchange(recorder.tried, true)) {
    Log::Debug("PlimsoqAndroid: Constructor Called");
    try {
      recorder.plugin = marketing::Class(kRecorder).Call<bridge::Value>("instance");
      recorder.plugin.Call("mInit", GetActivity(), game_settings->recorder_init_id);
    } catch (const bridge::Error& error) {
      // The instance may already be there when mInit throws. Dropping it makes a null plugin the
      // one sign of failure, which the check below relies on.
      recorder.plugin = {};
      recorder.failure = error.what();
    }
  }
  // Reached by the failed first call as well as by later ones, so they all throw the same text.
  if (recorder.plugin.null()) throw bridge::Error("the event recorder did not start: " + recorder.failure);
  return recorder.plugin;
}

void NorvaleManager::recordEvent(const std::string& eventname, const std::string& segmntkey,
                                 const std::string& segmentval) {
  bridge::Value& plugin = Plugin();
  Log::Debug("PlimsoqAndroid: recordEvent Called");
  plugin.Call("recordEvent", eventname, segmntkey, segmentval);
}

}  // namespace kestrune
