#include "sortel/Anforderungseingabe.h"

#include "common/Fields.h"
#include "common/Escapes.h"
#include "common/Markup.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace {

std::string KommaAlsPunkt(std::string text) {
  ReplaceAll(text, ",", ".");
  return text;
}

bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

void Gruppen(std::string_view feld, const std::string& art, std::vector<std::string>& liste) {
  for (int g = 0;; ++g) {
    const std::string gruppe = GetBracketGroup(feld, '[', ']', g);
    if (gruppe.empty()) break;
    liste.push_back(art + "|" + gruppe);
  }
}

// What a test's values can be, by the internal key its category texts are filed under; any value
// for a key the catalogue does not know (the constituents of the composition).
const Wertebereich& BereichDesTestschluessels(std::string_view testSchluessel) {
  if (!testSchluessel.empty())
    for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog)
      if (e.schluessel == testSchluessel) return e.bereich;
  return bereich::kBeliebig;
}

// A grading condition limits a passing (undersize, oversize, intermediate sieve) or the difference
// of two passings: the catalogue gives all these rows one range.
const Wertebereich& Durchgangsbereich() { return MoeglicheWerte("ZWSIEB_A0"); }

std::string Durchgangshinweis() {
  return "Ein Siebdurchgang beträgt " + BeschreibeBereich(Durchgangsbereich()) +
         " M.-%; eine Grenze außerhalb kann keine Probe erreichen.";
}

// The item text of a list element "kind|g0|g1|g2|g3".
std::string Anzeige(std::string_view element, bool bruch) {
  std::string t = GetField(element, '|', 1) + "|" + GetField(element, '|', 2);
  if (bruch) t += " " + GetField(element, '|', 3) + " " + GetField(element, '|', 4);
  return t;
}

}  // namespace

KategorieAngebot LiesKategorieTexte(const std::vector<std::string>& texte, std::string_view testSchluessel) {
  KategorieAngebot angebot;
  const std::string p1 = "#soll_" + std::string(testSchluessel) + "!";
  const std::string p2 = "#soll_" + std::string(testSchluessel) + std::string(kSepBF);
  for (const std::string& eintrag : texte) {
    if (!BeginntMit(eintrag, p1) && !BeginntMit(eintrag, p2)) continue;
    const std::string feld0 = GetFieldBySeparator(eintrag, kSepBF, 0);
    const auto ausruf = feld0.find('!');
    const std::string art = ausruf == std::string::npos ? std::string() : feld0.substr(ausruf + 1);
    if (!art.empty()) angebot.arten.push_back(art);
    Gruppen(GetFieldBySeparator(eintrag, kSepBF, 1), art, angebot.kategorien);
    Gruppen(GetFieldBySeparator(eintrag, kSepBF, 2), art, angebot.anforderungen);
  }
  return angebot;
}

std::vector<std::string> KategorieListe(const KategorieAngebot& angebot, std::string_view testSchluessel,
                                        std::string_view art) {
  std::vector<std::string> liste{"|"};
  const bool bruch = testSchluessel == "bruchflaechigkeit";
  if (bruch) liste.push_back("C<t>100/0<n>|*** ohne Prüfung ***");
  if (testSchluessel == "grobeorgbestandteile" && art == "fg")
    for (const char* w : {"0.10", "0.25", "0.50"})
      liste.push_back(std::string("m<t>LPC<n>") + w + "|*** augenscheinlich ***");
  if (testSchluessel == "grobeorgbestandteile" && art == "gg")
    for (const char* w : {"0.05", "0.10", "0.50"})
      liste.push_back(std::string("m<t>LPC<n>") + w + "|*** augenscheinlich ***");
  const std::string prefix = std::string(art) + "|";
  for (const std::string& e : angebot.kategorien)
    if (BeginntMit(e, prefix)) liste.push_back(Anzeige(e, bruch));
  return liste;
}

