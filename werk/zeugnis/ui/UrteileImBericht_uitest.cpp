// The verdict a report prints is the one the lab number's hub, status and the question before
// "Erstellen" show, against the requirement printed beside it: after a new material and for the
// paired strength tests. Driven as a user drives the windows, on a copy of the demo plant.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "testing/TestTempDir.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/kornung/ui/GeoEinzelwertDlg.h"
#include "werk/pruefung/ProctorTestHilfen.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/PdfName.h"
#include "werk/zeugnis/ui/DemoBerichtTestHilfen.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using uitest::BeiDialog;
using uitest::BeiModalemDialog;
using uitest::Klicke;

constexpr const char* kLaborNrDatei = "#daten/#labornummern/#240516140022.labnr";  // HO-24-004
constexpr const char* kEdelsplitt = "#daten/#materialien/#240312090512.material";

std::string Lies(const fs::path& datei) {
  std::string text;
  EXPECT_TRUE(ReadTextFile(datei, text)) << datei;
  return text;
}

// `alt` replaced once by `neu` in a file.
void Ersetze(const fs::path& datei, const std::string& alt, const std::string& neu) {
  std::string text = Lies(datei);
  ASSERT_NE(text.find(alt), std::string::npos) << alt;
  text.replace(text.find(alt), alt.size(), neu);
  ASSERT_TRUE(WriteTextFile(datei, text));
}

using uitest::PdfText;

// Focus moves, and a field reports being left, only in the active window.
void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  feld->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

class UrteileImBericht : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    fs::create_directories(KALMORA_SCREENSHOTS);
  }
  void TearDown() override { EXPECT_TRUE(antworten.empty()) << "unanswered questions left"; }

  fs::path daten() const { return dir / "daten"; }

  // The workbook opened on the data as they are now; report 5/17 prints HO-24-004 alone under 001.
  void Oeffne() {
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    bericht = OeffneDemoBericht(*sitzung, "[HO-24-004]");
    ASSERT_NE(bericht, nullptr);
    for (const auto& nr : sitzung->LaborNummern().LaborNummern())
      if (nr->LaborNummer() == "HO-24-004") laborNr = nr.get();
    ASSERT_NE(laborNr, nullptr);
  }

  // The hub's line of test `nummer` on the lab number: its status mark, -1 when not required.
  int HubMarke(int nummer) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(laborNr);
    hub.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&hub));
    for (int l = 0; l < 5; ++l) {
      CButtonListbox* liste = hub.Liste(l);
      for (int i = 0; i < liste->count(); ++i)
        if (GetField(liste->item(i)->text().toStdString(), '|', 2) == std::to_string(nummer)) return liste->Status(i);
    }
    ADD_FAILURE() << "no line of test " << nummer;
    return -1;
  }

  // The result dialog of test `nummer`, opened from the hub as a user opens it: `ansehen` sees it,
  // then it is cancelled unless `ansehen` closed it.
  void SieheDialog(int nummer, const std::function<void(CPruefDialog*)>& ansehen) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(laborNr);
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    for (int l = 0; l < 5; ++l) {
      CButtonListbox* liste = hub.Liste(l);
      for (int i = 0; i < liste->count(); ++i) {
        if (GetField(liste->item(i)->text().toStdString(), '|', 2) != std::to_string(nummer)) continue;
        bool gesehen = false;
        BeiModalemDialog<CPruefDialog>([&](CPruefDialog* d) {
          gesehen = true;
          ansehen(d);
          if (d->isVisible()) d->reject();
        });
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
        EXPECT_TRUE(gesehen) << "test " << nummer << " opened no dialog";
        hub.close();
        return;
      }
    }
    ADD_FAILURE() << "no line of test " << nummer;
  }

  // "Erstellen" of regulation 001 in the report dialog, as a user clicks it.
  void Erstelle() {
    CZeugnisDlg dlg(*sitzung, *bericht);
    dlg.m_pdfUmgebung = PdfUmgebungDerSitzung(*sitzung);
    dlg.m_pdfUmgebung.programmOrdner = KALMORA_BINARY_DIR;
    dlg.m_pdfUmgebung.oeffne = [this](const QUrl&) {
      ++geoeffnet;
      return true;
    };
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect knopf = dlg.Liste()->KnopfRechteck(0, CZeugnisBefundListCtrl::kErstellen);
    ASSERT_FALSE(knopf.isEmpty());
    QTest::mouseClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, knopf.center());
  }
  // "Material aktualisieren" on the lab-number page for the lab number, picking its material
  // (Edelsplitt) again as a user does.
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
  fs::path PdfDatei() const { return daten() / BildePdfName("5/17-TLG-Asph/24", "Steinbruch Hohenfels"); }
  // A stored result of HO-24-004 as a dialog leaves it: the record, its copy for regulation 001 and
  // the stored status.
  void SpeichereErgebnis(const std::string& key, const std::string& satz, const std::string& fuer001, int status) {
    Ersetze(daten() / kLaborNrDatei, "LABORNUMMER=HO-24-004\n",
            "LABORNUMMER=HO-24-004\n" + key + "=" + satz + "\n001#" + key + "=" + fuer001 + "\n" + key +
                "_ROT_GRUEN_STATUS=" + std::to_string(status) + "\n");
  }

  TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  ZEUGN_ITEM* bericht = nullptr;
  CLaborNr* laborNr = nullptr;
  int geoeffnet = 0;
};

}  // namespace

