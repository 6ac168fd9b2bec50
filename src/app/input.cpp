/*
 * Turns SDL events into calls on the stage. Pointer positions pass through toDesign_ into design
 * units, typed text loses its control characters, and a key press is tried first as a shortcut,
 * then as a key of the table. A shortcut ends there, so the stage does not also hear it as a key,
 * while character keys yield no code and arrive as text input instead. The last pointer position
 * is kept between events because wheel events of older SDL versions carry none.
 */
#include "app/input.h"

#include <string>

namespace qx::app {

namespace keys = platform::keys;

namespace {

// Every key the runtime knows, by key code and scan code.
constexpr KeyName kKeys[] = {
    {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, keys::Back, false},
    {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, keys::Back, false},
    {SDLK_MENU, SDL_SCANCODE_MENU, keys::Menu, false},
    {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, keys::Menu, false},
    {SDLK_AC_SEARCH, SDL_SCANCODE_AC_SEARCH, keys::Search, false},
    {SDLK_LEFT, SDL_SCANCODE_LEFT, keys::Left, false},
    {SDLK_RIGHT, SDL_SCANCODE_RIGHT, keys::Right, false},
    {SDLK_UP, SDL_SCANCODE_UP, keys::Up, false},
    {SDLK_DOWN, SDL_SCANCODE_DOWN, keys::Down, false},
    {SDLK_HOME, SDL_SCANCODE_HOME, keys::Home, false},
    {SDLK_END, SDL_SCANCODE_END, keys::End, false},
    {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, keys::PageUp, false},
    {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, keys::PageDown, false},
    {SDLK_RETURN, SDL_SCANCODE_RETURN, keys::Enter, false},
    {SDLK_RETURN2, SDL_SCANCODE_RETURN2, keys::Enter, false},
    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, keys::Enter, false},
    {SDLK_TAB, SDL_SCANCODE_TAB, keys::Tab, false},
    {SDLK_KP_TAB, SDL_SCANCODE_KP_TAB, keys::Tab, false},
    {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, keys::Backspace, false},
    {SDLK_KP_BACKSPACE, SDL_SCANCODE_KP_BACKSPACE, keys::Backspace, false},
    {SDLK_DELETE, SDL_SCANCODE_DELETE, keys::Delete, false},
    // The keypad's caret keys, while Num Lock is off (with it on they type digits).
    {SDLK_KP_4, SDL_SCANCODE_KP_4, keys::Left, true},
    {SDLK_KP_6, SDL_SCANCODE_KP_6, keys::Right, true},
    {SDLK_KP_8, SDL_SCANCODE_KP_8, keys::Up, true},
    {SDLK_KP_2, SDL_SCANCODE_KP_2, keys::Down, true},
    {SDLK_KP_7, SDL_SCANCODE_KP_7, keys::Home, true},
    {SDLK_KP_1, SDL_SCANCODE_KP_1, keys::End, true},
    {SDLK_KP_9, SDL_SCANCODE_KP_9, keys::PageUp, true},
    {SDLK_KP_3, SDL_SCANCODE_KP_3, keys::PageDown, true},
    {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, keys::Delete, true},
};

// SDL sets this mask bit in key codes made from a scan code, so Left fails the test and 'a' (0x61)
// passes. Escape and Return pass too, but mapKey finds them in the table before it asks.
bool isCharacter(SDL_Keycode k) { return k != SDLK_UNKNOWN && (k & SDLK_SCANCODE_MASK) == 0; }

bool isLatinLetter(SDL_Keycode k) { return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z'); }

// Drops control characters: text input carries characters to insert, nothing else.
std::string printable(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    // Unsigned, so that UTF-8 bytes from 0x80 up pass the test below; as negative chars they would
    // be dropped like control characters, and accented letters with them.
    unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c != 0x7F) out += *p;
  }
  return out;
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const KeyName> keyNames() { return kKeys; }

std::optional<int> mapKey(const SDL_Keysym& key) {
  const KeyName* name = nullptr;
  for (const KeyName& k : kKeys) {
    if (k.key == key.sym) {
      name = &k;
      break;
    }
  }
  // A key that types a character is that character, wherever it sits; a key whose key code
  // the layout leaves unknown is known by its place.
  if (!name && !isCharacter(key.sym)) {
    for (const KeyName& k : kKeys) {
      if (k.scan == key.scancode) {
        name = &k;
        break;
      }
    }
  }
  // Keypad 4 matches its row by key code even with Num Lock on; the flag then turns the match into
  // nothing.
  if (!name || (name->numLockOff && (key.mod & KMOD_NUM) != 0)) return std::nullopt;
  return name->code;
}

std::optional<Shortcut> shortcutOf(const SDL_Keysym& key) {
  if ((key.mod & KMOD_CTRL) == 0 || (key.mod & KMOD_ALT) != 0) return std::nullopt;
  SDL_Keycode k = key.sym;
  // A Latin letter decides alone, whatever the key's place: on a Dvorak layout the key at the
  // place of C types j, and Ctrl+J must not copy.
  if (isLatinLetter(k)) {
    // Setting bit 0x20 folds the case: 'C' (0x43) becomes 'c' (0x63).
    switch (k | 0x20) {
      case 'c': return Shortcut::Copy;
      case 'x': return Shortcut::Cut;
      case 'v': return Shortcut::Paste;
      case 'a': return Shortcut::SelectAll;
      default: return std::nullopt;
    }
  }
  // Reached by key codes outside a-z and A-Z, such as the Cyrillic letter 0x441 on the C key,
  // which copies by its place.
  switch (key.scancode) {
    case SDL_SCANCODE_C: return Shortcut::Copy;
    case SDL_SCANCODE_X: return Shortcut::Cut;
    case SDL_SCANCODE_V: return Shortcut::Paste;
    case SDL_SCANCODE_A: return Shortcut::SelectAll;
    default: return std::nullopt;
  }
}

// The stage, the clipboard and whatever toDesign captures must outlive this object; toDesign is
// first called when an event arrives, not here.
Input::Input(platform::Stage& stage, platform::Clipboard& clipboard, ToDesign toDesign)
    : stage_(stage), clipboard_(clipboard), toDesign_(std::move(toDesign)) {}

bool Input::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      if (onClose_) onClose_();
      return true;
    case SDL_MOUSEMOTION:
      pointer_ = toDesign_(e.motion.x, e.motion.y);
      stage_.pointerMove(pointer_.x, pointer_.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // Other buttons count as handled but do nothing, and pointer_ stays as it was.
      if (e.button.button == SDL_BUTTON_LEFT) {
        pointer_ = toDesign_(e.button.x, e.button.y);
        stage_.pointerDown(pointer_.x, pointer_.y, e.button.clicks);
      }
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        pointer_ = toDesign_(e.button.x, e.button.y);
        stage_.pointerUp(pointer_.x, pointer_.y);
      }
      return true;
    case SDL_MOUSEWHEEL: wheel(e.wheel); return true;
    case SDL_KEYDOWN: keyDown(e.key); return true;
    case SDL_TEXTINPUT: {
      std::string text = printable(e.text.text);
      if (!text.empty()) stage_.textInput(text);
      return true;
    }
    default: return false;
  }
}

