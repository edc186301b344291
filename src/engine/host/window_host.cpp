/*
 * Runs a world in a desktop window. Each turn of the loop passes SDL's events to the input,
 * refreshes the facts in Device, steps the world, carries out the requests the game left in
 * Device, and sleeps until the next frame is due. Drawing hangs on the world's on_draw event. The
 * sizes and side bar that read_facts works out are shared by drawing and by the mapping of mouse
 * and finger positions.
 */
#include "engine/host/window_host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/reachability.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr float kWidestScreen = 3.0F / 4;
// A desktop's own density says nothing of how large the game appears, so the window stands for a phone this tall.
constexpr float kPhoneInches = 4;
// Out of sight nothing is drawn, and ten steps a second are all that the clocks, the sound and the network need.
constexpr int kHiddenFrameRate = 10;

// Set from a signal handler, which may do no more.
volatile std::sig_atomic_t ending_signal = 0;

void on_ending_signal(int signal) { ending_signal = signal; }

// Without a preferred locale the defaults in Device stand; a locale without a country clears the
// region, so that it does not keep the default one.
void read_locale(Device& facts) {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales && locales->language) {
    facts.language = locales->language;
    facts.region = locales->country ? locales->country : "";
  }
  SDL_free(locales);
}

}  // namespace

WindowHost::WindowHost(const std::string& title, glm::ivec2 size) : display_(title, size) {
  // A server that hangs up must be a failed request, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  // Closing the terminal that started the game is a quit like any other, and it saves.
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, on_ending_signal);
}

// The world must already be the running one, because read_facts writes to device(). Reading the
// facts here gives the world a real screen size before its first step.
void WindowHost::prepare(World& world) {
  Device& facts = world.service<Device>();
  read_locale(facts);
  read_facts();
  facts.on_copy_text.add(*this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  facts.on_open_url.add(*this, [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log_warning(fmt::format("Could not open {}: {}", url, SDL_GetError()));
  });
  world.on_draw.add(*this, [this] { draw(); });
}

void WindowHost::set_icon(std::string_view picture) {
  constexpr int kSide = 128;
  std::optional<Bitmap> icon = load_picture(picture, glm::ivec2(kSide));
  if (!icon) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
  // The surface only borrows the bitmap's pixels, so the icon must outlive it; SDL takes its own
  // copy for the window.
  SDL_SetWindowIcon(display_.window(), surface);
  SDL_FreeSurface(surface);
}

void WindowHost::run(World& world) {
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  while (!device().quit_requested) {
    for (SDL_Event event; SDL_PollEvent(&event);) take(event);
    // The handler only leaves a number, and the quit is raised here. The rest of this turn still
    // runs, so the world gets one more step before the loop ends.
    if (ending_signal != 0) device().quit_requested = true;
    read_facts();
    const Clock::time_point now = Clock::now();
    // The exchange stores the new time and returns the old one, so no time between steps is lost
    // or counted twice.
    world.step(float(Seconds(now - std::exchange(previous, now)).count()));
    follow_requests();

    // Not every display waits for its refresh, so the rate is kept here. The frames after a late one come sooner, to
    // keep the rate; a frame more than one late is given up, rather than rushed through.
    const int rate = visible_ ? device().target_frame_rate : std::min(device().target_frame_rate, kHiddenFrameRate);
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(rate, 1)));
    // At 30 frames a second the period is about 33 ms. If a frame due at 0 ends at 50, the next is
    // due at 33, so there is no sleep, and the one after at 66. After a stall of 500 the due time
    // jumps to 467 instead.
    due = std::max(due + period, Clock::now() - period);
    std::this_thread::sleep_until(due);
  }
}

void WindowHost::read_facts() {
  SDL_GetWindowSize(display_.window(), &window_size_.x, &window_size_.y);
  SDL_GL_GetDrawableSize(display_.window(), &pixel_size_.x, &pixel_size_.y);
  // At least 1, since screen_point divides by the window's size.
  window_size_ = glm::max(window_size_, 1);
  pixel_size_ = glm::max(pixel_size_, 1);
  // A 1920 by 1080 drawable allows a screen 810 wide, which leaves 1110 and so a bar of 555 on
  // each side. A narrow window gives a negative remainder, hence no bars. An odd pixel left over
  // goes to the screen.
  side_bar_ = std::max(0, pixel_size_.x - ceil_to_int(float(pixel_size_.y) * kWidestScreen)) / 2;

  Device& facts = device();
  // Listing the interfaces is a round of system calls, so it is done at most once a second and not
  // for each frame.
  if (const Clock::time_point now = Clock::now(); now >= next_network_reading_) {
    facts.network = read_reachability();
    next_network_reading_ = now + std::chrono::seconds(1);
  }
  facts.screen_size = {pixel_size_.x - 2 * side_bar_, pixel_size_.y};
  facts.dpi = float(pixel_size_.y) / kPhoneInches;
  facts.unix_time = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
  const auto whole_seconds = std::time_t(facts.unix_time);
  std::tm local{};
  // The offset includes daylight saving and is read each frame, so it follows a change while the
  // game runs. On failure the last one stands.
  if (localtime_r(&whole_seconds, &local)) facts.utc_offset = int(local.tm_gmtoff);
}

