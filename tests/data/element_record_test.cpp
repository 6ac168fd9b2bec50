// The element record: its constructor, the building from a data file line, and its lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/element_file.h"
#include "periodic/data/element_records.h"
#include "utils/element.h"

namespace qx::periodic {
namespace {

using utils::element;
using utils::Text;

// Each of the 26 parameters gets a value no other one has, so that a parameter landing in
// the wrong field shows.
element distinctRecord() {
  // Each number carries its own position in the parameter list: 13.5 is the 13th argument and 26.5
  // the 26th. A failing getter therefore tells at once which argument it received.
  return element("nomUK", "nomFR", "nomDE", "nomSP", "nomIT", 6, "symb", 8, "groupe", "bloc",
                 "cate", "config", 13.5, 14.5, "etat", 16.5, 17.5, 18.5, 19.5, 20.5, "struc", 22.5,
                 23.5, 24.5, "CAS", 26.5);
}

// Many neighbouring parameters share a type, so the compiler accepts swapped arguments without
// complaint; this test is what ties position to meaning. conductivity() is the 16th parameter and
// conductivityE() the 26th, easy to confuse when the call is edited.
TEST(ElementConstructor, EveryParameterFillsTheFieldOfItsMeaning) {
  const element e = distinctRecord();
  EXPECT_EQ(e.getNom("UK"), "nomUK");
  EXPECT_EQ(e.getNom("FR"), "nomFR");
  EXPECT_EQ(e.getNom("DE"), "nomDE");
  EXPECT_EQ(e.getNom("SP"), "nomSP");
  EXPECT_EQ(e.getNom("IT"), "nomIT");
  EXPECT_EQ(e.numero(), 6);
  EXPECT_EQ(e.symbole(), "symb");
  EXPECT_EQ(e.periode(), 8);
  EXPECT_EQ(e.groupe(), "groupe");
  EXPECT_EQ(e.bloc(), "bloc");
  EXPECT_EQ(e.category(), "cate");
  EXPECT_EQ(e.configuration(), "config");
  EXPECT_EQ(e.masse_atomique(), 13.5);
  EXPECT_EQ(e.masse_volumique(), 14.5);
  EXPECT_EQ(e.standardState(), "etat");
  EXPECT_EQ(e.conductivity(), 16.5);
  EXPECT_EQ(e.Tfusion(), 17.5);
  EXPECT_EQ(e.TEbullition(), 18.5);
  EXPECT_EQ(e.electronegativite(), 19.5);
  EXPECT_EQ(e.capacite_calo(), 20.5);
  EXPECT_EQ(e.structureCristalline(), "struc");
  EXPECT_EQ(e.rayon_atomique(), 22.5);
  EXPECT_EQ(e.Hvaporisation(), 23.5);
  EXPECT_EQ(e.Hfusion(), 24.5);
  EXPECT_EQ(e.CAS(), "CAS");
  EXPECT_EQ(e.conductivityE(), 26.5);
}

// A line whose column c holds "t<c>" (texts) or "<c>.25" (numbers).
Row distinctLine() {
  // Must span all read columns, because indexes up to 47 are written below.
  Row row(kReadColumns);
  for (std::size_t c = 0; c < row.size(); ++c) row[c] = "t" + std::to_string(c);
  // The columns read as real numbers. A fraction of .25 has an exact binary form, so the results
  // can be compared with plain equality.
  for (std::size_t c : {13, 14, 15, 17, 18, 31, 43, 44, 45, 46, 47}) {
    row[c] = std::to_string(c) + ".25";
  }
  // Fractions show that integers are cut toward zero: "100.9" reads as 100 and "-4.5" as -4, where
  // rounding down would give -5.
  row[column::kNumber] = "100.9";
  row[column::kPeriod] = "-4.5";
  return row;
}

// The expected value names the source column, so "t9" for the French name means column 9. The file
// has German before French, while the constructor takes French before German; buildElement has to
// reorder them.
TEST(BuildElement, ReadsEachPropertyFromItsColumn) {
  const element e = buildElement(distinctLine());
  EXPECT_EQ(e.numero(), 100);
  EXPECT_EQ(e.symbole(), "t1");
  EXPECT_EQ(e.groupe(), "t3");
  EXPECT_EQ(e.periode(), -4);
  EXPECT_EQ(e.bloc(), "t5");
  EXPECT_EQ(e.category(), "t6");
  EXPECT_EQ(e.getNom("UK"), "t7");
  EXPECT_EQ(e.getNom("DE"), "t8");
  EXPECT_EQ(e.getNom("FR"), "t9");
  EXPECT_EQ(e.getNom("SP"), "t10");
  EXPECT_EQ(e.getNom("IT"), "t11");
  EXPECT_EQ(e.masse_atomique(), 13.25);
  EXPECT_EQ(e.Tfusion(), 14.25);
  EXPECT_EQ(e.TEbullition(), 15.25);
  EXPECT_EQ(e.standardState(), "t16");
  EXPECT_EQ(e.masse_volumique(), 17.25);
  EXPECT_EQ(e.electronegativite(), 18.25);
  EXPECT_EQ(e.configuration(), "t30");
  EXPECT_EQ(e.rayon_atomique(), 31.25);
  EXPECT_EQ(e.structureCristalline(), "t41");
  EXPECT_EQ(e.CAS(), "t42");
  EXPECT_EQ(e.conductivityE(), 43.25);
  EXPECT_EQ(e.capacite_calo(), 44.25);
  EXPECT_EQ(e.Hfusion(), 45.25);
  EXPECT_EQ(e.Hvaporisation(), 46.25);
  EXPECT_EQ(e.conductivity(), 47.25);
}

TEST(BuildElement, BlanksAroundANumberAreIgnoredButKeptInText) {
  // Blanks are dropped when a field is read as a number only; the symbol keeps them, so a lookup
  // by exact text would see " Li ".
  Row row = distinctLine();
  row[column::kAtomicWeight] = "  6.94 ";
  row[column::kSymbol] = " Li ";
  const element e = buildElement(row);
  EXPECT_EQ(e.masse_atomique(), 6.94);
  EXPECT_EQ(e.symbole(), " Li ");
}

TEST(BuildElement, IntegersAndEmptyNumbers) {
  Row row = distinctLine();
  // Empty and unreadable fields differ for real numbers: the empty density gives 0.0, while "[98]"
  // gives not-a-number. Integers have no such marker, so the empty number and, further down, the
  // period "six" both give 0.
  row[column::kNumber] = "";
  row[column::kPeriod] = "6.0";
  row[column::kDensity] = "";
  row[column::kBoilingPoint] = "[98]";
  element e = buildElement(row);
  EXPECT_EQ(e.numero(), 0);
  EXPECT_EQ(e.periode(), 6);
  EXPECT_EQ(e.masse_volumique(), 0.0);
  EXPECT_TRUE(std::isnan(e.TEbullition()));
  // A neutral neighbour: unreadable numbers in a line leave its text fields untouched.
  EXPECT_EQ(e.groupe(), "t3");

  row[column::kPeriod] = "six";
  EXPECT_EQ(buildElement(row).periode(), 0);
}

// Describes a record whose line had no usable column: texts absent, real numbers not-a-number,
// integers 0. An absent text is not the same as an empty one, which would have a value.
void expectAllMissing(const element& e) {
  // Pointers let the loop visit the record's own texts without copying them; this needs the
  // getters to return references.
  for (const Text* text :
       {&e.getNom("UK"), &e.getNom("FR"), &e.getNom("DE"), &e.getNom("SP"), &e.getNom("IT"),
        &e.symbole(), &e.groupe(), &e.bloc(), &e.category(), &e.configuration(), &e.standardState(),
        &e.structureCristalline(), &e.CAS()}) {
    // The message is evaluated only when the check fails, that is when the text has a value, so
    // the second dereference never touches an absent one.
    EXPECT_FALSE(text->has_value()) << **text;
  }
  for (double number :
       {e.masse_atomique(), e.masse_volumique(), e.conductivity(), e.conductivityE(),
        e.Hvaporisation(), e.Hfusion(), e.Tfusion(), e.TEbullition(), e.capacite_calo(),
        e.electronegativite(), e.rayon_atomique()}) {
    // isnan is needed because not-a-number compares unequal even to itself.
    EXPECT_TRUE(std::isnan(number)) << number;
  }
  EXPECT_EQ(e.numero(), 0);
  EXPECT_EQ(e.periode(), 0);
}

TEST(BuildElement, MissingColumnsAreAbsentTextsAndNotANumber) {
  // The row has one column, an empty number, which reads as 0; everything after it is missing.
  const element e = buildElement(Row{""});
  expectAllMissing(e);

  // Five fields fill columns 0 to 4, so the group "13" and the period 2 are present, while the
  // block in column 5 and all later columns are missing.
  const element five = buildElement(Row{"5", "B", "", "13", "2"});
  EXPECT_EQ(five.numero(), 5);
  EXPECT_EQ(five.symbole(), "B");
  EXPECT_EQ(five.groupe(), "13");
  EXPECT_EQ(five.periode(), 2);
  EXPECT_FALSE(five.bloc().has_value());
  EXPECT_TRUE(std::isnan(five.masse_atomique()));
}

TEST(BuildElements, FinalBreakGivesOneMoreEmptyRecord) {
  const ElementData data =
      splitElementFile(testing_files::fileText(testing_files::fullElementLines()) + "\n");
  const std::vector<element> records = buildElements(data);
  ASSERT_EQ(records.size(), 119u);
  // Records have no header entry: record k comes from table row k + 1.
  for (std::size_t k = 0; k < 118; ++k) {
    EXPECT_EQ(records[k].numero(), static_cast<int>(k + 1));
    EXPECT_EQ(records[k].symbole(), "E" + std::to_string(k + 1));
  }
  expectAllMissing(records[118]);
}

TEST(BuildElements, ShortFileStillGivesTheRecordsThatAreShown) {
  // Both lines are padded and 116 empty ones added. Padding turns missing columns into empty ones,
  // so the English name is "" and the weight 0.0, where an unpadded line would give an absent text
  // and not-a-number.
  const ElementData data = splitElementFile(testing_files::fileText({"1;H", "2;He"}));
  const std::vector<element> records = buildElements(data);
  ASSERT_EQ(records.size(), 118u);
  EXPECT_EQ(records[1].symbole(), "He");
  EXPECT_EQ(records[1].getNom("UK"), "");  // completed with an empty field, not absent
  EXPECT_EQ(records[1].masse_atomique(), 0.0);
  EXPECT_EQ(records[117].numero(), 0);
  EXPECT_EQ(records[117].symbole(), "");
}

TEST(BuildElements, NothingBeforeTheFileHasArrived) {
  // A default-constructed ElementData has no table rows to build from, and the result is an empty
  // list, not 118 blank records.
  EXPECT_TRUE(buildElements(ElementData{}).empty());
}

struct NameCase {
  const char* code;
  const char* name;
};

class GetNom : public testing::TestWithParam<NameCase> {};

TEST_P(GetNom, ChoosesByExactLanguageCode) {
  // The record is a temporary, but it lives until the whole comparison has been evaluated, so a
  // name returned by reference stays valid.
  EXPECT_EQ(distinctRecord().getNom(GetParam().code), GetParam().name);
}

// Any other code falls back to the UK name. Matching is on the whole code and its case, so "fr",
// "FR " and "FRA" all fall back, and Spanish answers to "SP" but not to "ES".
INSTANTIATE_TEST_SUITE_P(Codes, GetNom,
                         testing::Values(NameCase{"UK", "nomUK"}, NameCase{"FR", "nomFR"},
                                         NameCase{"DE", "nomDE"}, NameCase{"SP", "nomSP"},
                                         NameCase{"IT", "nomIT"}, NameCase{"", "nomUK"},
                                         NameCase{"fr", "nomUK"}, NameCase{"ES", "nomUK"},
                                         NameCase{"EN", "nomUK"}, NameCase{"FR ", "nomUK"},
                                         NameCase{"FRA", "nomUK"}));

// Shared by the category and the block tests, which both map a text to a colour.
struct TintCase {
  const char* text;
  utils::Colour tint;
};

class CategoryTint : public testing::TestWithParam<TintCase> {};

TEST_P(CategoryTint, ComparesTheWholeText) {
  EXPECT_EQ(element::getCouleur(GetParam().text), GetParam().tint) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CategoryTint,
    testing::Values(TintCase{"Metalloids", 0xCC9900}, TintCase{"Other nonmetals", 0x33CC00},
                    TintCase{"Halogens", 0xCCFF33}, TintCase{"Noble gases", 0x66FFFF},
                    TintCase{"Alkali metals", 0xFF6633},
                    TintCase{"Alkaline earth metals", 0xFFFF66},
                    TintCase{"Transition metals", 0xCC66FF},
                    TintCase{"Post-transition metals", 0xCCCCCC}, TintCase{"Lanthanides", 0x990099},
                    TintCase{"Actinides", 0x9966FF}, TintCase{"Inner transition metals", 0xFFCC66},
                    TintCase{"unknow chemical properties", 0xFFFFFF}));

// 0x3399FF is the fallback colour. A different case, a blank at either end or one more letter is
// enough to miss the table, since nothing is trimmed or folded.
INSTANTIATE_TEST_SUITE_P(Others, CategoryTint,
                         testing::Values(TintCase{"", 0x3399FF}, TintCase{"metalloids", 0x3399FF},
                                         TintCase{"Noble Gases", 0x3399FF},
                                         TintCase{"HALOGENS", 0x3399FF},
                                         TintCase{"Halogens ", 0x3399FF},
                                         TintCase{" Halogens", 0x3399FF},
                                         TintCase{"unknown chemical properties", 0x3399FF},
                                         TintCase{"Nonmetals", 0x3399FF}));

class BlockTint : public testing::TestWithParam<TintCase> {};

TEST_P(BlockTint, ComparesExactlyAndReportsStrangers) {
  std::vector<std::string> log;
  // The sink copies each line into a string, because the view is only sure to be valid during the
  // call. It holds a reference to log, so it must not be used after this test body.
  const utils::DebugLog sink = [&](std::string_view line) { log.emplace_back(line); };
  const TintCase& c = GetParam();
  EXPECT_EQ(element::getCouleur2(c.text, sink), c.tint);
  // Runs before the log is checked, so the size of 1 below also shows that the call without a sink
  // added nothing.
  EXPECT_EQ(element::getCouleur2(c.text), c.tint);  // no log given: nothing to report to
  // The fallback colour doubles as the sign of an unknown block; this works because none of the
  // four known blocks uses it.
  if (c.tint == 0x3399FF) {
    ASSERT_EQ(log.size(), 1u);
    // For the empty text this holds with any message, as an empty string is found everywhere;
    // there the count of one line is the real check.
    EXPECT_NE(log[0].find(std::string(c.text)), std::string::npos) << log[0];
  } else {
    EXPECT_TRUE(log.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockTint,
                         testing::Values(TintCase{"s", 0x0000CC}, TintCase{"p", 0x660099},
                                         TintCase{"d", 0x99CC00}, TintCase{"f", 0xFF9900},
                                         TintCase{"S", 0x3399FF}, TintCase{"P", 0x3399FF},
                                         TintCase{"D", 0x3399FF}, TintCase{"F", 0x3399FF},
                                         TintCase{"", 0x3399FF}, TintCase{" s", 0x3399FF},
                                         TintCase{"sp", 0x3399FF}, TintCase{"g", 0x3399FF}));

TEST(ElementTints, RecordsOfABuiltLineFeedTheLookups) {
  Row row = distinctLine();
  row[column::kCategory] = "Noble gases";
  row[column::kBlock] = "p";
  const element e = buildElement(row);
  // value_or turns an absent text into "", which the lookup answers with the fallback colour, so a
  // record with missing columns can still be tinted.
  EXPECT_EQ(element::getCouleur(e.category().value_or("")), 0x66FFFFu);
  EXPECT_EQ(element::getCouleur2(e.bloc().value_or("")), 0x660099u);
}

}  // namespace
}  // namespace qx::periodic