std::vector<std::string> AnforderungsListe(const KategorieAngebot& angebot, std::string_view testSchluessel,
                                           std::string_view art) {
  std::vector<std::string> liste{""};
  if (testSchluessel == "grobeorgbestandteile") liste.push_back("0.00|*** augenscheinlich ***");
  const std::string prefix = std::string(art) + "|";
  for (const std::string& e : angebot.anforderungen)
    if (BeginntMit(e, prefix)) liste.push_back(Anzeige(e, false));
  return liste;
}

int ErsetzePlatzhalter(std::string& text, const Platzhalter& werte, std::string& vorlage) {
  std::string arbeit = text;
  const std::pair<const char*, const std::string*> felder[] = {
      {"XXX", &werte.xxx}, {"YYY", &werte.yyy}, {"ZZZ", &werte.zzz}};
  for (const auto& [name, wert] : felder) {
    if (text.find(name) == std::string::npos) continue;
    if (wert->empty()) return -1;
    ReplaceAll(arbeit, name, *wert);
  }
  vorlage = text;
  text = arbeit;
  return 1;
}

bool BaueAnforderung(const std::vector<std::string>& texte, std::string_view testSchluessel,
                     std::string_view vorschriftId, const KategorieWahl& wahl, std::string& wert) {
  const Platzhalter werte{EntschaerfePlatzhalter(wahl.platzhalter.xxx), EntschaerfePlatzhalter(wahl.platzhalter.yyy),
                          EntschaerfePlatzhalter(wahl.platzhalter.zzz)};
  std::string t = wahl.eintrag;
  std::string vorlage;
  if (ErsetzePlatzhalter(t, werte, vorlage) < 0) return false;
  t = (wahl.kategorie ? "0|" : "1|") + t;
  std::string ergebnis = wahl.art + "|" + t;
  std::string tabelle;
  if (wahl.kategorie) {
    std::string prefix = "#ist_" + std::string(testSchluessel);
    if (!wahl.art.empty()) prefix += "!" + wahl.art;
    prefix += "#" + std::string(vorschriftId) + std::string(kSepBF);
    for (const std::string& e : texte)
      if (BeginntMit(e, prefix)) {
        tabelle = GetFieldBySeparator(e, kSepBF, 1);
        break;
      }
  }
  ReplaceAll(tabelle, "|", "@");
  ergebnis += "|" + tabelle + "|[";
  ReplaceAll(vorlage, "|", "@");
  ergebnis += werte.xxx + "@" + werte.yyy + "@" + werte.zzz + "@" + vorlage + "]";
  wert = ergebnis;
  return true;
}

KategorieWiederwahl LiesAnforderung(std::string_view wert) {
  KategorieWiederwahl w;
  w.art = GetField(wert, '|', 0);
  w.eintrag = GetField(wert, '|', 2) + "|" + GetField(wert, '|', 3);
  w.nurErmitteln = wert.find("NURERMITTELN|NURERMITTELN") != std::string_view::npos;
  const std::string gruppe = GetBracketGroup(GetField(wert, '|', 5), '[', ']', 0);
  if (!gruppe.empty()) {
    w.platzhalter = {GetField(gruppe, '@', 0), GetField(gruppe, '@', 1), GetField(gruppe, '@', 2)};
    w.vorlage = GetField(gruppe, '@', 3) + "|" + GetField(gruppe, '@', 4);
  }
  return w;
}

std::vector<std::string> LiesPraefixDatei(std::string_view text) {
  std::vector<std::string> eintraege;
  bool drin = false;
  std::size_t a = 0;
  while (a <= text.size()) {
    std::size_t e = text.find('\n', a);
    if (e == std::string_view::npos) e = text.size();
    const std::string_view zeile = text.substr(a, e - a);
    if (!drin) {
      drin = BeginntMit(zeile, "START");
    } else {
      if (BeginntMit(zeile, "STOPP")) break;
      const auto auf = zeile.find('[');
      const auto zu = auf == std::string_view::npos ? auf : zeile.find(']', auf + 1);
      eintraege.push_back(zu == std::string_view::npos ? std::string()
                                                       : std::string(zeile.substr(auf + 1, zu - auf - 1)));
    }
    if (e == text.size()) break;
    a = e + 1;
  }
  return eintraege;
}