void WindowHost::follow_requests() {
  const Device& requests = device();
  if (vertical_sync_ != requests.vertical_sync) SDL_GL_SetSwapInterval(int(requests.vertical_sync));
  vertical_sync_ = requests.vertical_sync;
  // Compared with SDL's own state, not a remembered one, so text input is started or stopped only
  // when the two differ.
  if (requests.text_input != bool(SDL_IsTextInputActive()))
    requests.text_input ? SDL_StartTextInput() : SDL_StopTextInput();
  requests.keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowHost::draw() {
  // The world goes on stepping while the window is out of sight; only the drawing and the swap are
  // left out.
  if (!visible_) return;
  service<Renderer>().draw_to_window(pixel_size_, side_bar_);
  SDL_GL_SwapWindow(display_.window());
}

Vec2 WindowHost::screen_point(Vec2 window_point) const {
  // Takes the middle of the window's unit, scales it to drawable pixels, then turns y to count
  // from the bottom. With a 540 by 960 window on a 1080 by 1920 drawable, (0, 0) becomes (1,
  // 1919). Points on the left bar get a negative x.
  const Vec2 pixel = (window_point + 0.5F) / Vec2(window_size_) * Vec2(pixel_size_);
  return {pixel.x - float(side_bar_), float(pixel_size_.y) - pixel.y};
}

// Gives SDL's arbitrary finger ids small, steady numbers, reusing the lowest free slot before
// adding one. If fingers A and B hold 0 and 1 and A lifts, a new finger C gets 0 while B stays 1.
int WindowHost::finger_number(int64_t finger) {
  auto slot = std::find(fingers_.begin(), fingers_.end(), finger);
  if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = finger;
  return int(slot - fingers_.begin());
}

void WindowHost::take(const SDL_Event& event) {
  const auto mouse = [&] { return screen_point({event.button.x, event.button.y}); };
  // SDL gives finger positions as fractions of the window, unlike the mouse's, so they are scaled
  // up first.
  const auto touch = [&] { return screen_point(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window_size_)); };
  switch (event.type) {
    case SDL_QUIT: device().quit_requested = true; break;
    case SDL_WINDOWEVENT: take_window_change(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input().press(kMousePointer, mouse());
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input().release(kMousePointer, mouse());
      break;
    case SDL_MOUSEMOTION: input().move(kMousePointer, screen_point({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEWHEEL:
      input().turn_wheel(screen_point({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN: input().press(finger_number(event.tfinger.fingerId), touch()); break;
    case SDL_FINGERMOTION: input().move(finger_number(event.tfinger.fingerId), touch()); break;
    case SDL_FINGERUP: {
      const int number = finger_number(event.tfinger.fingerId);
      input().release(number, touch());
      // Freed only after the release has been passed on under this number; from here another
      // finger may take it.
      fingers_[number].reset();
      break;
    }
    case SDL_KEYDOWN: take_key(event); break;
    case SDL_TEXTINPUT: input().type_text(event.text.text); break;
    case SDL_TEXTEDITING: input().compose_text(event.edit.text); break;
    default: break;
  }
}

void WindowHost::take_key(const SDL_Event& event) {
  const SDL_Keysym key = event.key.keysym;
  // Held down, the back key would close everything and then ask to quit.
  if (event.key.repeat && (!device().text_input || key.sym == SDLK_ESCAPE)) return;
  if (key.sym == SDLK_v && key.mod & KMOD_CTRL && device().text_input) {
    char* pasted = SDL_GetClipboardText();
    input().type_text(pasted);
    // The clipboard text is a copy that the caller must free. Returning here also keeps the "v"
    // from arriving as a key press.
    return SDL_free(pasted);
  }
  // The phone's back key and the keypad's Enter take the names of their common counterparts, so
  // the game need know only one of each.
  std::string name = key.sym == SDLK_AC_BACK ? "escape" : key.sym == SDLK_KP_ENTER ? "return" : SDL_GetKeyName(key.sym);
  for (char& letter : name) letter = char(SDL_tolower(static_cast<unsigned char>(letter)));
  input().press_key(std::move(name));
}

void WindowHost::take_window_change(int change) {
  if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) visible_ = false;
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_MAXIMIZED)
    visible_ = true;

  // Only the change that flips focused_ gets past this, so a repeated event neither pauses nor
  // resumes twice. Focus governs the pause, whereas visible_ governs drawing and the frame rate.
  if (change != (focused_ ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) return;
  focused_ = !focused_;
  if (!focused_) input().lose_focus();
  world().pause(!focused_);
}

}  // namespace engine
