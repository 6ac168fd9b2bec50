// The desktop app says nothing on its terminal unless the user asks for its debug log with
// QX_DEBUG_LOG: started for real (SDL's offscreen driver, a home folder of its own) for a
// first start, which logs that there is no user settings file yet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace qx::test {
namespace {

namespace fs = std::filesystem;

class QuietTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    home_ = fs::temp_directory_path() / ("qx_quiet_" + std::to_string(rd()));
    fs::create_directories(home_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }
  // Runs the app for a moment from a fresh home folder; what it wrote on stderr.
  std::string run(const std::string& environment) {
    fs::remove_all(home_ / "Documents");
    const fs::path err = home_ / "stderr.txt";
    // Under the leak checker, its report of the suppressions it used is no log line of ours.
    const std::string command = "env -u QX_DEBUG_LOG HOME='" + home_.string() +
                                "' LSAN_OPTIONS=\"${LSAN_OPTIONS}:print_suppressions=0\"" +
                                " SDL_VIDEODRIVER=dummy " + environment +
                                " '" QX_APP_BINARY "' --run-ms 1200 2>'" +
                                err.string() + "' >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path home_;
};

TEST_F(QuietTerminal, SilentByDefaultAndTheDebugLogOnRequest) {
  EXPECT_EQ(run(""), "");
  EXPECT_EQ(run("QX_DEBUG_LOG=0"), "");
  const std::string logged = run("QX_DEBUG_LOG=1");
  EXPECT_NE(logged.find("settings: no readable user file"), std::string::npos) << logged;
  // The first start wrote the user's settings all the same.
  EXPECT_TRUE(fs::exists(home_ / "Documents" / "config" / "Quantorix.xml"));
}

}  // namespace
}  // namespace qx::test
