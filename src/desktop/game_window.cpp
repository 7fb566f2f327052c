/*
 * Runs the game's frame loop on SDL and answers what the device asks of its host. Each turn of the
 * loop empties SDL's event queue into the device's input, resizes and ticks the device, draws, and
 * sleeps until the next frame is due. Mouse positions arrive in window units with y down and are
 * turned into the game's screen units with y up before the device sees them. Window events also
 * tell the device whether it is paused or focused, and the renderer when to forget what the window
 * shows.
 */
#include "desktop/game_window.h"

#include <glib.h>

#include <chrono>
#include <thread>

#include "desktop/package_files.h"
#include "desktop/render/gl.h"
#include "engine/device.h"
#include "engine/frame.h"
#include "engine/http.h"

namespace kestrune {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr glm::ivec2 kSmallestWindow{640, 360};

// V without Ctrl counts as any other key. The characters typed do not come from here but from
// SDL_TEXTINPUT events.
Key KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE: return Key::kBack;
    case SDLK_SPACE: return Key::kSpace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_TAB: return Key::kTab;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    case SDLK_v: return key.mod & KMOD_CTRL ? Key::kPaste : Key::kOther;
    default: return Key::kOther;
  }
}

}  // namespace

// The window must be built before the renderer, because ShowsInPart has its answer only once the
// window's context exists.
GameWindow::GameWindow(const std::filesystem::path& assets, std::filesystem::path cache, glm::ivec2 size)
    : window_(GlWindow::Kind::kOnScreen, size),
      renderer_(assets, window_.ShowsInPart() ? Renderer::Window::kShowsInPart : Renderer::Window::kLosesPicture),
      art_(assets / "art"),
      cache_(std::move(cache)) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
  // With this hint, the click that brings the window to the front also reaches the game as a
  // press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Waiting for the display would stop the frames of a covered window on some desktops, and an online match with them.
  SDL_GL_SetSwapInterval(0);
  // SDL holds the screen saver off by default, so it is let back in until the game calls
  // KeepScreenAwake.
  SDL_EnableScreenSaver();
}

void GameWindow::Run(Device& device) {
  const Device::Scope scope(device);
  auto last_frame = SteadyClock::now(), next_frame = last_frame;
  for (bool first = true; !Application::QuitDue(); first = false) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, device);
    // Read after the events, so that a resize among them already counts for this frame.
    const glm::ivec2 pixels = Pixels();
    device.Resize(pixels);
    const auto now = SteadyClock::now();
    // The exchange hands over the last frame's time and stores this one's, so a tick covers all
    // the time since the one before, drawing and sleep included.
    device.Tick(std::chrono::duration<Seconds>(now - std::exchange(last_frame, now)).count());
    // A frame that would look as the last one did is not drawn, and the window goes on showing that one.
    if (!minimised_ && renderer_.Draw(device.Draw(), pixels)) window_.Show(renderer_.changed_areas());
    if (first) Log::Info("First frame drawn");

    // The step is added to the last due time and not to the present, so a sleep that overruns a
    // little does not slow the rate. At 60 frames a second the step is 16,666,666 ns.
    next_frame += std::chrono::nanoseconds(std::chrono::seconds(1)) / device.application().target_frame_rate;
    // A late frame starts the schedule anew: with a step of 16 ms and a frame that took 50 ms, the
    // next begins at once, and no burst of frames makes up for the 34 ms.
    next_frame = std::max(next_frame, SteadyClock::now());
    std::this_thread::sleep_until(next_frame);
  }
  device.Shutdown();
}

void GameWindow::Handle(const SDL_Event& event, Device& device) {
  InputState& input = device.input();
  switch (event.type) {
    case SDL_QUIT: return Application::RequestClose();
    case SDL_KEYDOWN: return HandleKey(event.key, device);
    case SDL_TEXTINPUT: return input.Push(input::TextTyped{event.text.text});
    case SDL_MOUSEWHEEL: return input.Push(input::WheelTurned{event.wheel.preciseY});
    case SDL_MOUSEMOTION: return input.Push(input::PointerMoved{ScreenPoint(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 point = ScreenPoint(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONUP) return input.Push(input::PointerReleased{point});
      return input.Push(input::PointerPressed{point});
    }
    case SDL_WINDOWEVENT:
      // A desktop may have lost what the window showed, when it was covered or hidden.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        renderer_.Forget();
      }
      // Read from the window's flags and not worked out from the event, so any window event brings
      // pause and focus up to date.
      minimised_ = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
      device.SetPaused(minimised_);
      device.SetFocused(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS);
      // A pointer that has left goes to (-1, -1), off the screen, so that nothing stays under it.
      // While it is held, its last position stands and a drag can go on.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !input.PointerHeld())
        input.Push(input::PointerMoved{Vec2(-1)});
      return;
  }
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key, Device& device) {
  if (key.keysym.sym == SDLK_F11) {
    const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    if (!key.repeat) SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (!key.repeat || key.keysym.sym != SDLK_ESCAPE) {
    // A held key repeats for the game, except Escape, where one long press would otherwise go back
    // several times.
    device.input().Push(input::KeyPressed{KeyOf(key.keysym)});
  }
}

// SDL gives mouse positions in window units, so the window's size is used here and not Pixels,
// which may be larger. In a window 720 high, the bottom left point (0, 719) becomes (0.5, 0.5),
// the middle of its pixel, and is then scaled to the game's screen.
Vec2 GameWindow::ScreenPoint(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return (Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(size) * Screen::SizeFor(size);
}

glm::ivec2 GameWindow::Pixels() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  // At least 1 each way, so that neither the device nor the renderer is given an empty area.
  return glm::max(pixels, 1);
}

std::int64_t GameWindow::UtcSeconds() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

std::string GameWindow::Description() {
  return fmt::format("Desktop{}{}", SDL_GetPlatform(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

std::string GameWindow::ClipboardText() { return CHandle<char, SDL_free>(SDL_GetClipboardText()).get(); }

void GameWindow::SetClipboardText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

bool GameWindow::OpenUrl(std::string_view url) {
  // The address is checked first, so that nothing but a web address is handed to the desktop to
  // open.
  return IsWebAddress(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

void GameWindow::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::filesystem::path GameWindow::PicturesFolder() {
  // GLib gives null when the user's settings name no pictures folder.
  const char* const chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return chosen ? chosen : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

void GameWindow::SavePicture(const Frame& frame, const std::filesystem::path& file) {
  renderer_.Capture(frame, Pixels()).SavePng(file);
}

std::string GameWindow::PaintSprite(const Sprite& sprite) { return PaintSpritePng(art_, sprite); }

}  // namespace kestrune
