#include "app/window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace qx::app {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// How long the window waits for input at most while work is out on another thread.
constexpr double kOutsideWaitMs = 4;

}  // namespace

Window::Window(platform::Stage& stage, platform::EventLoop& loop, const platform::Device& device,
               const render::Painter& painter, platform::Clipboard& clipboard)
    : stage_(stage),
      loop_(loop),
      device_(device),
      painter_(painter),
      input_(stage, clipboard, [this](int x, int y) { return toDesign(x, y); }) {
  window_ = SDL_CreateWindow("Quantorix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(platform::Stage::kWidth),
                             static_cast<int>(platform::Stage::kHeight),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) {
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    SDL_StartTextInput();
  }
  onCloseRequest(nullptr);
}

void Window::onCloseRequest(std::function<void()> handler) {
  if (!handler) handler = [this] { closed_ = true; };
  input_.onCloseRequest(std::move(handler));
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

platform::Point Window::toDesign(int wx, int wy) const {
  // Mouse positions are in window points; the surface may have more pixels (HiDPI).
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  double px = s && ww > 0 ? static_cast<double>(s->w) / ww : 1;
  double py = s && wh > 0 ? static_cast<double>(s->h) / wh : 1;
  return {(wx * px - offX_) / scale_, (wy * py - offY_) / scale_};
}

bool Window::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000 &&
                surface->format->Gmask == 0x0000FF00 && surface->format->Bmask == 0x000000FF;
  SDL_Surface* target = surface;
  if (!direct) {
    target = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return false;
  }
  double scale = std::min(target->w / platform::Stage::kWidth, target->h / platform::Stage::kHeight);
  double offX = std::floor((target->w - platform::Stage::kWidth * scale) / 2);
  double offY = std::floor((target->h - platform::Stage::kHeight * scale) / 2);
  // Only the parts of the stage that changed, when the surface is the one drawn last time.
  std::optional<std::vector<platform::Rect>> areas = stage_.dirtyAreas();
  bool sameLayout = direct && scale == scale_ && offX == offX_ && offY == offY_ &&
                    target->w == lastW_ && target->h == lastH_;
  std::vector<SDL_Rect> changed;
  if (areas && sameLayout) {
    for (const platform::Rect& a : *areas) {
      int x1 = std::max(0, static_cast<int>(std::floor(offX + a.x * scale)) - 1);
      int y1 = std::max(0, static_cast<int>(std::floor(offY + a.y * scale)) - 1);
      int x2 = std::min(target->w, static_cast<int>(std::ceil(offX + a.right() * scale)) + 1);
      int y2 = std::min(target->h, static_cast<int>(std::ceil(offY + a.bottom() * scale)) + 1);
      if (x2 > x1 && y2 > y1) changed.push_back({x1, y1, x2 - x1, y2 - y1});
    }
  } else {
    changed.push_back({0, 0, target->w, target->h});
  }
  scale_ = scale;
  offX_ = offX;
  offY_ = offY;
  lastW_ = target->w;
  lastH_ = target->h;
  stage_.setPixelScale(scale_);
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  cairo_surface_t* cs = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(target->pixels), CAIRO_FORMAT_RGB24, target->w, target->h,
      target->pitch);
  cairo_t* cr = cairo_create(cs);
  for (const SDL_Rect& r : changed) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_translate(cr, offX_, offY_);
  cairo_scale(cr, scale_, scale_);
  painter_.paintStage(stage_, cr);
  cairo_destroy(cr);
  cairo_surface_destroy(cs);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!direct) {
    SDL_BlitSurface(target, nullptr, surface, nullptr);
    SDL_FreeSurface(target);
  }
  if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  stage_.clearDirty();
  return true;
}

