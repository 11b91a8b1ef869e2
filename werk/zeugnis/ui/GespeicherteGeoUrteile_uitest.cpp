// One evaluation per stored result, for the geometric tests: generated from the descriptor table,
// every geometric test with a record of one value, typed into its dialog opened by the hub's
// button with a met, a failed, an empty, a mistyped and an impossible value, and written by hand
// with a stale verdict; then the dialog reopened and confirmed, "Material aktualisieren" with the
// material unchanged and changed, the hub's mark, the question before "Erstellen" and the
// report's row give the same verdict.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/labnr/ui/HubDialogFabrik.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/UrteilsTabelleTestHilfen.h"
#include "werk/zeugnis/ZeugnisBeanstandungen.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using urteilstabelle::Fall;
using urteilstabelle::kFaelle;
using urteilstabelle::Name;
using urteilstabelle::VonHand;

// A requirement every possible share meets, and one none meets.
constexpr const char* kAlleErfuellt = "GE_0";
constexpr const char* kKeinerErfuellt = "LE_-1";

std::string Name(HubKnopf k) {
  switch (k) {
    case HubKnopf::Fliesskoeffizient:
      return "fliesskoeffizient";
    case HubKnopf::Plattigkeit:
      return "plattigkeit";
    case HubKnopf::Kornform:
      return "kornform";
    case HubKnopf::Bruchflaechigkeit:
      return "bruchflaechigkeit";
    case HubKnopf::Muschelschalengehalt:
      return "muschelschalengehalt";
    default:
      return "?";
  }
}

// The fields a tester types for a case, by object name; nullopt where the dialog has no such case.
std::optional<std::map<QString, QString>> Getippt(HubKnopf knopf, Fall fall) {
  if (fall == Fall::VomBlatt || fall == Fall::Widerspruechlich)
    return std::nullopt;  // typed here; the sheets are the standard dialog's
  QString wert = QStringLiteral("20");
  if (fall == Fall::Leer || fall == Fall::VonHandOhneWert) wert.clear();
  if (fall == Fall::Tippfehler) wert = QStringLiteral("12a");
  if (fall == Fall::Unmoeglich) wert = QStringLiteral("-1");
  switch (knopf) {
    case HubKnopf::Fliesskoeffizient: {
      // Times of flow; the coefficient follows from them and the reference sand.
      std::map<QString, QString> f = {{QStringLiteral("ecse"), QStringLiteral("31")},
                                      {QStringLiteral("rohdichte"), QStringLiteral("2.65")},
                                      {QStringLiteral("gemessen1"), wert}};
      const char* const rest[] = {"29.5", "30.0", "30.5", "28.5"};
      for (int i = 0; i < 4; ++i)
        f[QStringLiteral("gemessen%1").arg(i + 2)] = wert.isEmpty() ? QString() : QString::fromUtf8(rest[i]);
      if (fall == Fall::Erfuellt || fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet)
        f[QStringLiteral("gemessen1")] = QStringLiteral("29.0");
      return f;
    }
    case HubKnopf::Bruchflaechigkeit:
      // Totally crushed, partly crushed, others; the rounded share is what is left.
      return std::map<QString, QString>{{QStringLiteral("anteil0"), wert},
                                        {QStringLiteral("anteil1"), wert.isEmpty() ? QString() : QStringLiteral("5")},
                                        {QStringLiteral("anteil2"), wert.isEmpty() ? QString() : QStringLiteral("3")}};
    default:
      return std::map<QString, QString>{{QStringLiteral("ergebnis"), wert}};
  }
}