// HO-24-004 holds a Los Angeles coefficient of 18.7, judged "erfüllt" against LA20. Its material
// now asks LA15, and "Material aktualisieren" gives it that material: the page says the verdict
// changed, and the list's status, the hub's mark, the question before "Erstellen" and the PDF all
// show "nicht erfüllt" beside LA15.
TEST_F(UrteileImBericht, NewRequirementsJudgeTheStoredResultsEverywhereAlike) {
  const std::string ergebnis = "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|04.2024|8/11|18.7][18.7][][" +
                               std::string("{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  SpeichereErgebnis("PC_LA_SPLITT", ergebnis,
                    "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|18.7][18.7][]"
                    "[LA<t>20<n>|LA<t>20<n>|ja][]",
                    1);
  Ersetze(daten() / kEdelsplitt, "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|", "LA_SPLITT=gg|0|LA<t>15<n>|LE_15|");
  Oeffne();
  ASSERT_EQ(HubMarke(15), 1);

  AktualisiereMaterial();

  // The page names the verdict that changed.
  EXPECT_EQ(meldungen.size(), 1u);
  for (const Meldung& m : meldungen) {
    EXPECT_EQ(m.titel, QStringLiteral("Material aktualisieren"));
    EXPECT_TRUE(m.text.contains(QString::fromUtf8(
        "Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient): bisher erfüllt, jetzt nicht erfüllt")))
        << m.text.toStdString();
  }

  // The status: the record's digit, its file, the list's bars and the hub's mark.
  EXPECT_EQ(laborNr->HoleRotGruenStatus("PC_LA_SPLITT"), 2);
  const std::string platte = Lies(daten() / kLaborNrDatei);
  EXPECT_NE(platte.find("PC_LA_SPLITT_ROT_GRUEN_STATUS=2"), std::string::npos);
  // The actual value its single value 18.7 gives, never the stored 18.7.
  EXPECT_NE(platte.find("001#PC_LA_SPLITT=[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|18.7]"
                        "[19][][LA<t>15<n>|LA<t>20<n>|nein][]"),
            std::string::npos);
  const std::vector<std::string> balken = StatusBalkenTexte(*laborNr);
  ASSERT_GE(balken.size(), 2u);
  EXPECT_NE(balken[1].find('2'), std::string::npos) << balken[1];
  EXPECT_EQ(HubMarke(15), 2);

  // "Erstellen" asks, naming the failed test; the PDF prints the verdict beside LA15.
  antworten = {QMessageBox::Yes};
  Erstelle();
  EXPECT_EQ(fragen.size(), 1u);
  for (const Meldung& f : fragen)
    EXPECT_TRUE(f.text.contains(QString::fromUtf8("nicht erfüllt: Widerstand gegen Zertrümmerung")))
        << f.text.toStdString();
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(pdf.contains(QString::fromUtf8("LA15 (≤ 15) 19 M.-% LA20 nicht erfüllt"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QString::fromUtf8("19 M.-% LA20 erfüllt"))) << pdf.toStdString();
}

// HO-24-004 holds a Los Angeles coefficient typed as 18.4 and shown as 18. Its material now asks
// at most 18.3: the dialog judges the value as typed, 18.4, and so does "Material aktualisieren";
// the 18 shown would seem to meet the bound, so the value is shown with the digits the verdict
// rests on, 18.4.
TEST_F(UrteileImBericht, AFinerBoundJudgesTheTypedValueAfterMaterialAktualisieren) {
  const std::string ergebnis = "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|04.2024|8/11|18.4][18][][" +
                               std::string("{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  SpeichereErgebnis("PC_LA_SPLITT", ergebnis,
                    "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|18.4][18][]"
                    "[LA<t>20<n>|LA<t>20<n>|ja][]",
                    1);
  Ersetze(daten() / kEdelsplitt, "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|", "LA_SPLITT=gg|0|LA<t>20<n>|LE_18.3|");
  Oeffne();

  AktualisiereMaterial();

  EXPECT_EQ(meldungen.size(), 1u);
  for (const Meldung& m : meldungen)
    EXPECT_TRUE(m.text.contains(QString::fromUtf8(
        "Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient): bisher erfüllt, jetzt nicht erfüllt")))
        << m.text.toStdString();
  EXPECT_EQ(laborNr->HoleRotGruenStatus("PC_LA_SPLITT"), 2);
  const std::string platte = Lies(daten() / kLaborNrDatei);
  EXPECT_NE(platte.find("001#PC_LA_SPLITT=[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|18.4]"
                        "[18.4][][LA<t>20<n>|LA<t>20<n>|nein][]"),
            std::string::npos)
      << platte;
  EXPECT_EQ(HubMarke(15), 2);
}

// Regulation 001 asks only for the undersize after heating (test 16), 002 also for the loss of
// strength (test 17). The paired dialog, opened from the hub and confirmed, judges the undersize
// for 001 as well: the report of 001 prints that verdict, and "Erstellen" has nothing to ask.
TEST_F(UrteileImBericht, PairedDialogJudgesTheLossForARegulationAskingOnlyForIt) {
  std::string text = Lies(daten() / kLaborNrDatei);
  const std::string vorschrift002 =
      "VORSCHRIFT_START\nID=002\nNAT_BEZ=TL Gestein-StB 04, Fassung 2023\nEURO_BEZ=EN 13242:2002+A1:2007\n"
      "ANWENDUNGSBEREICH=Schichten ohne Bindemittel\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  text.replace(text.find("VORSCHRIFTEN_STOPP"), 0, vorschrift002 + "\n");
  text = text.substr(0, text.find("MATERIALDEF_START")) +
         "MATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Edelsplitt 8/11\nKL_D=8\nGR_D=11\n"
         "SIEBTURM=0.063 2 4 5.6 8 11.2 16\nWERK_ID=240312081530\n\n"
         "VORSCHRIFT_START\nID=001\nRELEVANT=1\nHITZEBEANSPRUCHUNG_LAU=gg|0|l 1|LE_1||\nVORSCHRIFT_STOPP\n\n"
         "VORSCHRIFT_START\nID=002\nRELEVANT=1\nHITZEBEANSPRUCHUNG_LAU=gg|0|l 1|LE_1||\n"
         "HITZEBEANSPRUCHUNG_LA=gg|0|V 5|LE_5||\nVORSCHRIFT_STOPP\n\nMATERIALDEF_STOPP\n\n";
  ASSERT_TRUE(WriteTextFile(daten() / kLaborNrDatei, text));
  Oeffne();
  ASSERT_EQ(laborNr->HoleVorschriften()->size(), 2u);

  // Test 17 from the hub: undersize 0.8, LA 25 after and 20 before heating.
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(laborNr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  CButtonListbox* liste = nullptr;
  int zeile = -1;
  for (int l = 0; l < 5 && zeile < 0; ++l) {
    liste = hub.Liste(l);
    for (int i = 0; i < liste->count(); ++i)
      if (GetField(liste->item(i)->text().toStdString(), '|', 2) == "17") zeile = i;
  }
  ASSERT_GE(zeile, 0);
  bool gelaufen = false;
  BeiModalemDialog<C_PCDlg_la_sz>([&gelaufen](C_PCDlg_la_sz* d) {
    gelaufen = true;
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    Tippe(d->findChild<QLineEdit*>(QStringLiteral("wert1_1")), QStringLiteral("0,8"));
    Tippe(d->findChild<QLineEdit*>(QStringLiteral("wert2_1")), QStringLiteral("25"));
    Tippe(d->findChild<QLineEdit*>(QStringLiteral("wert3_1")), QStringLiteral("20"));
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) return QTest::mouseClick(b, Qt::LeftButton);
    ADD_FAILURE() << "no OK";
  });
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(liste->Status(zeile), 1);
  hub.close();
  const std::string fuer001 = laborNr->Wert("001#PC_HITZEBEANSPRUCHUNG_LA");
  EXPECT_TRUE(fuer001.ends_with("[||][l 1||ja]")) << fuer001;

  // The report of 001 prints the undersize with its verdict; nothing is left to ask.
  Erstelle();
  EXPECT_TRUE(fragen.empty()) << fragen.front().text.toStdString();
  ASSERT_TRUE(fs::exists(PdfDatei()));
  EXPECT_EQ(geoeffnet, 1);
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(pdf.contains(QString::fromUtf8("l 1 (≤ 1) 0.8 M.-% erfüllt"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QString::fromUtf8("nicht geprüft"))) << pdf.toStdString();
}

// HO-24-004 holds verdicts written by another program, each "ja" where nothing can be judged: a
// Los Angeles test with nothing measured (judged against LA25), a shape index typed "12a", a water
// absorption of -0.3 and an unanswered decay question. The hub, the question before "Erstellen"
// and the PDF judge the stored values against the requirement printed beside them: "nicht
// geprüft", no impossible value, each row named as differing from its stored verdict; printing
// writes no record.
TEST_F(UrteileImBericht, StoredVerdictsThatNothingMeasuredGivesArePrintedNotJudged) {
  const std::string kopf = "[Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|";
  const std::string gedruckt = "[Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|";
  const std::string platzhalter = "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  Ersetze(daten() / kLaborNrDatei, "LABORNUMMER=HO-24-004\n",
          "LABORNUMMER=HO-24-004\n"
          "PC_LA_SPLITT=[0]" +
              kopf + "|10/14|][][]" + platzhalter + "[]\n" + "001#PC_LA_SPLITT=[0]" + gedruckt +
              "|10/14|][][][LA<t>25<n>||ja][]\n" +
              "PC_LA_SPLITT_ROT_GRUEN_STATUS=1\n"
              "KORNFORM=12a@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024\n"
              "001#KORNFORM=12a@SI<t>20<n>@SI<t>20<n>@ja@04.2024\nKORNFORM_ROT_GRUEN_STATUS=1\n"
              "PC_WASSERAUFNAHME_VERWITTERUNG=[1]" +
              kopf + "04.2024|8/11|-0.3][-0.3][]" + platzhalter + "[]\n" + "001#PC_WASSERAUFNAHME_VERWITTERUNG=[1]" +
              gedruckt +
              "04.2024|8/11|-0.3][-0.3][][WA<t>cm<n>0,5|WA<t>cm<n>0,5|ja][]\n"
              "PC_WASSERAUFNAHME_VERWITTERUNG_ROT_GRUEN_STATUS=1\n"
              "PC_DICALCIUMSILIKATZERFALL=[0]" +
              kopf + "04.2024|8/11][][]" + platzhalter + "\n" + "001#PC_DICALCIUMSILIKATZERFALL=[0]" + gedruckt +
              "04.2024|8/11][][][kein Zerfall||ja]\n" + "PC_DICALCIUMSILIKATZERFALL_ROT_GRUEN_STATUS=1\n");
  Ersetze(daten() / kLaborNrDatei,
          "GEOSEITE_IDS=", "DICALCIUMSILIKATZERFALL=||kein Zerfall|kein Zerfall|\nGEOSEITE_IDS=");
  Oeffne();
  const std::string vorher = Lies(daten() / kLaborNrDatei);

  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  for (const char* zeile :
       {"Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient)", "Kornformkennzahl",
        "Wasseraufnahme (für Verwitterungsbeständigkeit)", "Dicalciumsilikat-Zerfall (Kalkzerfall)"})
    EXPECT_NE(frage.find(std::string(zeile) + " (gespeichert erfüllt, jetzt nicht geprüft)"), std::string::npos)
        << zeile << "\n"
        << frage;
  EXPECT_NE(frage.find("anders als gespeichert beurteilt: "), std::string::npos) << frage;
  EXPECT_EQ(Lies(daten() / kLaborNrDatei), vorher) << "printing wrote the lab number";

  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  for (const char* zeile : {"LA20 (≤ 20) nicht geprüft", "SI20 (≤ 20) nicht geprüft", "kein Zerfall nicht geprüft"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(zeile))) << zeile << "\n" << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QStringLiteral("12a"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QStringLiteral("-0.3"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QString::fromUtf8(" erfüllt"))) << pdf.toStdString();

  // The hub's marks: no verdict anywhere.
  EXPECT_EQ(HubMarke(15), 9);
  EXPECT_EQ(HubMarke(36), 9);
  EXPECT_EQ(HubMarke(69), 9);
  EXPECT_EQ(laborNr->HoleRotGruenStatus("KORNFORM"), 9);
}

// HO-24-004 gets a sieve analysis whose masses give 95 % passing at D, kept by the lab number as
// without data ("[0]"): its dialog shows nothing of it. The verdict an older build stored beside it
// ("erfüllt", 95) is printed nowhere: the question names the oversize at D as not judged, the PDF
// prints neither the value nor "erfüllt" beside it, and "Material aktualisieren" stores it not
// judged.
TEST_F(UrteileImBericht, AGradingItsDialogRefusesGetsNoVerdict) {
  const std::string s(kSepBF);
  Ersetze(daten() / kLaborNrDatei, "LABORNUMMER=HO-24-004\n",
          "LABORNUMMER=HO-24-004\nKORNSUMMENLINIE=AUSWAAGEN" + s + "5;5;5;5;10;20;900;50;0;0;1000|GUI_VORSCHRIFT" + s +
              "0\nKORNSUMMENLINIE_HATDATEN=[0]\n001#UEBERK_GR_D=11@90-99@95@1\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n");
  Oeffne();

  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  EXPECT_NE(frage.find("nicht geprüft: "), std::string::npos) << frage;
  EXPECT_EQ(frage.find("nicht erfüllt"), std::string::npos) << frage;
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_FALSE(pdf.contains(QStringLiteral("95 M.-%"))) << pdf.toStdString();
  // The row up to the next one.
  const qsizetype anfang = pdf.indexOf(QString::fromUtf8("Überkorn bei D (11 mm)"));
  ASSERT_GE(anfang, 0) << pdf.toStdString();
  const QString zeile = pdf.mid(anfang, pdf.indexOf(QString::fromUtf8("Überkorn bei 1.4D"), anfang) - anfang);
  EXPECT_TRUE(zeile.contains(QString::fromUtf8("nicht geprüft"))) << zeile.toStdString();
  EXPECT_FALSE(zeile.contains(QString::fromUtf8(" erfüllt"))) << zeile.toStdString();

  AktualisiereMaterial();
  EXPECT_EQ(laborNr->HoleRotGruenStatus("KORNSUMMENLINIE"), 9);
  EXPECT_EQ(GetField(laborNr->Wert("001#UEBERK_GR_D"), '@', 2), "");
}

// HO-24-004 holds a Los Angeles coefficient of 22 judged "ja" against LA25; its material has since
// asked LA20, and nobody pressed "Material aktualisieren". The hub, the question and the PDF judge
// 22 against the LA20 printed beside it.
TEST_F(UrteileImBericht, AVerdictMadeAgainstAnOlderRequirementIsJudgedAgainstThePrintedOne) {
  SpeichereErgebnis("PC_LA_SPLITT",
                    "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|04.2024|8/11|22][22][]"
                    "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]",
                    "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|04.2024|8/11|22][22][]"
                    "[LA<t>25<n>|LA<t>25<n>|ja][]",
                    1);
  Oeffne();
  const std::string vorher = Lies(daten() / kLaborNrDatei);

  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  EXPECT_NE(frage.find("nicht erfüllt: Widerstand gegen Zertrümmerung"), std::string::npos) << frage;
  EXPECT_NE(frage.find("Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient) (gespeichert erfüllt, jetzt nicht "
                       "erfüllt)"),
            std::string::npos)
      << frage;
  EXPECT_EQ(Lies(daten() / kLaborNrDatei), vorher) << "printing wrote the lab number";
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(pdf.contains(QString::fromUtf8("LA20 (≤ 20) 22 M.-% LA25 nicht erfüllt"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QString::fromUtf8("22 M.-% LA25 erfüllt"))) << pdf.toStdString();

  EXPECT_EQ(HubMarke(15), 2);
}

// A flow coefficient Ecs 31 (Ecse 31, times 29.0 to 30.5 s) judged "ja" against E_cs30. The
// material changes its Los Angeles requirement only; "Material aktualisieren" leaves the
// coefficient as its dialog judges it: no message, the record and its verdict unchanged, and the
// hub, the question and the PDF say "erfüllt".
TEST_F(UrteileImBericht, MaterialAktualisierenKeepsTheVerdictOfAFlowCoefficient) {
  const std::string satz = "30.0@30.5@31.0@31.5@29.5@31@2.65@31@{{SOLL}}@{{IST}}@{{ERFUELLT}}@29.0@29.5@30.0@30.5@28.5";
  const std::string fuer001 = "30.0@30.5@31.0@31.5@29.5@31@2.65@31@E<t>cs<n>30@E<t>cs<n>30@ja@29.0@29.5@30.0@30.5@28.5";
  const std::string anforderung = "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30]|\n";
  SpeichereErgebnis("FLIESSKOEFFIZIENT", satz, fuer001, 1);
  Ersetze(daten() / kLaborNrDatei, "KORNFORM_KAT=", anforderung + "KORNFORM_KAT=");
  Ersetze(daten() / kEdelsplitt, "KORNFORM_KAT=", anforderung + "KORNFORM_KAT=");
  Ersetze(daten() / kEdelsplitt, "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|", "LA_SPLITT=gg|0|LA<t>25<n>|LE_25|");
  Oeffne();

  AktualisiereMaterial();

  for (const Meldung& m : meldungen)
    EXPECT_FALSE(m.text.contains(QString::fromUtf8("Fließkoeffizient"))) << m.text.toStdString();
  EXPECT_EQ(laborNr->Wert("FLIESSKOEFFIZIENT"), satz);
  EXPECT_EQ(laborNr->Wert("001#FLIESSKOEFFIZIENT"), fuer001);
  EXPECT_EQ(laborNr->HoleRotGruenStatus("FLIESSKOEFFIZIENT"), 1);
  const std::string platte = Lies(daten() / kLaborNrDatei);
  EXPECT_NE(platte.find("001#FLIESSKOEFFIZIENT=" + fuer001 + "\n"), std::string::npos) << platte;
  EXPECT_NE(platte.find("FLIESSKOEFFIZIENT_ROT_GRUEN_STATUS=1\n"), std::string::npos) << platte;

  antworten = {QMessageBox::Yes};
  Erstelle();
  for (const Meldung& f : fragen)
    EXPECT_FALSE(f.text.contains(QString::fromUtf8("Fließkoeffizient"))) << f.text.toStdString();
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(pdf.contains(QString::fromUtf8("Ecs 30 (≥ 30) 31 s Ecs 30 erfüllt"))) << pdf.toStdString();

  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(laborNr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  EXPECT_EQ(laborNr->HoleRotGruenStatus("FLIESSKOEFFIZIENT"), 1);
}

namespace {

// The verdict of the first row of a dialog's requirement list (the frame's, or the one named).
std::string DialogUrteil(const CPruefDialog* d, const char* liste = "sollListe") {
  const auto* l = d->findChild<CSollListCtrl_eineAnford*>(QString::fromLatin1(liste));
  if (l == nullptr || l->Liste().AnzahlZeilen() == 0) return "(no row)";
  return l->Liste().Text(0, CSollListe_eineAnford::kSpalteErfuellt);
}

QString Feld(const CPruefDialog* d, const char* name) {
  const auto* f = d->findChild<QLineEdit*>(QString::fromLatin1(name));
  return f != nullptr ? f->text() : QStringLiteral("(no field)");
}

// The report's text from the row of `name` up to `bis`.
QString PdfZeile(const QString& pdf, const QString& name, const QString& bis) {
  const qsizetype anfang = pdf.indexOf(name);
  if (anfang < 0) return {};
  const qsizetype ende = bis.isEmpty() ? -1 : pdf.indexOf(bis, anfang + name.size());
  return pdf.mid(anfang, ende < 0 ? 160 : ende - anfang);
}

}  // namespace

// HO-24-004 holds Los Angeles coefficients as earlier demo folders stored them: a second single
// value past the catalogue's one, and a stored mean that counted it. The dialog shows the second
// value greyed and counts only the first; the hub, the question, the PDF and "Material
// aktualisieren" give the dialog's value and verdict, the other way round too.
TEST_F(UrteileImBericht, SingleValuesPastTheCountCountForNoReader) {
  const std::string original = Lies(daten() / kLaborNrDatei);
  const std::string material = Lies(daten() / kEdelsplitt);
  const struct {
    const char* werte;
    const char* gespeichert;
    const char* bedingung;
    const char* istwert;
    const char* urteil;
    int marke;
    const char* pdf;
  } faelle[] = {
      {"20.6 19.8", "20.2", "LE_20", "21", "nein", 2, "LA20 (≤ 20) 21 M.-% LA25 nicht erfüllt"},
      {"25.4 25.5", "25.5", "LE_25", "25", "ja", 1, "LA25 (≤ 25) 25 M.-% LA25 erfüllt"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.werte);
    ASSERT_TRUE(WriteTextFile(daten() / kLaborNrDatei, original));
    ASSERT_TRUE(WriteTextFile(daten() / kEdelsplitt, material));
    fs::remove(PdfDatei());
    const std::string kopf = "[1][Edelsplitt 8/11, gewaschen";
    const std::string rest = "|04.2024|10/14|" + std::string(f.werte) + "][" + f.gespeichert + "][]";
    const std::string gespeichertesUrteil = std::string(f.urteil) == "ja" ? "nein" : "ja";
    SpeichereErgebnis(
        "PC_LA_SPLITT", kopf + "{{ERGAENZENDE_BEZ}}" + rest + "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]",
        kopf + " für Asphaltdeckschichten" + rest + "[LA<t>20<n>|LA<t>20<n>|" + gespeichertesUrteil + "][]",
        gespeichertesUrteil == "ja" ? 1 : 2);
    for (const char* datei : {kLaborNrDatei, kEdelsplitt})
      Ersetze(daten() / datei, "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|",
              "LA_SPLITT=gg|0|LA<t>" + std::string(f.bedingung).substr(3) + "<n>|" + f.bedingung + "|");
    Oeffne();

    antworten = {QMessageBox::Yes};
    fragen.clear();
    Erstelle();
    ASSERT_EQ(fragen.size(), 1u);
    const std::string frage = fragen.front().text.toStdString();
    EXPECT_EQ(frage.find("nicht erfüllt: Widerstand gegen Zertrümmerung") != std::string::npos, f.marke == 2) << frage;
    EXPECT_NE(frage.find("Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient) (gespeichert"), std::string::npos)
        << frage;
    const QString pdf = PdfText(PdfDatei());
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(f.pdf))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QString::fromLatin1(f.gespeichert) + QStringLiteral(" M.-%"))) << pdf.toStdString();

    // The dialog and the hub, which judges on opening (in memory).
    SieheDialog(15, [&f](CPruefDialog* d) {
      EXPECT_EQ(Feld(d, "istwert").toStdString(), f.istwert);
      EXPECT_EQ(DialogUrteil(d), f.urteil);
    });
    EXPECT_EQ(HubMarke(15), f.marke);

    meldungen.clear();
    AktualisiereMaterial();
    EXPECT_EQ(laborNr->HoleRotGruenStatus("PC_LA_SPLITT"), f.marke);
    const std::string fuer001 = laborNr->Wert("001#PC_LA_SPLITT");
    EXPECT_NE(fuer001.find("|" + std::string(f.werte) + "][" + f.istwert + "]"), std::string::npos) << fuer001;
    EXPECT_NE(fuer001.find("|" + std::string(f.urteil) + "][]"), std::string::npos) << fuer001;
  }
}

