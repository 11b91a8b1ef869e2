#include "werk/basis/Pruefverfahren.h"

#include <tuple>

#include "common/Numbers.h"
#include "werk/basis/PruefverfahrenTabelle.inc"

namespace kalmora {

namespace {

// An empty long name means "same as the short name"; filling it in at compile time keeps the
// table constant instead of patching rows on lookup. The ranges of the rows of values follow the
// range of the actual value where a test has them.
template <class... Zeilen>
constexpr PRUEFVERFAHREN Zeile(int nummer, std::string_view code, std::string_view schluessel,
                               std::string_view kurzname, std::string_view langname, std::string_view norm,
                               std::string_view einheit, std::string_view anwendung, std::string_view markierung,
                               std::string_view text1, std::string_view text2, std::string_view text3, int versteckt,
                               const Wertebereich& bereich, const Zeilen&... zeilen) {
  static_assert(sizeof...(zeilen) <= std::tuple_size_v<decltype(PRUEFVERFAHREN::zeilenBereiche)>);
  return PRUEFVERFAHREN{nummer,
                        code,
                        schluessel,
                        kurzname,
                        langname.empty() ? kurzname : langname,
                        norm,
                        einheit,
                        anwendung,
                        {markierung[0], markierung[1], '\0', '\0'},
                        text1,
                        text2,
                        text3,
                        versteckt,
                        bereich,
                        {zeilen...},
                        static_cast<int>(sizeof...(zeilen))};
}

}  // namespace

// constexpr definitions of the extern declarations: external linkage, constant data, and usable
// in the checks below.
#define PV_ZEILE(...) Zeile(__VA_ARGS__),
constexpr std::array<PRUEFVERFAHREN, kPruefverfahrenAnzahl> PruefverfahrenKatalog = {{KALMORA_PRUEFVERFAHREN_ZEILEN}};
#undef PV_ZEILE

constexpr std::array<int, kPruefverfahrenReihenfolgeAnzahl> PruefverfahrenReihenfolge = {
    {KALMORA_PRUEFVERFAHREN_REIHENFOLGE}};

namespace {

static_assert(KALMORA_PRUEFVERFAHREN_ANZAHL == kPruefverfahrenAnzahl);
static_assert(KALMORA_PRUEFVERFAHREN_REIHENFOLGE_ANZAHL == kPruefverfahrenReihenfolgeAnzahl);

// The direct-position lookup relies on this layout.
constexpr bool LageStimmt() {
  for (int n = 1; n <= 101; ++n)
    if (PruefverfahrenKatalog[static_cast<std::size_t>(n - 1)].nummer != n) return false;
  for (int n = 201; n <= 242; ++n)
    if (PruefverfahrenKatalog[static_cast<std::size_t>(n - 100)].nummer != n) return false;
  return true;
}
static_assert(LageStimmt());

constexpr PRUEFVERFAHREN kErsatz{};

}  // namespace

const PRUEFVERFAHREN& SuchePruefverfahren(int nummer) {
  if (nummer >= 1 && nummer <= 101) {
    const PRUEFVERFAHREN& e = PruefverfahrenKatalog[static_cast<std::size_t>(nummer - 1)];
    if (e.nummer == nummer) return e;
  } else if (nummer >= 200 && nummer <= 242) {
    // 200 lands on 101 and goes on to the search, which does not find it either.
    const PRUEFVERFAHREN& e = PruefverfahrenKatalog[static_cast<std::size_t>(nummer - 100)];
    if (e.nummer == nummer) return e;
  }
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog)
    if (e.nummer == nummer) return e;
  return kErsatz;
}

std::string FormatierePruefverfahren(const PRUEFVERFAHREN& eintrag) {
  std::string zeile;
  zeile += eintrag.markierung[1] == '+' ? "+" : "";
  zeile += '|';
  zeile += eintrag.norm;
  zeile += '|';
  zeile += FormatInt(eintrag.nummer);
  zeile += "|PC_";
  zeile += eintrag.code;
  zeile += '|';
  zeile += eintrag.kurzname;
  zeile += '|';
  zeile += eintrag.anwendung;
  zeile += '|';
  zeile += eintrag.text1;
  zeile += '|';
  zeile += eintrag.text2;
  zeile += '|';
  zeile += eintrag.text3;
  zeile += '|';
  zeile += eintrag.einheit;
  return zeile;
}

}  // namespace kalmora
