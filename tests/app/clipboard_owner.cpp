#include "clipboard_owner.h"

// gtest comes before Xlib, whose macros (None among them) would rewrite gtest's own names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace qx::test {

namespace {

// One incremental transfer under way: where its chunks go and how far it has come.
struct Transfer {
  ::Window requestor;
  Atom property;
  std::size_t sent = 0;
};

int forgiveLostWindows(Display*, XErrorEvent* e) {
  if (e->error_code != BadWindow) {
    ADD_FAILURE() << "X error " << static_cast<int>(e->error_code) << " on request "
                  << static_cast<int>(e->request_code);
  }
  return 0;
}

}  // namespace

struct LostRequestorsForgiven::Previous {
  XErrorHandler handler;
};

LostRequestorsForgiven::LostRequestorsForgiven()
    : previous_(std::make_unique<Previous>(Previous{XSetErrorHandler(&forgiveLostWindows)})) {}

LostRequestorsForgiven::~LostRequestorsForgiven() { XSetErrorHandler(previous_->handler); }

ClipboardOwner::ClipboardOwner(const std::string& display, OwnerOptions options)
    : options_(std::move(options)) {
  if (pipe(stop_) != 0) return;
  std::promise<bool> took;
  std::future<bool> owns = took.get_future();
  thread_ = std::thread([this, display, took = std::move(took)]() mutable { run(display, took); });
  owns_ = owns.get();
}

ClipboardOwner::~ClipboardOwner() {
  if (thread_.joinable()) {
    const char stop = 1;
    (void)!write(stop_[1], &stop, 1);
    thread_.join();
  }
  for (int fd : stop_) {
    if (fd >= 0) close(fd);
  }
}

void ClipboardOwner::run(const std::string& name, std::promise<bool>& took) {
  Display* d = XOpenDisplay(name.c_str());
  if (!d) {
    took.set_value(false);
    return;
  }
  const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
  const Atom targets = XInternAtom(d, "TARGETS", False);
  const Atom incr = XInternAtom(d, "INCR", False);
  const Atom type = options_.latin1 ? XA_STRING : XInternAtom(d, "UTF8_STRING", False);
  const ::Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, clipboard, window, CurrentTime);
  const bool owns = XGetSelectionOwner(d, clipboard) == window;
  took.set_value(owns);
  const std::string& text = options_.text;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::vector<Transfer> transfers;

  // Answers one request: the list of forms, or the text whole, or the start of a transfer.
  auto answer = [&](const XSelectionRequestEvent& r) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = r.requestor;
    reply.selection = r.selection;
    reply.target = r.target;
    reply.time = r.time;
    reply.property = None;
    const Atom property = r.property == None ? r.target : r.property;
    if (r.target == targets) {
      const Atom forms[] = {targets, type};
      XChangeProperty(d, r.requestor, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(forms), 2);
      reply.property = property;
    } else if (r.target == type && text.size() <= options_.chunk) {
      XChangeProperty(d, r.requestor, property, type, 8, PropModeReplace, bytes,
                      static_cast<int>(text.size()));
      reply.property = property;
    } else if (r.target == type) {
      // The INCR marker holds a lower bound of the size; the chunks follow its deletion.
      const long size = static_cast<long>(text.size());
      XSelectInput(d, r.requestor, PropertyChangeMask);
      XChangeProperty(d, r.requestor, property, incr, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&size), 1);
      std::erase_if(transfers, [&](const Transfer& t) {
        return t.requestor == r.requestor && t.property == property;
      });
      transfers.push_back({r.requestor, property});
      reply.property = property;
    }
    XSendEvent(d, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(d);
  };
  // The next chunk of a transfer whose property the requestor deleted; false once the owner
  // is to vanish.
  auto nextChunk = [&](const XPropertyEvent& p) {
    auto t = std::find_if(transfers.begin(), transfers.end(), [&](const Transfer& x) {
      return x.requestor == p.window && x.property == p.atom;
    });
    if (t == transfers.end()) return true;
    if (options_.dawdle.count() > 0) std::this_thread::sleep_for(options_.dawdle);
    const std::size_t n = std::min(options_.chunk, text.size() - t->sent);
    XChangeProperty(d, t->requestor, t->property, type, 8, PropModeReplace, bytes + t->sent,
                    static_cast<int>(n));
    XFlush(d);
    t->sent += n;
    if (n == 0) {
      transfers.erase(t);
      return true;
    }
    return ++chunks_ != options_.vanishAfter;
  };

  bool live = owns;
  while (live) {
    while (live && XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == SelectionRequest && !options_.silent) answer(e.xselectionrequest);
      if (e.type == PropertyNotify && e.xproperty.state == PropertyDelete) {
        live = nextChunk(e.xproperty);
      }
    }
    if (!live) break;
    pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {stop_[0], POLLIN, 0}};
    poll(fds, 2, -1);
    if (fds[1].revents != 0) break;
  }
  XCloseDisplay(d);
}

}  // namespace qx::test