void Input::keyDown(const SDL_KeyboardEvent& key) {
  if (std::optional<Shortcut> s = shortcutOf(key.keysym)) {
    switch (*s) {
      case Shortcut::Copy:
        // With no text to copy, the clipboard keeps what it held.
        if (auto text = stage_.copySelection()) clipboard_.setText(*text);
        break;
      case Shortcut::Cut:
        if (auto text = stage_.cutSelection()) clipboard_.setText(*text);
        break;
      case Shortcut::Paste: stage_.paste(clipboard_.text()); break;
      case Shortcut::SelectAll: stage_.selectAll(); break;
    }
    return;
  }
  std::optional<int> code = mapKey(key.keysym);
  if (!code) return;
  platform::Modifiers mods;
  mods.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  mods.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  // The stage lets a held key repeat its editing action only (Backspace, Delete, the caret
  // keys in a field); its listeners hear each press once, so a held Back or arrow acts once.
  stage_.keyDown(*code, mods, key.repeat != 0);
}

void Input::wheel(const SDL_MouseWheelEvent& w) {
  double dx = w.x, dy = w.y;
#if SDL_VERSION_ATLEAST(2, 0, 18)
  // Touchpads scroll in fractions of a notch.
  dx = w.preciseX;
  dy = w.preciseY;
#endif
  // A flipped event has its signs reversed; negating both restores the normal sense, so -1 becomes
  // 1.
  if (w.direction == SDL_MOUSEWHEEL_FLIPPED) {
    dx = -dx;
    dy = -dy;
  }
  platform::Point at = pointer_;
#if SDL_VERSION_ATLEAST(2, 26, 0)
  // The event's own position holds even before the first pointer event, while pointer_ is still
  // (-1, -1).
  at = toDesign_(w.mouseX, w.mouseY);
#endif
  stage_.wheel(at.x, at.y, dx, dy);
}

}  // namespace qx::app
