#include "settings/settings_controller.h"

#include <stdexcept>

#include "platform/services/loader.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "settings/merge.h"

namespace qx::settings {

using platform::EventType;

namespace {

const std::string kPath(kSettingsPath);
const std::string kEntry(kConfigEntry);

}  // namespace

SettingsController::SettingsController(SettingsState& state, SaveMode mode,
                                       const platform::Services& services, SettingsHooks hooks)
    : state_(state), mode_(mode), services_(services), hooks_(std::move(hooks)) {
  if (!services_.loop || !services_.appFiles || !services_.documents || !services_.stores ||
      !services_.device || !services_.log) {
    throw std::invalid_argument("SettingsController needs loop, files, stores, device and log");
  }
  // Only key-value mode keeps the settings there: with files the store is never read.
  if (mode_ == SaveMode::KeyValue) savedstuff_ = services_.stores->open(std::string(kStoreName));
  loader_ = std::make_unique<platform::TextLoader>(*services_.loop, *services_.appFiles);
  loader_->addEventListener(EventType::Complete, this, &SettingsController::onCompleteHandler);
  loader_->addEventListener(EventType::IOError, this, &SettingsController::ioErrorXML);
}

SettingsController::~SettingsController() { *alive_ = false; }

// --- reading ---------------------------------------------------------------------------------

void SettingsController::read_config() {
  if (mode_ == SaveMode::KeyValue) {
    loader_->load(kPath);
    return;
  }
  // Nothing is being written yet: a temporary file of an earlier run is a leftover of a run
  // that was ended mid-write.
  if (std::size_t stale = services_.documents->removeStaleTemporaries(kPath)) {
    services_.log->debug("settings: " + std::to_string(stale) +
                         " temporary file(s) of an interrupted write removed");
  }
  ReadResult user = read_config_local(SettingsFile::User);
  ReadResult defaults = read_config_local(SettingsFile::Default);
  keepUnreadUserFile(user);
  const SettingsDocument* d = defaults.document ? &*defaults.document : nullptr;
  // A user file that is not there counts as a first start; one that does not parse does not,
  // so the defaults stand in without replacing it until the next write.
  const bool firstStart = user.status == ReadResult::Status::None;
  // Without a default document the user's own stands alone.
  const SettingsDocument* u = user.document ? &*user.document : d;
  treat_config(u, d, firstStart, false);
}

void SettingsController::keepUnreadUserFile(const ReadResult& user) {
  if (user.status == ReadResult::Status::Parsed || !services_.documents->exists(kPath)) return;
  services_.documents->keepBeforeReplacing(kPath);
}

std::optional<SettingsDocument> SettingsController::storedConfig() {
  std::optional<std::string> config = savedstuff_->get(kEntry);
  if (!config) return std::nullopt;
  std::optional<SettingsDocument> user = parse_document(*config, *services_.log);
  if (!user) services_.log->debug("settings: stored Config unreadable");
  return user;
}

ReadResult SettingsController::read_config_local(SettingsFile which) {
  const bool isUser = which == SettingsFile::User;
  std::optional<std::string> text =
      isUser ? services_.documents->read(kPath) : services_.appFiles->read(kPath);
  ReadResult result;
  if (!text) {
    services_.log->debug(std::string("settings: no readable ") + (isUser ? "user" : "default") +
                         " file " + kPath);
    return result;
  }
  result.document = parse_document(*text, *services_.log);
  result.status = result.document ? ReadResult::Status::Parsed : ReadResult::Status::Unparsable;
  return result;
}

void SettingsController::onCompleteHandler(platform::Event&) {
  std::optional<SettingsDocument> defaults = parse_document(loader_->data(), *services_.log);
  std::optional<std::string> config = savedstuff_->get(kEntry);
  if (!defaults) {
    std::optional<SettingsDocument> user = storedConfig();
    treat_config(user ? &*user : nullptr, nullptr, !config, true);
    return;
  }
  if (!config) {
    treat_config(&*defaults, &*defaults, true, false);
    return;
  }
  std::optional<SettingsDocument> user = parse_document(*config, *services_.log);
  if (!user) services_.log->debug("settings: stored Config unreadable, the defaults stand in");
  treat_config(user ? &*user : &*defaults, &*defaults, false, false);
}

void SettingsController::ioErrorXML(platform::Event& event) {
  services_.log->debug("settings: default document not loaded: " + event.text);
  std::optional<SettingsDocument> user = storedConfig();
  treat_config(user ? &*user : nullptr, nullptr, !savedstuff_->get(kEntry), true);
}

void SettingsController::treat_config(const SettingsDocument* user,
                                      const SettingsDocument* defaults, bool firstStart,
                                      bool loadFailed) {
  if (user && defaults && !loadFailed) {
    merge_config(state_, *user, *defaults, *services_.log);
  } else if (user) {
    // Writing the initial values over the user's settings would lose them: their document
    // is merged over an empty one instead, which gives its own values and units.
    services_.log->debug("settings: no default document, the user's merged alone");
    merge_alone(state_, *user, *services_.log);
  } else {
    services_.log->debug("settings: no default document, nothing merged");
  }
  if (firstStart) write_config();
  if (hooks_.openMenu) hooks_.openMenu();
}

// --- writing ---------------------------------------------------------------------------------

bool SettingsController::write_config() {
  std::string text = write_document(state_);
  if (text.size() > kMaxDocumentBytes) {
    // The next start would refuse it and fall back to the defaults: the document stored last
    // stays, and a requested quit goes ahead as after a write that could not start.
    services_.log->debug("settings: document of " + std::to_string(text.size()) +
                         " bytes not written, over the " + std::to_string(kMaxDocumentBytes) +
                         " a start reads; the previous one stays");
    if (mode_ == SaveMode::File) quitWhenWritten();
    return false;
  }
  if (mode_ == SaveMode::File) {
    write_config_local(std::move(text));
    return true;
  }
  savedstuff_->set(kEntry, std::move(text));
  if (!savedstuff_->flush()) services_.log->debug("settings: the store could not be flushed");
  return true;
}

void SettingsController::write_config_local(std::string text) {
  // Counted before the call, in case a documents service reports its completion at once.
  ++writesInFlight_;
  std::optional<std::string> error = services_.documents->write(
      kPath, std::move(text), [this, alive = alive_](const platform::WriteResult& result) {
        if (*alive) WrittenComplete(result);
      });
  if (!error) return;
  --writesInFlight_;
  services_.log->debug("settings: write not started: " + *error);
  quitWhenWritten();
}

void SettingsController::WrittenComplete(const platform::WriteResult& result) {
  if (writesInFlight_ > 0) --writesInFlight_;
  // The documents service replaces the file only once the whole text is down, so a broken
  // write leaves the previous file as it was and a requested quit can still go ahead.
  if (!result.ok) services_.log->debug("settings: write failed, previous file kept: " + result.error);
  if (!result.keptAs.empty()) {
    services_.log->debug("settings: the document that could not be read was kept as " +
                         result.keptAs);
  }
  quitWhenWritten();
}

void SettingsController::quitWhenWritten() {
  // An earlier write may still be on its way; ending now would drop the later state.
  if (quit_ && writesInFlight_ == 0) quitter();
}

void SettingsController::app_close_up() {
  // The write of the first request holds the state to be kept; the app ends after it.
  if (ending()) return;
  quit_ = true;
  write_config();
}

void SettingsController::quitter() {
  services_.device->setKeepAwake(false);
  services_.device->exit();
}

}  // namespace qx::settings
