// Runs a world in a real window: tells its Device the facts, carries out its requests, feeds its Input and draws it.
//
// Losing or gaining the focus is a pause change, and the world goes on running; minimised, it is not drawn. A window
// wider than a tablet gets bars at its sides. Closing it, SIGHUP, SIGINT and SIGTERM end the run as a quit
// request does.
#pragma once

#include <chrono>

#include "engine/host/display.h"
#include "engine/scene/world.h"

union SDL_Event;

namespace engine {

// It must outlive the world that it hosts.
class WindowHost : public Object {
 public:
  // Throws DisplayError.
  WindowHost(const std::string& title, glm::ivec2 size);

  // Before the world's first scene is built.
  void prepare(World& world);
  void set_icon(std::string_view picture);
  // Until the world asks to quit.
  void run(World& world);

 private:
  void read_facts();
  void follow_requests();
  void take(const SDL_Event& event);
  void take_window_change(int change);
  void take_key(const SDL_Event& event);
  Vec2 screen_point(Vec2 window_point) const;
  int finger_number(int64_t finger);
  void draw();

  Display display_;
  glm::ivec2 window_size_{1};  // in the desktop's units, which may be several pixels each
  glm::ivec2 pixel_size_{1};
  int side_bar_ = 0;
  bool focused_ = true;
  bool visible_ = true;
  std::optional<bool> vertical_sync_;
  std::vector<std::optional<int64_t>> fingers_;                 // by the number that the world knows them by
  std::chrono::steady_clock::time_point next_network_reading_;  // listing the interfaces each frame would be waste
};

}  // namespace engine
