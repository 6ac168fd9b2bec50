// Facts about the device and the runtime, the clipboard and the debug log.
#pragma once

#include <string>
#include <vector>

namespace qx::platform {

class Device {
 public:
  virtual ~Device() = default;
  // "Desktop" for the desktop build; browser and embedded players report other types.
  virtual std::string playerType() const = 0;
  // The runtime's version string: platform letters then the version, e.g. "LNX 1,0,7,0".
  virtual std::string versionString() const = 0;
  // Keeps the screen from dimming or locking while the app runs.
  virtual void setKeepAwake(bool on) = 0;
  virtual bool keepAwake() const = 0;
  // Ends the application (the window loop stops after the current event).
  virtual void exit() = 0;
  virtual bool exitRequested() const = 0;
};

// Device facts chosen by whoever makes it: the desktop app and the tests.
class FixedDevice final : public Device {
 public:
  FixedDevice(std::string playerType, std::string version)
      : playerType_(std::move(playerType)), version_(std::move(version)) {}
  std::string playerType() const override { return playerType_; }
  std::string versionString() const override { return version_; }
  void setKeepAwake(bool on) override {
    keepAwake_ = on;
    keepAwakeCalls.push_back(on);
  }
  bool keepAwake() const override { return keepAwake_; }
  void exit() override { ++exitCount; }
  bool exitRequested() const override { return exitCount > 0; }

  std::vector<bool> keepAwakeCalls;
  int exitCount = 0;

 private:
  std::string playerType_, version_;
  bool keepAwake_ = false;
};

// The version string of this desktop build on the system it was compiled for.
std::string desktopVersionString();

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

class MemoryClipboard final : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

// Plain lines for the developer. Quiet unless asked (the app asks; tests keep the lines).
class Log {
 public:
  explicit Log(bool toStderr) : toStderr_(toStderr) {}
  void debug(const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  bool toStderr_;
  std::vector<std::string> lines_;
};

}  // namespace qx::platform
