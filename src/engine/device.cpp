#include "engine/device.h"

#include <algorithm>
#include <stdexcept>

#include "engine/frame.h"
#include "engine/http.h"

namespace kestrune {
namespace {

thread_local Device* current_device = nullptr;

}  // namespace

Device::Scope::Scope(Device& device) : outer_(std::exchange(current_device, &device)) {}

Device::Scope::~Scope() { current_device = outer_; }

Device::Device(Ports ports, std::uint64_t seed)
    : ports_(ports),
      random_(seed),
      preferences_(ports.preferences),
      scenes_(std::make_unique<SceneManager>(lifecycle_)) {}

Device::~Device() {
  // Destructors of the game's objects may still ask for the current device, and a routine's for its behaviour.
  const Scope scope(*this);
  scheduler_.CancelEverything();
  lifecycle_.FreeBuried();
  scenes_.reset();
  while (!locals_.empty()) std::exchange(locals_, {});
}

Device& Device::Current() {
  if (!current_device) throw std::logic_error("no device is current on this thread");
  return *current_device;
}

void Device::Tick(Seconds elapsed) {
  const Scope scope(*this);
  clock_.BeginFrame(elapsed);
  input_.BeginFrame();
  if (input_.touched()) clock_.Touch();
  scenes_->Advance();
  lifecycle_.RunStarts();

  ports_.http.Poll();
  Guarded("a poll", [this] { OnPoll(); });
  dispatcher_.Drain();
  lifecycle_.RunStarts();

  while (clock_.TakeFixedStep()) lifecycle_.RunFixedUpdates();
  lifecycle_.RunUpdates();
  scheduler_.Advance();
  lifecycle_.RunStarts();
  scheduler_.EndFrame();

  lifecycle_.FreeBuried();
  preferences_.Flush();
}

Frame Device::Draw() {
  const Scope scope(*this);
  Frame frame{.screen_size = application_.screen_size, .quality_level = application_.quality_level};
  frame.world.time = Time::Now();
  DrawTree(scenes_->root(), frame);
  DrawTree(scenes_->lasting_root(), frame);
  // Mostly they come in order already, and sorting them anyway would move every one.
  if (!std::ranges::is_sorted(frame.interface, {}, &FlatDraw::layer))
    std::ranges::stable_sort(frame.interface, {}, &FlatDraw::layer);
  // From the next frame on, as it is this frame that shows the veil or no longer does.
  clock_.StillAmbient(std::ranges::any_of(frame.interface, [](const FlatDraw& flat) {
    const auto* image = std::get_if<ImageDraw>(&flat.content);
    return image && image->stills_ambient;
  }));
  return frame;
}

void Device::Resize(Vec2 pixels) {
  const Scope scope(*this);
  const Vec2 size = Screen::SizeFor(pixels);
  if (std::exchange(application_.screen_size, size) != size) Guarded("a resize handler", [this] { OnResize(); });
}

void Device::SetPaused(bool paused) {
  const Scope scope(*this);
  if (std::exchange(paused_, paused) != paused) Guarded("a pause handler", [=] { Application::OnPause(paused); });
}

void Device::SetFocused(bool focused) {
  const Scope scope(*this);
  if (std::exchange(focused_, focused) != focused) Guarded("a focus handler", [=] { Application::OnFocus(focused); });
}

void Device::Shutdown() {
  const Scope scope(*this);
  Guarded("a quit handler", [] { Application::OnQuit(); });
  scenes_->UnloadAll();
  preferences_.Flush();
}

void* detail::CurrentDeviceLocal(const void* name, std::shared_ptr<void> (*make)()) {
  auto& locals = Device::Current().locals_;
  if (const auto found = locals.find(name); found != locals.end()) return found->second.get();
  auto value = make();  // First, because its constructor may reach for another local.
  return locals.emplace(name, std::move(value)).first->second.get();
}

}  // namespace kestrune
