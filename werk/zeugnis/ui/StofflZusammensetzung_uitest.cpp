// The constituents as a tester meets them on a copy of the demo plant: masses typed into the
// dialog opened from the hub, the lab-number file, the dialog reopened; then the material's kind of
// requirement changed or taken away and "Material aktualisieren" on the lab-number page. No typed
// mass is lost, no class renamed, and a record of other classes is not judged.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <map>

#include "common/Fields.h"
#include "common/ui/Label.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using uitest::BeiDialog;
using uitest::BeiModalemDialog;
using uitest::Klicke;

constexpr const char* kLaborNrDatei = "#daten/#labornummern/#240516140022.labnr";  // HO-24-004
constexpr const char* kEdelsplitt = "#daten/#materialien/#240312090512.material";
constexpr const char* kSchluessel = "STOFFL_ZUSAMMENSETZUNG";

std::string Lies(const fs::path& datei) {
  std::string text;
  EXPECT_TRUE(ReadTextFile(datei, text)) << datei;
  return text;
}

void Schreibe(const fs::path& datei, const std::string& text) { ASSERT_TRUE(WriteTextFile(datei, text).ok); }

void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  feld->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// What the dialog shows: per row name, mass, share and the colour of its mark; the sum.
struct Anzeige {
  std::vector<std::array<QString, 4>> zeilen;
  QString summe;
  bool operator==(const Anzeige&) const = default;
};
Anzeige Zeigt(CGeo_StofflZusammensetzungDlg* dlg) {
  Anzeige a;
  for (int r = 0; r < 12; ++r)
    a.zeilen.push_back({dlg->Name(r)->text(), dlg->Masse(r)->text(), dlg->Anteil(r)->text(),
                        dlg->findChild<CLabel*>(QStringLiteral("marke%1").arg(r))->BackgroundColour().name()});
  a.summe = dlg->findChild<QLineEdit*>(QStringLiteral("summeMasse"))->text();
  return a;
}
// The note naming a record not judged or rows not counted.
QLabel* Hinweis(QWidget* dlg) {
  QLabel* hinweis = dlg->findChild<QLabel*>(QStringLiteral("hinweis"));
  EXPECT_NE(hinweis, nullptr);
  static QLabel keiner;
  return hinweis != nullptr ? hinweis : &keiner;
}

std::ostream& operator<<(std::ostream& os, const Anzeige& a) {
  os << "Summe " << a.summe.toStdString();
  for (const auto& z : a.zeilen)
    if (!z[1].isEmpty()) os << " | " << z[0].toStdString() << " " << z[1].toStdString() << " " << z[2].toStdString();
  return os;
}