// A lab number whose material asks for the geometric test `nr` under 01 with `bedingung` and only
// determines it under 02.
std::string LaborNrText(int nr, const std::string& bedingung) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  const std::string code(SuchePruefverfahren(nr).code);
  const bool bruch = d.geo.knopf == HubKnopf::Bruchflaechigkeit;
  std::string text = "LABORNUMMER=HO-1\nWERK_ID=w1\n\nVORSCHRIFTEN_START\n";
  for (const char* id : {"01", "02"})
    text += std::string("VORSCHRIFT_START\nID=") + id + "\nNAT_BEZ=TL " + id +
            "\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  text +=
      "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11\nKL_D=8\nGR_D=11\nWERK_ID=w1\n";
  for (const char* id : {"01", "02"}) {
    text += std::string("VORSCHRIFT_START\nID=") + id + "\nRELEVANT=1\nGEOSEITE_IDS=" + std::string(d.geo.code) + "\n";
    if (std::string(id) == "02")
      text += code + "=||NURERMITTELN|NURERMITTELN|\n";
    else if (bruch)
      text += code + "=gg|0|C|" + bedingung + " - -|[C@" + bedingung + "@-@-]|\n";
    else
      text += code + "=gg|0|K|" + bedingung + "|[K@" + bedingung + "]|\n";
    text += "VORSCHRIFT_STOPP\n";
  }
  return text + "MATERIALDEF_STOPP\n";
}

// The verdict of a geometric record filled for one regulation.
std::string Urteil(int nr, const std::string& satz) {
  return Trim(GetField(satz, '@', SucheGeoSatzAufbau(nr)->sollFeld + 2));
}

std::string Beschriftung(int nummer) {
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nummer);
  return Klartext(DruckText(e.langname.empty() ? e.kurzname : e.langname));
}

// The disagreements found on this code base, left to be mended where they arise: "<place> <kind>
// <case>". None left: a typo or an impossible value is named at OK, which keeps the dialog open,
// so nothing of it is stored and read differently later.
std::set<std::string> BekannteAbweichungen() { return {}; }

class GespeicherteGeoUrteile : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::create_directories(dir / "daten");
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
    hub = std::make_unique<QWidget>();
    fabrik = std::make_unique<CHubDialogFabrik>(hub.get(), *sitzung);
  }

  std::unique_ptr<CLaborNr> Lies(const std::string& text) {
    EXPECT_TRUE(WriteTextFile(pfad(), text));
    auto nr = std::make_unique<CLaborNr>();
    EXPECT_TRUE(nr->LeseDatei(pfad(), "w1", {}));
    return nr;
  }

  // The hub's button of the test on `nr`, the dialog typed in as `felder` says (nothing: confirmed
  // as it opens) and confirmed with OK.
  HubErgebnis Oeffne(CLaborNr& nr, HubKnopf knopf, const std::map<QString, QString>& felder) {
    CHubDispatch dispatch(nr, *fabrik);
    dispatch.Oeffne();
    bool gelaufen = false;
    uitest::BeiModalemDialog<QDialog>([&](QDialog* dlg) {
      gelaufen = true;
      for (const auto& [name, text] : felder) {
        auto* feld = dlg->findChild<QLineEdit*>(name);
        if (feld == nullptr) {
          ADD_FAILURE() << "no field " << name.toStdString();
          continue;
        }
        feld->setFocus();
        feld->selectAll();
        if (text.isEmpty())
          QTest::keyClick(feld, Qt::Key_Delete);
        else
          QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Tab);
      }
      auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("ok"));
      if (ok == nullptr) return dlg->reject();
      QTest::mouseClick(ok, Qt::LeftButton);
      // A message about the values (an impossible one) is answered and the dialog left.
      if (dlg->isVisible()) dlg->reject();
    });
    const HubErgebnis e = dispatch.OeffneGeoDialog(knopf);
    EXPECT_TRUE(gelaufen);
    return e;
  }

  fs::path pfad() const { return dir / "#240401093000.labnr"; }

  // `text` with the record of `key` under 01 replaced by `satz` and its status set to "1", as a
  // hand or an older build wrote it.
  static std::string VonHandErfuellt(std::string text, const std::string& key, const std::string& alt,
                                     const std::string& satz) {
    const std::string zeile = "01#" + key + "=" + alt;
    EXPECT_NE(text.find(zeile), std::string::npos);
    if (text.find(zeile) != std::string::npos) text.replace(text.find(zeile), zeile.size(), "01#" + key + "=" + satz);
    const std::string status = key + "_ROT_GRUEN_STATUS=";
    const std::size_t pos = text.find(status);
    EXPECT_NE(pos, std::string::npos);
    if (pos != std::string::npos) text.replace(pos + status.size(), 1, "1");
    return text;
  }

  // The geometric status of the hub opened on the record `text` (a copy: the hub judges in memory).
  std::string HubGeoStatus(const std::string& text) {
    std::unique_ptr<CLaborNr> kopie = Lies(text);
    CHubDispatch offen(*kopie, *fabrik);
    offen.Oeffne();
    return offen.GeoStatus();
  }

  TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  std::unique_ptr<QWidget> hub;
  std::unique_ptr<CHubDialogFabrik> fabrik;
};

}  // namespace

