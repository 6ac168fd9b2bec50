/*
 * Fills an element record once from the data file's values and picks its name by language code.
 */
#include "utils/element.h"

#include <utility>

namespace qx::utils {

// The arguments come in the data file's order while the initialisers follow the member order, so
// match them by name: conduE is last here but sits beside condu below. Swapping two doubles would
// still compile.
element::element(Text nomUK, Text nomFR, Text nomDE, Text nomSP, Text nomIT, std::int32_t num,
                 Text symb, std::int32_t periode, Text groupe, Text bloc, Text cate, Text config,
                 double masseA, double masseV, Text etat, double condu, double Tfusion, double Teb,
                 double elec, double capa, Text struc, double rayon, double Hvapo, double Hfusion,
                 Text CAS, double conduE)
    : _nomUK(std::move(nomUK)),
      _nomFR(std::move(nomFR)),
      _nomDE(std::move(nomDE)),
      _nomSP(std::move(nomSP)),
      _nomIT(std::move(nomIT)),
      _numero(num),
      _symbole(std::move(symb)),
      _groupe(std::move(groupe)),
      _periode(periode),
      _bloc(std::move(bloc)),
      _category(std::move(cate)),
      _CAS(std::move(CAS)),
      _configuration(std::move(config)),
      _masse_atomique(masseA),
      _masse_volumique(masseV),
      _conductivity(condu),
      _conductivityE(conduE),
      _standardState(std::move(etat)),
      _Hvaporisation(Hvapo),
      _Hfusion(Hfusion),
      _Tfusion(Tfusion),
      _TEbullition(Teb),
      _capacite_calo(capa),
      _electronegativite(elec),
      _structureCristalline(std::move(struc)),
      _rayon_atomique(rayon) {}

// Codes match exactly, so "fr" gives the English name. A missing translation is returned as it is,
// without falling back to English, and the reference lasts only as long as the record.
const Text& element::getNom(std::string_view langue) const {
  if (langue == "FR") return _nomFR;
  if (langue == "DE") return _nomDE;
  if (langue == "SP") return _nomSP;
  if (langue == "IT") return _nomIT;
  return _nomUK;
}

}  // namespace qx::utils
