// The key mapping from SDL's key and scan codes to the runtime's key codes, over every key SDL
// can report.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "app/input.h"
#include "platform/runtime/events.h"

using qx::app::keyNames;
using qx::app::mapKey;
using qx::app::Shortcut;
using qx::app::shortcutOf;
namespace keys = qx::platform::keys;

namespace {

SDL_Keysym keysym(SDL_Keycode sym, SDL_Scancode scan, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.sym = sym;
  k.scancode = scan;
  k.mod = mod;
  return k;
}

bool isRuntimeCode(int code) {
  return std::find(keys::kAll.begin(), keys::kAll.end(), code) != keys::kAll.end();
}

bool namedKeyCode(SDL_Keycode sym) {
  return std::any_of(keyNames().begin(), keyNames().end(),
                     [&](const qx::app::KeyName& k) { return k.key == sym; });
}
bool namedScanCode(SDL_Scancode scan) {
  return std::any_of(keyNames().begin(), keyNames().end(),
                     [&](const qx::app::KeyName& k) { return k.scan == scan; });
}
bool typesCharacter(SDL_Keycode sym) {
  return sym != SDLK_UNKNOWN && (sym & SDLK_SCANCODE_MASK) == 0;
}

// What the mapping may give: a named key by its key code; a key of no character and no named
// key code by its place; nothing else.
bool mayMap(SDL_Keycode sym, SDL_Scancode scan) {
  return namedKeyCode(sym) || (!typesCharacter(sym) && namedScanCode(scan));
}

}  // namespace

TEST(KeyMap, EveryKeyThatTheRuntimeKnowsIsNamedAndGivesItsCode) {
  struct Case {
    SDL_Keycode sym;
    int code;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, keys::Back},     {SDLK_AC_BACK, keys::Back},       {SDLK_MENU, keys::Menu},
      {SDLK_APPLICATION, keys::Menu}, {SDLK_AC_SEARCH, keys::Search},  {SDLK_LEFT, keys::Left},
      {SDLK_RIGHT, keys::Right},     {SDLK_UP, keys::Up},              {SDLK_DOWN, keys::Down},
      {SDLK_HOME, keys::Home},       {SDLK_END, keys::End},            {SDLK_PAGEUP, keys::PageUp},
      {SDLK_PAGEDOWN, keys::PageDown}, {SDLK_RETURN, keys::Enter},     {SDLK_KP_ENTER, keys::Enter},
      {SDLK_TAB, keys::Tab},         {SDLK_BACKSPACE, keys::Backspace}, {SDLK_DELETE, keys::Delete},
  };
  std::set<int> seen;
  for (const Case& c : cases) {
    EXPECT_EQ(mapKey(keysym(c.sym, SDL_GetScancodeFromKey(c.sym))), c.code)
        << SDL_GetKeyName(c.sym);
    seen.insert(c.code);
  }
  // Every code of the runtime comes from some key.
  for (int code : keys::kAll) EXPECT_TRUE(seen.count(code)) << code;
}

TEST(KeyMap, CharacterKeysGiveNoKeyCodeEvenWhereTheirCharacterEqualsOne) {
  // These characters' codes are the runtime's Delete, Right, Left, Home, End, Up, Down, Page Up
  // and Page Down: typed, they must arrive as text only.
  const char* typed = ".'%$#&(!\"";
  for (const char* c = typed; *c; ++c) {
    SDL_Keycode sym = static_cast<unsigned char>(*c);
    EXPECT_EQ(mapKey(keysym(sym, SDL_GetScancodeFromKey(sym))), std::nullopt) << *c;
    EXPECT_EQ(mapKey(keysym(sym, SDL_GetScancodeFromKey(sym), KMOD_LSHIFT)), std::nullopt) << *c;
  }
  for (SDL_Keycode sym : {SDLK_a, SDLK_z, SDLK_0, SDLK_9, SDLK_SPACE, SDLK_KP_PLUS}) {
    EXPECT_EQ(mapKey(keysym(sym, SDL_GetScancodeFromKey(sym))), std::nullopt)
        << SDL_GetKeyName(sym);
  }
}

