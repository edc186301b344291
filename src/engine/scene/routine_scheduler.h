// Keeps the world's routines and resumes them when their waits are over. Only the scene's own code uses it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineHandle add(Routine routine);
  void run_first_step();  // of the routine added last

  void resume_due();
  void resume_at_frame_end();

 private:
  template <class IsDue>
  void resume_each(IsDue is_due);

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
