// Reading the text on an X display's clipboard (the CLIPBOARD selection) over a connection of
// our own, with the incremental transfer that owners use for texts larger than their chunk.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace qx::app {

// How long and how much a read may take.
struct SelectionLimits {
  // The owner's every answer (the reply to our request, each next chunk) must come this soon.
  std::chrono::milliseconds step{1000};
  // And the whole read must end this soon, however the owner trickles its chunks.
  std::chrono::milliseconds total{5000};
  // A text larger than this is refused whole.
  std::size_t maxBytes = std::size_t{64} << 20;
  // Called about every 10 ms while the read waits: the app's own window may be the owner, and
  // it answers only when its events are pumped.
  std::function<void()> whileWaiting;
};

struct SelectionText {
  std::string text;     // UTF-8
  std::string failure;  // why the text is empty, in English; "" when the read went through
};

// The clipboard's text on the display named `display` (null: the one DISPLAY names), asked for
// as UTF-8 and else as Latin-1 (given back as UTF-8). An empty clipboard gives an empty text
// and no failure; no display, a silent or vanished owner, a refused or too large text give an
// empty text and the reason. Never waits longer than `limits.total`.
SelectionText readClipboardSelection(const char* display, const SelectionLimits& limits = {});

}  // namespace qx::app