// A two-class CBR record from elsewhere: both rows hold CBR values no test gives, and a difference
// of 3 "erfüllt" against the second class. The dialog names the values and shows neither a change
// nor a verdict; the hub, the question and the PDF give none either, and the hub stores none.
TEST_F(UrteileImBericht, AChangeFromImpossibleValuesIsNoValueAnywhere) {
  Ersetze(daten() / kLaborNrDatei,
          "GEOSEITE_IDS=", "CBRKLASSE0=gg|0|CBR 10|GE_10||\nCBRKLASSED28=gg|0|DCBR28 5|GE_-5||\nGEOSEITE_IDS=");
  const std::string werte = "|04.2024|0/32|-10 -12 -14][-12][][";
  SpeichereErgebnis(
      "PC_CBRKLASSE0",
      "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}" + werte +
          "{{SOLL}}|{{IST}}|{{ERFUELLT}}][][-9 -9 -9  |-9|3][{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]",
      "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten" + werte + "CBR 10||][][-9 -9 -9  |-9|3][DCBR28 5||ja]",
      1);
  Oeffne();

  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  EXPECT_NE(frage.find("CBR-Klasse 28 (gespeichert erfüllt, jetzt nicht geprüft)"), std::string::npos) << frage;
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  const QString zeile = PdfZeile(pdf, QStringLiteral("CBR-Klasse 28"), QString());
  EXPECT_TRUE(zeile.contains(QString::fromUtf8("nicht geprüft"))) << zeile.toStdString();
  for (const char* nie : {"3 %", "-12", "-9", " erfüllt"})
    EXPECT_FALSE(pdf.contains(QString::fromUtf8(nie))) << nie << "\n" << pdf.toStdString();

  SieheDialog(12, [](CPruefDialog* d) {
    EXPECT_EQ(Feld(d, "differenz"), QString());
    EXPECT_EQ(DialogUrteil(d, "sollListe2"), "");
    EXPECT_EQ(DialogUrteil(d), "");
  });
  // The hub judges on opening, in memory: no verdict for the difference.
  EXPECT_EQ(HubMarke(12), 9);
  const std::string fuer001 = laborNr->Wert("001#PC_CBRKLASSE0");
  EXPECT_TRUE(fuer001.ends_with("[DCBR28 5||]")) << fuer001;
}

