// The legend as drawn: sixteen lines of one rich text, exactly as they read, with the
// characters that are set lowered or raised.
#include <set>
#include <vector>

#include "constants_fixture.h"
#include "platform/display/text_field.h"

namespace qx::test {
namespace {

// Checks the constants panel's legend as the styled runs of one rich text, not as a picture. The
// runs are regrouped into lines and compared, in order, with a table that gives each line's
// characters and its lowered and raised pieces. A second test reads the same runs for colour, face
// and size, then compares the legend's measured extent with the panel's area. Both rely on the
// fixture having entered the constants tool, whose panel starts on the legend.
struct LineCase {
  const char* text;
  std::vector<std::string> lowered;
  std::vector<std::string> raised;
};

// One line of the drawn runs: its characters and its shifted runs, in order.
struct DrawnLine {
  std::string text;
  std::vector<std::string> lowered, raised;
};

// Starts with one empty line and opens another after each run that ends in a break. A final run
// ending in a break would therefore yield an extra empty line and fail the count of sixteen.
std::vector<DrawnLine> drawnLines(const platform::RichText& legend) {
  std::vector<DrawnLine> lines(1);
  for (const platform::StyledRun& run : legend.runs()) {
    std::string t = run.text;
    const bool ends = !t.empty() && t.back() == '\n';
    if (ends) t.pop_back();
    // Only a break at the end of a run splits lines; one inside would silently join two.
    EXPECT_EQ(t.find('\n'), std::string::npos) << "a line break inside a run: " << t;
    lines.back().text += t;
    if (run.style.script == platform::Script::Sub) lines.back().lowered.push_back(t);
    if (run.style.script == platform::Script::Super) lines.back().raised.push_back(t);
    // Opened last, so that a run's text and shift are recorded on the line it ends.
    if (ends) lines.emplace_back();
  }
  return lines;
}

// Shifted pieces are whole runs, spaces included, so "A " differs from "A". The character ² is
// ordinary text: "m.s-²" lists only "-" as raised.
const std::vector<LineCase>& expectedLines() {
  static const std::vector<LineCase> lines = {
      {"c [m/s]: speed of light in vacuum", {}, {}},
      {"ε0 [F/m]: electrical constant (1/(μ0.c²))", {"0", "0"}, {}},
      {"e [C]: elementary charge", {}, {}},
      {"F [C/mol]: Faraday constant (NA.e)", {"A"}, {}},
      {"g [m.s-²]: acceleration of gravity", {}, {"-"}},
      {"G  [m³/(kg . s²)]: gravitational constant", {}, {}},
      {"h [J.s]: Planck constant", {}, {}},
      {"k [J/K]: Boltzmann constant (R/NA)", {"A"}, {}},
      {"μ0 [N/A²]: magnetic constant", {"0"}, {}},
      {"NA  [atoms/mol  ]: Avogadro number", {"A "}, {}},
      {"P0 [Pa ]: standard pressure", {"0"}, {}},
      {"π [-]:Pi ,  Σ(1/n²)=π²/6", {}, {}},
      {"φ: golden ratio (1+√5)/2", {}, {}},
      {"R [J/(mol.K)] : molar gas constant", {}, {}},
      {"σ [W/(m².K4)]:Stefan-Boltzmann (π²/60).k4/(h³.c²)", {}, {"4", "4"}},
      {"Vm [l/mol]: molar volume (ideal gas, R.T0°K /P0)", {"0°K ", "0"}, {}},
  };
  return lines;
}

TEST_F(ConstantsTest, TheLegendReadsSixteenLinesWithTheirSubscriptsAndSuperscripts) {
  const auto& legend = h.as<platform::RichText>("mc_constants.MC_constantes.legende");
  const std::vector<DrawnLine> lines = drawnLines(legend);
  const auto& expected = expectedLines();
  // Stops here on a mismatch, since the loop indexes both lists by the same i.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(lines[i].text, expected[i].text);
    EXPECT_EQ(lines[i].lowered, expected[i].lowered);
    EXPECT_EQ(lines[i].raised, expected[i].raised);
  }
}

TEST_F(ConstantsTest, TheLegendIsWhiteInTwoFacesAndFitsItsPanel) {
  const auto& legend = h.as<platform::RichText>("mc_constants.MC_constantes.legende");
  std::set<std::string> faces;
  for (const platform::StyledRun& run : legend.runs()) {
    EXPECT_EQ(run.style.color, 0xFFFFFFu) << run.text;
    faces.insert(run.style.face);
    // Symbols at 20, names and separators at 26 to 30.
    if (run.style.face == platform::kDefaultFace) {
      EXPECT_EQ(run.style.size, 20) << run.text;
    } else {
      EXPECT_GE(run.style.size, 26) << run.text;
      EXPECT_LE(run.style.size, 30) << run.text;
    }
  }
  EXPECT_EQ(faces.size(), 2u);
  // The whole legend lies inside the panel, under the tabs.
  const platform::DisplayObject& panel = h.get("mc_constants.MC_constantes.fond");
  // Corners are converted to stage coordinates because panel and legend each measure from their
  // own origin.
  const platform::Point panelTop = panel.localToGlobal({0, 42});
  const platform::Point panelBottom = panel.localToGlobal({776, 362});
  const platform::TextExtent e = legend.extent();
  const platform::Point top = legend.localToGlobal({0, 0});
  const platform::Point bottom = legend.localToGlobal({e.width, e.height});
  EXPECT_GE(top.y, panelTop.y);
  EXPECT_GE(top.x, panelTop.x);
  EXPECT_LE(bottom.y, panelBottom.y);
  EXPECT_LE(bottom.x, panelBottom.x);
}

}  // namespace
}  // namespace qx::test
