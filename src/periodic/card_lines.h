// The element detail card's texts, named once: one member per text, in the order the card
// draws them. The drawn card, the texts computed for an element and the fill that joins the
// two are this one struct, each holding what it needs in every member.
#pragma once

#include <tuple>

namespace qx::periodic {

// `Face` is what the number, the symbol and the name hold; `Line` what each labelled line
// holds. A line added here is drawn, computed and shown once the builder and the texts give it
// a value: both initialise every member, so a missing one does not compile.
template <class Face, class Line>
struct CardLines {
  // The element's face.
  Face Tnumero;
  Face Tsymbole;
  Face Tname;
  // The left column: what the element is.
  Line Tcategory;
  Line Tgroup;
  Line Tweight;
  Line Tradius;
  Line Tdensity;
  Line Tpauling;
  Line TCAS;
  Line Tstructure;
  Line Tconfiguration;
  // The right column: how it behaves with heat and current.
  Line Tphase;
  Line TmeltingT;
  Line TboilingT;
  Line TheatF;
  Line TheatV;
  Line Tcapacity;
  Line Tcapacitymolar;
  Line Tconductivity;
  Line TconductivityE;
};

// Calls f(x, y) for each member x of `a` with the member y of `b` of the same name, in order.
template <class A1, class L1, class A2, class L2, class F>
void forEachLine(const CardLines<A1, L1>& a, const CardLines<A2, L2>& b, F&& f) {
  // The bindings take the members by place, and must take all of them: a member added to the
  // struct without a binding here does not compile.
  const auto members = [](const auto& card) {
    const auto& [n, s, m, c, g, w, r, d, p, cas, st, cf, ph, mt, bt, hf, hv, cp, cm, tc, ec] =
        card;
    return std::tie(n, s, m, c, g, w, r, d, p, cas, st, cf, ph, mt, bt, hf, hv, cp, cm, tc, ec);
  };
  std::apply(
      [&](auto&... x) { std::apply([&](auto&... y) { (f(x, y), ...); }, members(b)); },
      members(a));
}

}  // namespace qx::periodic
