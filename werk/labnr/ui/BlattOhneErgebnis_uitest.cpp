// A calculation sheet that gives no result as its inputs stand hands none back: a tester opens the
// sheet from its result dialog, empties one weighing as a user would, confirms sheet and dialog,
// and the lab-number file holds no value the sheet does not give, nor a verdict on one. A water
// absorption just below 0 within the digits of its weighings counts as 0; one beyond them is named
// and nothing is handed back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"

namespace kalmora {

namespace {

using labnrtest::BeiDialog;
using labnrtest::BeiModalemDialog;

const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

using Eingaben = std::vector<std::pair<QString, QString>>;

// HO-24-001 with a material that asks for every test of the catalogue and the shell content, each
// with a limit its values meet.
class BlattOhneErgebnisTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  void SetUp() override {
    labnrtest::LaborNrTestUmgebung::SetUp();
    CLaborNr* nr = LaborNr("HO-24-001");
    ASSERT_NE(nr, nullptr);
    auto material = std::make_unique<CMaterialDaten>(*nr->HoleMaterial());
    ASSERT_FALSE(material->Vorschriften().empty());
    const std::string vorschrift = material->Vorschriften().begin()->first;
    for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
      if (!p.code.empty()) material->Vorschriften()[vorschrift][std::string(p.code)] = "gg|0|X|LE_60||";
    material->Vorschriften()[vorschrift]["GEOSEITE_IDS"] = std::string(LeseCode(HubKnopf::Muschelschalengehalt));
    material->Vorschriften()[vorschrift]["MUSCHELSCHALENGEHALT_KAT"] = "gg|0|SC10|LE_10||";
    ASSERT_TRUE(nr->SetzeMaterial(std::move(material), sitzung->SystemDataFolder()));
  }

  KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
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

// Types into the fields as a user does: select, type (or Delete for an empty text), Tab.
void Tippe(QWidget* w, const Eingaben& eingaben) {
  ASSERT_TRUE(uitest::WarteBisAktiv(w));
  for (const auto& [id, text] : eingaben) {
    QLineEdit* e = Feld(w, id);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
      QTest::keyClick(e, Qt::Key_Delete);
    else
      QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
  }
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

// Runs the sheet behind the button `knopf` of `dlg`: `imBlatt` types and checks; then OK.
void Blatt(QDialog* dlg, const QString& knopf, const std::function<void(CBerechnungsblattDlg*)>& imBlatt) {
  QPushButton* b = Knopf(dlg, knopf);
  ASSERT_NE(b, nullptr);
  bool gelaufen = false;
  BeiDialog<CBerechnungsblattDlg>(dlg, [&](CBerechnungsblattDlg* blatt) {
    gelaufen = true;
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    imBlatt(blatt);
    QTest::mouseClick(Knopf(blatt, QStringLiteral("OK")), Qt::LeftButton);
  });
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(gelaufen) << knopf.toStdString();
}

// Types `eingaben` into the sheet behind `knopf`.
void TippeBlatt(QDialog* dlg, const QString& knopf, const Eingaben& eingaben) {
  Blatt(dlg, knopf, [&](CBerechnungsblattDlg* blatt) { Tippe(blatt, eingaben); });
}

QString Hinweis(QWidget* w) {
  auto* h = w->findChild<CZahlHinweis*>();
  return h != nullptr && h->isVisible() ? h->text() : QString();
}

// The texts of `felder` of `w`.
std::vector<QString> Texte(QWidget* w, const std::vector<QString>& felder) {
  std::vector<QString> t;
  for (const QString& f : felder) t.push_back(Text(w, f));
  return t;
}

std::string Code(int nr) { return std::string(SuchePruefverfahren(nr).code); }

// The per-regulation texts of `key` in the file joined: where the verdicts stand.
std::string Urteile(const KeyValueMap& datei, const std::string& key) {
  std::string alle;
  for (const auto& [k, v] : datei)
    if (k.size() > key.size() && k.substr(k.size() - key.size() - 1) == "#" + key) alle += v + "\n";
  return alle;
}

const std::vector<QString> kEinzelwerte = {"einzelwert1", "einzelwert2", "einzelwert3"};

}  // namespace

// Voids: three complete trials give 45.1 / 45.1 / 45.0; the mass of trial 3 emptied, the sheet
// gives no mean, and the dialog, the file and the verdicts hold none of the trials left.
TEST_F(BlattOhneErgebnisTest, VoidsWithATrialEmptiedHandBackNothing) {
  const std::string key = "PC_" + Code(76);
  OeffneAusDemHub(76, [](QDialog* dlg) {
    TippeBlatt(dlg, "berechnen",
               {{"dichte1", "2.7"},
                {"hoehe1", "20"},
                {"hoehe2", "20"},
                {"hoehe3", "20"},
                {"masse1", "15.01"},
                {"masse2", "15.01"},
                {"masse3", "15.04"}});
    EXPECT_EQ(Texte(dlg, kEinzelwerte), (std::vector<QString>{"45.1", "45.1", "45.0"}));
    Ok(dlg);
  });
  ASSERT_NE(AufDerPlatte()[key].find("45.1 45.1 45.0"), std::string::npos) << AufDerPlatte()[key];
  OeffneAusDemHub(76, [](QDialog* dlg) {
    Blatt(dlg, "berechnen", [](CBerechnungsblattDlg* b) {
      Tippe(b, {{"masse3", ""}});
      EXPECT_EQ(Text(b, "hohlraum1"), QStringLiteral("45.1"));
      EXPECT_EQ(Text(b, "hohlraum3"), QString());
      EXPECT_EQ(Text(b, "mittel"), QString());
    });
    EXPECT_EQ(Texte(dlg, kEinzelwerte), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(Text(dlg, "istwert"), QString());
    Ok(dlg);
  });
  const KeyValueMap datei = AufDerPlatte();
  EXPECT_EQ(datei.at(key + "_BERECHNUNG"), "[20.00;20.00;20.00][15.01;15.01;][2.70]");
  EXPECT_EQ(datei.at(key).find("45.1"), std::string::npos) << datei.at(key);
  EXPECT_EQ(Urteile(datei, key).find("ja"), std::string::npos) << Urteile(datei, key);
  EXPECT_NE(datei.at(key + "_ROT_GRUEN_STATUS"), "1");
}

// The record an earlier build stored after such a run: the two trials left beside the raw data
// without a mean. The dialog shows neither value, names them, and OK stores none; judged again
// (the hub's marks, the report) they give no verdict either.
TEST_F(BlattOhneErgebnisTest, VoidsStoredByAnEarlierBuildWithoutTheirMeanAreNotTheTests) {
  const std::string key = "PC_" + Code(76);
  OeffneAusDemHub(76, [](QDialog* dlg) {
    TippeBlatt(dlg, "berechnen",
               {{"dichte1", "2.7"},
                {"hoehe1", "20"},
                {"hoehe2", "20"},
                {"hoehe3", "20"},
                {"masse1", "15.01"},
                {"masse2", "15.01"},
                {"masse3", "15.04"}});
    Ok(dlg);
  });
  std::string alt = AufDerPlatte()[key];
  const std::size_t werte = alt.find("45.1 45.1 45.0");
  ASSERT_NE(werte, std::string::npos) << alt;
  alt.replace(werte, 14, "45.1 45.1");
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  nr->SetzeWert(key, alt);
  nr->SetzeWert(key + "_BERECHNUNG", "[20.00;20.00;20.00][15.01;15.01;][2.70]");
  ASSERT_TRUE(nr->SchreibeDatei().ok);
  // Judged again as the hub, the report and its question read it: no value, no verdict.
  const std::unique_ptr<CLaborNr> beurteilt = BeurteilteKopie(*nr, nullptr);
  ASSERT_NE(beurteilt, nullptr);
  EXPECT_EQ(ErgebnisGruppe(beurteilt->Wert(key), 2), "") << beurteilt->Wert(key);
  EXPECT_NE(beurteilt->Wert(key + "_ROT_GRUEN_STATUS"), "1");
  OeffneAusDemHub(76, [](QDialog* dlg) {
    EXPECT_EQ(Texte(dlg, kEinzelwerte), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(Text(dlg, "istwert"), QString());
    EXPECT_TRUE(Hinweis(dlg).contains(QStringLiteral("„45.1“, „45.1“"))) << Hinweis(dlg).toStdString();
    uitest::Screenshot(dlg, "veraltete_blattwerte.png");
    Ok(dlg);
  });
  const KeyValueMap datei = AufDerPlatte();
  EXPECT_EQ(datei.at(key).find("45.1"), std::string::npos) << datei.at(key);
  EXPECT_EQ(Urteile(datei, key).find("ja"), std::string::npos) << Urteile(datei, key);
}

// Weigh-in of test 37: an Einwaage emptied leaves no mean, and the dialog judges nothing from the
// two specimens left.
TEST_F(BlattOhneErgebnisTest, WeighInWithAnEinwaageEmptiedHandsBackNothing) {
  const std::string key = "PC_" + Code(37);
  OeffneAusDemHub(37, [](QDialog* dlg) {
    TippeBlatt(dlg, "berechnen",
               {{"E1", "2000"}, {"R1", "1968"}, {"E2", "2000"}, {"R2", "1968"}, {"E3", "2000"}, {"R3", "1968"}});
    EXPECT_EQ(Texte(dlg, kEinzelwerte), (std::vector<QString>{"1.6", "1.6", "1.6"}));
    Ok(dlg);
  });
  OeffneAusDemHub(37, [](QDialog* dlg) {
    Blatt(dlg, "berechnen", [](CBerechnungsblattDlg* b) {
      Tippe(b, {{"E2", ""}});
      EXPECT_EQ(Text(b, "mw3"), QString());
    });
    EXPECT_EQ(Texte(dlg, kEinzelwerte), (std::vector<QString>{"", "", ""}));
    Ok(dlg);
  });
  const KeyValueMap datei = AufDerPlatte();
  EXPECT_EQ(datei.at(key + "_BERECHNUNG"), "[2000.0;1968.0;;1968.0;2000.0;1968.0;]");
  EXPECT_EQ(datei.at(key).find("1.6"), std::string::npos) << datei.at(key);
  EXPECT_EQ(Urteile(datei, key).find("ja"), std::string::npos) << Urteile(datei, key);
}

// The frost weigh-in sheets: test 47 row 3 and test 51 row 1, an Einwaage of portion 2 emptied.
TEST_F(BlattOhneErgebnisTest, FrostWeighInSheetsWithAnEinwaageEmptiedHandBackNothing) {
  struct Fall {
    int nr;
    QString knopf;
    int zeile;
  };
  for (const Fall& f : {Fall{47, "berechnung2", 3}, Fall{51, "berechnung1", 1}}) {
    SCOPED_TRACE(f.nr);
    const std::string key = "PC_" + Code(f.nr);
    const std::vector<QString> felder = {QStringLiteral("wert%1_1").arg(f.zeile),
                                         QStringLiteral("wert%1_2").arg(f.zeile),
                                         QStringLiteral("wert%1_3").arg(f.zeile)};
    OeffneAusDemHub(f.nr, [&](QDialog* dlg) {
      TippeBlatt(dlg, f.knopf,
                 {{"E1", "2000"}, {"R1", "1979"}, {"E2", "2000"}, {"R2", "1979"}, {"E3", "2000"}, {"R3", "1979"}});
      EXPECT_EQ(Texte(dlg, felder), (std::vector<QString>{"1.1", "1.1", "1.1"}));
      Ok(dlg);
    });
    ASSERT_NE(AufDerPlatte()[key].find("1.1"), std::string::npos) << AufDerPlatte()[key];
    OeffneAusDemHub(f.nr, [&](QDialog* dlg) {
      Blatt(dlg, f.knopf, [](CBerechnungsblattDlg* b) {
        Tippe(b, {{"E2", ""}});
        EXPECT_EQ(Text(b, "mw3"), QString());
      });
      EXPECT_EQ(Texte(dlg, felder), (std::vector<QString>{"", "", ""}));
      EXPECT_EQ(Text(dlg, QStringLiteral("mittel%1").arg(f.zeile)), QString());
      Ok(dlg);
    });
    const KeyValueMap datei = AufDerPlatte();
    EXPECT_EQ(datei.at(key).find("1.1"), std::string::npos) << datei.at(key);
    EXPECT_EQ(Urteile(datei, key).find("ja"), std::string::npos) << Urteile(datei, key);
  }
}

// Shell content: M1 800 and M2 "83,96" give 10; M2 emptied (or both cells) empties the share, and
// the file holds neither the share nor a verdict on it.
TEST_F(BlattOhneErgebnisTest, ShellContentWithAMassEmptiedHoldsNoShare) {
  const std::string key = "MUSCHELSCHALENGEHALT";
  for (const Eingaben& leeren : {Eingaben{{"M2", ""}}, Eingaben{{"M1", ""}, {"M2", ""}}}) {
    SCOPED_TRACE(leeren.size());
    OeffneAusDemHub(
        241,
        [](QDialog* dlg) {
          TippeBlatt(dlg, "rechnen", {{"M1", "800"}, {"M2", "83,96"}});
          EXPECT_EQ(Text(dlg, "ergebnis"), QStringLiteral("10"));
          Ok(dlg);
        },
        HubKnopf::Muschelschalengehalt);
    ASSERT_NE(Urteile(AufDerPlatte(), key).find("ja"), std::string::npos);
    OeffneAusDemHub(
        241,
        [&](QDialog* dlg) {
          TippeBlatt(dlg, "rechnen", leeren);
          EXPECT_EQ(Text(dlg, "ergebnis"), QString());
          Ok(dlg);
        },
        HubKnopf::Muschelschalengehalt);
    const KeyValueMap datei = AufDerPlatte();
    EXPECT_EQ(GetField(ValueOr(datei, key), '|', 0).find("10"), std::string::npos) << ValueOr(datei, key);
    EXPECT_EQ(Urteile(datei, key).find("ja"), std::string::npos) << Urteile(datei, key);
    EXPECT_NE(ValueOr(datei, key + "_ROT_GRUEN_STATUS"), "1");
  }
}

// Water absorption just below 0: columns 1 and 3 give 0.4; column 2 weighs 1287.847 g dry. Wet
// 1 mg lighter is within the digits of the two weighings: 0.0, and the dialog's mean is 0.3, as
// with wet equal to dry. 17 mg lighter is named, and nothing is handed back.
TEST_F(BlattOhneErgebnisTest, AWaterAbsorptionJustBelowZeroCountsAsZeroOrIsNamed) {
  struct Fall {
    const char* nass;
    QString wa;
    QString mittel;
    bool benannt;
  };
  const std::vector<Fall> faelle = {
      {"1287.847", "0.0", "0.3", false}, {"1287.846", "0.0", "0.3", false}, {"1287.830", "", "", true}};
  // The basket sheet of test 8: dry, under water, wet surface-dry per column.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string("basket, wet ") + f.nass);
    OeffneAusDemHub(8, [&](QDialog* dlg) {
      Blatt(dlg, "berechnen", [&](CBerechnungsblattDlg* b) {
        Tippe(b, {{"d4_1", "1000"},
                  {"d5_1", "620"},
                  {"d6_1", "1004"},
                  {"d4_2", "1287.847"},
                  {"d5_2", "800"},
                  {"d6_2", f.nass},
                  {"d4_3", "1000"},
                  {"d5_3", "620"},
                  {"d6_3", "1004"}});
        EXPECT_EQ(Text(b, "wa2"), f.wa);
        EXPECT_EQ(Hinweis(b).contains(QStringLiteral("feucht leichter als trocken")), f.benannt)
            << Hinweis(b).toStdString();
      });
      // The densities beside them need a second decimal for their means, and the hand-over gives
      // every value of the sheet the same digits.
      const QString wa = f.wa.isEmpty() ? f.wa : f.wa + QStringLiteral("0");
      EXPECT_EQ(Texte(dlg, {"wert13", "wert14", "wert15"}),
                (std::vector<QString>{f.benannt ? "" : "0.40", wa, f.benannt ? "" : "0.40"}));
      EXPECT_EQ(Text(dlg, "mittel4"), f.mittel);
      Ok(dlg);
    });
  }
  // The water-absorption sheet of test 36: dry, wet per column.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string("water absorption, wet ") + f.nass);
    OeffneAusDemHub(36, [&](QDialog* dlg) {
      Blatt(dlg, "berechnen", [&](CBerechnungsblattDlg* b) {
        Tippe(b, {{"M_I", "500"},
                  {"M1_I", "502"},
                  {"M_II", "1287.847"},
                  {"M1_II", f.nass},
                  {"M_III", "500"},
                  {"M1_III", "502"}});
        EXPECT_EQ(Text(b, "p_II"), f.wa);
        EXPECT_EQ(Hinweis(b).contains(QStringLiteral("Masse feucht kleiner als Masse trocken")), f.benannt)
            << Hinweis(b).toStdString();
      });
      EXPECT_EQ(Texte(dlg, kEinzelwerte), (std::vector<QString>{f.benannt ? "" : "0.4", f.wa, f.benannt ? "" : "0.4"}));
      EXPECT_EQ(Text(dlg, "istwert"), f.mittel);
      Ok(dlg);
    });
  }
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace kalmora
