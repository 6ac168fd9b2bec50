// The system clipboard on X as the app reads it, against a private X server and clipboard
// owners of the test's own: short texts handed over in one piece and long ones handed over in
// chunks (as other programs hand over anything above their chunk size) arrive whole; owners
// that stay silent, vanish midway, dawdle or offer too much give an empty text, within the
// read's bounds, and a debug line that says why.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sdl_services.h"
#include "app/x11_selection.h"
#include "clipboard_owner.h"
#include "window_fixture.h"
#include "x_server.h"

namespace qx::test {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr const char* kNoServer =
    "the X clipboard tests need a private Xvfb, which did not start: ";

std::string digits(std::size_t n) {
  std::string s;
  s.reserve(n);
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
  return s;
}
// Exactly n bytes of UTF-8 with characters of one to four bytes among the digits.
std::string mixedUtf8(std::size_t n) {
  static const char* kPieces[] = {"1", "\u20AC", "2", "\u00E4", "3", "\U0001D11E", ",", "5"};
  std::string s;
  s.reserve(n);
  for (std::size_t i = 0;; ++i) {
    const char* piece = kPieces[i % std::size(kPieces)];
    if (s.size() + std::strlen(piece) > n) break;
    s += piece;
  }
  s.append(n - s.size(), '0');
  return s;
}
// Whether some chunk's edge falls inside a character.
bool cutsACharacter(const std::string& text, std::size_t chunk) {
  for (std::size_t at = chunk; at < text.size(); at += chunk) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) return true;
  }
  return false;
}
int chunksOf(std::size_t size, std::size_t chunk) {
  return size <= chunk ? 0 : static_cast<int>((size + chunk - 1) / chunk);
}
// Equal texts, or their sizes and where they first differ (not megabytes of both).
::testing::AssertionResult sameText(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return ::testing::AssertionFailure() << "got " << got.size() << " bytes, want " << want.size()
                                       << ", first difference at byte " << at;
}
bool logSays(const platform::Log& log, const std::string& part) {
  for (const std::string& line : log.lines()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// A private X server named in DISPLAY for the life of a test (DISPLAY as it was afterwards).
class OnPrivateDisplay {
 public:
  OnPrivateDisplay() {
    if (const char* was = std::getenv("DISPLAY")) displayWas_ = was;
    if (server_.ok()) setenv("DISPLAY", server_.display().c_str(), 1);
  }
  ~OnPrivateDisplay() {
    if (displayWas_) {
      setenv("DISPLAY", displayWas_->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }
  OnPrivateDisplay(const OnPrivateDisplay&) = delete;
  OnPrivateDisplay& operator=(const OnPrivateDisplay&) = delete;

 protected:
  std::unique_ptr<ClipboardOwner> own(OwnerOptions options) {
    auto owner = std::make_unique<ClipboardOwner>(server_.display(), std::move(options));
    EXPECT_TRUE(owner->owns()) << "the test's owner could not take the clipboard";
    return owner;
  }

  XServer server_;
  LostRequestorsForgiven forgiven_;

 private:
  std::optional<std::string> displayWas_;
};

// SDL on its X driver against the private server, and the clipboard as the app holds it.
class X11Clipboard : public OnPrivateDisplay, public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok()) << kNoServer << server_.error();
    video_.emplace("x11");
    ASSERT_TRUE(video_->ok()) << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  }
  void TearDown() override { video_.reset(); }

  std::optional<SdlVideo> video_;
  platform::Log log_{false};
  app::SdlClipboard clipboard_{&log_};
};

TEST_F(X11Clipboard, TextsInOnePieceAndInChunksArriveWhole) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t chunk;
    bool cutsCharacters;  // some chunk edge falls inside a character
  };
  const std::vector<Case> cases = {
      {"three characters in one piece", "1.5", 4000, false},
      {"5,000 digits in chunks of 4,000 bytes", digits(5000), 4000, false},
      {"300,000 bytes of UTF-8 in chunks of 4,000 bytes", mixedUtf8(300000), 4000, true},
      {"2,000,000 bytes of UTF-8 in chunks of 256 KiB", mixedUtf8(2000000), 262144, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(cutsACharacter(c.text, c.chunk), c.cutsCharacters);
    log_.clear();
    auto owner = own({.text = c.text, .chunk = c.chunk});
    // Pasted twice, as a user does: the second read is whole too.
    EXPECT_TRUE(sameText(clipboard_.text(), c.text));
    EXPECT_TRUE(sameText(clipboard_.text(), c.text));
    EXPECT_EQ(owner->chunksSent(), 2 * chunksOf(c.text.size(), c.chunk));
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
  }
}

