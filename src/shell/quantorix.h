// The main object: the root clip of the main module, with four frames (menu, periodic,
// converter, constants) on which every screen is drawn in advance. It owns the state of all
// subsystems for the whole run; each subsystem is a group of its methods in files of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/runtime/tween.h"
#include "platform/services/key_value_store.h"
#include "platform/services/loader.h"
#include "platform/services/services.h"
#include "platform/ui/kit.h"
#include "platform/ui/navigation_view.h"
#include "constants/constants_fields.h"
#include "converter/converter_fields.h"
#include "periodic/detail_card.h"
#include "periodic/data/element_file.h"
#include "periodic/tile_names.h"
#include "utils/element.h"
#include "converter/converter_screen.h"
#include "screens/selector_layouts.h"
#include "shell/main_drawing.h"
#include "settings/settings_controller.h"
#include "settings/settings_state.h"
#include "settings/tool.h"

namespace qx::shell {

using settings::Tool;

// The frame of each tool, 1 to 4, labelled with the tool's name; none outside 1 to 4.
constexpr int toolFrame(Tool tool) { return static_cast<int>(tool) + 1; }
constexpr std::optional<Tool> toolAtFrame(int frame) {
  if (frame < 1 || frame > static_cast<int>(settings::kTools.size())) return std::nullopt;
  return settings::kTools[static_cast<std::size_t>(frame - 1)];
}

// The shipped element data file, by its name relative to the application's directory.
inline constexpr const char* kElementFile = "data/elements.csv";

class Quantorix : public platform::Clip {
 public:
  // Adopts the drawn controls and runs the construction: frame labels, the listener of its own
  // arrival, the progress listeners of the three tool screens, the tool screens hidden.
  Quantorix(const platform::Services& services, shell::MainDrawing drawing);
  ~Quantorix() override;

  // --- start-up --------------------------------------------------------------------------
  void onAddedToStage(platform::Event& e);
  void on25pc(platform::Event& e);
  void on50pc(platform::Event& e);
  void on75pc(platform::Event& e);
  void displayingProgress(std::int32_t pc);
  std::int32_t displaying_pc() const { return _displaying_pc; }
  // Stores the value and raises Change on this object, also when the value is the same.
  void set_displaying_pc(std::int32_t pc);
  void init();
  // Keeps the system's on-screen keyboard closed: the app's own keypads serve instead.
  void preventActivate(platform::Event& e);

  // --- frames and navigation -------------------------------------------------------------
  void naviguer(Tool tool, std::int32_t inc);
  void init_tool();
  void unitInf_UP(platform::Event& e);
  void unitSup_UP(platform::Event& e);
  void menu_UP(platform::Event& e);
  void interdire_navigation();
  void autoriser_navigation();
  // Whether a release on an arrow moves. The arrows' handlers are wired once, at start-up; a
  // selector overlay or the unit dialog holds the arrows while it is open (false) and its
  // closers free them (true), as does every tool entry through interdire_navigation.
  void setArrowsLive(bool live);
  bool arrowsLive() const { return arrowsLive_; }
  void _onKeyDown(platform::Event& e);
  void initTween();
  void tween_CHANGE(platform::Event& e);
  void tween_FINISH(platform::Event& e);
  void tween_FINISH2(platform::Event& e);

  // --- tool entries ----------------------------------------------------------------------
  void init_menu();
  // The menu is entered and the settings are read: where start-up leads.
  bool onMenu() const { return settingsRead_ && config.current_tool == Tool::Menu; }
  void init_periodic();
  void init_converter();
  void init_constantes();
  // Fills the element detail card for the element of number k (1 to 118).
  void detailT(std::int32_t k);

  // --- menu and rule of three ------------------------------------------------------------
  void reglede3_SELECT(platform::Event& e);
  void reglede3_CHANGE(platform::Event& e);
  void chiffre_UP(platform::Event& e);
  void del_chiffre_UP(platform::Event& e);

