// What a tester types into a calculation sheet reaches the lab-number file and comes back as
// typed, whatever separators it holds: through the hub, the result dialog, its sheet, OK, the
// file, and the dialog opened again. Raw data an older build stored with a separator unescaped
// is named and never computed from.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"

namespace kalmora {

namespace {

using labnrtest::BeiDialog;
using labnrtest::BeiModalemDialog;

const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

// HO-24-001 with a material that asks for every test of the catalogue and every geometric one.
class RohdatenTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  void SetUp() override {
    labnrtest::LaborNrTestUmgebung::SetUp();
    CLaborNr* nr = LaborNr("HO-24-001");
    ASSERT_NE(nr, nullptr);
    auto material = std::make_unique<CMaterialDaten>(*nr->HoleMaterial());
    ASSERT_FALSE(material->Vorschriften().empty());
    const std::string vorschrift = material->Vorschriften().begin()->first;
    for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
      if (!p.code.empty()) material->Vorschriften()[vorschrift][std::string(p.code)] = "||NURERMITTELN|NURERMITTELN|";
    material->Vorschriften()[vorschrift]["GEOSEITE_IDS"] = std::string(LeseCode(HubKnopf::Muschelschalengehalt));
    ASSERT_TRUE(nr->SetzeMaterial(std::move(material), sitzung->SystemDataFolder()));
  }

  std::string Datei() const {
    std::string text;
    EXPECT_TRUE(ReadTextFile(daten() / kLaborNrDatei, text));
    return text;
  }
  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
  // Sets `key` of HO-24-001 as an older build stored it.
  void Speichere(const std::string& key, const std::string& wert) {
    CLaborNr* nr = LaborNr("HO-24-001");
    ASSERT_NE(nr, nullptr);
    nr->SetzeWert(key, wert);
    ASSERT_TRUE(nr->SchreibeDatei().ok);
  }
};

QLineEdit* Feld(QWidget* w, const QString& name) {
  auto* e = w->findChild<QLineEdit*>(name);
  EXPECT_NE(e, nullptr) << name.toStdString();
  return e;
}

QString Text(QWidget* w, const QString& name) {
  QLineEdit* e = Feld(w, name);
  return e != nullptr ? e->text() : QStringLiteral("<none>");
}

void Tippe(QLineEdit* e, const QString& text) {
  if (!e->window()->isActiveWindow()) {
    e->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(e->window()));
  }
  e->setFocus();
  e->selectAll();
  if (text.isEmpty())
    QTest::keyClick(e, Qt::Key_Delete);
  else
    QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Tab);
}

QPushButton* Knopf(QWidget* w, const QString& text) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if ((b->text() == text || b->objectName() == text) && b->isVisibleTo(w)) return b;
  ADD_FAILURE() << text.toStdString();
  return nullptr;
}

