// Every dialog the hub opens for a test, as a user meets it: a typo typed into a number field and
// OK tell the user and keep the dialog open, so nothing is dropped unseen. Generated over the
// catalogue (every line of the hub) and checked against the dialog classes the sources declare.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/Bildschirm.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

class TippfehlerBeiOkTest : public labnrtest::LaborNrTestUmgebung {};

void Tippe(QLineEdit* feld, const QString& text) {
  feld->setFocus();
  feld->selectAll();
  if (text.isEmpty())
    QTest::keyClick(feld, Qt::Key_Delete);
  else
    QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// The fields a user types a value into: shown, enabled, not read-only, not the edit of a combo.
std::vector<QLineEdit*> Eingabefelder(QDialog* dlg) {
  std::vector<QLineEdit*> felder;
  for (QLineEdit* feld : dlg->findChildren<QLineEdit*>()) {
    if (!feld->isVisibleTo(dlg) || !feld->isEnabled() || feld->isReadOnly()) continue;
    if (qobject_cast<QComboBox*>(feld->parentWidget()) || qobject_cast<QAbstractSpinBox*>(feld->parentWidget()))
      continue;
    felder.push_back(feld);
  }
  return felder;
}

QPushButton* OkKnopf(QDialog* dlg) {
  for (QPushButton* b : dlg->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK") && b->isVisibleTo(dlg)) return b;
  return nullptr;
}

}  // namespace

TEST_F(TippfehlerBeiOkTest, EveryTestDialogTellsATypoAtOkAndStaysOpen) {
  CLaborNr* nr = LaborNr("HO-24-001");
  ASSERT_NE(nr, nullptr);
  // A material that asks for every test of the catalogue.
  auto material = std::make_unique<CMaterialDaten>(*nr->HoleMaterial());
  ASSERT_FALSE(material->Vorschriften().empty());
  const std::string vorschrift = material->Vorschriften().begin()->first;
  for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
    if (!p.code.empty()) material->Vorschriften()[vorschrift][std::string(p.code)] = "||NURERMITTELN|NURERMITTELN|";
  // And for every geometric test of the hub's buttons.
  std::string geoIds;
  for (const HubKnopf knopf :
       {HubKnopf::Fliesskoeffizient, HubKnopf::Plattigkeit, HubKnopf::Kornform, HubKnopf::Bruchflaechigkeit,
        HubKnopf::Muschelschalengehalt, HubKnopf::StofflZusammensetzung})
    geoIds += std::string(LeseCode(knopf)) + " ";
  material->Vorschriften()[vorschrift]["GEOSEITE_IDS"] = geoIds;
  ASSERT_TRUE(nr->SetzeMaterial(std::move(material), sitzung->SystemDataFolder()));
  std::string vorher;
  ASSERT_TRUE(ReadTextFile(daten() / kLaborNrDatei, vorher));

  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));

  std::map<std::string, std::set<std::string>> abgewiesen;  // dialog class: the tests it refused a typo in
  std::map<std::string, std::set<std::string>> ohneZahlfeld;
  int geoeffnet = 0;
  const auto pruefe = [&](const std::string& test, QDialog* dlg) {
    ++geoeffnet;
    const std::string klasse = bildschirm::KlasseVon(dlg);
    SCOPED_TRACE(test + " " + klasse);
    QPushButton* ok = OkKnopf(dlg);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isEnabled()) << "the material asks for the test";
    // The first field that takes the typo as no number.
    QLineEdit* feld = nullptr;
    for (QLineEdit* kandidat : Eingabefelder(dlg)) {
      const QString alt = kandidat->text();
      Tippe(kandidat, QStringLiteral("12a"));
      if (IstAlsKeineZahlMarkiert(kandidat)) {
        feld = kandidat;
        break;
      }
      Tippe(kandidat, alt);
    }
    if (feld == nullptr) {
      ohneZahlfeld[klasse].insert(test);
      dlg->reject();
      return;
    }
    const std::size_t vorherMeldungen = meldungen.size();
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), vorherMeldungen + 1) << "OK closed over a typo without a word";
    EXPECT_TRUE(meldungen.back().text.contains(QStringLiteral("keine Zahl"))) << meldungen.back().text.toStdString();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(feld->text(), QStringLiteral("12a"));
    abgewiesen[klasse].insert(test);
    dlg->reject();
  };

  for (int l = 0; l < kHubListen; ++l) {
    CButtonListbox* liste = hub.Liste(l);
    for (int i = 0; i < liste->count(); ++i) {
      if (!liste->item(i)->flags().testFlag(Qt::ItemIsEnabled) || liste->Status(i) == -1) continue;
      const std::string test = GetField(liste->item(i)->text().toStdString(), '|', 2);
      bool gelaufen = false;
      uitest::BeiModalemDialog<QDialog>([&](QDialog* dlg) {
        gelaufen = true;
        pruefe(test, dlg);
      });
      liste->clearSelection();
      Waehle(liste, i);
      EXPECT_TRUE(gelaufen) << test;
    }
  }
  for (const HubKnopf knopf :
       {HubKnopf::Korngroessenverteilung, HubKnopf::Fliesskoeffizient, HubKnopf::Plattigkeit, HubKnopf::Kornform,
        HubKnopf::Bruchflaechigkeit, HubKnopf::Muschelschalengehalt, HubKnopf::StofflZusammensetzung}) {
    EXPECT_TRUE(hub.Knopf(knopf)->isEnabled()) << hub.Knopf(knopf)->objectName().toStdString();
    if (!hub.Knopf(knopf)->isEnabled()) continue;
    const std::string test = hub.Knopf(knopf)->objectName().toStdString();
    bool gelaufen = false;
    uitest::BeiModalemDialog<QDialog>([&](QDialog* dlg) {
      gelaufen = true;
      pruefe(test, dlg);
    });
    uitest::Klicke(hub.Knopf(knopf));
    EXPECT_TRUE(gelaufen) << test;
  }
  EXPECT_GT(geoeffnet, 60) << "the material asks for every test";

  // Every result dialog class the sources declare was met, and refused the typo unless it has no
  // number field at all (the yes/no questions; the alkali and petrography texts, whose numbers
  // come from their sheets).
  const bildschirm::DialogKlassen klassen = bildschirm::LeseDialogKlassen({"werk/pruefung/ui", "werk/kornung/ui"});
  const auto stammtVon = [&klassen](const std::string& klasse, const std::string& basis) {
    std::set<std::string> gesehen;
    std::vector<std::string> offen = {klasse};
    while (!offen.empty()) {
      const std::string k = offen.back();
      offen.pop_back();
      if (k == basis) return true;
      if (!gesehen.insert(k).second) continue;
      const auto it = klassen.basen.find(k);
      if (it != klassen.basen.end()) offen.insert(offen.end(), it->second.begin(), it->second.end());
    }
    return false;
  };
  for (const std::string& klasse : klassen.Blaetter()) {
    if (!stammtVon(klasse, "CPruefDialog") && !stammtVon(klasse, "CDialogLabNr")) continue;
    EXPECT_TRUE(abgewiesen.count(klasse) != 0 || ohneZahlfeld.count(klasse) != 0) << klasse << " never opened";
  }
  for (const auto& [klasse, tests] : ohneZahlfeld) {
    std::string liste;
    for (const std::string& t : tests) liste += t + " ";
    EXPECT_TRUE(klasse == "C_PCDlg_ja_nein" || klasse == "C_PCDlg_alkali")
        << klasse << ": no field took a typo as no number in tests " << liste;
  }

  // Nothing of it reached the file.
  std::string nachher;
  ASSERT_TRUE(ReadTextFile(daten() / kLaborNrDatei, nachher));
  EXPECT_EQ(nachher, vorher);
  hub.reject();
}

}  // namespace kalmora
