// Drives the user-unit dialog through the harness: the converter entered from the menu, a
// category's add row chosen in the unit selector, the dialog's fields typed into and its
// buttons, tabs and lists tapped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "converter/converter_fixture.h"
#include "platform/runtime/events.h"

namespace qx::test {

inline constexpr const char* kDialog = "mc_converter.UI_add_unit.";
inline constexpr const char* kInvalidText = "Unvalid name or value. Check and retry.";
inline constexpr const char* kCreatedText = "New unit successfully created";
inline constexpr const char* kDestroyedText = "Unit successfully destroyed";
inline constexpr const char* kChooseFirstText = "Select a unit to remove first";

class DialogDriver : public ConverterDriver {
 public:
  using ConverterDriver::ConverterDriver;

  // Chooses the category and then its add row, the last row of the input page.
  void openAddTab(const std::string& category) {
    h.tap("mc_converter.b_" + category);
    ASSERT_TRUE(selectorShown());
    tapRow(inputPage(), static_cast<int>(inputPage().rowCount()) - 1);
    ASSERT_TRUE(dialogShown());
  }
  bool dialogShown() { return h.visible("mc_converter.UI_add_unit"); }
  std::string dialogText(const std::string& child) { return h.text(kDialog + child); }
  void tapDialog(const std::string& child) { h.tap(kDialog + child); }

  // Replaces a dialog field's text with what the user types.
  void enter(const std::string& child, const std::string& text) {
    h.field(kDialog + child).setText("");
    h.focus(kDialog + child);
    h.type(text);
    ASSERT_EQ(dialogText(child), text);
  }
  void fill(const std::string& reference, const std::string& name, const std::string& value) {
    if (!reference.empty()) enter("new_category_name_value", reference);
    enter("new_unit_name_value", name);
    enter("new_unit_value_value", value);
  }
  // Taps "add" and returns the message shown, closing the box.
  std::string add() {
    tapDialog("b_add_unit");
    return takeMessage();
  }
  std::string takeMessage() {
    if (!h.visible("mc_converter.b_msgbox")) return "(no message)";
    std::string text = h.text("mc_converter.b_msgbox.legende");
    h.tap("mc_converter.b_msgbox.b_ok");
    EXPECT_FALSE(h.visible("mc_converter.b_msgbox"));
    return text;
  }
  void closeDialog() {
    tapDialog("b_close");
    ASSERT_FALSE(dialogShown());
  }

  platform::ui::ListView& refList() { return *q()._inputlistRef; }
  platform::ui::ListView& removeList() { return *q()._inputlistUser; }
  bool refListShown() { return q().inputListRef && q().inputListRef->visible(); }
  bool removeListShown() { return q().inputListUser && q().inputListUser->visible(); }

  // The arrows answer a release (each is wired once, at start-up).
  bool arrowsLive() {
    EXPECT_EQ(h.get("unitSup").listenerCount(platform::EventType::MouseUp), 1u);
    EXPECT_EQ(h.get("unitInf").listenerCount(platform::EventType::MouseUp), 1u);
    return q().arrowsLive();
  }
  std::size_t categoryHandlers() {
    return h.get("mc_converter.b_length").listenerCount(platform::EventType::MouseUp);
  }

  // The user's settings document as last written.
  std::string document() {
    h.drain();
    std::ifstream in(h.documentsDir() / "config" / "Quantorix.xml");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

class DialogTest : public ::testing::Test, public DialogDriver {
 protected:
  DialogTest() : DialogDriver(harness_) {}
  void SetUp() override { startInConverter(); }
  Harness harness_;
};

}  // namespace qx::test
