// The yardstick for start-up: a bare SDL2 window that fills its surface once and leaves.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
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
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