void Ok(QWidget* w) {
  QPushButton* ok = Knopf(w, QStringLiteral("OK"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

// The geometric dialog computes only with its box ticked.
void Ankreuzen(QDialog* dlg) {
  if (auto* box = dlg->findChild<QCheckBox*>(QStringLiteral("berechnen")); box != nullptr && !box->isChecked())
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// Runs the sheet behind the button `knopf` of `dlg`: `imBlatt` types and checks; then OK (or
// "Abbrechen").
void Blatt(QDialog* dlg, const QString& knopf, const std::function<void(CBerechnungsblattDlg*)>& imBlatt,
           bool bestaetigen = true) {
  Ankreuzen(dlg);
  QPushButton* b = Knopf(dlg, knopf);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->isEnabled()) << knopf.toStdString();
  bool gelaufen = false;
  BeiDialog<CBerechnungsblattDlg>(dlg, [&](CBerechnungsblattDlg* blatt) {
    gelaufen = true;
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    imBlatt(blatt);
    QTest::mouseClick(Knopf(blatt, bestaetigen ? QStringLiteral("OK") : QStringLiteral("Abbrechen")), Qt::LeftButton);
  });
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(gelaufen) << knopf.toStdString();
}

QString Hinweis(QWidget* w) {
  auto* h = w->findChild<CZahlHinweis*>();
  return h != nullptr && h->isVisible() ? h->text() : QString();
}

// One reproduction: test `nr` (or a geometric button), the sheet behind `knopf`, the cells typed
// (the last one holds the separator), the raw-data key and what the file keeps of it, the single
// value field and what it shows, and an older build's raw data of the same cells.
struct Fall {
  const char* name;
  int nr;
  std::optional<HubKnopf> geo;
  QString knopf;
  std::vector<std::pair<QString, QString>> getippt;
  std::string schluessel;
  std::string roh;
  QString wertFeld;
  QString wert;
  std::string alt;
};

std::vector<Fall> Faelle() {
  return {
      {"organic impurities",
       63,
       std::nullopt,
       "berechnen",
       {{"M", "2000"}, {"m", "2;5"}},
       "PC_GROBE_ORG_VERUNR_BERECHNUNG",
       "2000.0;2{{SEM}}5;;;",
       "einzelwert1",
       "",
       "2000.0;2;5;;;"},
      {"three-sample sheet, pycnometer number",
       5,
       std::nullopt,
       "berechnen",
       {{"d1_1", "500"}, {"d2_1", "1500"}, {"d4_1", "1600"}, {"d5_1", "2220"}, {"d6_1", "1010"}, {"d0_1", "P@7"}},
       "PC_ROHDICHTE_OFENTROCKEN_BERECHNUNG",
       "1000.00@1010.00@1.0@|@@@|@@@|@@@|P{{AT}}7@500@1500@1000.00@1600@2220@1010@2.56@2.63@2.59@|"
       "@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|",
       "einzelwert1",
       "2.56",
       "1000.00@1010.00@1.0@|@@@|@@@|@@@|P@7@500.00@1500.00@1000.00@1600.00@2220.00@1010.00@2.56@2.63@2.59@|"
       "@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"filler density, pycnometer number",
       89,
       std::nullopt,
       "berechnen",
       {{"m1_II", "20"}, {"m2_II", "30"}, {"m3_II", "70"}, {"V_II", "50"}, {"nr_I", "A|3"}},
       "PC_ROHDICHTE_FUELLER_BERECHNUNG",
       "A{{STR}}3@@@@@@@@@@|@20.0000@30.0000@10.0000@70.0000@50.0000@40.0000@40.1204@9.8796@1.0122@|@@@@@@@@@@|",
       "einzelwert2",
       // As handed over: with the digits that give the sheet's verdict.
       "1.0122",
       "A|3@@@@@@@@@@|@20.0000@30.0000@10.0000@70.0000@50.0000@40.0000@40.1204@9.8796@1.0122@|@@@@@@@@@@|"},
      {"weigh-in",
       37,
       std::nullopt,
       "berechnen",
       {{"E1", "2000"}, {"R1", "1;5"}},
       "PC_FROST_BERECHNUNG",
       "[2000.0;1{{SEM}}5;;;;;]",
       "einzelwert1",
       // The sheet gives nothing: the demo's value typed by hand stays.
       "0.4",
       "[2000.0;1;5;;;;;]"},
      {"solubility",
       79,
       std::nullopt,
       "berechnen",
       {{"M_I", "50"}, {"M1_I", "10"}, {"M2_I", "50@07"}},
       "PC_WASSERLOES_FUELLER_BERECHNUNG",
       "50.0000@10.0000@50{{AT}}07@@@|@@@@@|",
       "einzelwert1",
       "",
       "50.0000@10.0000@50@07@@@|@@@@@|"},
      {"shell content",
       241,
       HubKnopf::Muschelschalengehalt,
       "rechnen",
       {{"M1", "800"}, {"M2", "83;96"}},
       "MUSCHELSCHALENGEHALT_BERECHNUNG",
       "800;83{{SEM}}96;;",
       "ergebnis",
       "",
       "800;83;96;;"},
      {"shaking abrasion",
       83,
       std::nullopt,
       "berechnen1",
       {{"r0_1", "50;5"}},
       "PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG1",
       "50{{SEM}}5" + std::string(52, ';'),
       "wert0",
       "",
       "50;5" + std::string(52, ';')},
      {"freeze-thaw chipping",
       42,
       std::nullopt,
       "berechnung1",
       {{"t1", "2000;5"}},
       "PC_WIDERST_FROST_RC_STS_71_BERECHNUNG",
       "2000{{SEM}}5" + std::string(18, ';'),
       "wert1_1",
       "",
       "2000;5" + std::string(18, ';')},
  };
}

// The buttons of the result dialogs that open a calculation sheet.
bool IstBlattKnopf(const QPushButton* b) {
  static const std::set<QString> kNamen = {"berechnen",   "berechnen1",  "berechnen2",        "berechnen3",
                                           "berechnung1", "berechnung2", "kornformBerechnen", "rechnen"};
  return kNamen.count(b->objectName()) != 0;
}

// One test for each kind of sheet the catalogue opens, from its descriptor rows: a result dialog
// that opens sheets, and the sheets it opens for that row.
std::vector<int> EinTestJeBlattart() {
  std::set<std::tuple<PruefDialogArt, std::string_view, bool, bool, bool, bool>> arten;
  std::vector<int> tests;
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    if (d.nummer == 0) continue;
    const bool oeffnet = d.dialog == PruefDialogArt::DreiRohWasser || d.dialog == PruefDialogArt::LaSz ||
                         d.dialog == PruefDialogArt::WiderstandFrost ||
                         d.dialog == PruefDialogArt::WiderstandFrostSts ||
                         d.dialog == PruefDialogArt::Schuettelabrieb ||
                         (d.dialog == PruefDialogArt::Standard && d.HatEinzelberechnung());
    if (!oeffnet) continue;
    const auto art = std::make_tuple(d.dialog, d.einzelberechnung.blatt, d.kornformFelder, d.einzelwertModus,
                                     SuchePruefverfahren(d.nummer).code == "3ROHWASSERKORB", d.relevanzTeile[3] == 0);
    if (arten.insert(art).second) tests.push_back(d.nummer);
  }
  return tests;
}

}  // namespace

// Every kind of sheet, through its result dialog and the lab-number file: each cell typed with
// separators and escapes, stored, opened again and confirmed unchanged: the sheet shows every
// text as typed and the file keeps every byte.
TEST_F(RohdatenTest, EverySheetKindKeepsItsTypedTextsThroughDialogAndFile) {
  std::vector<std::pair<int, std::optional<HubKnopf>>> aufrufe;
  for (const int nr : EinTestJeBlattart()) aufrufe.emplace_back(nr, std::nullopt);
  aufrufe.emplace_back(241, HubKnopf::Muschelschalengehalt);
  ASSERT_GT(aufrufe.size(), 20u);
  std::set<QString> blaetter;  // titles and first cells of the sheets met
  for (const auto& [nr, geo] : aufrufe) {
    SCOPED_TRACE(nr);
    // Per button and cell the text typed.
    std::map<QString, std::map<QString, QString>> getippt;
    const auto knoepfe = [](QDialog* dlg) {
      Ankreuzen(dlg);
      std::vector<QString> namen;
      for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (IstBlattKnopf(b) && b->isVisibleTo(dlg) && b->isEnabled()) namen.push_back(b->objectName());
      return namen;
    };
    OeffneAusDemHub(
        nr,
        [&](QDialog* dlg) {
          const std::vector<QString> namen = knoepfe(dlg);
          EXPECT_FALSE(namen.empty());
          for (const QString& knopf : namen) {
            Blatt(dlg, knopf, [&](CBerechnungsblattDlg* blatt) {
              int i = 0;
              for (QLineEdit* e : blatt->findChildren<QLineEdit*>()) {
                if (e->isReadOnly() || !e->isVisibleTo(blatt)) continue;
                if (i == 0) blaetter.insert(e->objectName() + QLatin1Char(' ') + blatt->windowTitle());
                const QString text = QStringLiteral("%1;|@[]{}¿{{SEM}}").arg(++i);
                getippt[knopf][e->objectName()] = text;
                Tippe(e, text);
              }
            });
          }
          Ok(dlg);
        },
        geo);
    const std::string gespeichert = Datei();
    OeffneAusDemHub(
        nr,
        [&](QDialog* dlg) {
          for (const QString& knopf : knoepfe(dlg)) {
            Blatt(dlg, knopf, [&](CBerechnungsblattDlg* blatt) {
              for (const auto& [id, text] : getippt[knopf]) EXPECT_EQ(Text(blatt, id), text) << id.toStdString();
            });
          }
          Ok(dlg);
        },
        geo);
    EXPECT_EQ(Datei(), gespeichert);
  }
  EXPECT_GE(blaetter.size(), 20u);
  EXPECT_TRUE(meldungen.empty());
}

// Each reproduction: typed, confirmed, stored escaped; the dialog opened again shows and stores the
// same; the sheet opened again shows the text as typed. The older build's raw data of the same
// cells is named in the dialog and in the sheet, computed from nowhere, and kept until retyped.
TEST_F(RohdatenTest, ATypedSeparatorReachesTheFileAndComesBackAsTyped) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    OeffneAusDemHub(
        f.nr,
        [&](QDialog* dlg) {
          Blatt(dlg, f.knopf, [&](CBerechnungsblattDlg* blatt) {
            for (const auto& [id, text] : f.getippt) Tippe(Feld(blatt, id), text);
          });
          EXPECT_EQ(Text(dlg, f.wertFeld), f.wert);
          Ok(dlg);
        },
        f.geo);
    const std::string gespeichert = Datei();
    EXPECT_EQ(AufDerPlatte()[f.schluessel], f.roh);

    // Opened again and confirmed: not a byte changes; the sheet shows what was typed.
    OeffneAusDemHub(
        f.nr,
        [&](QDialog* dlg) {
          EXPECT_EQ(Text(dlg, f.wertFeld), f.wert);
          EXPECT_EQ(Hinweis(dlg), QString());
          Blatt(
              dlg, f.knopf,
              [&](CBerechnungsblattDlg* blatt) {
                // The separator as typed; the numbers as the sheet shows them.
                const auto& [id, text] = f.getippt.back();
                EXPECT_EQ(Text(blatt, id), text) << id.toStdString();
              },
              false);
          Ok(dlg);
        },
        f.geo);
    EXPECT_EQ(Datei(), gespeichert);

    // The older build's raw data: named, no cell filled from a fragment, and OK over nothing
    // typed keeps it; the stored values stand as stored.
    Speichere(f.schluessel, f.alt);
    const std::string alt = Datei();
    OeffneAusDemHub(
        f.nr,
        [&](QDialog* dlg) {
          // The shell-content dialog computes nothing from the raw data: its sheet names it.
          if (!f.geo) {
            EXPECT_TRUE(Hinweis(dlg).contains(QStringLiteral("Rohdaten"))) << Hinweis(dlg).toStdString();
          }
          EXPECT_EQ(Text(dlg, f.wertFeld), f.wert);
          Blatt(dlg, f.knopf, [&](CBerechnungsblattDlg* blatt) {
            EXPECT_TRUE(Hinweis(blatt).contains(QString::fromStdString(f.alt))) << Hinweis(blatt).toStdString();
            for (const auto& [id, text] : f.getippt) EXPECT_EQ(Text(blatt, id), QString()) << id.toStdString();
            uitest::Screenshot(blatt, ("rohdaten_alt_" + std::to_string(f.nr) + ".png").c_str());
          });
          EXPECT_EQ(Text(dlg, f.wertFeld), f.wert);
          Ok(dlg);
        },
        f.geo);
    EXPECT_EQ(AufDerPlatte()[f.schluessel], f.alt);
    // Typed anew, the raw data is the sheet's again.
    OeffneAusDemHub(
        f.nr,
        [&](QDialog* dlg) {
          Blatt(dlg, f.knopf, [&](CBerechnungsblattDlg* blatt) {
            for (const auto& [id, text] : f.getippt) Tippe(Feld(blatt, id), text);
          });
          EXPECT_EQ(Hinweis(dlg), QString());
          Ok(dlg);
        },
        f.geo);
    EXPECT_EQ(AufDerPlatte()[f.schluessel], f.roh);
  }
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace kalmora