// Bitumen affinity stored "[1]" (complete) beside coverages that say otherwise: nothing measured,
// shares no sample has, a typo. Hub, question and PDF read the coverages as the dialog reads them:
// not judged, and no impossible coverage printed.
TEST_F(UrteileImBericht, AffinityIsJudgedFromItsCoveragesNotItsFlag) {
  const std::string original = Lies(daten() / kLaborNrDatei);
  for (const char* werte : {"6/ 12/ 24/ 36/ 72/ ", "6/101 12/-1 24/85 36/ 72/ ", "6/9a 12/ 24/ 36/ 72/ "}) {
    SCOPED_TRACE(werte);
    ASSERT_TRUE(WriteTextFile(daten() / kLaborNrDatei, original));
    fs::remove(PdfDatei());
    const std::string teil = std::string("|04.2024|8/11|") + werte + "|50/70|][" + werte + "][][";
    SpeichereErgebnis("PC_AFFINITAET",
                      "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}" + teil + "{{SOLL}}|{{IST}}|{{ERFUELLT}}]",
                      "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten" + teil + "NURERMITTELN||ermittelt]", 0);
    Oeffne();
    antworten = {QMessageBox::Yes};
    fragen.clear();
    Erstelle();
    ASSERT_EQ(fragen.size(), 1u);
    const std::string frage = fragen.front().text.toStdString();
    EXPECT_NE(frage.find("Affinität zwischen groben Gesteinskörnungen und Bitumen (gespeichert ermittelt, jetzt nicht "
                         "geprüft)"),
              std::string::npos)
        << frage;
    const QString pdf = PdfText(PdfDatei());
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_FALSE(pdf.contains(QStringLiteral("ermittelt"))) << pdf.toStdString();
    for (const char* nie : {"101", "12/-1", "9a"}) EXPECT_FALSE(pdf.contains(QString::fromLatin1(nie))) << nie;
    EXPECT_EQ(HubMarke(52), 9);
  }
}

// A numeric affinity requirement, as files made elsewhere hold it: the coverages are never
// compared, so the dialog, the hub, the question and the PDF give it no verdict, neither "nein"
// (the requirement against the "1" the list is judged with) nor "ermittelt".
TEST_F(UrteileImBericht, AnAffinityLimitTheTestCannotBeJudgedAgainstGetsNoVerdict) {
  Ersetze(daten() / kLaborNrDatei, "AFFINITAET=||NURERMITTELN|NURERMITTELN|", "AFFINITAET=gg|1|>= 80 %|GE_80||");
  const std::string teil = "|04.2024|8/11|6/85 12/100 24/90 36/95 72/80 |70/100|][6/85 12/100 24/90 36/95 72/80 ][][";
  SpeichereErgebnis("PC_AFFINITAET",
                    "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}" + teil + "{{SOLL}}|{{IST}}|{{ERFUELLT}}]",
                    "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten" + teil + ">= 80 %||nein]", 0);
  Oeffne();
  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  EXPECT_NE(frage.find("nicht geprüft: "), std::string::npos) << frage;
  EXPECT_EQ(frage.find("nicht erfüllt: Affinität"), std::string::npos) << frage;
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  const QString zeile = PdfZeile(pdf, QString::fromUtf8(">= 80 % (≥ 80)"), QString());
  EXPECT_FALSE(pdf.contains(QString::fromUtf8("nicht erfüllt"))) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QStringLiteral("ermittelt"))) << pdf.toStdString();
  EXPECT_TRUE(zeile.contains(QString::fromUtf8("nicht geprüft"))) << zeile.toStdString() << "\n" << pdf.toStdString();

  SieheDialog(52, [](CPruefDialog* d) { EXPECT_EQ(DialogUrteil(d), ""); });
  // Complete, without a verdict: marked done, not as an untouched test; the status stays "9".
  EXPECT_EQ(HubMarke(52), kHubMarkeOhneUrteil);
}

// Limits written without an operator, from files made elsewhere: "max. 25" for the Los Angeles
// coefficient (20.4) and "<= 1,0" for frost (0.8). The dialog, the hub, the question and the PDF
// give them no verdict; the question names them as not judged; the requirement text stays as stored.
TEST_F(UrteileImBericht, LimitsWithoutAnOperatorAreNotJudged) {
  for (const char* datei : {kLaborNrDatei, kEdelsplitt}) {
    Ersetze(daten() / datei, "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|", "LA_SPLITT=gg|0|LA<t>25<n>|max. 25|");
    Ersetze(daten() / datei, "FROST=gg|0|F<t>1<n>|LE_1|", "FROST=gg|0|F<t>1<n>|<= 1,0|");
  }
  const std::string kopf = "[1][Edelsplitt 8/11, gewaschen";
  const std::string la = "|04.2024|8/11|20.4][20][][";
  const std::string frost = "|04.2024|8/11|0.8 0.8 0.8][0.8][][";
  SpeichereErgebnis("PC_FROST", kopf + "{{ERGAENZENDE_BEZ}}" + frost + "{{SOLL}}|{{IST}}|{{ERFUELLT}}][]",
                    kopf + " für Asphaltdeckschichten" + frost + "F<t>1<n>||nein][]", 2);
  SpeichereErgebnis("PC_LA_SPLITT", kopf + "{{ERGAENZENDE_BEZ}}" + la + "{{SOLL}}|{{IST}}|{{ERFUELLT}}][]",
                    kopf + " für Asphaltdeckschichten" + la + "LA<t>25<n>||nein][]", 2);
  Oeffne();
  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  EXPECT_EQ(frage.find("nicht erfüllt: "), std::string::npos) << frage;
  for (const char* name :
       {"Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient) (gespeichert nicht erfüllt, jetzt nicht geprüft)",
        "Widerstand gegen Frostbeanspruchung (gespeichert nicht erfüllt, jetzt nicht geprüft)"})
    EXPECT_NE(frage.find(name), std::string::npos) << name << "\n" << frage;
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_FALSE(pdf.contains(QString::fromUtf8("nicht erfüllt"))) << pdf.toStdString();

  SieheDialog(15, [](CPruefDialog* d) { EXPECT_EQ(DialogUrteil(d), ""); });
  SieheDialog(37, [](CPruefDialog* d) { EXPECT_EQ(DialogUrteil(d), ""); });
  EXPECT_EQ(HubMarke(15), kHubMarkeOhneUrteil);
  EXPECT_EQ(HubMarke(37), kHubMarkeOhneUrteil);

  AktualisiereMaterial();
  EXPECT_EQ(laborNr->HoleRotGruenStatus("PC_LA_SPLITT"), 9);
  EXPECT_EQ(laborNr->HoleRotGruenStatus("PC_FROST"), 9);
  const std::string platte = Lies(daten() / kLaborNrDatei);
  EXPECT_NE(platte.find("LA_SPLITT=gg|0|LA<t>25<n>|max. 25|"), std::string::npos);
  EXPECT_NE(platte.find("FROST=gg|0|F<t>1<n>|<= 1,0|"), std::string::npos);
}

