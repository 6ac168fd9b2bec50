#include "app/x11_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace qx::app {

namespace {

using Clock = std::chrono::steady_clock;

struct CloseDisplay {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct FreeX {
  void operator()(unsigned char* p) const { XFree(p); }
};

// One property of our window, taken (read and deleted) in one request.
struct Property {
  Atom type = None;
  int format = 0;
  std::string bytes;  // the value, for an 8-bit property
  bool tooLarge = false;
};

std::string latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

std::string ms(std::chrono::milliseconds d) { return std::to_string(d.count()) + " ms"; }

// One read: our unmapped window, the request, and the owner's answers as they come.
class Read {
 public:
  Read(Display* d, const SelectionLimits& limits)
      : d_(d),
        limits_(limits),
        end_(Clock::now() + limits.total),
        clipboard_(XInternAtom(d, "CLIPBOARD", False)),
        utf8_(XInternAtom(d, "UTF8_STRING", False)),
        incr_(XInternAtom(d, "INCR", False)),
        property_(XInternAtom(d, "QX_CLIPBOARD", False)) {}

  SelectionText run() {
    if (XGetSelectionOwner(d_, clipboard_) == None) return {};
    // The window exists only to receive the text; XCloseDisplay takes it away with the rest.
    // Property changes are watched from the start, so no step of a transfer can be missed.
    window_ = XCreateSimpleWindow(d_, DefaultRootWindow(d_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d_, window_, PropertyChangeMask);
    for (Atom target : {utf8_, Atom{XA_STRING}}) {
      XConvertSelection(d_, clipboard_, target, property_, window_, CurrentTime);
      XEvent e;
      const bool answered = waitFor(e, [this](const XEvent& ev) {
        return ev.type == SelectionNotify && ev.xselection.requestor == window_;
      });
      if (!answered) return failed("the clipboard's owner did not answer " + late());
      if (e.xselection.property == None) continue;  // not in this form; the next, if any
      Property p = take(limits_.maxBytes);
      if (p.type == incr_) return incremental();
      return finished(p);
    }
    return failed("the clipboard's owner offers no text");
  }

 private:
  // The next event that `wanted` accepts, others dropped, within the step's and the whole
  // read's time; false when that time ran out.
  template <class Wanted>
  bool waitFor(XEvent& e, Wanted wanted) {
    const Clock::time_point until = std::min(Clock::now() + limits_.step, end_);
    for (;;) {
      while (XPending(d_) > 0) {
        XNextEvent(d_, &e);
        if (wanted(e)) return true;
      }
      const Clock::time_point now = Clock::now();
      if (now >= until) return false;
      auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
      if (limits_.whileWaiting) wait = std::min(wait, std::chrono::milliseconds(10));
      pollfd fd{ConnectionNumber(d_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(wait.count()));
      if (limits_.whileWaiting) limits_.whileWaiting();
    }
  }
  // Which of the two bounds ran out.
  std::string late() const {
    return Clock::now() >= end_ ? "within the whole read's " + ms(limits_.total)
                                : "within " + ms(limits_.step);
  }

  // Reads and deletes our property; more than `room` bytes are left unread and refused.
  Property take(std::size_t room) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* raw = nullptr;
    // The length is counted in 32-bit units; one more than the room shows a longer value.
    const long units = static_cast<long>(room / 4 + 1);
    const int status = XGetWindowProperty(d_, window_, property_, 0, units, True,
                                          AnyPropertyType, &type, &format, &items, &after, &raw);
    std::unique_ptr<unsigned char, FreeX> data(raw);
    Property p;
    if (status != Success) return p;
    p.type = type;
    p.format = format;
    if (format == 8 && data) p.bytes.assign(reinterpret_cast<const char*>(data.get()), items);
    p.tooLarge = after > 0 || p.bytes.size() > room;
    return p;
  }

  // The owner hands the text over in chunks: each time we delete the property (taking the
  // INCR marker did), it writes the next one; a chunk of length zero ends the text.
  SelectionText incremental() {
    std::string text;
    Atom type = None;
    for (;;) {
      XEvent e;
      const bool chunk = waitFor(e, [this](const XEvent& ev) {
        return ev.type == PropertyNotify && ev.xproperty.window == window_ &&
               ev.xproperty.atom == property_ && ev.xproperty.state == PropertyNewValue;
      });
      if (!chunk) {
        return failed("the clipboard's owner stopped after " + std::to_string(text.size()) +
                      " bytes: no next part " + late());
      }
      Property p = take(limits_.maxBytes - text.size());
      if (p.tooLarge) return tooLarge();
      if (p.bytes.empty()) break;
      if (p.format != 8 || (type != None && p.type != type)) return notText();
      type = p.type;
      text += p.bytes;
    }
    Property whole;
    whole.type = type == None ? utf8_ : type;
    whole.format = 8;
    whole.bytes = std::move(text);
    return finished(whole);
  }

  SelectionText finished(const Property& p) {
    if (p.tooLarge) return tooLarge();
    if (p.format != 8) return notText();
    if (p.type == utf8_) return {p.bytes, ""};
    if (p.type == XA_STRING) return {latin1ToUtf8(p.bytes), ""};
    return notText();
  }
  SelectionText tooLarge() const {
    return failed("the clipboard's text is larger than " +
                  std::to_string(limits_.maxBytes) + " bytes");
  }
  static SelectionText notText() { return failed("the clipboard's owner gave no text"); }
  static SelectionText failed(std::string why) { return {"", std::move(why)}; }

  Display* d_;
  const SelectionLimits& limits_;
  const Clock::time_point end_;
  const Atom clipboard_, utf8_, incr_, property_;
  ::Window window_ = None;
};

}  // namespace

SelectionText readClipboardSelection(const char* display, const SelectionLimits& limits) {
  std::unique_ptr<Display, CloseDisplay> d(XOpenDisplay(display));
  if (!d) return {"", "cannot open the X display"};
  return Read(d.get(), limits).run();
}

}  // namespace qx::app