class StofflFenster : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
  }
  fs::path daten() const { return dir / "daten"; }

  // Regulation 001 of the material, in its file and in the lab number's copy, asks for the
  // constituents with `anforderung` ("" for no requirement).
  void Verlange(const fs::path& datei, const std::string& anforderung) {
    std::string text = Lies(datei);
    const std::string geo = "KORNFORM_UEBERSCHRIFT KORNFORM_KORNFORM BRUCHFLAECHIGKEIT";
    if (text.find(geo + " STOFFL_ZUSAMMENSETZUNG") == std::string::npos)
      ReplaceAll(text, geo, geo + " STOFFL_ZUSAMMENSETZUNG");
    for (const char* kennung : {"RC_BAUSTOFFE", "HMVA", "RdErl_MWV_MU_2005_LSA"})
      ReplaceAll(text, "STOFFL_ZUSAMMENSETZUNG=" + std::string(kennung) + "\n", "");
    if (!anforderung.empty()) {
      const std::string anker = "ID=001\nKORNFORM_KAT=";
      ASSERT_NE(text.find(anker), std::string::npos) << datei;
      text.insert(text.find(anker) + 7, "STOFFL_ZUSAMMENSETZUNG=" + anforderung + "\n");
    }
    Schreibe(datei, text);
  }

  void Oeffne() {
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / "#daten/#werke/#240312081530.werk", meldung)) << meldung;
    sitzung->LadeLaborNummern();
    laborNr = nullptr;
    for (const auto& nr : sitzung->LaborNummern().LaborNummern())
      if (nr->LaborNummer() == "HO-24-004") laborNr = nr.get();
    ASSERT_NE(laborNr, nullptr);
  }

  // The constituents dialog opened from the hub's button; `imDialog` runs in it.
  void ImDialog(const std::function<void(CGeo_StofflZusammensetzungDlg*)>& imDialog) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(laborNr);
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    QPushButton* knopf = hub.Knopf(HubKnopf::StofflZusammensetzung);
    ASSERT_TRUE(knopf->isEnabled());
    bool gelaufen = false;
    BeiModalemDialog<CGeo_StofflZusammensetzungDlg>([&](CGeo_StofflZusammensetzungDlg* dlg) {
      gelaufen = true;
      imDialog(dlg);
      if (dlg->isVisible()) dlg->reject();
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(gelaufen);
    hub.close();
  }

  // "Material aktualisieren" on the lab-number page, picking Edelsplitt again as a user does.
  void AktualisiereMaterial() {
    CPP_1 seite(*sitzung);
    seite.resize(900, 500);
    seite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    for (int i = 0; i < seite.Liste()->Zeilen(); ++i)
      if (seite.Liste()->LaborNr(i) == laborNr) seite.Liste()->WaehleZeile(i);
    BeiDialog<CLaborNrNeuDlg>(&seite, [](CLaborNrNeuDlg* dlg) {
      BeiDialog<CMaterialienWDlg>(dlg, [](CMaterialienWDlg* picker) {
        QTreeWidgetItem* edelsplitt = nullptr;
        for (int i = 0; i < picker->Liste()->topLevelItemCount(); ++i)
          for (int spalte = 0; spalte < picker->Liste()->columnCount(); ++spalte)
            if (picker->Liste()->topLevelItem(i)->text(spalte).contains(QStringLiteral("Edelsplitt")))
              edelsplitt = picker->Liste()->topLevelItem(i);
        ASSERT_NE(edelsplitt, nullptr);
        picker->Liste()->setCurrentItem(edelsplitt);
        Klicke(picker->AuswaehlenButton());
      });
      Klicke(dlg->MaterialButton());
      Klicke(dlg->OkButton());
    });
    Klicke(seite.MaterialButton());
  }

  // The value of a line of the lab-number file beginning with `schluessel` "=" and `anfang`.
  std::string AufDerPlatte(const std::string& schluessel, const std::string& anfang = "") {
    const std::string text = "\n" + Lies(daten() / kLaborNrDatei);
    const std::size_t pos = text.find("\n" + schluessel + "=" + anfang);
    if (pos == std::string::npos) return "(none)";
    const std::size_t beginn = pos + schluessel.size() + 2;
    return text.substr(beginn, text.find('\n', beginn) - beginn);
  }
  std::string Satz() { return AufDerPlatte(kSchluessel, "["); }

  TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  CLaborNr* laborNr = nullptr;
};

}  // namespace

// Bottom ash: 40, 4 and 456 g typed into its three classes, and 500 g into row 4, which it has no
// class for. The dialog shows what OK stores: reopened, it shows the same sum, shares and marks.
TEST_F(StofflFenster, BottomAshStoresEveryMassItCounts) {
  Verlange(daten() / kLaborNrDatei, "HMVA");
  Verlange(daten() / kEdelsplitt, "HMVA");
  Oeffne();
  Anzeige vorOk;
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) {
    Tippe(dlg->Masse(0), QStringLiteral("40"));
    Tippe(dlg->Masse(1), QStringLiteral("4"));
    Tippe(dlg->Masse(2), QStringLiteral("456"));
    Tippe(dlg->Masse(4), QStringLiteral("500"));
    for (int r = 3; r < 12; ++r) EXPECT_TRUE(dlg->Masse(r)->isReadOnly()) << r;
    vorOk = Zeigt(dlg);
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  const std::string satz = Satz();
  ASSERT_TRUE(satz.starts_with("[1]Metalle;")) << satz;
  // Every mass the dialog counted is in the record.
  double gespeichert = 0.0;
  for (int r = 0; r < CountFields(satz.substr(3), '@'); ++r)
    gespeichert += std::atof(GetField(GetField(satz.substr(3), '@', r), ';', 3).c_str());
  EXPECT_EQ(QString::number(gespeichert, 'f', 1), vorOk.summe) << satz;
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) { EXPECT_EQ(Zeigt(dlg), vorOk); });
}