// A chloride content below its detection limit, "<0.0150", against "less than 0.015" written three
// ways: one verdict, "erfüllt", in the hub, the question and the PDF.
TEST_F(UrteileImBericht, ABelowLimitValueMeetsTheSameBoundHoweverItIsWritten) {
  const std::string original = Lies(daten() / kLaborNrDatei);
  for (const char* grenze : {"LT_0.015", "LT_1.5e-2", "LT_1.5E-2"}) {
    SCOPED_TRACE(grenze);
    ASSERT_TRUE(WriteTextFile(daten() / kLaborNrDatei, original));
    fs::remove(PdfDatei());
    Ersetze(daten() / kLaborNrDatei,
            "GEOSEITE_IDS=", "WASSERLOESLICHES_CHLORID=gg|0|Cl 0,015|" + std::string(grenze) + "||\nGEOSEITE_IDS=");
    const std::string teil = "|04.2024|8/11|0.0150][0.0150][][";
    SpeichereErgebnis(
        "PC_WASSERLOESLICHES_CHLORID",
        "[1][Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}" + teil + "{{SOLL}}|{{IST}}|{{ERFUELLT}}][_KLEINER_]",
        "[1][Edelsplitt 8/11, gewaschen für Asphaltdeckschichten" + teil + "Cl 0,015||ja][_KLEINER_]", 1);
    Oeffne();
    antworten = {QMessageBox::Yes};
    fragen.clear();
    Erstelle();
    for (const Meldung& f : fragen) EXPECT_FALSE(f.text.contains(QString::fromUtf8("Chlorid"))) << f.text.toStdString();
    const QString pdf = PdfText(PdfDatei());
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    const QString zeile = PdfZeile(pdf, QStringLiteral("Cl 0,015"), QString());
    EXPECT_TRUE(zeile.contains(QString::fromUtf8(" erfüllt"))) << zeile.toStdString();
    EXPECT_FALSE(zeile.contains(QString::fromUtf8("nicht erfüllt"))) << zeile.toStdString();
    SieheDialog(54, [](CPruefDialog* d) { EXPECT_EQ(DialogUrteil(d), "ja"); });
    EXPECT_EQ(HubMarke(54), 1);
  }
}

// A water permeability typed as 1.234e-5 against "at least 1.234e-5": the dialog shows 1.23E-05
// but judges what was typed, and so do the hub and the PDF.
TEST_F(UrteileImBericht, ABoundFinerThanTheDisplayJudgesTheTypedValue) {
  Ersetze(daten() / kLaborNrDatei, "GEOSEITE_IDS=", "WASSERDU=gg|0|k 1,234e-5|GE_1.234e-5||\nGEOSEITE_IDS=");
  Oeffne();
  SieheDialog(14, [](CPruefDialog* d) {
    Tippe(d->findChild<QLineEdit*>(QStringLiteral("einzelwert1")), QStringLiteral("1.234e-5"));
    EXPECT_EQ(DialogUrteil(d), "ja") << Feld(d, "istwert").toStdString();
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) return QTest::mouseClick(b, Qt::LeftButton);
    ADD_FAILURE() << "no OK";
  });
  EXPECT_EQ(laborNr->HoleRotGruenStatus("PC_WASSERDU"), 1);
  EXPECT_EQ(HubMarke(14), 1);
  antworten = {QMessageBox::Yes};
  Erstelle();
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  const QString zeile = PdfZeile(pdf, QStringLiteral("k 1,234e-5"), QString());
  EXPECT_TRUE(zeile.contains(QString::fromUtf8(" erfüllt"))) << zeile.toStdString();
  EXPECT_FALSE(zeile.contains(QString::fromUtf8("nicht erfüllt"))) << zeile.toStdString();
}

}  // namespace kalmora

