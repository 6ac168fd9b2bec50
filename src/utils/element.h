// The element record: one chemical element's properties as read from the element data file,
// fixed at construction.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qx::utils {

// A text property. Empty when the file gives an empty field; absent (nullopt) when the
// element's line has no such column at all.
using Text = std::optional<std::string>;

// A 24-bit RGB tint.
using Colour = std::uint32_t;

// Receives a developer's debug line.
using DebugLog = std::function<void(std::string_view)>;

class element {
 public:
  // The parameter order is the data file reader's contract; every argument fills the field of
  // its own meaning, whatever its place.
  element(Text nomUK, Text nomFR, Text nomDE, Text nomSP, Text nomIT, std::int32_t num, Text symb,
          std::int32_t periode, Text groupe, Text bloc, Text cate, Text config, double masseA,
          double masseV, Text etat, double condu, double Tfusion, double Teb, double elec,
          double capa, Text struc, double rayon, double Hvapo, double Hfusion, Text CAS,
          double conduE);

  std::int32_t numero() const { return _numero; }
  const Text& symbole() const { return _symbole; }
  const Text& groupe() const { return _groupe; }
  std::int32_t periode() const { return _periode; }
  const Text& bloc() const { return _bloc; }
  const Text& category() const { return _category; }
  const Text& CAS() const { return _CAS; }
  const Text& configuration() const { return _configuration; }
  double masse_atomique() const { return _masse_atomique; }    // g/mol
  double masse_volumique() const { return _masse_volumique; }  // g/cm3
  double conductivity() const { return _conductivity; }        // thermal, W/(m.K)
  double conductivityE() const { return _conductivityE; }      // electrical, mho/cm
  const Text& standardState() const { return _standardState; }
  double Hvaporisation() const { return _Hvaporisation; }  // kJ/mol
  double Hfusion() const { return _Hfusion; }              // kJ/mol
  double Tfusion() const { return _Tfusion; }              // °C
  double TEbullition() const { return _TEbullition; }      // °C
  double capacite_calo() const { return _capacite_calo; }  // J/(g.K)
  double electronegativite() const { return _electronegativite; }
  const Text& structureCristalline() const { return _structureCristalline; }
  double rayon_atomique() const { return _rayon_atomique; }  // units of 100 pm

  // The name for a language code: "FR", "DE", "SP", "IT"; English for any other code.
  const Text& getNom(std::string_view langue) const;

  // Tint of a chemical category (exact text); 0x3399FF for any text outside the table. An
  // absent category is passed as the empty text.
  static Colour getCouleur(std::string_view category);

  // Tint of a block letter "s", "p", "d" or "f" (exact); 0x3399FF for anything else, which is
  // also reported on the debug log when one is given.
  static Colour getCouleur2(std::string_view bloc, const DebugLog& log = {});

 private:
  Text _nomUK;
  Text _nomFR;
  Text _nomDE;
  Text _nomSP;
  Text _nomIT;
  std::int32_t _numero;
  Text _symbole;
  Text _groupe;
  std::int32_t _periode;
  Text _bloc;
  Text _category;
  Text _CAS;
  Text _configuration;
  double _masse_atomique;
  double _masse_volumique;
  double _conductivity;
  double _conductivityE;
  Text _standardState;
  double _Hvaporisation;
  double _Hfusion;
  double _Tfusion;
  double _TEbullition;
  double _capacite_calo;
  double _electronegativite;
  Text _structureCristalline;
  double _rayon_atomique;
};

}  // namespace qx::utils
