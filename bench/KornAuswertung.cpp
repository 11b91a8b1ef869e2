// One complete evaluation of a 0/32 grading against three regulations, as the grading dialog's OK
// runs it: recalculation, chart contents, characteristic values, every regulation's requirement
// list and the plant-typical table. Prints the median time of one evaluation.
//
//   bench_KornAuswertung [rounds]

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/KornsummenlinieModell.h"

using namespace kalmora;

int main(int argc, char** argv) {
  const int runden = argc > 1 ? std::max(1, ParseInt(argv[1])) : 2000;
  CMaterialDaten material;
  std::vector<std::string> zeilen = {"SIEBTURM=0.063 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63",
                                     "BASISTURM=0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63 90",
                                     "KL_D=0",
                                     "GR_D=32",
                                     "GR_D_MAL_14=45",
                                     "GR_D_MAL_2=63",
                                     "WERKTYP_KORNZUSAMMENSETZUNG=0.5 16|1 22|2 30|4 41|8 56|16 75"};
  for (const char* id : {"001", "002", "003"}) {
    for (const std::string& z :
         {std::string("VORSCHRIFT_START"), std::string("ID=") + id, std::string("UEBERK_GR_D=85-99"),
          std::string("UEBERK_GR_D_MAL_14=100"), std::string("UEBERK_GR_D_MAL_2=100"),
          std::string("MAX_FEINANTEILE=gg|0|UF<t>5<n>|LE_5|[UF<t>5<n>@LE_5]|[@@@UF<t>5<n>@LE_5]"),
          std::string("ZWSIEB_A0=1|2||15|SP|35|1|1"), std::string("ZWSIEB_A1=1|11.2||40|SP|70|1|1"),
          std::string("ZWSIEB_C0=1|2|8|10|SP|30|1|1"),
          std::string("SOLLKURVEN=[0/32 TL SoB][Schotter][0,063 0|2 16|31,5 90|45 100][0,063 5|2 35|31,5 99|45 "
                      "100][allg]"),
          std::string("VORSCHRIFT_STOPP")})
      zeilen.push_back(z);
  }
  material.LeseZeilen(zeilen);
  const VorschriftenListe vorschriften = {{"001", "A", "", "", ""}, {"002", "B", "", "", ""}, {"003", "C", "", "", ""}};
  const NennkornsiebMap siebe = {{"0", "0"}, {"32", "31.5"}};
  KornsummenlinieModellEingabe eingabe{&material, &vorschriften, &siebe, "", "#kw_U#kw_d10#kw_d60#", {}};
  CKornsummenlinieModell modell;
  modell.Starte(eingabe);
  modell.trockenmasse = "10000";
  const char* massen[] = {"1090", "600", "700", "800", "900", "700", "1000", "1000", "1100", "1300", "400", "0"};
  for (int i = 0; i < 12; ++i) modell.masse[static_cast<std::size_t>(i + 1)] = massen[i];
  modell.WaehleVorschrift(1);

  std::vector<double> zeiten;
  std::size_t pruefsumme = 0;
  for (int r = 0; r < runden; ++r) {
    const auto start = std::chrono::steady_clock::now();
    const KornsummenlinieModellAusgabe a = modell.OK();
    zeiten.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    pruefsumme += a.kornsummenlinie.size() + a.ergebnisText.size() + a.stsTabelle.size();
  }
  std::sort(zeiten.begin(), zeiten.end());
  std::cout << "Auswertung 0/32 gegen 3 Vorschriften: Median " << FormatFixed(zeiten[zeiten.size() / 2], 1)
            << " µs, bester Lauf " << FormatFixed(zeiten.front(), 1) << " µs (" << runden << " Läufe, Prüfsumme "
            << pruefsumme << ")" << std::endl;
  return 0;
}
