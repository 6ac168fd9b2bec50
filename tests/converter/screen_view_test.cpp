// The converter screen's view, bound as the screen is drawn: each of its references is the
// control that the instance name (the test harness's path) names, so the logic and the paths
// never reach two different controls.
#include <gtest/gtest.h>

#include <string>

#include "converter/engine/categories.h"
#include "platform/display/stage.h"
#include "render/text_engine.h"
#include "converter/converter_screen.h"

namespace qx::converter {
namespace {

using platform::DisplayObject;

// Holds one converter screen on a bare stage, with no application around it. The tests press
// nothing: they take the view the screen hands out and compare each of its references with what a
// path lookup on the same screen returns.
class ScreenView : public ::testing::Test {
 protected:
  ScreenView() : screen(stage.addChild(std::make_unique<mc_converter_12>(metrics))) {}

  // The view's reference and the control at the path are the same object.
  void expectAt(const DisplayObject& bound, const std::string& path) {
    // Compares addresses, not contents, so two controls that look alike still count as different.
    // A path that finds nothing fails too, since the address of a reference is never null.
    EXPECT_EQ(&bound, screen.find(path)) << path;
  }
  void expectKey(const KeypadKey& key, const std::string& name, bool withCaption) {
    const std::string path = "numpad." + name;
    expectAt(key.key, path);
    expectAt(key.chiffre, path + ".chiffre");
    expectAt(key.chiffreSel, path + ".chiffreSel");
    // The assertion comes before the dereference below it: a missing second caption ends this
    // helper for that key, and the calling test goes on with the next one.
    ASSERT_EQ(key.chiffre2 != nullptr, withCaption) << name;
    if (withCaption) expectAt(*key.chiffre2, path + ".chiffre2");
    // A key with a second caption shows that one when idle; the others fall back on chiffre.
    EXPECT_EQ(&key.idleLabel(), withCaption ? key.chiffre2 : &key.chiffre) << name;
  }

  // Members are built in this order and destroyed in reverse. The screen's initializer needs both
  // the text engine and the stage, and the engine must outlive the stage, whose controls were
  // built with it.
  render::TextEngine metrics;
  platform::Stage stage;
  mc_converter_12& screen;
};

TEST_F(ScreenView, TheCategoryButtonsStandInKeyOrder) {
  const ConverterView& v = screen.view();
  // One index serves the view and the key table, so a view that holds the right buttons in another
  // order fails here.
  for (std::size_t i = 0; i < engine::kCategoryCount; ++i) {
    const std::string b = "b_" + std::string(engine::kCategoryKeys[i]);
    expectAt(v.categories[i].button, b);
    expectAt(v.categories[i].fond, b + ".fond");
  }
}

TEST_F(ScreenView, TheColumnAndTheKeypad) {
  const ConverterView& v = screen.view();
  for (auto [button, path] :
       {std::pair{&v.b_input, "b_input"}, std::pair{&v.b_output, "b_output"},
        std::pair{&v.b_input_DEC, "b_input_DEC"}, std::pair{&v.b_output_DEC, "b_output_DEC"}}) {
    expectAt(button->button, path);
    expectAt(button->texte, std::string(path) + ".texte");
  }
  expectAt(v.input_number, "input_number");
  expectAt(v.output_number, "output_number");
  expectAt(v.iule, "iule");
  expectAt(v.keypad_hint, "keypad_hint");
  EXPECT_EQ(&v.numberField(NumberField::Output), &v.output_number);
  EXPECT_EQ(&v.numberField(NumberField::Input), &v.input_number);

  expectAt(v.numpad.clip, "numpad");
  for (std::size_t i = 0; i < v.numpad.chiffre.size(); ++i) {
    expectKey(v.numpad.chiffre[i], "chiffre" + std::to_string(i), i == 17 || i == 18);
  }
  expectKey(v.numpad.copier, "copier", false);
  expectKey(v.numpad.coller, "coller", false);
  expectKey(v.numpad.clear, "clear", false);
  expectKey(v.numpad.enter, "enter", false);
}

TEST_F(ScreenView, TheDialogAndTheMessageBox) {
  const UserUnitDialogView& d = screen.view().UI_add_unit;
  const std::string p = "UI_add_unit.";
  expectAt(d.clip, "UI_add_unit");
  expectAt(d.b_onglet_add.button, p + "b_onglet_add");
  // Both tabs have a child called sub_onglet, so only the full path tells whether each tab is
  // bound to its own.
  expectAt(d.b_onglet_add.sub_onglet, p + "b_onglet_add.sub_onglet");
  expectAt(d.b_onglet_remove.button, p + "b_onglet_remove");
  expectAt(d.b_onglet_remove.sub_onglet, p + "b_onglet_remove.sub_onglet");
  expectAt(d.b_close, p + "b_close");
  expectAt(d.b_reference_list.button, p + "b_reference_list");
  expectAt(d.b_reference_list.texte, p + "b_reference_list.texte");
  expectAt(d.new_category_name_label, p + "new_category_name_label");
  expectAt(d.new_category_name_value, p + "new_category_name_value");
  expectAt(d.new_unit_name_label, p + "new_unit_name_label");
  expectAt(d.new_unit_name_value, p + "new_unit_name_value");
  expectAt(d.new_unit_value_label, p + "new_unit_value_label");
  expectAt(d.new_unit_operator.button, p + "new_unit_operator");
  expectAt(d.new_unit_operator.texte, p + "new_unit_operator.texte");
  expectAt(d.new_unit_value_value, p + "new_unit_value_value");
  expectAt(d.b_remove_list.button, p + "b_remove_list");
  expectAt(d.b_remove_list.texte, p + "b_remove_list.texte");
  expectAt(d.b_add_unit, p + "b_add_unit");
  expectAt(d.b_remove_unit, p + "b_remove_unit");

  const MessageBoxView& box = screen.view().b_msgbox;
  expectAt(box.clip, "b_msgbox");
  expectAt(box.legende, "b_msgbox.legende");
  expectAt(box.b_ok, "b_msgbox.b_ok");
}

}  // namespace
}  // namespace qx::converter