namespace kalmora {

namespace {

// The row of the PDF text that begins with `anfang`, up to the next row's name `bis`.
QString PdfZeile(const QString& pdf, const char* anfang, const char* bis) {
  const qsizetype von = pdf.indexOf(QString::fromUtf8(anfang));
  if (von < 0) return {};
  const qsizetype ende = pdf.indexOf(QString::fromUtf8(bis), von + 1);
  return pdf.mid(von, ende < 0 ? -1 : ende - von);
}

const std::string kKopf = "[Edelsplitt 8/11, gewaschen{{ERGAENZENDE_BEZ}}|";
const std::string kGedruckt = "[Edelsplitt 8/11, gewaschen für Asphaltdeckschichten|";
const std::string kPlatzhalter = "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]";

// A Proctor result stored with the dry density `dichte` beside a water content of 6.5 %, judged "ja"
// by whoever wrote it.
std::string Proctor(const std::string& dichte) {
  const std::string werte = "04.2024|0/32|6.5 6.5 " + dichte + " " + dichte + "][6.5|" + dichte + "][]";
  return "PC_PROCTOR=[1]" + kKopf + werte + kPlatzhalter + "[0]\n001#PC_PROCTOR=[1]" + kGedruckt + werte +
         "[D 2,0||ja][0]\nPC_PROCTOR_ROT_GRUEN_STATUS=1\n";
}

// Records written by hand or by an older build whose values the judge refuses.
struct GedruckterWertFall {
  const char* name;
  std::string werte;
  std::string anforderung;  // added to the lab number's material
  const char* zeile;        // the row's name in the PDF
  const char* naechste;     // the name of the row after it
  std::vector<const char*> nie;
  const char* urteil;
  std::vector<const char*> auch = {};  // printed in the row
};

const GedruckterWertFall kGedruckteWerte[] = {
    {"DichteUnterNull",
     Proctor("-2.16"),
     "PROCTOR=gg|0|D 2,0|GE_2.0|[D 2,0@GE_2.0]|\n",
     "Optimaler Wassergehalt",
     "Widerstand gegen",
     {"2.16", "6.5", "w ="},
     "nicht geprüft"},
    {"DichteNull",
     Proctor("0.00"),
     "PROCTOR=gg|0|D 2,0|GE_2.0|[D 2,0@GE_2.0]|\n",
     "Optimaler Wassergehalt",
     "Widerstand gegen",
     {"0.00", "ρd", "6.5"},
     "nicht geprüft"},
    // Water content and dry density stored beside the values by an earlier run: the dialog shows
    // w 7.3 and ρd 2.10 from the values, and so does the PDF.
    {"ProctorVeraltet",
     "PC_PROCTOR=[1]" + kKopf + "04.2024|0/32|7.3 7.3 2.10 2.10][9.9|1.50][]" + kPlatzhalter +
         "[0]\n001#PC_PROCTOR=[1]" + kGedruckt +
         "04.2024|0/32|7.3 7.3 2.10 2.10][9.9|1.50][][D 2,0||ja][0]\nPC_PROCTOR_ROT_GRUEN_STATUS=1\n",
     "PROCTOR=gg|0|D 2,0|GE_2.0|[D 2,0@GE_2.0]|\n",
     "Optimaler Wassergehalt",
     "Widerstand gegen",
     {"9.9", "1.50"},
     "erfüllt",
     {"w = 7.3 %", "ρd = 2.10"}},
    // A permeability of 9,996e-6 fails "kf ≥ 1e-5": printed with the digits the verdict rests on,
    // never as 1.0E-5 beside "nicht erfüllt".
    {"DurchlaessigkeitMitStellen",
     "PC_WASSERDU=[1]" + kKopf + "04.2024|0/32|9.996e-6][1.0E-5][]" + kPlatzhalter + "[]\n001#PC_WASSERDU=[1]" +
         kGedruckt + "04.2024|0/32|9.996e-6][1.0E-5][][k 1e-5||nein][]\nPC_WASSERDU_ROT_GRUEN_STATUS=2\n",
     "WASSERDU=gg|0|k 1e-5|GE_1e-5||\n",
     "Wasserdurchlässigkeit",
     "Widerstand gegen",
     {"1.0E-5"},
     "nicht erfüllt",
     {"9.996E-6"}},
    // Shaking abrasion of sand, both series, against a numeric limit files made elsewhere hold: the
    // test only determines, so no verdict, and its means are printed beside "nicht geprüft".
    {"SchuettelabriebOhneUrteil",
     "PC_SCHUETTELABRIEB_SAND=[1]" + kKopf +
         "04.2024|0/2|1.00;1.00;1.00;2.00;2.00;2.00;;2.70;2.80;2.90;1.00;1.00;1.00;2.00;2.00;2.00;;3.30;3.40;3.50;]"
         "[1.0;2.0;;2.8;1.0;2.0;;3.4;][]" +
         kPlatzhalter + "\n001#PC_SCHUETTELABRIEB_SAND=[1]" + kGedruckt +
         "04.2024|0/2|1.00;1.00;1.00;2.00;2.00;2.00;;2.70;2.80;2.90;1.00;1.00;1.00;2.00;2.00;2.00;;3.30;3.40;3.50;]"
         "[1.0;2.0;;2.8;1.0;2.0;;3.4;][][SA 3||]\nPC_SCHUETTELABRIEB_SAND_ROT_GRUEN_STATUS=9\n",
     "SCHUETTELABRIEB_SAND=gg|0|SA 3|LE_3||\n",
     "Schüttelabrieb",
     "Widerstand gegen",
     {},
     "nicht geprüft",
     {"2.8", "3.4"}},
    // Totally and partly crushed 0 + 0: no sum, so no totally rounded share either.
    {"GebrochenOhneSumme",
     "BRUCHFLAECHIGKEIT=0@0@100@@@{{SOLL}}@{{IST}}@{{ERFUELLT}}@\n"
     "001#BRUCHFLAECHIGKEIT=0@0@100@@@GE_100 - LE_0@@nein@\nBRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS=2\n",
     "",
     "Anteil gebrochener Körner",
     "Unterkorn bei d/2",
     {"gebrochen -", "gerundet -", " -,"},
     "nicht erfüllt"},
};

void PrintTo(const GedruckterWertFall& f, std::ostream* os) { *os << f.name; }

class GedruckteWerte : public UrteileImBericht, public ::testing::WithParamInterface<GedruckterWertFall> {};

}  // namespace

// A Proctor dry density of -2.16 or 0.00 (a density is above 0) and crushed particles whose shares
// give no sum: the PDF prints beside each row only values the judge took, no water content beside
// a density that is none, no "-" for a share nobody has.
TEST_P(GedruckteWerte, ThePdfPrintsNoValueTheJudgeRefused) {
  const GedruckterWertFall& f = GetParam();
  Ersetze(daten() / kLaborNrDatei, "LABORNUMMER=HO-24-004\n", "LABORNUMMER=HO-24-004\n" + f.werte);
  if (!f.anforderung.empty()) Ersetze(daten() / kLaborNrDatei, "GEOSEITE_IDS=", f.anforderung + "GEOSEITE_IDS=");
  Oeffne();
  antworten = {QMessageBox::Yes};
  Erstelle();
  antworten.clear();
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  const QString zeile = PdfZeile(pdf, f.zeile, f.naechste);
  ASSERT_FALSE(zeile.isEmpty()) << pdf.toStdString();
  EXPECT_TRUE(zeile.contains(QString::fromUtf8(f.urteil))) << zeile.toStdString();
  for (const char* text : f.nie)
    EXPECT_FALSE(zeile.contains(QString::fromUtf8(text))) << text << " in: " << zeile.toStdString();
  for (const char* text : f.auch)
    EXPECT_TRUE(zeile.contains(QString::fromUtf8(text))) << text << " not in: " << zeile.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faelle, GedruckteWerte, ::testing::ValuesIn(kGedruckteWerte),
                         [](const ::testing::TestParamInfo<GedruckterWertFall>& i) { return i.param.name; });

// An alkali-silica reactivity determined as class "E III-S": its dialog, opened from the hub, shows
// the class, and the PDF prints it as the row's value beside "nur ermitteln" and "ermittelt".
TEST_F(UrteileImBericht, TheAlkaliClassIsThePrintedValue) {
  const std::string werte = "04.2024|8/11||E III-S][][]";
  SpeichereErgebnis("PC_ALKALIKIESELSAEURE_REAKTIVITAET", "[1]" + kKopf + werte + kPlatzhalter + "[1][][]",
                    "[1]" + kGedruckt + werte + "[NURERMITTELN||ermittelt][1][][]", 0);
  Ersetze(daten() / kLaborNrDatei,
          "GEOSEITE_IDS=", "ALKALIKIESELSAEURE_REAKTIVITAET=||NURERMITTELN|NURERMITTELN|\nGEOSEITE_IDS=");
  Oeffne();

  // The dialog as the user opens it from the hub's line.
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(laborNr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  CButtonListbox* liste = nullptr;
  int zeile = -1;
  for (int l = 0; l < 5 && zeile < 0; ++l) {
    liste = hub.Liste(l);
    for (int i = 0; i < liste->count(); ++i)
      if (GetField(liste->item(i)->text().toStdString(), '|', 2) == "64") zeile = i;
  }
  ASSERT_GE(zeile, 0);
  QString gezeigt;
  BeiModalemDialog<QDialog>([&gezeigt](QDialog* d) {
    if (auto* feld = d->findChild<QLineEdit*>(QStringLiteral("istwert"))) gezeigt = feld->text();
    d->reject();
  });
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
  EXPECT_EQ(gezeigt, QStringLiteral("E III-S"));
  hub.close();

  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(pdf.contains(QString::fromUtf8("nur ermitteln E III-S ermittelt"))) << pdf.toStdString();
}

// Shaking abrasion of sand with both series typed, against "SA 3" (LE_3) that files made elsewhere
// hold: the test only determines its values, so there is no verdict; the hub marks the complete
// result done (not as an untouched test), and the dialog opened from it says why it has no verdict.
TEST_F(UrteileImBericht, ACompleteResultWithoutAVerdictIsMarkedDoneAndExplained) {
  const std::string werte =
      "04.2024|0/2|1.00;1.00;1.00;2.00;2.00;2.00;;2.70;2.80;2.90;1.00;1.00;1.00;2.00;2.00;2.00;;3.30;3.40;3.50;]"
      "[1.0;2.0;;2.8;1.0;2.0;;3.4;][]";
  SpeichereErgebnis("PC_SCHUETTELABRIEB_SAND", "[1]" + kKopf + werte + kPlatzhalter,
                    "[1]" + kGedruckt + werte + "[SA 3||]", 9);
  Ersetze(daten() / kLaborNrDatei, "GEOSEITE_IDS=", "SCHUETTELABRIEB_SAND=gg|0|SA 3|LE_3||\nGEOSEITE_IDS=");
  Oeffne();
  EXPECT_EQ(HubMarke(99), kHubMarkeOhneUrteil);
  bool gesehen = false;
  SieheDialog(99, [&gesehen](CPruefDialog* d) {
    gesehen = true;
    auto* hinweis = d->findChild<QLabel*>(QStringLiteral("ohneUrteil"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8("nur ermittelt"))) << hinweis->text().toStdString();
    EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8("„SA 3“"))) << hinweis->text().toStdString();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("mittel3"))->text(), QStringLiteral("2.8"));
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("mittel7"))->text(), QStringLiteral("3.4"));
  });
  EXPECT_TRUE(gesehen);
}

// HO-24-004 holds a water absorption of 0.3 judged "erfüllt" against WA<t>cm<n>0,5. Its material no
// longer asks for it, and "Material aktualisieren" gives it that material: the page names the
// verdict that is gone, and no copy per regulation keeps it.
TEST_F(UrteileImBericht, ARemovedRequirementIsNamedAndLeavesNoVerdictBehind) {
  SpeichereErgebnis("PC_WASSERAUFNAHME_VERWITTERUNG", "[1]" + kKopf + "04.2024|8/11|0.3][0.3][]" + kPlatzhalter + "[]",
                    "[1]" + kGedruckt + "04.2024|8/11|0.3][0.3][][WA<t>cm<n>0,5||ja][]", 1);
  Ersetze(daten() / kEdelsplitt, "WASSERAUFNAHME_VERWITTERUNG=gg|1|WA<t>cm<n>0,5|0-0.5||[@@@WA<t>cm<n>0,5@0-0.5]\n",
          "");
  Oeffne();
  ASSERT_EQ(HubMarke(36), 1);

  AktualisiereMaterial();

  EXPECT_EQ(meldungen.size(), 1u);
  for (const Meldung& m : meldungen)
    EXPECT_TRUE(m.text.contains(
        QString::fromUtf8("Wasseraufnahme (für Verwitterungsbeständigkeit): bisher erfüllt, jetzt keine Anforderung")))
        << m.text.toStdString();
  const std::string platte = Lies(daten() / kLaborNrDatei);
  EXPECT_EQ(platte.find("001#PC_WASSERAUFNAHME_VERWITTERUNG="), std::string::npos) << platte;
  EXPECT_EQ(laborNr->Wert("001#PC_WASSERAUFNAHME_VERWITTERUNG"), "");
}

}  // namespace kalmora

