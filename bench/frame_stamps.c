// Preloaded into the game by first_openings.sh: appends the wall-clock time of each frame shown, in nanoseconds, to
// the file that FRAME_STAMPS names.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*swap)(SDL_Window*);
  static FILE* stamps;
  if (!swap) {
    swap = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    const char* path = getenv("FRAME_STAMPS");
    stamps = path ? fopen(path, "w") : NULL;
  }
  swap(window);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  if (stamps) {
    fprintf(stamps, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fflush(stamps);
  }
}