TEST_F(X11Clipboard, ALatin1TextComesAsUtf8) {
  std::string latin1, utf8;
  for (int i = 0; i < 834; ++i) {
    latin1 += "\xC4\xB5 12 ";
    utf8 += "\u00C4\u00B5 12 ";
  }
  struct Case {
    const char* what;
    std::string latin1, utf8;
  };
  const std::vector<Case> cases = {
      {"in one piece", "\xB5m 1,5 \xC4", "\u00B5m 1,5 \u00C4"},
      {"5,004 bytes in chunks of 4,000", latin1, utf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto owner = own({.text = c.latin1, .chunk = 4000, .latin1 = true});
    EXPECT_TRUE(sameText(clipboard_.text(), c.utf8));
  }
}

TEST_F(X11Clipboard, AnEmptyClipboardGivesAnEmptyTextWithoutComplaint) {
  EXPECT_EQ(clipboard_.text(), "");
  EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

TEST_F(X11Clipboard, TheAppsOwnCopyComesBackAndAnEmptyOneIsNoWait) {
  // While the app owns the clipboard, its own window answers the second read; an unanswered
  // request would show as a debug line.
  for (const std::string& text : {std::string("12"), digits(300000), std::string()}) {
    SCOPED_TRACE(text.size());
    clipboard_.setText(text);
    EXPECT_TRUE(sameText(clipboard_.text(), text));
  }
  EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

TEST_F(X11Clipboard, AnOwnerThatNeverAnswersGivesAnEmptyTextWithinTheBound) {
  auto owner = own({.text = digits(5000), .silent = true});
  // Our own read alone gives up after one step's wait and says why.
  app::SelectionLimits limits;
  limits.step = milliseconds(300);
  limits.total = milliseconds(3000);
  auto start = Clock::now();
  const app::SelectionText read = app::readClipboardSelection(nullptr, limits);
  EXPECT_LT(Clock::now() - start, limits.total);
  EXPECT_EQ(read.text, "");
  EXPECT_EQ(read.failure, "the clipboard's owner did not answer within 300 ms");

  // The app's paste: SDL's own wait (a second), then ours, both bounded.
  start = Clock::now();
  EXPECT_EQ(clipboard_.text(), "");
  const app::SelectionLimits bounds;
  EXPECT_LT(Clock::now() - start, milliseconds(1000) + bounds.total);
  EXPECT_TRUE(logSays(log_, "clipboard: ")) << "no debug line says why the text is empty";
}

TEST_F(X11Clipboard, AnOwnerThatVanishesMidwayGivesAnEmptyTextAndADebugLine) {
  auto owner = own({.text = mixedUtf8(300000), .chunk = 4000, .vanishAfter = 10});
  EXPECT_EQ(clipboard_.text(), "");
  EXPECT_EQ(owner->chunksSent(), 10);
  EXPECT_TRUE(logSays(log_, "clipboard: the clipboard's owner stopped after 40000 bytes"))
      << (log_.lines().empty() ? "(no line)" : log_.lines().front());
}

TEST_F(X11Clipboard, TheReadEndsWhenTheOwnerDawdlesOrTheTextIsTooLarge) {
  struct Case {
    const char* what;
    OwnerOptions owner;
    app::SelectionLimits limits;
    std::string failure;
  };
  app::SelectionLimits slow;
  slow.total = milliseconds(500);
  app::SelectionLimits small;
  small.maxBytes = 100000;
  const std::vector<Case> cases = {
      {"an owner slower than the whole read may take",
       {.text = digits(50000), .chunk = 4000, .dawdle = milliseconds(100)},
       slow,
       "no next part within the whole read's 500 ms"},
      {"a text in chunks above the size bound",
       {.text = digits(300000), .chunk = 4000},
       small,
       "the clipboard's text is larger than 100000 bytes"},
      {"a text in one piece above the size bound",
       {.text = digits(300000), .chunk = 1 << 20},
       small,
       "the clipboard's text is larger than 100000 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto owner = own(c.owner);
    const app::SelectionText read = app::readClipboardSelection(nullptr, c.limits);
    EXPECT_EQ(read.text, "");
    EXPECT_NE(read.failure.find(c.failure), std::string::npos) << read.failure;
  }
}

// The whole app in its window on the private server, its clipboard the system's.
class X11Window : public OnPrivateDisplay, public WindowTest {
 protected:
  X11Window() {
    videoDriver = "x11";
    systemClipboard = &clipboard_;
  }
  void SetUp() override {
    ASSERT_TRUE(server_.ok()) << kNoServer << server_.error();
    h.useClipboard(clipboard_);
    WindowTest::SetUp();
    h.start();
  }

  app::SdlClipboard clipboard_{&h.log()};
};

TEST_F(X11Window, ALongNumberPastesIntoTheConverterByCtrlVAndByThePasteKey) {
  const std::string number = digits(100000);
  auto owner = own({.text = number, .chunk = 4000});
  h.tap("menu_converter");
  choose("length", "meter [m]", "foot [ft]");
  click("mc_converter.input_number");
  pressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_TRUE(sameText(input(), number));

  pressKey(SDLK_a, KMOD_LCTRL);
  pressKey(SDLK_BACKSPACE);
  ASSERT_EQ(input(), "");
  ASSERT_TRUE(h.visible("mc_converter.numpad.coller"));
  click("mc_converter.numpad.coller");
  EXPECT_TRUE(sameText(input(), number));
}

}  // namespace
}  // namespace qx::test