bool Window::presentPicture(const std::vector<std::uint32_t>& pixels) {
  const int w = static_cast<int>(platform::Stage::kWidth), h = static_cast<int>(platform::Stage::kHeight);
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->w != w || surface->h != h || surface->format->BytesPerPixel != 4 ||
      surface->format->Rmask != 0x00FF0000 || pixels.size() != static_cast<std::size_t>(w) * h) {
    return false;
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch,
                pixels.data() + static_cast<std::size_t>(y) * w, static_cast<std::size_t>(w) * 4);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  scale_ = 1;
  offX_ = offY_ = 0;
  lastW_ = w;
  lastH_ = h;
  stage_.setPixelScale(scale_);
  SDL_UpdateWindowSurface(window_);
  stage_.clearDirty();
  return true;
}

bool Window::handle(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
        e.window.event == SDL_WINDOWEVENT_RESIZED) {
      stage_.markDirty();
    } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
      stage_.pointerLeave();
    }
    return true;
  }
  if (ending()) return false;
  const bool input = input_.handle(e);
  if (!hidden_ && ending()) {
    // The quit shows at once, however long the settings take to reach the disk.
    SDL_HideWindow(window_);
    hidden_ = true;
  }
  return input;
}

void Window::run(const WindowOptions& options) {
  using platform::EventLoop;
  const platform::Clock& clock = loop_.clock();
  bool first = true;
  const double started = clock.nowMs();
  const double endMs = options.exitAfterMs > 0 ? started + options.exitAfterMs : kNever;
  double lastTick = -EventLoop::kFrameMs;
  double lastDraw = -EventLoop::kFrameMs;
  while (!closed_ && !device_.exitRequested()) {
    if (clock.nowMs() >= endMs) return;
    // Show what is there before running queued work, so that the first frame comes at once and
    // work done in steps (the module load) is seen as it goes.
    bool shown = false;
    if (first && options.firstPicture && !stage_.dirty()) {
      shown = presentPicture(*options.firstPicture);
      if (!shown) stage_.markDirty();
    }
    if (!shown && stage_.dirty()) {
      lastDraw = clock.nowMs();
      shown = present();
    }
    if (shown) {
      if (options.onPresented) options.onPresented();
      if (first) {
        first = false;
        if (options.onFirstFrame) options.onFirstFrame();
        if (options.exitAfterFirstFrame) return;
      }
    }
    // Sleep until the user does something, the next frame an animation needs, a retry of a
    // draw that could not be made, or the end of a timed run; queued work does not wait.
    SDL_Event e;
    bool got;
    // Asked before idle(): work that comes back after this is then found queued.
    const bool workOut = loop_.outside() > 0;
    if (!loop_.idle()) {
      got = SDL_PollEvent(&e) == 1;
    } else {
      double until = std::min(loop_.nextFrameMs(), endMs);
      if (stage_.dirty()) until = std::min(until, lastDraw + EventLoop::kFrameMs);
      // Work out on another thread (a file write) comes back into the loop's queue without
      // waking the window: that thread never touches the window system, whose window may be
      // gone by the time it is done. While such work is out, the wait is short.
      if (workOut) until = std::min(until, clock.nowMs() + kOutsideWaitMs);
      if (until == kNever) {
        got = SDL_WaitEvent(&e) == 1;
      } else {
        double wait = std::ceil(until - clock.nowMs());
        got = SDL_WaitEventTimeout(&e, static_cast<int>(std::clamp(wait, 0.0, 60000.0))) == 1;
      }
    }
    while (got) {
      handle(&e);
      got = SDL_PollEvent(&e) == 1;
    }
    // One round of queued work; what it queues in turn waits for the next round.
    loop_.runPending();
    // A tick when an animation needs one, and before a changed stage is drawn, so that it shows
    // the animations as they are now (at most one a frame).
    const double now = clock.nowMs();
    if (loop_.wantsFrames() &&
        (now >= loop_.nextFrameMs() || (stage_.dirty() && now - lastTick >= EventLoop::kFrameMs))) {
      lastTick = now;
      loop_.tick();
    }
  }
}

}  // namespace qx::app