namespace kalmora {

namespace {

// A grading of HO-24-004 as a file may hold it: the record and, beside it, what other builds or a
// hand left (per-regulation rows, a status). Rows 0 ... 10: the rest, the fractions of the tower
// 0.063 ... 22.4 and the sum.
struct GespeicherteSieblinie {
  const char* name;
  std::string satz;                        // KORNSUMMENLINIE after AUSWAAGEN
  std::string zeilen;                      // lines beside it
  int hub;                                 // the dialog's verdict: 1 met, 2 failed, 9 none
  std::vector<std::string> gedruckt;       // what the PDF prints (after whitespace is simplified)
  std::vector<std::string> nichtGedruckt;  // and never
  std::vector<std::string> frage;          // what the question names
};

std::vector<GespeicherteSieblinie> GespeicherteSieblinien() {
  const std::string s(kSepBF);
  // 2000 g: passings 5.5 -> 6 at 4 mm (d/2), 12.5 -> 13 at 8 mm (d), 89.5 -> 90 at 11.2 mm (D),
  // fines 1.6: d/2, d and the fines fail.
  const std::string verfehlt = "AUSWAAGEN" + s + "32;10;12;56;40;100;1540;202;8;0;2000|GUI_VORSCHRIFT" + s + "0";
  // 2000 g: 3 at d/2, 7 at d, 95 at D, 100 at 1.4 D, fines 0.5: everything met.
  const std::string erfuellt = "AUSWAAGEN" + s + "10;10;10;20;20;60;1770;90;10;0;2000|GUI_VORSCHRIFT" + s + "0";
  const std::string alteAnteile =
      "|PROZ" + s + "1.0;1.0;1.0;1.0;1.0;4.0;71.0;19.0;1.0;0.0;100.0|SUMPROZ" + s + "1.0;2;3;4;5;9;80;99;100;100";
  return {
      {"rows stored met beside masses that fail",
       verfehlt,
       "KORNSUMMENLINIE_HATDATEN=[1]\n001#UNTERK_KL_D_DURCH_2=4@0-5@4@1\n001#UNTERK_KL_D=8@0-10@8@1\n"
       "001#MAX_FEINANTEILE=0.063@f<t>1<n>|LE_1@0.8@1@f<t>1<n>|LE_1\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n",
       2,
       {"6 M.-% nicht erfüllt", "13 M.-% nicht erfüllt", "1.6 M.-%", "4 6", "8 13"},
       {"4 M.-% erfüllt", "8 M.-% erfüllt", "0.8"},
       {"nicht erfüllt: Unterkorn bei d/2"}},
      {"a row stored failed beside masses that meet",
       erfuellt,
       "KORNSUMMENLINIE_HATDATEN=[1]\n001#UEBERK_GR_D=11@90-99@100@0\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=2\n",
       1,
       {"95 M.-% erfüllt", "11.2 95"},
       {"100 M.-% nicht erfüllt"},
       {}},
      {"no rows (a regulation added since)",
       erfuellt,
       "KORNSUMMENLINIE_HATDATEN=[1]\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n",
       1,
       {"95 M.-% erfüllt", "3 M.-% erfüllt"},
       {"nicht geprüft"},
       {}},
      {"shares and passings of other masses",
       erfuellt + alteAnteile,
       "KORNSUMMENLINIE_HATDATEN=[1]\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n",
       1,
       {"95 M.-% erfüllt", "11.2 95"},
       {"11.2 80"},
       {}},
      {"residues above the dry mass",
       "AUSWAAGEN" + s + "-10;10;10;20;20;60;1770;90;10;0;1980|GUI_VORSCHRIFT" + s + "0" + alteAnteile,
       "KORNSUMMENLINIE_HATDATEN=[1]\n001#UEBERK_GR_D=11@90-99@95@1\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n",
       9,
       {"nicht geprüft"},
       {"Siebdurchgänge", "95 M.-%", "11.2 80"},
       {"nicht geprüft: "}},
  };
}

}  // namespace

class SieblinieImBericht : public UrteileImBericht, public ::testing::WithParamInterface<std::size_t> {};

// A grading stored beside rows, shares or passings its masses do not give: the hub's mark, the
// question before "Erstellen" and the PDF's rows and table of passings are those of the masses,
// as the grading dialog shows them, and a grading its dialog refuses prints no value and no table.
TEST_P(SieblinieImBericht, TheGradingIsPrintedFromItsMasses) {
  const GespeicherteSieblinie f = GespeicherteSieblinien().at(GetParam());
  SCOPED_TRACE(f.name);
  Ersetze(daten() / kLaborNrDatei, "LABORNUMMER=HO-24-004\n",
          "LABORNUMMER=HO-24-004\nKORNSUMMENLINIE=" + f.satz + "\n" + f.zeilen);
  Oeffne();
  {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(laborNr);
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    ASSERT_GE(hub.GeoStatus().size(), 2u);
    EXPECT_EQ(hub.GeoStatus()[1] - '0', f.hub) << hub.GeoStatus();
  }

  antworten = {QMessageBox::Yes};
  Erstelle();
  const std::string frage = fragen.empty() ? std::string() : fragen.front().text.toStdString();
  for (const std::string& teil : f.frage) EXPECT_NE(frage.find(teil), std::string::npos) << teil << "\n" << frage;
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  // The grading's rows and its table follow the other tests' rows.
  const QString kornung = pdf.mid(pdf.indexOf(QString::fromUtf8("Unterkorn bei d/2")));
  for (const std::string& teil : f.gedruckt)
    EXPECT_TRUE(kornung.contains(QString::fromStdString(teil))) << teil << "\n" << kornung.toStdString();
  for (const std::string& teil : f.nichtGedruckt)
    EXPECT_FALSE(kornung.contains(QString::fromStdString(teil))) << teil << "\n" << kornung.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faelle, SieblinieImBericht, ::testing::Range<std::size_t>(0, GespeicherteSieblinien().size()));

}  // namespace kalmora

namespace kalmora {

namespace {

// A flakiness or shell-content record of HO-24-004 beside its sheet's raw data, regulation 001 of
// its material asking FI20 and SC10; `urteil` the verdict an older build stored beside it.
struct AelterGeoSatz {
  const char* name;
  const char* schluessel;  // the record key
  std::string satz;
  std::vector<std::pair<std::string, std::string>> nebenwerte;  // raw data, sheet flag
  const char* wert;                                             // the value in the record
  bool getippt;                                                 // a value of its own: judged as it stands
};

// Flakiness: masses of two classes, nothing passing the bar sieves typed.
std::string PlattigkeitOhneDurchgang() {
  std::string roh;
  for (int i = 0; i < 36; ++i) roh += std::string(i == 8 ? "600" : i == 9 ? "400" : "") + "|";
  return roh;
}

std::vector<AelterGeoSatz> AeltereGeoSaetze() {
  const std::string muschel = "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
  const std::string platt = "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024";
  return {
      {"shell content 9 from 1000;;9;",
       "MUSCHELSCHALENGEHALT",
       "9" + muschel,
       {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;;9;"}},
       "9",
       false},
      {"shell content 10 from 800;;10;",
       "MUSCHELSCHALENGEHALT",
       "10" + muschel,
       {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "800;;10;"}},
       "10",
       false},
      {"shell content 7 typed beside 1000;;9;",
       "MUSCHELSCHALENGEHALT",
       "7" + muschel,
       {{"MUSCHELSCHALENGEHALT_BERECHNUNG", "1000;;9;"}},
       "7",
       true},
      {"flakiness 19 with its sheet",
       "PLATTIGKEITSKENNZAHL",
       "19" + platt,
       {{"PLATTIGKEITSKENNZAHL_B", PlattigkeitOhneDurchgang()}, {"PLATTIGKEITSKENNZAHL_B_BOOL", "1"}},
       "19",
       false},
      {"flakiness 19 typed beside its sheet",
       "PLATTIGKEITSKENNZAHL",
       "19" + platt,
       {{"PLATTIGKEITSKENNZAHL_B", PlattigkeitOhneDurchgang()}, {"PLATTIGKEITSKENNZAHL_B_BOOL", "0"}},
       "19",
       true},
  };
}

}  // namespace

// Records of an older build whose value is the one its sheet stored beside inputs that give none
// (shell content 9 beside "1000;;9;", 10 beside "800;;10;", a flakiness index of 19 with its sheet
// on and no mass passing a bar sieve): not the test's, so judged nowhere: the hub marks no verdict,
// the question names the row not judged, the PDF prints neither the value nor "erfüllt", and the
// dialog names the value and does not show it. A value of its own beside the same sheet was typed
// and stands.
TEST_F(UrteileImBericht, AnOlderGeometricValueItsSheetGivesNoneOfIsNotJudged) {
  const std::string anforderungen =
      "MUSCHELSCHALENGEHALT_KAT=gg|0|SC<t>10<n>|LE_10|[SC<t>10<n>@LE_10]|[@@@SC<t>10<n>@LE_10]\n"
      "PLATTIGKEIT_KAT=gg|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20]|[@@@FI<t>20<n>@LE_20]\n";
  const fs::path datei = daten() / kLaborNrDatei;
  const std::string original = Lies(datei);
  for (const AelterGeoSatz& f : AeltereGeoSaetze()) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(WriteTextFile(datei, original));
    const std::string key = f.schluessel;
    const bool muschel = key == "MUSCHELSCHALENGEHALT";
    std::string zeilen = key + "=" + f.satz + "\n001#" + key + "=" + f.wert +
                         (muschel ? "@SC<t>10<n>@SC<t>10<n>@ja" : "@FI<t>20<n>@FI<t>20<n>@ja@04.2024") + "\n" + key +
                         "_ROT_GRUEN_STATUS=1\n";
    for (const auto& [k, w] : f.nebenwerte) zeilen += k + "=" + w + "\n";
    Ersetze(datei, "LABORNUMMER=HO-24-004\n", "LABORNUMMER=HO-24-004\n" + zeilen);
    Ersetze(datei, "KORNFORM_KORNFORM BRUCHFLAECHIGKEIT\nID=001\n",
            "KORNFORM_KORNFORM BRUCHFLAECHIGKEIT KORNFORM_PLATT MUSCHELSCHALENGEHALT\nID=001\n" + anforderungen);
    Oeffne();
    const std::string beschriftung = muschel ? "Muschelschalengehalt" : "Plattigkeitskennzahl";

    // The hub's mark, and its dialog.
    {
      CLabornrDlg hub(*sitzung);
      hub.SetzeLaborNr(laborNr);
      hub.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
      EXPECT_EQ(laborNr->HoleRotGruenStatus(key), f.getippt ? 1 : 9);
      bool gesehen = false;
      BeiModalemDialog<CGeoEinzelwertDlg>([&](CGeoEinzelwertDlg* d) {
        gesehen = true;
        EXPECT_EQ(d->ErgebnisFeld()->text().toStdString(), f.getippt ? f.wert : "");
        bool genannt = false;
        for (const QLabel* l : d->findChildren<QLabel*>())
          genannt = genannt || (l->isVisible() && l->text().contains(QString::fromUtf8("„%1“").arg(f.wert)));
        EXPECT_EQ(genannt, !f.getippt) << "the dialog names the value it does not take";
        d->reject();
      });
      Klicke(hub.Knopf(muschel ? HubKnopf::Muschelschalengehalt : HubKnopf::Plattigkeit));
      EXPECT_TRUE(gesehen);
      hub.reject();
    }

    // The question before "Erstellen" and the PDF.
    antworten = {QMessageBox::Yes};
    Erstelle();
    ASSERT_EQ(fragen.size(), 1u);
    const std::string frage = fragen.back().text.toStdString();
    fragen.clear();
    antworten.clear();
    const bool alsUngeprueft = frage.find("nicht geprüft: ") != std::string::npos &&
                               frage.find(beschriftung, frage.find("nicht geprüft: ")) != std::string::npos;
    EXPECT_EQ(alsUngeprueft, !f.getippt) << frage;
    ASSERT_TRUE(fs::exists(PdfDatei()));
    const QString pdf = PdfText(PdfDatei());
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    const qsizetype anfang = pdf.indexOf(QString::fromStdString(beschriftung));
    ASSERT_GE(anfang, 0) << pdf.toStdString();
    const QString zeile = pdf.mid(anfang, 120);
    EXPECT_EQ(zeile.contains(QString::fromUtf8(" erfüllt")), f.getippt) << zeile.toStdString();
    EXPECT_EQ(zeile.contains(QStringLiteral(" %1 ").arg(QString::fromUtf8(f.wert))), f.getippt) << zeile.toStdString();
    fs::remove(PdfDatei());
  }
}

}  // namespace kalmora