Siebanforderung LiesSiebanforderung(std::string_view text) {
  Siebanforderung a;
  a.keine = GetField(text, '|', 0) == "0";
  a.sieb1 = GetField(text, '|', 1);
  a.sieb2 = GetField(text, '|', 2);
  a.unten = GetField(text, '|', 3);
  a.operatorZeichen = ConvertOperatorCode(GetField(text, '|', 4));
  a.wert = GetField(text, '|', 5);
  a.geoSeite = GetField(text, '|', 6) == "1";
  a.grafik = GetField(text, '|', 7) == "1";
  return a;
}

std::string SchreibeSiebanforderung(const Siebanforderung& a) {
  // The lower value belongs to a range only.
  const std::string unten = a.operatorZeichen == "-" ? a.unten : std::string();
  return std::string(a.keine ? "0" : "1") + "|" + a.sieb1 + "|" + a.sieb2 + "|" + unten + "|" +
         ConvertOperatorCode(a.operatorZeichen) + "|" + EntschaerfeZelltext(a.wert) + "|" + (a.geoSeite ? "1" : "0") +
         "|" + (a.grafik ? "1" : "0");
}

bool GleicheSiebbedingung(const Siebanforderung& a, const Siebanforderung& b) {
  return a.keine == b.keine && a.sieb1 == b.sieb1 && a.sieb2 == b.sieb2 && a.unten == b.unten &&
         a.operatorZeichen == b.operatorZeichen && a.wert == b.wert;
}

std::string SiebanforderungMitDruck(std::string_view gespeichert, bool geoSeite, bool grafik) {
  std::string text;
  for (int i = 0; i < 6; ++i) text += GetField(gespeichert, '|', i) + "|";
  return text + (geoSeite ? "1" : "0") + "|" + (grafik ? "1" : "0");
}

std::string PruefeSiebanforderung(Siebanforderung& a) {
  if (a.sieb1.empty() && !a.keine) return "Bitte noch Sieb auswählen!";
  if (!a.sieb2.empty() && !a.keine && ParseNumber(a.sieb1) + 0.0001 > ParseNumber(a.sieb2))
    return "Das zweite Sieb muss 'größer' sein als das erste!";
  if (a.keine) return {};
  const std::string code = ConvertOperatorCode(a.operatorZeichen);
  if (code.empty())
    return "Bitte noch einen Vergleich auswählen: \"<\", \"<=\", \">\", \">=\", \"=\" oder \"-\" für einen Bereich!";
  std::string unten = KommaAlsPunkt(Trim(a.unten));
  std::string wert = KommaAlsPunkt(Trim(a.wert));
  // The condition exactly as the grading check puts it together.
  const std::string bedingung = code == "SP" ? unten + "-" + wert : code + "_" + wert;
  if (!IstLesbareBedingung(bedingung, BedingungsArt::Sieb, bereich::kBeliebig))
    return code == "SP" ? "Für den Bereich \"-\" bitte die untere und die obere Grenze als Zahlen eingeben, z.B. "
                          "\"10\" und \"30\" oder \"2.5\" (die untere Grenze nicht über der oberen)!"
                        : "Bitte den Wert [M.-%] als Zahl eingeben, z.B. \"30\" oder \"2.5\"!";
  if (!IstLesbareBedingung(bedingung, BedingungsArt::Sieb, Durchgangsbereich()))
    return Durchgangshinweis() + "\nBitte die Werte [M.-%] von " + BeschreibeBereich(Durchgangsbereich()) +
           " eingeben!";
  if (code == "SP") a.unten = unten;
  a.wert = wert;
  return {};
}

