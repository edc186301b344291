#include "engine/host/display.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// The software renderer gives each frame to a thread for every core. On a large machine the threads cost more in
// handing the frame around than they save, and two already draw a frame in its time. A player's own choice stands.
void limit_software_renderer_threads() {
  constexpr const char* kThreads = "2";
  setenv("LP_NUM_THREADS", kThreads, 0);
}

// Without a display SDL does not fail: it falls back to one of these.
bool fell_back_to_nothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

glm::ivec2 fit_desktop(glm::ivec2 size) {
  constexpr int kTitleBar = 48;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h - kTitleBar >= size.y) return size;
  return size * std::max(room.h - kTitleBar, size.y / 4) / size.y;
}

}  // namespace

void show_failure(const std::string& title, const std::string& message) {
  // SDL tries one way of showing a box after another, and its error is only the last one's; so each error that it
  // raises on the way is kept. It draws the box of the X server in a child process, which cannot hand its errors
  // back and says them at once: that is where a missing font shows.
  struct Errors {
    pid_t caller = getpid();
    std::vector<std::string> seen;
  } errors;
  SDL_LogOutputFunction previous_output = nullptr;
  void* previous_data = nullptr;
  SDL_LogGetOutputFunction(&previous_output, &previous_data);
  const SDL_LogPriority previous_priority = SDL_LogGetPriority(SDL_LOG_CATEGORY_ERROR);
  SDL_LogSetPriority(SDL_LOG_CATEGORY_ERROR, SDL_LOG_PRIORITY_DEBUG);
  SDL_LogSetOutputFunction(
      [](void* into, int category, SDL_LogPriority, const char* error) {
        auto& errors = *static_cast<Errors*>(into);
        if (category != SDL_LOG_CATEGORY_ERROR) return;
        if (getpid() != errors.caller) {
          // The log's lock may have been held by another thread when the child was made.
          const std::string line = fmt::format("warning: the failure's window could not be drawn: {}\n", error);
          [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        } else if (errors.seen.empty() || errors.seen.back() != error) {
          errors.seen.emplace_back(error);
        }
      },
      &errors);
  const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
  SDL_LogSetOutputFunction(previous_output, previous_data);
  SDL_LogSetPriority(SDL_LOG_CATEGORY_ERROR, previous_priority);
  if (shown) return;
  if (errors.seen.empty()) errors.seen.emplace_back(SDL_GetError());
  log_warning(fmt::format("the failure could not be shown in a window: {}", fmt::join(errors.seen, "; ")));
}

Display::Display() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") != 0) fail(fmt::format("cannot draw off screen ({})", SDL_GetError()));
  open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

Display::Display(const std::string& title, glm::ivec2 size) {
  limit_software_renderer_threads();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // The Wayland library complains on standard error when it is asked in vain.
  const bool only_x11 = !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("XDG_RUNTIME_DIR");
  if (only_x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || fell_back_to_nothing())
    fail("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  open(title, fit_desktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window_, size.x / 4, size.y / 4);
}

void Display::open(const std::string& title, glm::ivec2 size, uint32_t flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
}

void Display::fail(const std::string& message) {
  close();
  throw DisplayError(message);
}

void Display::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_VideoQuit();
  SDL_Quit();
}

}  // namespace engine