TEST_F(GespeicherteGeoUrteile, EveryGeometricRecordReadsAsItsDialogEverywhere) {
  urteilstabelle::Tabelle tabelle(BekannteAbweichungen());
  int zeilen = 0;
  for (const HubKnopf knopf : kGeoKnoepfe) {
    const PRUEFDESKRIPTOR* d = SucheGeoDeskriptor(knopf);
    if (d == nullptr || SucheGeoSatzAufbau(d->nummer) == nullptr) continue;  // the constituents
    const int nr = d->nummer;
    const std::string key(d->geo.StatusSchluessel());
    const std::string art = Name(knopf);
    for (const Fall fall : kFaelle) {
      const std::optional<std::map<QString, QString>> felder = Getippt(knopf, fall);
      if (!felder) continue;
      SCOPED_TRACE(art + " " + Name(fall));
      ++zeilen;
      const bool verfehlt = fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet;
      const std::string bedingung = verfehlt ? kKeinerErfuellt : kAlleErfuellt;
      const std::string andere = verfehlt ? kAlleErfuellt : kKeinerErfuellt;

      // Typed and confirmed: the record as the hub stored it is the dialog's verdict.
      std::unique_ptr<CLaborNr> labNr = Lies(LaborNrText(nr, bedingung));
      const HubErgebnis gespeichert = Oeffne(*labNr, knopf, *felder);
      if (gespeichert != HubErgebnis::Gespeichert) {
        // The dialog kept the value from being stored: nothing to compare.
        tabelle.Pruefe(fall == Fall::Tippfehler || fall == Fall::Unmoeglich, "dialog-ok", art, fall,
                       "the dialog refused OK");
        continue;
      }
      const std::string status = labNr->Wert(key + "_ROT_GRUEN_STATUS");
      std::map<std::string, std::string> urteil;
      for (const char* id : {"01", "02"}) urteil[id] = Urteil(nr, labNr->Wert(std::string(id) + "#" + key));
      std::string text;
      ASSERT_TRUE(ReadTextFile(pfad(), text));
      if (VonHand(fall)) {
        // "erfüllt" written into the stored record by hand.
        const std::string satz = labNr->Wert("01#" + key);
        std::vector<std::string> teile;
        for (int i = 0; i <= SucheGeoSatzAufbau(nr)->sollFeld + 2 || !GetField(satz, '@', i).empty(); ++i)
          teile.push_back(GetField(satz, '@', i));
        teile[static_cast<std::size_t>(SucheGeoSatzAufbau(nr)->sollFeld + 2)] = "ja";
        std::string neu;
        for (std::size_t i = 0; i < teile.size(); ++i) neu += (i ? "@" : "") + teile[i];
        text = VonHandErfuellt(text, key, satz, neu);
        labNr = Lies(text);
      }

      // The hub's mark: the digit of the test in the geometric status.
      const std::string geo = HubGeoStatus(text);
      tabelle.Pruefe(!geo.empty() && std::string(1, geo.back()) == status, "hub", art, fall,
                     "geometric status " + geo + ", dialog status " + status);

      // The report's row and the question before "Erstellen".
      for (const char* id : {"01", "02"}) {
        const PdfLabNr bericht = BaueZeugnisLabNr(*labNr, id);
        const PdfPruefZeile* zeile = nullptr;
        for (const PdfPruefZeile& z : bericht.zeilen)
          if (Klartext(z.pruefung) == Beschriftung(nr)) zeile = &z;
        const std::string erwartet = UrteilLesbar(urteil[id]);
        tabelle.Pruefe(zeile != nullptr && zeile->urteil == erwartet, "bericht", art, fall,
                       std::string(id) + ": dialog " + erwartet + ", report " +
                           (zeile ? zeile->urteil + " (" + zeile->ist + ")" : std::string("(no row)")));
        PdfZeugnis modell;
        modell.labornummern.push_back(bericht);
        bool genannt = false;
        bool ungeprueft = false;
        bool anders = false;
        for (const ZeugnisBeanstandung& b : ZeugnisBeanstandungen(modell)) {
          for (const std::string& n : b.nichtErfuellt) genannt = genannt || n == Beschriftung(nr);
          for (const std::string& n : b.nichtGeprueft) ungeprueft = ungeprueft || n == Beschriftung(nr);
          for (const std::string& n : b.andersAlsGespeichert) anders = anders || StartsWith(n, Beschriftung(nr) + " (");
        }
        // A verdict written by hand differs from the printed one: the question names both.
        tabelle.Pruefe(
            anders == (Urteil(nr, labNr->Wert(std::string(id) + "#" + key)) != urteil[id]), "frage-gespeichert", art,
            fall, std::string(id) + (anders ? ": named" : ": not named") + " as differing from the stored verdict");
        tabelle.Pruefe(genannt == (erwartet == UrteilLesbar("nein")) && ungeprueft == (erwartet == UrteilLesbar("")),
                       "frage", art, fall, std::string(id) + ": dialog " + erwartet);
      }

      // "Material aktualisieren" with the material unchanged.
      {
        const std::string vorher = labNr->ErzeugeText();
        BeurteileErgebnisseNeu(*labNr, nullptr);
        if (!VonHand(fall))
          tabelle.Pruefe(labNr->ErzeugeText() == vorher, "neubeurteilung-gleich", art, fall,
                         "re-judging without a change changed the record");
        tabelle.Pruefe(
            Urteil(nr, labNr->Wert("01#" + key)) == urteil["01"] && labNr->Wert(key + "_ROT_GRUEN_STATUS") == status,
            "neubeurteilung-gleich-urteil", art, fall, "01: " + labNr->Wert("01#" + key) + ", dialog " + urteil["01"]);
      }

      // The dialog reopened on the stored record and confirmed without a change.
      if (!VonHand(fall)) {
        std::unique_ptr<CLaborNr> wieder = Lies(text);
        const std::string vorher = wieder->ErzeugeText();
        Oeffne(*wieder, knopf, {});
        tabelle.Pruefe(wieder->ErzeugeText() == vorher, "dialog", art, fall,
                       "reopened and confirmed: " + wieder->Wert("01#" + key) + " status " +
                           wieder->Wert(key + "_ROT_GRUEN_STATUS") + ", stored " + urteil["01"] + " status " + status);
      }

      // "Material aktualisieren" with a material that asks the opposite: typed under the other,
      // judged under this one.
      if (VonHand(fall)) continue;
      std::unique_ptr<CLaborNr> unterAnderem = Lies(LaborNrText(nr, andere));
      ASSERT_EQ(Oeffne(*unterAnderem, knopf, *felder), HubErgebnis::Gespeichert);
      std::string alterText;
      ASSERT_TRUE(ReadTextFile(pfad(), alterText));
      const std::string neuerText = LaborNrText(nr, bedingung);
      std::unique_ptr<CLaborNr> geaendert = Lies(alterText.substr(0, alterText.find("VORSCHRIFTEN_START")) +
                                                 neuerText.substr(neuerText.find("VORSCHRIFTEN_START")));
      BeurteileErgebnisseNeu(*geaendert, nullptr);
      tabelle.Pruefe(Urteil(nr, geaendert->Wert("01#" + key)) == urteil["01"] &&
                         Urteil(nr, geaendert->Wert("02#" + key)) == urteil["02"] &&
                         geaendert->Wert(key + "_ROT_GRUEN_STATUS") == status,
                     "neubeurteilung-geaendert", art, fall,
                     "01: " + geaendert->Wert("01#" + key) + " status " + geaendert->Wert(key + "_ROT_GRUEN_STATUS") +
                         ", dialog " + urteil["01"] + " status " + status);
    }
  }
  EXPECT_GE(zeilen, 30);
  ::testing::Test::RecordProperty("zeilen", zeilen);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
}