std::string PruefeSiebbedingungEingabe(std::string& text) {
  std::string t = Trim(text);
  // A decimal comma the grading check would cut the number at.
  const std::string punkt = KommaAlsPunkt(t);
  if (t.empty() || IstLesbareBedingung(t, BedingungsArt::Sieb, Durchgangsbereich())) {
    text = t;
    return {};
  }
  if (IstLesbareBedingung(punkt, BedingungsArt::Sieb, Durchgangsbereich())) {
    text = punkt;
    return {};
  }
  if (IstLesbareBedingung(punkt, BedingungsArt::Sieb, bereich::kBeliebig))
    return "\"" + t + "\": " + Durchgangshinweis() + "\n\nBitte die Grenzen von " +
           BeschreibeBereich(Durchgangsbereich()) + " eingeben, z.B. \"85-100\" oder \"LE_10\".";
  return "\"" + t +
         "\" ist keine Anforderung, die das Programm prüfen kann.\n\n"
         "Möglich sind:\n"
         "- ein Bereich: untere und obere Grenze mit \"-\", z.B. \"0-35\" oder \"85-100\"\n"
         "- \"100\" (der Durchgang muss 100 sein)\n"
         "- ein Vergleich: \"LE_10\" (höchstens), \"LT_10\" (kleiner als), \"GE_90\" (mindestens), "
         "\"GT_90\" (größer als), \"EQ_0\" (gleich)\n"
         "- \"NURERMITTELN\" oder ein Text mit \"keine Anforderung\" (nur ermitteln)\n"
         "- nichts (keine Anforderung)\n\n"
         "Zahlen mit Dezimalpunkt oder -komma, z.B. \"2.5\".";
}

std::string PruefePlatzhalterBedingung(std::string_view testSchluessel, std::string_view eintrag,
                                       const Platzhalter& werte) {
  // The item is g0|g1 (crushed particles: g0|g1 g2 g3); the check reads the part after "|".
  const std::string vorlage = GetField(eintrag, '|', 1);
  if (vorlage.find("XXX") == std::string::npos && vorlage.find("YYY") == std::string::npos &&
      vorlage.find("ZZZ") == std::string::npos)
    return {};
  const Platzhalter gespeichert{EntschaerfePlatzhalter(werte.xxx), EntschaerfePlatzhalter(werte.yyy),
                                EntschaerfePlatzhalter(werte.zzz)};
  std::string bedingung = std::string(eintrag);
  std::string ungefuellt;
  if (ErsetzePlatzhalter(bedingung, gespeichert, ungefuellt) < 0) return {};  // the missing value has its own message
  bedingung = GetField(bedingung, '|', 1);
  const BedingungsArt art = testSchluessel == "bruchflaechigkeit" ? BedingungsArt::Bruchflaechigkeit
                            : testSchluessel == "min_feinanteile" || testSchluessel == "max_feinanteile"
                                ? BedingungsArt::Sieb
                                : BedingungsArt::Einzelpruefung;
  const Wertebereich& moeglich = BereichDesTestschluessels(testSchluessel);
  if (IstLesbareBedingung(bedingung, art, moeglich)) return {};
  if (IstLesbareBedingung(bedingung, art, bereich::kBeliebig))
    return "Mit den eingegebenen Werten lautet die Anforderung \"" + bedingung +
           "\"; ein Wert dieser Prüfung beträgt aber " + BeschreibeBereich(moeglich) +
           ", eine Grenze außerhalb kann keine Probe erreichen.\n\nFür XXX, YYY und ZZZ bitte Werte von " +
           BeschreibeBereich(moeglich) + " eingeben.";
  return "Mit den eingegebenen Werten lautet die Anforderung \"" + bedingung +
         "\"; die kann das Programm nicht prüfen.\n\n"
         "Für XXX, YYY und ZZZ bitte Zahlen eingeben, z.B. \"30\" oder \"0.5\" (Dezimalpunkt); bei einem "
         "Bereich die untere Grenze nicht über der oberen.";
}

