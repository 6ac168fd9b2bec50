// Reads, merges and writes the user's settings in either save mode, and quits once written.
//
// The main object holds a SettingsState and one controller over it, made in init once the save
// mode is known, and forwards its own methods: write_config, write_config_local,
// WrittenComplete, app_close_up (also Back on the menu), quitter, read_config,
// read_config_local, onCompleteHandler, ioErrorXML and treat_config go to the members of the
// same names; remove_doublons is in settings/merge.h. The fields the document carries are read
// and written in the state itself, so current_tool and the converter's saved rows must be set
// there before a write.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/events.h"
#include "platform/services/services.h"
#include "settings/settings_document.h"
#include "settings/settings_state.h"

namespace qx::platform {
class TextLoader;
}

namespace qx::settings {

// The same relative name in the documents directory, the application's directory and, in
// key-value mode, for the load of the shipped default.
inline constexpr std::string_view kSettingsPath = "config/Quantorix.xml";
inline constexpr std::string_view kStoreName = "Quantorix";
inline constexpr std::string_view kConfigEntry = "Config";

// What the controller asks of the main object.
struct SettingsHooks {
  // init_menu: every reading of the settings ends by opening the menu.
  std::function<void()> openMenu;
};

// One settings file as read_config_local found it: none (no such file, or one that cannot be
// opened or read), unparsable (not well-formed, or refused for its size), or parsed.
struct ReadResult {
  enum class Status { None, Unparsable, Parsed };
  Status status = Status::None;
  std::optional<SettingsDocument> document;  // set when Parsed
};

enum class SettingsFile { User, Default };

// Owns nothing of the state it works on: the main object holds the SettingsState and this
// controller, and keeps both alive for the run. Needs loop, appFiles, documents, stores,
// device and log of the services.
class SettingsController {
 public:
  SettingsController(SettingsState& state, SaveMode mode, const platform::Services& services,
                     SettingsHooks hooks);
  ~SettingsController();
  SettingsController(const SettingsController&) = delete;
  SettingsController& operator=(const SettingsController&) = delete;

  // Reading, once per run. With files everything up to the menu has happened on return; with
  // the key-value store it starts the load of the default document and the rest follows on
  // the loop.
  void read_config();
  ReadResult read_config_local(SettingsFile which);
  void onCompleteHandler(platform::Event& event);
  void ioErrorXML(platform::Event& event);
  // The merge when both documents are there and no load failed; the user's document merged
  // on its own when only it is there, so that no write drops what it holds; then the write
  // of a first start, then the menu.
  void treat_config(const SettingsDocument* user, const SettingsDocument* defaults,
                    bool firstStart, bool loadFailed);

  // Writing: the whole document of the current state, into the user's file or into Config.
  // False when the document is larger than a start reads (kMaxDocumentBytes): it is not
  // stored, the one stored before stays, and one debug line says so.
  bool write_config();
  void write_config_local(std::string text);
  void WrittenComplete(const platform::WriteResult& result);

  // The save-and-quit request of the exit button and of Back on the menu: quit first, then
  // write. With files the app ends once every write started so far has ended, and a request
  // while it is ending writes nothing more; with the key-value store it only saves.
  void app_close_up();
  // Screen back to its normal idle behaviour, then exit.
  void quitter();

  bool quit() const { return quit_; }
  // A quit is under way with files: the app ends once the writes started so far have ended,
  // and nothing done from now on would be kept.
  bool ending() const { return quit_ && mode_ == SaveMode::File; }
  SaveMode mode() const { return mode_; }
  bool saveLocalIsPossible() const { return mode_ == SaveMode::File; }
  // The key-value store "Quantorix", opened in key-value mode only; null with files.
  const std::shared_ptr<platform::KeyValueStore>& savedstuff() const { return savedstuff_; }
  // File writes started and not yet ended.
  std::size_t writesInFlight() const { return writesInFlight_; }

 private:
  void quitWhenWritten();
  // The user's file exists but was not understood: the write that replaces it keeps it aside.
  void keepUnreadUserFile(const ReadResult& user);
  // Config of the store parsed, when the store holds one that is well-formed.
  std::optional<SettingsDocument> storedConfig();

  SettingsState& state_;
  SaveMode mode_;
  platform::Services services_;
  SettingsHooks hooks_;
  std::shared_ptr<platform::KeyValueStore> savedstuff_;
  std::unique_ptr<platform::TextLoader> loader_;
  bool quit_ = false;
  std::size_t writesInFlight_ = 0;
  // Write completions may arrive after this object is gone (a test ends mid-write).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::settings