namespace kalmora {

// HO-24-004's file damaged: another lab number on a second line after its own, or cut in the
// middle of a line (before its lab number, in it, after it). (Its own number repeated is taken.) The question before
// "Erstellen" and the PDF name the file damaged, never the lab number as gone from the plant.
TEST_F(UrteileImBericht, ADamagedLabNumberFileIsNamedDamagedByTheQuestionAndThePdf) {
  const fs::path datei = daten() / kLaborNrDatei;
  std::string ganz;
  ASSERT_TRUE(ReadFileBytes(datei, ganz));
  const std::string zeile = "LABORNUMMER=HO-24-004\r\n";
  const std::size_t nummer = ganz.find(zeile);
  ASSERT_NE(nummer, std::string::npos);
  const std::size_t werk = ganz.find("WERK_ID=");
  const struct {
    const char* name;
    std::string bytes;
  } faelle[] = {
      {"another number after it",
       ganz.substr(0, nummer) + zeile + "LABORNUMMER=HO-24-044\r\n" + ganz.substr(nummer + zeile.size())},
      {"cut before the number", ganz.substr(0, nummer - 4)},
      {"cut in the number", ganz.substr(0, nummer + 16)},
      {"cut after the plant", ganz.substr(0, werk + 12)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(WriteFileAtomic(datei, f.bytes));
    meldungen.clear();
    fragen.clear();
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    bericht = OeffneDemoBericht(*sitzung, "[HO-24-004]");
    ASSERT_NE(bericht, nullptr);
    ASSERT_EQ(sitzung->LaborNummern().LaborNrPfade().count("HO-24-004"), 0u);

    antworten = {QMessageBox::Yes};
    Erstelle();
    ASSERT_EQ(fragen.size(), 1u);
    const std::string frage = fragen.front().text.toStdString();
    EXPECT_NE(frage.find("Labornummer HO-24-004: ihre Datei "), std::string::npos) << frage;
    EXPECT_EQ(frage.find("nicht mehr vorhanden"), std::string::npos) << frage;
    ASSERT_TRUE(fs::exists(PdfDatei()));
    const QString pdf = PdfText(PdfDatei());
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(pdf.contains(QStringLiteral("Die Datei dieser Labornummer"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("nicht mehr vorhanden"))) << pdf.toStdString();
    fs::remove(PdfDatei());
    std::string nachher;
    ASSERT_TRUE(ReadFileBytes(datei, nachher));
    EXPECT_EQ(nachher, f.bytes) << "the damaged file was written";
  }
}

}  // namespace kalmora

namespace kalmora {

// HO-24-004's grading, refused by its dialog, kept "erfüllt" for the oversize at D by an older
// build: the question names the row as judged otherwise than stored, not only as not judged.
TEST_F(UrteileImBericht, TheQuestionNamesAGradingRowWhoseStoredVerdictIsGone) {
  const std::string s(kSepBF);
  Ersetze(daten() / kLaborNrDatei, "LABORNUMMER=HO-24-004\n",
          "LABORNUMMER=HO-24-004\nKORNSUMMENLINIE=AUSWAAGEN" + s + "5;5;5;5;10;20;900;50;0;0;1000|GUI_VORSCHRIFT" + s +
              "0\nKORNSUMMENLINIE_HATDATEN=[0]\n001#UEBERK_GR_D=11@90-99@95@1\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=1\n");
  Oeffne();
  antworten = {QMessageBox::No};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  const std::string frage = fragen.front().text.toStdString();
  EXPECT_NE(frage.find("anders als gespeichert beurteilt: "), std::string::npos) << frage;
  EXPECT_NE(frage.find("Überkorn bei D (11 mm) (gespeichert erfüllt, jetzt nicht geprüft)"), std::string::npos)
      << frage;
}

}  // namespace kalmora

namespace kalmora {

// HO-24-004 asks the Proctor test and prints its chart; its worksheet's curve peaks at 2.06 with
// 10.2 %. A density of 1.90 typed over it prints beside that curve only with the report saying
// which is which; the worksheet's own values print without such a line.
TEST_F(UrteileImBericht, AProctorResultTypedOverItsWorksheetIsNamedBesideTheCurve) {
  const fs::path datei = daten() / kLaborNrDatei;
  const std::string original = Lies(datei);
  for (const char* dichte : {"1.90", "2.06"}) {
    SCOPED_TRACE(dichte);
    ASSERT_TRUE(WriteTextFile(datei, original));
    const std::string d = dichte;
    Ersetze(datei, "LABORNUMMER=HO-24-004\n",
            "LABORNUMMER=HO-24-004\nPC_PROCTOR=[1][Edelsplitt{{ERGAENZENDE_BEZ}}|05.06.2024|8/11|10.2 10.2 " + d + " " +
                d + "][10.2|" + d +
                "][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][1]\nPC_PROCTOR_DATA=" + proctortest::FuenfPunkteDatensatz() + "\n");
    Ersetze(datei, "KORNFORM_KORNFORM BRUCHFLAECHIGKEIT\nID=001\n",
            "KORNFORM_KORNFORM BRUCHFLAECHIGKEIT\nID=001\nPROCTOR=||NURERMITTELN|NURERMITTELN|\n");
    Oeffne();
    antworten = {QMessageBox::Yes};
    Erstelle();
    fragen.clear();
    antworten.clear();
    ASSERT_TRUE(fs::exists(PdfDatei()));
    const QString pdf = PdfText(PdfDatei());
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
    ASSERT_TRUE(pdf.contains(QString::fromUtf8("Proctorkurve"))) << pdf.toStdString();
    EXPECT_EQ(pdf.contains(QStringLiteral("von Hand eingegeben")), d == "1.90") << pdf.toStdString();
    if (d == "1.90") {
      EXPECT_TRUE(pdf.contains(QString::fromUtf8("Auswertung des Arbeitsblatts (2.06 g/cm³, 10.2 M.-%)")))
          << pdf.toStdString();
      ASSERT_EQ(
          std::system(
              ("pdftoppm -png -r 50 '" + PdfDatei().string() + "' '" KALMORA_SCREENSHOTS "/proctor_von_hand'").c_str()),
          0);
    }
    fs::remove(PdfDatei());
  }
}

}  // namespace kalmora