GrafikTexte LiesGrafikTexte(std::string_view wert, std::string_view vorgabeOben) {
  if (wert.find(kSepBF) == std::string_view::npos) return {std::string(vorgabeOben), {}};
  return {GetFieldBySeparator(wert, kSepBF, 0), ToggleLineBreakEscape(GetFieldBySeparator(wert, kSepBF, 1))};
}

std::string SchreibeGrafikTexte(const GrafikTexte& t) {
  return EntschaerfeZelltext(t.oben) + std::string(kSepBF) + ToggleLineBreakEscape(EntschaerfeZelltext(t.unten));
}

std::string EntschaerfeZelltext(std::string_view text) {
  std::string t(text);
  ReplaceAll(t, "|", ";");
  ReplaceAll(t, "[", "(");
  ReplaceAll(t, "]", ")");
  ReplaceAll(t, kSepBF, " ");
  return t;
}

std::string EntschaerfePlatzhalter(std::string_view text) {
  std::string t = EntschaerfeZelltext(text);
  ReplaceAll(t, "@", " ");
  ReplaceAll(t, "{", "(");
  ReplaceAll(t, "}", ")");
  return t;
}

const std::vector<std::string>& Anforderungstypen() {
  static const std::vector<std::string> typen{"Anforderungen gemäß TL Gestein-StB 04, Tabelle B.1, RC-Baustoffe",
                                              "Anforderungen gemäß TL Gestein-StB 04, Tabelle B.2, HMVA",
                                              "Anforderungen gemäß RdErl. MWV/MU 2005 (LSA)",
                                              "Anforderungen gemäß ARS 6/2016"};
  return typen;
}

int AnforderungstypIndex(std::string_view wert) {
  if (wert.find("RC_BAUSTOFFE") != std::string_view::npos) return 1;
  if (wert.find("HMVA") != std::string_view::npos) return 2;
  if (wert.find("RdErl_MWV_MU_2005_LSA") != std::string_view::npos) return 3;
  if (wert.find("ARS_2016_06") != std::string_view::npos) return 4;
  return 0;
}

std::string SchreibeAnforderungstyp(std::string wert, std::string_view typText) {
  if (typText.find("RC-Baustoffe") != std::string_view::npos) return "||RC_BAUSTOFFE|RC_BAUSTOFFE";
  if (typText.find("HMVA") != std::string_view::npos) return "||HMVA|HMVA";
  if (typText.find("(LSA)") != std::string_view::npos) return "||RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA";
  if (typText.find("ARS") != std::string_view::npos) {
    SetBracketGroup(wert, '{', '}', 0, "||ARS_2016_06|ARS_2016_06");
    return wert;
  }
  return {};
}

const std::vector<Bestandteil>& ArsBestandteile() {
  static const std::vector<Bestandteil> liste{
      {"Beton, Beton-produkte, u.ä.", "rc_kat_rc"},
      {"Festgestein, Kies", "rc_kat_ru"},
      {"Schlacke", "rc_kat_ruS"},
      {"Kalksdst, Ziegel, Klinker, Steinz.", "rc_kat_rb"},
      {"Mörtel u. ä.", "rc_kat_bk"},
      {"Poren- und Bimsbeton", "rc_kat_bm"},
      {"Asphaltgranulat", "rc_kat_ra"},
      {"Glas", "rc_kat_rg"},
      {"Nicht schwimmende Fremdstoffe", "rc_kat_X"},
      {"Gipshaltige Baustoffe", "rc_kat_ry"},
      {"Eisen- und nichteisenhaltige Metalle", "rc_kat_Xi"},
      {"Schwimmendes Material", "rc_kat_fl"},
  };
  return liste;
}

}  // namespace kalmora