// A record of the recycled-material classes; then regulation 001 asks for bottom ash, for the
// Saxony-Anhalt classes or nothing, and "Material aktualisieren": the record keeps every class name
// and mass where they stood, nothing is judged, and the reopened dialog shows them and says why.
class StofflNachTypwechsel : public StofflFenster, public ::testing::WithParamInterface<std::string> {};

TEST_P(StofflNachTypwechsel, MaterialAktualisierenKeepsTheClassesOfAnotherKindUnjudged) {
  const std::string neu = GetParam();
  const std::map<int, const char*> getippt = {{0, "20"}, {1, "30"},  {2, "10"},  {3, "5"},
                                              {4, "1"},  {5, "684"}, {6, "150"}, {7, "100"}};
  Verlange(daten() / kLaborNrDatei, "RC_BAUSTOFFE");
  Verlange(daten() / kEdelsplitt, "RC_BAUSTOFFE");
  Oeffne();
  Anzeige vorher;
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) {
    for (const auto& [r, masse] : getippt) Tippe(dlg->Masse(r), QString::fromLatin1(masse));
    vorher = Zeigt(dlg);
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  const std::string satz = Satz();
  ASSERT_EQ(AufDerPlatte("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "1") << satz;

  Verlange(daten() / kEdelsplitt, neu);
  AktualisiereMaterial();
  const std::string danach = Satz();
  for (int r = 0; r < 12; ++r) {
    const std::string gruppe = GetField(satz.substr(3), '@', r);
    EXPECT_EQ(GetField(GetField(danach.substr(3), '@', r), ';', 0), GetField(gruppe, ';', 0)) << r << " " << danach;
    EXPECT_EQ(GetField(GetField(danach.substr(3), '@', r), ';', 3), GetField(gruppe, ';', 3)) << r << " " << danach;
  }
  EXPECT_EQ(AufDerPlatte("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "9") << danach;
  if (!neu.empty()) {
    // The page names the verdicts that went (a class the new kind has too is not judged now, one it
    // lacks is no requirement any more), and under bottom ash its classes now required, not judged.
    QString text;
    for (const Meldung& m : meldungen) text += m.text;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Ausbauasphalt: bisher erfüllt, jetzt nicht geprüft")) ||
                text.contains(QString::fromUtf8("Ausbauasphalt: bisher erfüllt, jetzt keine Anforderung")))
        << text.toStdString();
    if (neu == "HMVA") {
      EXPECT_TRUE(text.contains(
          QString::fromUtf8("Metalle: bisher nicht gefordert, jetzt nicht geprüft (andere Klassen gespeichert)")))
          << text.toStdString();
    }
  }
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) {
    const Anzeige jetzt = Zeigt(dlg);
    EXPECT_EQ(jetzt.summe, vorher.summe);
    for (const auto& [r, masse] : getippt) {
      EXPECT_EQ(jetzt.zeilen[static_cast<std::size_t>(r)][0], vorher.zeilen[static_cast<std::size_t>(r)][0]) << r;
      EXPECT_EQ(jetzt.zeilen[static_cast<std::size_t>(r)][1], QString::fromLatin1(masse)) << r;
    }
    EXPECT_TRUE(Hinweis(dlg)->isVisible());
    EXPECT_FALSE(Hinweis(dlg)->text().isEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(Typen, StofflNachTypwechsel, ::testing::Values("HMVA", "RdErl_MWV_MU_2005_LSA", ""),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           return i.param.empty() ? std::string("Keine") : i.param.substr(0, 4);
                         });

// Regulation 001 asks for the recycled-material classes, a second regulation 002 of the lab number
// for bottom ash. The dialog judges under 001 and says that 002 asks for other classes; the copy
// under 002 carries no class limit and no verdict of 001, and the record is not met as a whole.
TEST_F(StofflFenster, ASecondRegulationOfAnotherTypeJudgesNothingOfTheFirst) {
  Verlange(daten() / kLaborNrDatei, "RC_BAUSTOFFE");
  Verlange(daten() / kEdelsplitt, "RC_BAUSTOFFE");
  for (const char* datei : {kLaborNrDatei, kEdelsplitt}) {
    std::string text = Lies(daten() / datei);
    // The regulation in the lab number's list, and its requirements in the material block.
    const std::string liste = "VORSCHRIFT_STOPP\n\nVORSCHRIFTEN_STOPP";
    if (text.find(liste) != std::string::npos)
      text.replace(text.find(liste), liste.size(),
                   "VORSCHRIFT_STOPP\n\nVORSCHRIFT_START\nID=002\nNAT_BEZ=Schlackenerlass\nEURO_BEZ=EN 13242\n"
                   "ANWENDUNGSBEREICH=Wegebau\nVORSCHRIFT_STOPP\n\nVORSCHRIFTEN_STOPP");
    const std::string material = "MATERIALDEF_STOPP";
    const std::string block =
        "VORSCHRIFT_START\nID=002\nGEOSEITE_IDS=STOFFL_ZUSAMMENSETZUNG\n"
        "STOFFL_ZUSAMMENSETZUNG=HMVA\nVORSCHRIFT_STOPP\n\n";
    if (text.find(material) != std::string::npos)
      text.insert(text.find(material), block);
    else
      text += "\n" + block;
    Schreibe(daten() / datei, text);
  }
  Oeffne();
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) {
    EXPECT_TRUE(Hinweis(dlg)->isVisible());
    EXPECT_TRUE(Hinweis(dlg)->text().contains(QStringLiteral("Die Vorschrift (002)")))
        << Hinweis(dlg)->text().toStdString();
    EXPECT_TRUE(bildschirm::PasstAufDenBildschirm(dlg));
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("stoffl_zwei_vorschriften.png", {{dlg, "Stoffl. Zusammensetzung"}}));
    for (const auto& [r, masse] : std::map<int, const char*>{{0, "20"}, {1, "30"}, {2, "10"}, {5, "940"}})
      Tippe(dlg->Masse(r), QString::fromLatin1(masse));
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  const std::string unter001 = AufDerPlatte("001#" + std::string(kSchluessel));
  const std::string unter002 = AufDerPlatte("002#" + std::string(kSchluessel));
  EXPECT_NE(unter001.find("Ausbauasphalt;2.0;<= 30;20;<= 30;1@"), std::string::npos) << unter001;
  ASSERT_NE(unter002, "(none)");
  // Each class keeps its name, mass and shown limit as stored, but nothing is compared or judged.
  for (int g = 0; g < CountFields(unter002.substr(3), '@') - 1; ++g) {
    const std::string gruppe = GetField(unter002.substr(3), '@', g);
    EXPECT_EQ(GetField(gruppe, ';', 4), "") << g << " " << unter002;
    EXPECT_EQ(GetField(gruppe, ';', 5), "0") << g << " " << unter002;
  }
  EXPECT_EQ(AufDerPlatte("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "9");
}

// A record holding a thirteenth group from elsewhere: the dialog names it, and OK keeps it.
TEST_F(StofflFenster, AThirteenthGroupIsNamedAndKept) {
  Verlange(daten() / kLaborNrDatei, "RC_BAUSTOFFE");
  Verlange(daten() / kEdelsplitt, "RC_BAUSTOFFE");
  std::string text = Lies(daten() / kLaborNrDatei);
  std::string satz = "[1]Ausbauasphalt;;;100;;0@";
  for (int r = 1; r < 12; ++r) satz += ";;;;;0@";
  satz += "Kachelofen;;;25;;0@";
  text.replace(text.find("LABORNUMMER=HO-24-004\n"), 22,
               "LABORNUMMER=HO-24-004\nSTOFFL_ZUSAMMENSETZUNG=" + satz + "\n");
  Schreibe(daten() / kLaborNrDatei, text);
  Oeffne();
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) {
    EXPECT_TRUE(Hinweis(dlg)->isVisible());
    EXPECT_TRUE(Hinweis(dlg)->text().contains(QString::fromUtf8("„Kachelofen“ 25")))
        << Hinweis(dlg)->text().toStdString();
    Tippe(dlg->Masse(5), QStringLiteral("900"));
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  const std::string danach = Satz();
  EXPECT_TRUE(danach.ends_with("@Kachelofen;;;25;;0@")) << danach;
  EXPECT_EQ(GetField(GetField(danach.substr(3), '@', 5), ';', 3), "900") << danach;
}

// Two regulations of the 2016 circular with other limits, 001 (concrete >= 90, rock <= 10) and
// 002 (>= 80, <= 5), either of them first in the lab number: the dialog shows the first and names
// the other; concrete 930 g and rock 70 g typed, OK files each regulation's copy judged by its own
// limits (7.0 % of rock meets 001, not 002), and the record is not met as a whole.
class StofflZweiGrenzen : public StofflFenster, public ::testing::WithParamInterface<bool> {};

TEST_P(StofflZweiGrenzen, EachRegulationOfTheSameKindJudgesByItsOwnLimits) {
  const bool zweiteZuerst = GetParam();
  const auto Anforderung = [](int beton, int fels) {
    std::string text = "{||ARS_2016_06|ARS_2016_06}{|0|>= " + std::to_string(beton) + "|GE_" + std::to_string(beton) +
                       "|}{|0|<= " + std::to_string(fels) + "|LE_" + std::to_string(fels) + "|}";
    for (int r = 2; r < 12; ++r) text += "{}";
    return text;
  };
  Verlange(daten() / kLaborNrDatei, Anforderung(90, 10));
  std::string text = Lies(daten() / kLaborNrDatei);
  const std::string eintrag002 =
      "VORSCHRIFT_START\nID=002\nNAT_BEZ=Erlass Nord\nEURO_BEZ=EN 13242\nANWENDUNGSBEREICH=Wegebau\n"
      "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n\n";
  if (zweiteZuerst) {
    const std::string anfang = "VORSCHRIFTEN_START\n\n";
    ASSERT_NE(text.find(anfang), std::string::npos);
    text.insert(text.find(anfang) + anfang.size(), eintrag002);
  } else {
    const std::string ende = "VORSCHRIFTEN_STOPP";
    ASSERT_NE(text.find(ende), std::string::npos);
    text.insert(text.find(ende), eintrag002);
  }
  text.insert(text.find("MATERIALDEF_STOPP"),
              "VORSCHRIFT_START\nID=002\nRELEVANT=1\nGEOSEITE_IDS=STOFFL_ZUSAMMENSETZUNG\n"
              "STOFFL_ZUSAMMENSETZUNG=" +
                  Anforderung(80, 5) + "\nVORSCHRIFT_STOPP\n\n");
  Schreibe(daten() / kLaborNrDatei, text);
  Oeffne();
  const QString gezeigt = zweiteZuerst ? QStringLiteral("(002)") : QStringLiteral("(001)");
  const QString andere = zweiteZuerst ? QStringLiteral("(001)") : QStringLiteral("(002)");
  ImDialog([&](CGeo_StofflZusammensetzungDlg* dlg) {
    EXPECT_TRUE(dlg->findChild<QLineEdit*>(QStringLiteral("vorschrift"))->text().startsWith(gezeigt));
    EXPECT_TRUE(Hinweis(dlg)->isVisible());
    EXPECT_TRUE(Hinweis(dlg)->text().contains(QStringLiteral("Die Vorschrift ") + andere))
        << Hinweis(dlg)->text().toStdString();
    Tippe(dlg->Masse(0), QStringLiteral("930"));
    Tippe(dlg->Masse(1), QStringLiteral("70"));
    EXPECT_EQ(dlg->Anteil(1)->text(), QStringLiteral("7.0"));
    // The rows show the verdicts of the regulation shown.
    const QString rock = dlg->findChild<CLabel*>(QStringLiteral("marke1"))->BackgroundColour().name();
    EXPECT_EQ(rock, zweiteZuerst ? QColor(255, 0, 0).name() : QColor(0, 255, 0).name());
    Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  const auto Urteil = [](const std::string& kopie, int r) {
    return GetField(GetField(kopie.substr(kopie.find(']') + 1), '@', r), ';', 5);
  };
  const std::string unter001 = AufDerPlatte("001#" + std::string(kSchluessel));
  const std::string unter002 = AufDerPlatte("002#" + std::string(kSchluessel));
  EXPECT_EQ(Urteil(unter001, 0), "1") << unter001;
  EXPECT_EQ(Urteil(unter001, 1), "1") << unter001;
  EXPECT_NE(unter001.find(";<= 10;"), std::string::npos) << unter001;
  EXPECT_EQ(Urteil(unter002, 0), "1") << unter002;
  EXPECT_EQ(Urteil(unter002, 1), "2") << unter002;
  EXPECT_NE(unter002.find(";<= 5;"), std::string::npos) << unter002;
  EXPECT_EQ(AufDerPlatte("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "2");
}

INSTANTIATE_TEST_SUITE_P(Reihenfolge, StofflZweiGrenzen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "ZweiteZuerst" : "ErsteZuerst");
                         });

}  // namespace kalmora
