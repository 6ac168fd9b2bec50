// The yardstick window: a bare SDL2 window that fills its surface once. By default it leaves
// at once (start-up); with --run-ms N it stays open N milliseconds, waiting on its events as a
// native tool does (idle CPU).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  long runMs = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--run-ms") == 0 && i + 1 < argc)
      runMs = std::strtol(argv[++i], nullptr, 10);
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                   SDL_WINDOW_RESIZABLE);
  if (!w) return 1;
  SDL_Surface* s = SDL_GetWindowSurface(w);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 24, 29));
  SDL_UpdateWindowSurface(w);
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  std::fprintf(stderr, "first-frame-epoch-ns %lld\n", static_cast<long long>(ns));
  const Uint32 started = SDL_GetTicks();
  bool open = true;
  while (open && runMs > 0) {
    long left = runMs - static_cast<long>(SDL_GetTicks() - started);
    if (left <= 0) break;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(left)) != 1) continue;
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      s = SDL_GetWindowSurface(w);
      if (!s) continue;
      SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 24, 29));
      SDL_UpdateWindowSurface(w);
    }
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