  // --- unit converter (src/converter/) ---------------------------------------------------
  void b_unit_UP(platform::Event& e);
  void b_selected(platform::DisplayObject& button);
  void b_input_UP(platform::Event& e);
  void b_output_UP(platform::Event& e);
  void iule_UP(platform::Event& e);
  void adjust_textfield_size(platform::TextField& field, int largest, int smallest, int limit,
                             bool wrap);
  // The category is a position in engine::kCategoryKeys, as everywhere inside.
  void convertir(std::size_t category, int inputRow, int outputRow);
  void convertir_inverse(std::size_t category, int inputRow, int outputRow);
  void input_number_CHANGE(platform::Event& e);
  void output_number_CHANGE(platform::Event& e);
  void b_input_DEC_UP(platform::Event& e);
  void b_output_DEC_UP(platform::Event& e);
  void display_List(std::size_t category, converter::SelectorPage page, bool shown);
  void goBack(platform::Event& e);
  void goClose(platform::Event& e);
  void sub_goClose();
  void inputList_click(platform::Event& e);
  void outputList_click(platform::Event& e);
  bool hasSameReferenceUnit(const platform::ui::ListRow& row, std::size_t position,
                            const converter::Rows& rows) const;
  void chiffreC_UP(platform::Event& e);
  void chiffreC_OVER(platform::Event& e);
  void chiffreC_OUT(platform::Event& e);
  void del_chiffreC_UP(platform::Event& e);
  void del_chiffreC_OVER(platform::Event& e);
  void del_chiffreC_OUT(platform::Event& e);
  void copierC_UP(platform::Event& e);
  void copierC_OVER(platform::Event& e);
  void copierC_OUT(platform::Event& e);
  void collerC_UP(platform::Event& e);
  void collerC_OVER(platform::Event& e);
  void collerC_OUT(platform::Event& e);
  void clear_UP(platform::Event& e);
  void clear_OVER(platform::Event& e);
  void clear_OUT(platform::Event& e);
  void enter_UP(platform::Event& e);
  void enter_OVER(platform::Event& e);
  void enter_OUT(platform::Event& e);
  void copytoClipboard(const std::string& text);
  void force_conversion();
  void input_output_SELECT(platform::Event& e);
  void add_unit();
  // The converter's fields that the settings do not carry.
  converter::ConverterFields conv;
  // The nine layouts of the selector overlays.
  screens::SelectorLayouts layouts;

  // --- user units: the add and remove dialog (src/converter/user_units*.cpp) -------------
  void add_unit_close();
  void remove_unit();
  void b_onglet_add_UP(platform::Event& e);
  void b_onglet_remove_UP(platform::Event& e);
  void new_unit_operator_UP(platform::Event& e);
  void b_reference_list_UP(platform::Event& e);
  void inputListRef_click(platform::Event& e);
  void goCloseRef(platform::Event& e);
  void b_add_unit_UP(platform::Event& e);
  void b_close_msgbox(platform::Event& e);
  void b_close_UP(platform::Event& e);
  void b_remove_list_UP(platform::Event& e);
  void inputListUser_click(platform::Event& e);
  void goCloseUser(platform::Event& e);
  void b_remove_unit_UP(platform::Event& e);
  // The message box over the dialog, with its OK button wired.
  void showUserUnitMessage(std::string_view text);
  // The reference-unit list and the remove-unit list, once built (each build replaces the
  // kit's tree, so only the one built last is live).
  platform::DisplayObject* inputListRef = nullptr;
  platform::ui::NavigationView* _navigatorRef = nullptr;
  platform::ui::ListView* _inputlistRef = nullptr;
  platform::DisplayObject* inputListUser = nullptr;
  platform::ui::NavigationView* _navigatorUser = nullptr;
  platform::ui::ListView* _inputlistUser = nullptr;
  // --- end of user units ------------------------------------------------------------------

  // --- physical constants (src/constants/) -----------------------------------------------
  void b_list_constants_UP(platform::Event& e);
  void inputListConst_click(platform::Event& e);
  void goCloseConst(platform::Event& e);
  void onglet_constantes();
  void onglet_STPNTP();
  void b_onglet_constantes_UP(platform::Event& e);
  void b_onglet_STPNTP_UP(platform::Event& e);
  // Both tabs answer releases; the active one does nothing with them.
  void wireConstantTabs();
  // The constant rows, the tab shown and the views of the latest constant selector.
  constants::ConstantsFields consts;

  // --- settings and quitting ---------------------------------------------------------------
  void read_config();
  // False when the document was held back as larger than a start reads (the one stored
  // before stays); a change that made it so is to be taken back.
  bool write_config();
  void app_close_up(platform::Event& e);
  void quitter();
  // The window's close button and a termination signal, from any screen: the save-and-quit of
  // the exit button, and the app ends once the settings are written (or the write failed),
  // also where the exit button would only save. Before the settings were read it ends at once.
  void closeRequest();
  bool quit() const { return settings_ && settings_->quit(); }
  // The app ends once the settings are written: what the user does now would not be kept.
  bool ending() const { return settings_ && settings_->ending(); }
  settings::SettingsController* settingsController() { return settings_.get(); }

  // --- periodic table (src/periodic/) ----------------------------------------------------
  // The element data file's arrival and failure.
  void onload(platform::Event& e);
  void ioError(platform::Event& e);
  // Fills a tile from record k - 1 of `elements`, and the zoom box from line k of `table`.
  void initKsmall(const periodic::TileView& tile, std::int32_t k);
  void mouse_over(std::int32_t k);
  void elt_over(platform::Event& e);
  void elt_up(platform::Event& e);
  void zoom_up(platform::Event& e);
  void detail_up(platform::Event& e);
  // The split data file (line 0 the header) and the element records built from it.
  periodic::Table table;
  std::int32_t nbElements = 0;
  bool loaded = false;
  std::vector<utils::element> elements;
  const std::array<const char*, periodic::kTileCount>& elements_names = periodic::kTileNames;

