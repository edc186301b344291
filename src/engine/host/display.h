// A window, or a surface that nobody sees, with an OpenGL ES 3 context that is current for as long as it lives.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

// There is nothing to draw on, or with. The message is for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// In a small window of its own, until the player closes it: for one who started the program from a menu and cannot
// see its standard error. Where it cannot be shown, such as without a display, it logs why.
void show_failure(const std::string& title, const std::string& message);

class Display {
 public:
  // Off screen: needs no display.
  Display();
  // Smaller than asked where the desktop is.
  Display(const std::string& title, glm::ivec2 size);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { close(); }

  SDL_Window* window() const { return window_; }

 private:
  void open(const std::string& title, glm::ivec2 size, uint32_t flags);
  [[noreturn]] void fail(const std::string& message);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