namespace {

// A lab number whose material asks for the constituents of recycled aggregate under 01.
std::string StofflLaborNrText() {
  std::string text = LaborNrText(GeoPruefNummer(HubKnopf::StofflZusammensetzung), kAlleErfuellt);
  const std::string alt = "STOFFL_ZUSAMMENSETZUNG=gg|0|K|GE_0|[K@GE_0]|";
  text.replace(text.find(alt), alt.size(), "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE");
  const std::string nur = "STOFFL_ZUSAMMENSETZUNG=||NURERMITTELN|NURERMITTELN|\n";
  return text.erase(text.find(nur), nur.size());
}

// The masses typed into the classes asphalt, brick, sand-lime brick, aerated concrete, foreign
// matter and concrete (limits 30, 30, 5, 1 and 0.2 % for the first five).
std::optional<std::map<QString, QString>> StofflGetippt(Fall fall) {
  std::array<const char*, 6> massen = {"100", "100", "10", "1", "0", "789"};
  if (fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet) massen = {"400", "100", "10", "1", "0", "489"};
  if (fall == Fall::Leer || fall == Fall::VonHandOhneWert) massen = {"", "", "", "", "", ""};
  if (fall == Fall::Tippfehler) massen[0] = "1oo";
  if (fall == Fall::Unmoeglich) massen[0] = "-5";
  if (fall == Fall::VomBlatt || fall == Fall::Widerspruechlich) return std::nullopt;
  std::map<QString, QString> felder;
  for (std::size_t i = 0; i < massen.size(); ++i)
    felder[QStringLiteral("masse%1").arg(i)] = QString::fromUtf8(massen[i]);
  return felder;
}

// The printed verdict of each class row of a stored constituents record: met, not met (with a
// share), else not tested; by row name.
std::map<std::string, std::string> StofflUrteile(const std::string& satz) {
  std::map<std::string, std::string> urteile;
  // Nothing measured: one row for the test, not tested.
  if (!StartsWith(satz, "[1]"))
    return {{Beschriftung(GeoPruefNummer(HubKnopf::StofflZusammensetzung)), UrteilLesbar("")}};
  for (int i = 0;; ++i) {
    const std::string zeile = GetField(satz.substr(3), '@', i);
    if (zeile.empty()) break;
    const auto feld = [&zeile](int f) { return Trim(GetField(zeile, ';', f)); };
    if (feld(2).empty()) continue;
    urteile[Beschriftung(GeoPruefNummer(HubKnopf::StofflZusammensetzung)) + ": " + feld(0)] =
        feld(5) == "1"                       ? UrteilLesbar("ja")
        : feld(5) == "2" && !feld(1).empty() ? UrteilLesbar("nein")
                                             : UrteilLesbar("");
  }
  return urteile;
}

}  // namespace

