// Stamps an SDL2 program's input events and window presents from the outside, for
// bench/figures.sh: loaded with LD_PRELOAD, it stands in front of SDL's event and present calls,
// passes each on to SDL and writes one line per input event taken and per present made, with
// wall-clock nanoseconds (CLOCK_REALTIME, as `date +%s%N` gives):
//   event KIND NS              KIND: keydown, keyup, text, mousedown, mouseup
//   present START END PIXELS   PIXELS: the area presented (the whole surface, or the sum of the
//                              rectangles given)
// The lines go to the file named by QX_STAMPS_LOG (standard error without it).
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static FILE* stamps;

static long long wallNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static FILE* out(void) {
  if (!stamps) {
    const char* path = getenv("QX_STAMPS_LOG");
    stamps = path ? fopen(path, "w") : NULL;
    if (!stamps) stamps = stderr;
    // A line at a time: the program may be ended by a signal at any point.
    setvbuf(stamps, NULL, _IOLBF, 0);
  }
  return stamps;
}

// Finds the next definition of a symbol after this library, SDL's own, and stores it in the
// function pointer at `slot` (copied, as ISO C has no cast from an object pointer to a function).
static void next(const char* name, void* slot, size_t size) {
  void* f = dlsym(RTLD_NEXT, name);
  if (!f || size != sizeof f) {
    fprintf(stderr, "present_stamps: no %s after this library\n", name);
    abort();
  }
  memcpy(slot, &f, size);
}

static void stampEvent(const SDL_Event* e) {
  const char* kind = NULL;
  switch (e->type) {
    case SDL_KEYDOWN: kind = "keydown"; break;
    case SDL_KEYUP: kind = "keyup"; break;
    case SDL_TEXTINPUT: kind = "text"; break;
    case SDL_MOUSEBUTTONDOWN: kind = "mousedown"; break;
    case SDL_MOUSEBUTTONUP: kind = "mouseup"; break;
    default: return;
  }
  fprintf(out(), "event %s %lld\n", kind, wallNs());
}

int SDL_PollEvent(SDL_Event* e) {
  static int (*sdl)(SDL_Event*);
  if (!sdl) next("SDL_PollEvent", &sdl, sizeof sdl);
  const int got = sdl(e);
  if (got == 1 && e) stampEvent(e);
  return got;
}

int SDL_WaitEvent(SDL_Event* e) {
  static int (*sdl)(SDL_Event*);
  if (!sdl) next("SDL_WaitEvent", &sdl, sizeof sdl);
  const int got = sdl(e);
  if (got == 1 && e) stampEvent(e);
  return got;
}

int SDL_WaitEventTimeout(SDL_Event* e, int ms) {
  static int (*sdl)(SDL_Event*, int);
  if (!sdl) next("SDL_WaitEventTimeout", &sdl, sizeof sdl);
  const int got = sdl(e, ms);
  if (got == 1 && e) stampEvent(e);
  return got;
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
  static int (*sdl)(SDL_Window*);
  if (!sdl) next("SDL_UpdateWindowSurface", &sdl, sizeof sdl);
  const long long start = wallNs();
  const int r = sdl(w);
  const long long end = wallNs();
  SDL_Surface* s = SDL_GetWindowSurface(w);
  const long long area = s ? (long long)s->w * s->h : 0;
  fprintf(out(), "present %lld %lld %lld\n", start, end, area);
  return r;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
  static int (*sdl)(SDL_Window*, const SDL_Rect*, int);
  if (!sdl) next("SDL_UpdateWindowSurfaceRects", &sdl, sizeof sdl);
  const long long start = wallNs();
  const int r = sdl(w, rects, n);
  const long long end = wallNs();
  long long area = 0;
  for (int i = 0; i < n; ++i) area += (long long)rects[i].w * rects[i].h;
  fprintf(out(), "present %lld %lld %lld\n", start, end, area);
  return r;
}
