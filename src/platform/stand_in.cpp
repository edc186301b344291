/*
 * Keeps callbacks in a queue and runs them from the world's input event once a later frame has
 * begun.
 */
#include "platform/stand_in.h"

#include <deque>

namespace reeflark {
namespace {

class PendingAnswers : public engine::Object {
 public:
  PendingAnswers() { engine::world().on_input.add(this, &PendingAnswers::deliver); }

  void add(const engine::Object& owner, std::function<void()> answer) {
    queue_.push_back({&owner, std::move(answer), engine::world().time.frame});
  }

 private:
  struct Entry {
    engine::Handle<const engine::Object> owner;
    std::function<void()> answer;
    int64_t asked_in_frame;
  };

  void deliver() {
    // Entries stand in the order of asking, so the first one from the current frame ends the loop.
    // An answer that asks again in frame 11 is served in frame 12.
    while (!queue_.empty() && queue_.front().asked_in_frame < engine::world().time.frame) {
      // The entry leaves the queue before it is called, because the answer may add new ones.
      const Entry entry = std::move(queue_.front());
      queue_.pop_front();
      if (entry.owner) entry.answer();
    }
  }

  std::deque<Entry> queue_;
};

}  // namespace

void answer_later(const engine::Object& owner, std::function<void()> answer) {
  engine::service<PendingAnswers>().add(owner, std::move(answer));
}

}  // namespace reeflark