TEST(KeyMap, NoKeyOutsideTheNamedOnesYieldsAnyOfTheRuntimesCodes) {
  // Every character SDL can report as a key code, on a named place and on others.
  const SDL_Scancode places[] = {SDL_SCANCODE_A, SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_DELETE,
                                 SDL_SCANCODE_KP_4};
  for (SDL_Keycode sym = 0; sym < 0x30000; ++sym) {
    for (SDL_Scancode scan : places) {
      for (Uint16 mod : {Uint16(KMOD_NONE), Uint16(KMOD_NUM)}) {
        std::optional<int> code = mapKey(keysym(sym, scan, mod));
        if (!code) continue;
        ASSERT_TRUE(mayMap(sym, scan)) << "key code " << sym << " at place " << scan;
        ASSERT_TRUE(isRuntimeCode(*code));
      }
    }
  }
  // Every key that is no character, on every place.
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    SDL_Keycode sym = SDL_SCANCODE_TO_KEYCODE(s);
    for (int place = 0; place < SDL_NUM_SCANCODES; ++place) {
      auto scan = static_cast<SDL_Scancode>(place);
      std::optional<int> code = mapKey(keysym(sym, scan));
      if (code) {
        ASSERT_TRUE(mayMap(sym, scan)) << SDL_GetKeyName(sym) << " at place " << place;
        ASSERT_TRUE(isRuntimeCode(*code));
      }
    }
    // An unknown key code on this place.
    std::optional<int> code = mapKey(keysym(SDLK_UNKNOWN, static_cast<SDL_Scancode>(s)));
    EXPECT_EQ(code.has_value(), namedScanCode(static_cast<SDL_Scancode>(s))) << s;
  }
}

TEST(KeyMap, AKeyCodeTheLayoutLeavesUnknownIsKnownByItsPlace) {
  EXPECT_EQ(mapKey(keysym(SDLK_UNKNOWN, SDL_SCANCODE_ESCAPE)), keys::Back);
  EXPECT_EQ(mapKey(keysym(SDLK_UNKNOWN, SDL_SCANCODE_LEFT)), keys::Left);
  // A key that types a character is that character, whatever its place.
  EXPECT_EQ(mapKey(keysym('.', SDL_SCANCODE_DELETE)), std::nullopt);
  EXPECT_EQ(mapKey(keysym(0x0441, SDL_SCANCODE_LEFT)), std::nullopt);  // Cyrillic es
}

TEST(KeyMap, TheKeypadMovesTheCaretOnlyWhileNumLockIsOff) {
  EXPECT_EQ(mapKey(keysym(SDLK_KP_4, SDL_SCANCODE_KP_4)), keys::Left);
  EXPECT_EQ(mapKey(keysym(SDLK_KP_6, SDL_SCANCODE_KP_6)), keys::Right);
  EXPECT_EQ(mapKey(keysym(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD)), keys::Delete);
  EXPECT_EQ(mapKey(keysym(SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM)), std::nullopt);
  EXPECT_EQ(mapKey(keysym(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM)), std::nullopt);
  EXPECT_EQ(mapKey(keysym(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM)), keys::Enter);
}

TEST(KeyMap, ClipboardShortcutsByLetterAndOnOtherLayoutsByPlace) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scan;
    Uint16 mod;
    std::optional<Shortcut> expected;
  };
  const Case cases[] = {
      {SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, Shortcut::Copy},
      {SDLK_x, SDL_SCANCODE_X, KMOD_RCTRL, Shortcut::Cut},
      {SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL | KMOD_LSHIFT, Shortcut::Paste},
      {SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, Shortcut::SelectAll},
      // A French layout: the letter decides, not the place.
      {SDLK_a, SDL_SCANCODE_Q, KMOD_LCTRL, Shortcut::SelectAll},
      {SDLK_q, SDL_SCANCODE_A, KMOD_LCTRL, std::nullopt},
      // A Cyrillic layout: the place decides.
      {0x0441, SDL_SCANCODE_C, KMOD_LCTRL, Shortcut::Copy},
      {0x043C, SDL_SCANCODE_V, KMOD_LCTRL, Shortcut::Paste},
      // Without Ctrl, or with AltGr, the keys type.
      {SDLK_c, SDL_SCANCODE_C, KMOD_NONE, std::nullopt},
      {SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortcutOf(keysym(c.sym, c.scan, c.mod)), c.expected)
        << "key " << c.sym << " place " << c.scan << " mod " << c.mod;
  }
}