// The constituents, typed into their dialog through the hub: the hub's mark, the report's rows, the
// question and re-judging read the record as the dialog reads it when reopened, never by its stored
// verdict digits.
TEST_F(GespeicherteGeoUrteile, TheConstituentsReadAsTheirDialogEverywhere) {
  urteilstabelle::Tabelle tabelle({});
  const std::string art = "stoffl-zusammensetzung";
  const std::string key = "STOFFL_ZUSAMMENSETZUNG";
  int zeilen = 0;
  for (const Fall fall : kFaelle) {
    const std::optional<std::map<QString, QString>> felder = StofflGetippt(fall);
    if (!felder) continue;
    SCOPED_TRACE(Name(fall));
    ++zeilen;
    std::unique_ptr<CLaborNr> labNr = Lies(StofflLaborNrText());
    if (Oeffne(*labNr, HubKnopf::StofflZusammensetzung, *felder) != HubErgebnis::Gespeichert) {
      tabelle.Pruefe(fall == Fall::Tippfehler || fall == Fall::Unmoeglich, "dialog-ok", art, fall,
                     "the dialog refused OK");
      continue;
    }
    const std::string status = labNr->Wert(key + "_ROT_GRUEN_STATUS");
    const std::map<std::string, std::string> urteile = StofflUrteile(labNr->Wert("01#" + key));
    std::string text;
    ASSERT_TRUE(ReadTextFile(pfad(), text));
    if (VonHand(fall)) {
      // "erfüllt" written by hand into the first class.
      std::string satz = labNr->Wert("01#" + key);
      std::string erste = GetField(satz.substr(3), '@', 0);
      const std::string neueErste = erste.substr(0, erste.rfind(';') + 1) + "1";
      const std::string alt = satz;
      satz.replace(3, erste.size(), neueErste);
      text = VonHandErfuellt(text, key, alt, satz);
      labNr = Lies(text);
    }

    const std::string geo = HubGeoStatus(text);
    tabelle.Pruefe(!geo.empty() && std::string(1, geo.back()) == status, "hub", art, fall,
                   "geometric status " + geo + ", dialog status " + status);

    const PdfLabNr bericht = BaueZeugnisLabNr(*labNr, "01");
    PdfZeugnis modell;
    modell.labornummern.push_back(bericht);
    const std::vector<ZeugnisBeanstandung> frage = ZeugnisBeanstandungen(modell);
    for (const auto& [name, urteil] : urteile) {
      const PdfPruefZeile* zeile = nullptr;
      for (const PdfPruefZeile& z : bericht.zeilen)
        if (Klartext(z.pruefung) == name) zeile = &z;
      tabelle.Pruefe(zeile != nullptr && zeile->urteil == urteil, "bericht", art, fall,
                     name + ": dialog " + urteil + ", report " + (zeile ? zeile->urteil : std::string("(no row)")));
      bool genannt = false;
      bool ungeprueft = false;
      for (const ZeugnisBeanstandung& b : frage) {
        for (const std::string& n : b.nichtErfuellt) genannt = genannt || n == name;
        for (const std::string& n : b.nichtGeprueft) ungeprueft = ungeprueft || n == name;
      }
      tabelle.Pruefe(genannt == (urteil == UrteilLesbar("nein")) && ungeprueft == (urteil == UrteilLesbar("")), "frage",
                     art, fall, name + ": dialog " + urteil);
    }

    {
      const std::string vorher = labNr->ErzeugeText();
      BeurteileErgebnisseNeu(*labNr, nullptr);
      if (!VonHand(fall))
        tabelle.Pruefe(labNr->ErzeugeText() == vorher, "neubeurteilung-gleich", art, fall,
                       "re-judging without a change changed the record");
    }
    if (!VonHand(fall)) {
      std::unique_ptr<CLaborNr> wieder = Lies(text);
      const std::string vorher = wieder->ErzeugeText();
      Oeffne(*wieder, HubKnopf::StofflZusammensetzung, {});
      tabelle.Pruefe(wieder->ErzeugeText() == vorher, "dialog", art, fall,
                     "reopened and confirmed: " + wieder->Wert("01#" + key) + " status " +
                         wieder->Wert(key + "_ROT_GRUEN_STATUS") + "; stored status " + status);
    }
  }
  EXPECT_GE(zeilen, 6);
  ::testing::Test::RecordProperty("zeilen", zeilen);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
}

}  // namespace kalmora