  // --- fields of the shell ---------------------------------------------------------------
  std::string PT;
  std::string OS;
  bool ordinateur = false;
  bool saveLocalIsPossible = true;
  std::shared_ptr<platform::KeyValueStore> savedstuff;
  std::optional<platform::TextFormat> myFormat;
  // What the settings document carries: versionT, version, firstStart, language,
  // current_tool and the converter's saved state.
  settings::SettingsState config;

  std::string myRequest = kElementFile;
  std::unique_ptr<platform::TextLoader> myLoader;

  bool navigation_interdite = false;
  std::int32_t somme = 0;
  std::int32_t increment = 0;
  std::optional<Tool> target_tool;  // none until the first move
  std::int32_t detail_actuel = 1;
  shell::Operand textfield_actif = shell::Operand::A;  // the operand the keypad writes into

  // Drawn controls, bound at construction and owned by the display tree.
  platform::Clip* mc_periodic = nullptr;
  platform::Clip* mc_converter = nullptr;
  platform::Clip* mc_constants = nullptr;
  platform::Clip* detail = nullptr;
  platform::Clip* unitInf = nullptr;
  platform::Clip* unitSup = nullptr;
  platform::Shape* square = nullptr;
  platform::Shape* square2 = nullptr;
  std::unique_ptr<platform::Tween> unitInf_tween;

  // The UI-controls kit that builds the selector overlays, one tree at a time.
  std::unique_ptr<platform::ui::Kit> kit;
  // The converter's unit selector: its container and navigation view, once built (the
  // converter builds them; Back turns the selector to its input page).
  platform::DisplayObject* inputList = nullptr;
  platform::ui::NavigationView* _navigator = nullptr;

 protected:
  // The base class's own arrival hook stays; the arrival is handled through the listener.
  using platform::DisplayObject::onAddedToStage;

 private:
  platform::TextField& operand(shell::Operand which) const;
  std::array<platform::TextField*, 3> operands() const;  // a, b, c
  // The three tool buttons of the menu, with the tool each opens.
  std::array<std::pair<platform::DisplayObject*, Tool>, 3> menuButtons() const;
  void showRuleOfThree(bool commasAsPoints);
  void placeArrows(double infX, double infY, double supX, double supY);
  void makeHitArea(platform::Clip& arrow, platform::Shape*& store,
                   void (Quantorix::*handler)(platform::Event&));
  void selectorToInputPage();

  // Converter helpers (src/converter/).
  // The converter screen's controls, bound once when the main object adopts the screen.
  const converter::ConverterView& converterView() const;
  void converterLog(const std::string& line) const;
  void wireCategoryButtons(bool on);
  void setConverterDirection(bool forward);
  void setupKeypad();
  void showKeypad(bool shown);
  // The first-use message goes as soon as the user acts: a key replaces it, a category
  // choice takes it away.
  bool showsCategoryPrompt(const platform::TextField& field) const;
  void clearCategoryPrompt();
  // Enter as the message box's OK while the box is shown; wired at every entry, idempotent.
  void wireMessageBoxKeys();
  // The keypad key that an event of the keypad concerns; null for any other control.
  const converter::KeypadKey* keypadKey(const platform::Event& e) const;
  void keyOver(platform::Event& e);
  void keyOut(platform::Event& e);
  // The field named by `champ_actif`, and the entry and result fields of the direction.
  platform::TextField& activeNumberField() const;
  platform::TextField& entryNumberField() const;
  platform::TextField& resultNumberField() const;
  void fitNumberField(platform::TextField& field);
  // The result field shows no result: its units changed, or one side is no unit.
  void showNoResult();
  void convertFields(std::size_t category, int inputRow, int outputRow, bool forward);
  void convertInDirection();
  void cycleBase(bool input);
  bool unitSelectorAlive() const;
  void buildUnitSelector(std::size_t category, converter::SelectorPage page);
  void showUnitSelectorPage(converter::SelectorPage page);
  void restoreSavedRows(std::size_t category);
  void setUnitButtonText(const converter::CaptionButton& button, const std::string& text);
  void setRemoveListCaption(std::string_view text);
  const converter::ConverterView* converterView_ = nullptr;

  // What the screen builders drew, bound once at construction: the logic reaches its controls
  // through these and never by name.
  const shell::MenuView menuView_;
  const periodic::PeriodicView periodicView_;
  const constants::ConstantsView constantsView_;
  const periodic::DetailCardView detailView_;
  const shell::ArrowsView arrowsView_;

  platform::Services services_;
  std::int32_t _displaying_pc = 0;
  std::unique_ptr<settings::SettingsController> settings_;
  // The tween that ended the last cycle is kept until the next one ends: it is still
  // dispatching its finish when the new cycle starts.
  std::unique_ptr<platform::Tween> previousTween_;
  platform::Stage* keyStage_ = nullptr;
  // The settings have been read and merged: from then on a write keeps what the user chose.
  bool settingsRead_ = false;
  // The menu's tool buttons answer a release: from each entry to the menu until one of them
  // has been released.
  bool menuButtonsLive_ = false;
  // The arrows answer releases: from start-up, unless an overlay holds them.
  bool arrowsLive_ = false;
};

}  // namespace qx::shell
