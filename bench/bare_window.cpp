// The yardstick window: a bare SDL2 window that fills its surface once. By default it leaves
// at once (start-up); with --run-ms N it stays open N milliseconds, waiting on its events as a
// native tool does (idle CPU), and paints itself whole again at each key (key to present);
// --size WxH opens it at another size than 800 x 480. It prints when its first frame was shown
// (first-frame-epoch-ns, wall clock) and, as it leaves, its resident memory (resident-kb) on
// the error output.
// Built with QX_BARE_WITH_TEXT it also lays out and paints a line of text with Pango on Cairo:
// the memory of a window of a toolkit that stands on the same libraries as the app.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/resident_memory.h"

#if QX_BARE_WITH_TEXT
#include <cairo.h>
#include <pango/pangocairo.h>
#endif

namespace {

void paint(SDL_Window* w) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  if (!s) return;
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 24, 29));
#if QX_BARE_WITH_TEXT
  if (s->format->BytesPerPixel == 4) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    cairo_surface_t* cs = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_RGB24, s->w, s->h, s->pitch);
    cairo_t* cr = cairo_create(cs);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans 22");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Bare window 0123456789", -1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 20, 20);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(cs);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }
#endif
  SDL_UpdateWindowSurface(w);
}

}  // namespace

int main(int argc, char** argv) {
  long runMs = 0;
  int width = 800, height = 480;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--run-ms") == 0 && i + 1 < argc) {
      runMs = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "bare window: --size needs WIDTHxHEIGHT\n");
        return 2;
      }
    }
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE);
  if (!w) return 1;
  paint(w);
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
    // A key paints it whole again: the shortest way a key can take to the screen, the anchor
    // of the app's key to present.
    if (e.type == SDL_KEYDOWN ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
      paint(w);
    }
  }
  std::fprintf(stderr, "resident-kb %ld\n", qx::app::residentKb());
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