namespace kalmora {

// Crushed particles of one grain class of 1000 g with Mtc 445, Mpc 445, Mop 105 and Mtr 5 g,
// calculated in the sheet: crushed or broken is (445 + 445) / 1000 = 89.0 %, below the 90 of
// C90/1, and the rest to 100 is 0.5, so 1 %. The record, "Material aktualisieren", the hub's mark
// and the report's row all say "nicht erfüllt" and print no share below 0 (the shares shown, 45 +
// 45, gave 90, "erfüllt", and a rest of -1 printed as "gerundet -1 M.-%"). Typed shares 99.5, 0.5
// and 0 (as 50.5, 49.5 and 0) are 100 and 0 and meet C100/0 everywhere (each rounded first, they
// added up to 101 and were judged nowhere).
TEST_F(GespeicherteGeoUrteile, CrushedSumAndRestAgreeEverywhere) {
  const int nr = GeoPruefNummer(HubKnopf::Bruchflaechigkeit);
  const std::string key = "BRUCHFLAECHIGKEIT";
  // The requirement on crushed or broken and on totally rounded particles, none on totally crushed.
  const auto laborNr = [nr](const std::string& summe, const std::string& gerundet) {
    std::string text = LaborNrText(nr, kAlleErfuellt);
    const std::string alt =
        "BRUCHFLAECHIGKEIT_KAT=gg|0|C|" + std::string(kAlleErfuellt) + " - -|[C@" + kAlleErfuellt + "@-@-]|";
    EXPECT_NE(text.find(alt), std::string::npos);
    text.replace(text.find(alt), alt.size(),
                 "BRUCHFLAECHIGKEIT_KAT=gg|0|C|- " + summe + " " + gerundet + "|[C@-@" + summe + "@" + gerundet + "]|");
    return text;
  };
  const auto bericht = [&](CLaborNr& labNr) {
    const PdfLabNr b = BaueZeugnisLabNr(labNr, "01");
    for (const PdfPruefZeile& z : b.zeilen)
      if (Klartext(z.pruefung) == Beschriftung(nr)) return z;
    ADD_FAILURE() << "no row";
    return PdfPruefZeile{};
  };
  const auto ueberall = [&](CLaborNr& labNr, const std::string& urteil, const std::string& status,
                            const std::string& ist) {
    EXPECT_EQ(Urteil(nr, labNr.Wert("01#" + key)), urteil) << labNr.Wert("01#" + key);
    EXPECT_EQ(labNr.Wert(key + "_ROT_GRUEN_STATUS"), status);
    std::string text;
    ASSERT_TRUE(ReadTextFile(pfad(), text));
    const std::string geo = HubGeoStatus(text);
    EXPECT_EQ(geo.empty() ? std::string() : geo.substr(geo.size() - 1), status) << "hub " << geo;
    const PdfPruefZeile zeile = bericht(labNr);
    EXPECT_EQ(zeile.urteil, UrteilLesbar(urteil));
    EXPECT_EQ(zeile.ist, ist);
    BeurteileErgebnisseNeu(labNr, nullptr);
    EXPECT_EQ(Urteil(nr, labNr.Wert("01#" + key)), urteil) << "Material aktualisieren";
    EXPECT_EQ(labNr.Wert(key + "_ROT_GRUEN_STATUS"), status) << "Material aktualisieren";
    EXPECT_EQ(bericht(labNr).urteil, UrteilLesbar(urteil)) << "report after Material aktualisieren";
  };

  {
    SCOPED_TRACE("from the sheet");
    std::unique_ptr<CLaborNr> labNr = Lies(laborNr("GE_90", "LE_1"));
    CHubDispatch dispatch(*labNr, *fabrik);
    dispatch.Oeffne();
    uitest::BeiModalemDialog<QDialog>([&](QDialog* dlg) {
      dlg->findChild<QCheckBox*>(QStringLiteral("eineKlasse"))->click();
      uitest::BeiModalemDialog<CGeo_b_BruchflaechigkeitDlg>([&](CGeo_b_BruchflaechigkeitDlg* blatt) {
        const std::pair<int, const char*> massen[] = {
            {kM1, "1000"}, {kMtc, "445"}, {kMpc, "445"}, {kMop, "105"}, {kMtr, "5"}};
        for (const auto& [spalte, masse] : massen) {
          QLineEdit* feld = blatt->Masse(spalte, 0);
          feld->setFocus();
          QTest::keyClicks(feld, QString::fromLatin1(masse));
          QTest::keyClick(feld, Qt::Key_Tab);
        }
        QTest::mouseClick(blatt->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
      });
      QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("rechnen1")), Qt::LeftButton);
      QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    ASSERT_EQ(dispatch.OeffneGeoDialog(HubKnopf::Bruchflaechigkeit), HubErgebnis::Gespeichert);
    EXPECT_EQ(labNr->Wert(key), "45@45@11@1@89@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
    ueberall(*labNr, "nein", "2", "vollst. gebrochen 45 M.-%, gebrochen 89 M.-%, gerundet 1 M.-%");

    // As an earlier build stored it beside the same sheet: 90, a rest of -1 and "ja". Read
    // anywhere, it is judged from the sheet's unrounded shares as the dialog shows it.
    std::string text;
    ASSERT_TRUE(ReadTextFile(pfad(), text));
    const std::string neu = labNr->Wert("01#" + key);
    std::string alt = neu;
    alt.replace(alt.find("@1@89@"), 6, "@-1@90@");
    alt.replace(alt.rfind("@nein@"), 6, "@ja@");
    text = VonHandErfuellt(text, key, neu, alt);
    ReplaceAll(text, key + "=45@45@11@1@89@", key + "=45@45@11@-1@90@");
    std::unique_ptr<CLaborNr> frueher = Lies(text);
    ASSERT_EQ(frueher->Wert(key).substr(0, 15), "45@45@11@-1@90@");
    const PdfPruefZeile zeile = bericht(*frueher);
    EXPECT_EQ(zeile.urteil, UrteilLesbar("nein"));
    EXPECT_EQ(zeile.ist, "vollst. gebrochen 45 M.-%, gebrochen 89 M.-%, gerundet 1 M.-%");
    EXPECT_EQ(HubGeoStatus(text).substr(HubGeoStatus(text).size() - 1), "2");
    BeurteileErgebnisseNeu(*frueher, nullptr);
    EXPECT_EQ(Urteil(nr, frueher->Wert("01#" + key)), "nein");
    EXPECT_EQ(frueher->Wert(key + "_ROT_GRUEN_STATUS"), "2");
  }
  for (const auto& [v, t] : {std::pair<const char*, const char*>{"99.5", "0.5"}, {"50,5", "49,5"}}) {
    SCOPED_TRACE(std::string("typed ") + v + " " + t);
    std::unique_ptr<CLaborNr> labNr = Lies(laborNr("GE_100", "LE_0"));
    ASSERT_EQ(Oeffne(*labNr, HubKnopf::Bruchflaechigkeit,
                     {{QStringLiteral("anteil0"), QString::fromUtf8(v)},
                      {QStringLiteral("anteil1"), QString::fromUtf8(t)},
                      {QStringLiteral("anteil2"), QStringLiteral("0")}}),
              HubErgebnis::Gespeichert);
    EXPECT_EQ(labNr->Wert(key), std::string(v) + "@" + t + "@0@0@100@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
    ueberall(*labNr, "ja", "1",
             std::string("vollst. gebrochen ") + (std::string(v) == "99.5" ? "100" : "51") +
                 " M.-%, gebrochen 100 M.-%, gerundet 0 M.-%");
  }
}

}  // namespace kalmora
