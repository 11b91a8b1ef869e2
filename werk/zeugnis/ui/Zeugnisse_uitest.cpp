// The reports page and its dialogs on the demo plant, driven as a user drives them.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>
#include <memory>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "common/Fields.h"
#include "common/KeyValueFile.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/RestrictEdit.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrAuswahlDlg.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "common/ui/Meldung.h"
#include "testing/TestTempDir.h"
#include "testing/ui/DatumTippen.h"
#include "testing/ui/EinfuegeProbe.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/stammdaten/ui/AuftraggeberDlg.h"
#include "werk/stammdaten/ui/AuftraggeberadressenListCtrl.h"
#include "werk/stammdaten/ui/VerteilerDlg.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/PdfName.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ui/DeckblattZeugnisDlg.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/zeugnis/ui/DemoBerichtTestHilfen.h"
#include "werk/zeugnis/ui/EinstellungenZeugnisDlg.h"
#include "werk/zeugnis/ui/PP_2.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/zeugnis/ui/UnterschTexteDlg.h"
#include "werk/zeugnis/ui/ZeugnListCtrl.h"
#include "werk/zeugnis/ui/ZeugnNeuDlg.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "werk/stammdaten/ui/AenderDlg.h"
#include "werk/stammdaten/ui/PP_0.h"
#include "werk/stammdaten/ui/WerksadresseDlg.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using uitest::BeiDialog;
using uitest::Klicke;
using uitest::Screenshot;

// The demo plant opened in a session over a copy of the demo data folder; messages answered here.
inline constexpr const char* kWerkId = "240312081530";
inline constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";

class DemoWerk : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    fs::create_directories(KALMORA_SCREENSHOTS);
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / kWerkDatei, meldung));
    ASSERT_EQ(meldung, "");
    sitzung->LadeLaborNummern();
  }
  void TearDown() override { EXPECT_TRUE(antworten.empty()) << "unanswered questions left"; }

  fs::path daten() const { return dir / "daten"; }
  // The PDF environment of the session (`andere` when given) with makepdf from `programmOrdner`;
  // what it opens is kept.
  PdfUmgebung Pdf(const fs::path& programmOrdner, const CWerkSitzung* andere = nullptr) {
    PdfUmgebung u = PdfUmgebungDerSitzung(andere != nullptr ? *andere : *sitzung);
    u.programmOrdner = programmOrdner;
    u.oeffne = [this](const QUrl& url) {
      geoeffnet.push_back(url);
      return true;
    };
    return u;
  }

  kalmora::TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  std::vector<QUrl> geoeffnet;
};

class ZeugnisTest : public DemoWerk {
 protected:
  void SetUp() override {
    DemoWerk::SetUp();
    sitzung->LadeZeugnisse();
  }
  fs::path Index() const { return daten() / (std::string(kWerkDatei) + "zeugn"); }
  QObject kontext;
};

void KlickeZelle(CZeugnisBefundListCtrl* liste, int zeile, int spalte) {
  const QRect r = liste->KnopfRechteck(zeile, spalte);
  ASSERT_FALSE(r.isEmpty()) << "no button in " << zeile << "/" << spalte;
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

std::string BildePdfNameFuerTest(const std::string& nr) { return BildePdfName(nr, "Steinbruch Hohenfels"); }

QString PdfText(const fs::path& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A line edit filled as a user types.
void TippeZeile(QLineEdit* feld, const QString& text) {
  feld->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  QTest::keyClicks(feld, text);
}

QPushButton* Knopf(QWidget* fenster, const char* name) {
  auto* knopf = fenster->findChild<QPushButton*>(QString::fromLatin1(name));
  EXPECT_NE(knopf, nullptr) << name;
  return knopf;
}

int ZeileVon(const CZeugnListCtrl* liste, const std::string& nr) {
  for (int i = 0; i < liste->Zeilen(); ++i)
    if (liste->Zeugnis(i)->Wert("NR") == nr) return i;
  return -1;
}

}  // namespace

TEST_F(ZeugnisTest, SeiteZeigtDieBerichteUndSortiert) {
  CPP_2 seite(*sitzung);
  seite.resize(1000, 500);
  seite.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
  CZeugnListCtrl* l = seite.Liste();
  ASSERT_EQ(l->Zeilen(), 2);
  // The last report loaded stands at the top; "/" is shown spaced, dates with dashes.
  EXPECT_EQ(l->Text(0, 1), QStringLiteral("5 / 18-# / 24"));
  EXPECT_EQ(l->Text(1, 3), QStringLiteral("2024-06-10"));
  // Blanks at the end of a value are kept as they were written.
  EXPECT_EQ(l->Text(1, 5), QStringLiteral("TLG-Asph - - - - - - - "));
  EXPECT_FALSE(seite.AlleErzeugenButton()->isVisible());  // hidden mode only
  Screenshot(&seite, "zeugnisse_seite.png");

  // The first click on "Nr." sorts ascending, the next descending.
  const int x = l->header()->sectionViewportPosition(1) + 5;
  QTest::mouseClick(l->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
  EXPECT_EQ(l->Zeugnis(0)->Wert("NR"), "5/17-#/24");
  QTest::mouseClick(l->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
  EXPECT_EQ(l->Zeugnis(0)->Wert("NR"), "5/18-#/24");
}

TEST_F(ZeugnisTest, NeuerBerichtWirdEingerichtetUndGedruckt) {
  CPP_2 seite(*sitzung);
  seite.m_pdfUmgebung = Pdf(KALMORA_BINARY_DIR);
  seite.resize(1000, 500);
  seite.show();

  // "Neu": a number with a blank in it cannot be typed; OK without a number keeps the dialog
  // open and says what is missing.
  BeiDialog<CZeugnNeuDlg>(&kontext, [this](CZeugnNeuDlg* dlg) {
    EXPECT_EQ(dlg->AdressFeld()->toPlainText(),
              QStringLiteral("Hohenfelser Hartsteinwerke GmbH\nAm Steinbruch 4\n35789 Hohenfels\n"));
    dlg->accept();
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("\"Nummer\""))) << meldungen[0].text.toStdString();
    meldungen.clear();
    // The client picker: number 12 instead of the plant's client 5.
    BeiDialog<CAuftraggeberDlg>(&kontext, [](CAuftraggeberDlg* a) {
      QTreeWidget* l = a->Liste();
      for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == QStringLiteral("12")) l->setCurrentItem(l->topLevelItem(i));
      a->accept();
    });
    Klicke(dlg->AuswaehlenButton());
    EXPECT_TRUE(dlg->AdressFeld()->toPlainText().startsWith(QStringLiteral("Asphaltmischwerk Dill GmbH\n")));
    QTest::keyClicks(dlg->NummerFeld(), QStringLiteral("4 2"));
    EXPECT_EQ(dlg->NummerFeld()->text(), QStringLiteral("42"));
    Screenshot(dlg, "zeugnis_neu.png");
    dlg->accept();
  });
  Klicke(seite.NeuButton());
  ASSERT_EQ(sitzung->Zeugnisse().Anzahl(), 3u);
  ZEUGN_ITEM* neu = sitzung->Zeugnisse().Hole(2);
  const std::string jahr = std::to_string(QDate::currentDate().year() % 100);
  EXPECT_EQ(neu->Wert("NR"), "12/42-#/" + jahr);
  EXPECT_EQ(seite.Liste()->Zeugnis(0), neu);
  ASSERT_TRUE(fs::exists(neu->pfad));
  std::string index;
  ASSERT_TRUE(ReadTextFile(Index(), index));
  EXPECT_EQ(index, "#zeugnisse\n#240610090000.zeugn\n#240702141500.zeugn\n" + neu->pfad.filename().string() + "\n");

  // "Bearbeiten": settings of the first regulation, cover page, PDF, close with Escape.
  bool durchlaufen = false;
  std::string reihenfolge;
  BeiDialog<CZeugnisDlg>(&kontext, [&](CZeugnisDlg* dlg) {
    CZeugnisBefundListCtrl* liste = dlg->Liste();
    ASSERT_GE(liste->topLevelItemCount(), 8);
    EXPECT_TRUE(liste->KnopfRechteck(0, CZeugnisBefundListCtrl::kErstellen).isEmpty());  // kind not set yet
    BeiDialog<CEinstellungenZeugnisDlg>(&kontext, [&](CEinstellungenZeugnisDlg* e) {
      qobject_cast<QRadioButton*>(e->Feld("art1"))->click();
      BeiDialog<CLabNrAuswahlDlg>(&kontext, [](CLabNrAuswahlDlg* a) {
        a->Liste()->SetzeAuswahl("[HO-24-001][HO-24-004]");
        a->accept();
      });
      Klicke(e->Knopf("auswaehlen"));
      ASSERT_EQ(e->LabNrListe()->topLevelItemCount(), 2);
      const QString erste = e->LabNrListe()->topLevelItem(0)->text(0);
      const QString zweite = e->LabNrListe()->topLevelItem(1)->text(0);
      EXPECT_TRUE(erste.startsWith(QStringLiteral("24/HO-24-00"))) << erste.toStdString();
      EXPECT_EQ(e->LabNrListe()->topLevelItem(0)->text(1), QStringLiteral("8/11 Edelsplitt"));
      e->LabNrListe()->setCurrentItem(e->LabNrListe()->topLevelItem(1));
      Klicke(e->Knopf("rauf"));
      EXPECT_EQ(e->LabNrListe()->topLevelItem(0)->text(0), zweite);
      Klicke(e->Knopf("rauf"));  // the first row stays first
      EXPECT_EQ(e->LabNrListe()->topLevelItem(0)->text(0), zweite);
      reihenfolge = "[" + zweite.mid(3).toStdString() + "][" + erste.mid(3).toStdString() + "]";
      BeiDialog<CVerteilerDlg>(&kontext, [](CVerteilerDlg* v) {
        v->NameEdit(0)->setText(QStringLiteral("Bauamt"));
        v->AnzahlEdit(0)->setText(QStringLiteral("2"));
        v->NameEdit(1)->setText(QStringLiteral("Labor"));
        v->AnzahlEdit(1)->setText(QStringLiteral("1"));
        v->accept();
      });
      Klicke(e->Knopf("verteiler"));
      qobject_cast<QLineEdit*>(e->Feld("lagaDatum"))->setText(QStringLiteral("  01.02.2024 "));
      qobject_cast<QComboBox*>(e->Feld("zeitraumUeberw"))->setEditText(QStringLiteral("2024"));

      BeiDialog<CZeugnisAllgemeineAngabenDlg>(&kontext, [&](CZeugnisAllgemeineAngabenDlg* a) {
        EXPECT_EQ(a->Combo(2)->currentText(), QStringLiteral("0769"));  // the plant's default
        EXPECT_FALSE(a->Combo(1)->isEnabled());
        a->Konformitaet()->click();
        EXPECT_TRUE(a->Combo(1)->isEnabled());
        a->Combo(1)->setEditText(QStringLiteral("System 2+|Fremd"));
        BeiDialog<CUnterschTexteDlg>(&kontext, [&](CUnterschTexteDlg* u) {
          EXPECT_EQ(u->Liste()->count(), 2);
          BeiDialog<CUnterschriftentextBearbeitenDlg>(&kontext, [](CUnterschriftentextBearbeitenDlg* b) {
            QTest::keyClicks(b->findChild<QLineEdit*>(QStringLiteral("zeile1")), QStringLiteral("Dr. Neu/Mann"));
            QTest::keyClicks(b->findChild<QLineEdit*>(QStringLiteral("zeile2")), QStringLiteral("Leiter"));
            QTest::keyClicks(b->findChild<QLineEdit*>(QStringLiteral("zeile3")), QStringLiteral("Labor"));
            b->accept();
          });
          Klicke(u->Knopf("neu"));
          Screenshot(u, "unterschriftentexte.png");
          Klicke(u->Knopf("schliessen"));
        });
        Klicke(a->UnterschriftenButton());
        a->UnterschriftLinks()->setCurrentIndex(
            a->UnterschriftLinks()->findText(QStringLiteral("Dr. Neu Mann / Leiter / Labor")));
        Screenshot(a, "allgemeine_angaben.png");
        a->accept();
      });
      Klicke(e->Knopf("beurteilung"));
      Screenshot(e, "zeugnis_einstellungen.png");
      e->accept();
    });
    KlickeZelle(liste, 0, CZeugnisBefundListCtrl::kEinstellungen);
    EXPECT_EQ(liste->topLevelItem(0)->text(CZeugnisBefundListCtrl::kArt), QStringLiteral("1"));

    BeiDialog<CDeckblattZeugnisDlg>(&kontext, [](CDeckblattZeugnisDlg* d) {
      d->OrtFeld()->setText(QStringLiteral("Halde 7"));
      d->DatumFeld()->setDate(QDate(2025, 3, 14));
      Screenshot(d, "zeugnis_deckblatt.png");
      d->accept();
    });
    Klicke(dlg->DeckblattButton());

    // The demo's lab numbers leave required tests open: asked first, answered "Ja".
    antworten = {QMessageBox::Yes};
    KlickeZelle(liste, 0, CZeugnisBefundListCtrl::kErstellen);
    KlickeZelle(liste, 0, CZeugnisBefundListCtrl::kOeffnen);
    Screenshot(dlg, "zeugnis_dialog.png");
    durchlaufen = true;
    QTest::keyClick(dlg, Qt::Key_Escape);
  });
  seite.Liste()->WaehleZeile(0);
  Klicke(seite.BearbeitenButton());
  ASSERT_TRUE(durchlaufen);
  EXPECT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();

  const std::string nr = "12/42-TLG-Asph/" + jahr;
  const std::string pdf = BildePdfNameFuerTest(nr);
  EXPECT_TRUE(fs::exists(daten() / pdf));
  ASSERT_EQ(geoeffnet.size(), 2u);  // "Erstellen" opens it, "Ansehen" again
  EXPECT_EQ(geoeffnet[1], QUrl::fromLocalFile(QString::fromStdString((daten() / pdf).string())));
  // The PDF names the client chosen for the report, not the plant's client 5.
  const QString text = PdfText(daten() / pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(text.contains(QString::fromUtf8("Asphaltmischwerk Dill GmbH\nAm Hüttenweg 3\n35683 Dillenburg")))
      << text.toStdString();
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_TRUE(fragen[0].text.contains(QString::fromStdString(nr))) << fragen[0].text.toStdString();
  EXPECT_TRUE(fragen[0].text.contains(QString::fromUtf8("nicht geprüft: "))) << fragen[0].text.toStdString();
  EXPECT_FALSE(fragen[0].text.contains(QStringLiteral("Adressbuch"))) << "client 12 is in the address book";

  // What the report file holds now.
  auto z = LeseZeugnisDatei(neu->pfad, kWerkId);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Wert("V_001_ZEUGNISODERBEFUND"), "1");
  EXPECT_EQ(z->Wert("V_001_ZEUGNISNUMMER"), nr);
  EXPECT_EQ(z->Wert("V_001_LABNUMMERN"), reihenfolge);
  EXPECT_EQ(z->Wert("V_001_DB_VERTEILER"), "Bauamt@2|Labor@1");
  EXPECT_EQ(z->Wert("V_001_DB_LAGA_DATUM"), "01.02.2024");
  EXPECT_EQ(z->Wert("V_001_DB_ZEITRAUMUEBERW"), "2024");
  EXPECT_EQ(z->Wert("V_001_DB_BOOL_NODRTPGESTEIN"), "1");
  const std::string angaben = z->Wert("V_001_ALLG_ANGABEN");
  EXPECT_EQ(CountFields(angaben, '|'), 21);
  EXPECT_EQ(GetField(angaben, '|', 0), "1");
  // The typed "|" is kept through the escape, and printed as typed.
  EXPECT_EQ(GetField(angaben, '|', 1), "System 2+{{STR}}Fremd");
  EXPECT_TRUE(text.contains(QStringLiteral("System 2+|Fremd"))) << text.toStdString();
  EXPECT_EQ(GetField(angaben, '|', 17), "Dr. Neu Mann / Leiter / Labor");
  EXPECT_EQ(z->Wert("DB_PROBENAHMEORT"), "Halde 7");
  EXPECT_EQ(z->Wert("DB_DATUM"), "20250314");
  EXPECT_EQ(z->Wert("TMP_VORSCHRIFTEN"), "TLG-Asph - - - - - - - ");
  EXPECT_EQ(seite.Liste()->Text(0, 5), QStringLiteral("TLG-Asph - - - - - - - "));
  std::string unterschriften;
  ASSERT_TRUE(ReadTextFile(daten() / "#daten/#unterschriftentexte", unterschriften));
  EXPECT_NE(unterschriften.find("[Dr. Neu Mann / Leiter / Labor]\n"), std::string::npos);

  // The workbook opened again lists the report.
  CWerkSitzung wieder(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
  std::string meldung;
  ASSERT_TRUE(wieder.OeffneWerk(daten() / kWerkDatei, meldung));
  wieder.LadeZeugnisse();
  CPP_2 wiederSeite(wieder);
  EXPECT_GE(ZeileVon(wiederSeite.Liste(), "12/42-#/" + jahr), 0);
}

TEST_F(ZeugnisTest, LoeschenNurAufJa) {
  CPP_2 seite(*sitzung);
  seite.show();
  const fs::path datei = sitzung->Zeugnisse().Hole(0)->pfad;
  seite.Liste()->WaehleZeile(ZeileVon(seite.Liste(), "5/17-#/24"));
  antworten = {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes};
  Klicke(seite.LoeschenButton());
  Klicke(seite.LoeschenButton());
  EXPECT_EQ(seite.Liste()->Zeilen(), 2);
  EXPECT_TRUE(fs::exists(datei));
  Klicke(seite.LoeschenButton());
  ASSERT_EQ(fragen.size(), 3u);
  EXPECT_EQ(fragen[0].text,
            QString::fromUtf8("Wollen Sie den Prüfbericht ...\n\n   5/17-#/24\n\n            ...wirklich löschen?"));
  EXPECT_EQ(fragen[0].titel, QString::fromUtf8("Prüfbericht löschen"));
  EXPECT_EQ(seite.Liste()->Zeilen(), 1);
  EXPECT_TRUE(fs::exists(datei.string() + ".DELETED"));
  std::string index;
  ASSERT_TRUE(ReadTextFile(Index(), index));
  EXPECT_EQ(index, "#zeugnisse\n#240702141500.zeugn\n");
}

TEST_F(ZeugnisTest, AlleErzeugenNurImVersteckModus) {
  CWerkSitzung versteckt(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), true});
  std::string meldung;
  ASSERT_TRUE(versteckt.OeffneWerk(daten() / kWerkDatei, meldung));
  versteckt.LadeZeugnisse();
  CPP_2 seite(versteckt);
  seite.m_pdfUmgebung = Pdf(KALMORA_BINARY_DIR, &versteckt);
  seite.show();
  ASSERT_TRUE(seite.AlleErzeugenButton()->isVisible());
  // An existing PDF is replaced without asking to overwrite; nothing is opened. The demo's lab
  // numbers leave required tests open: one question per report, top row first.
  const fs::path befund = daten() / BildePdfNameFuerTest("5/18-TLG-SoB/24");
  const fs::path bericht = daten() / BildePdfNameFuerTest("5/17-TLG-Asph/24");
  ASSERT_TRUE(WriteFileAtomic(befund, "%PDF alt"));
  antworten = {QMessageBox::Yes, QMessageBox::Yes};
  Klicke(seite.AlleErzeugenButton());
  ASSERT_EQ(fragen.size(), 2u);
  EXPECT_TRUE(fragen[0].text.contains(QStringLiteral("5/18-TLG-SoB/24"))) << fragen[0].text.toStdString();
  EXPECT_TRUE(fragen[1].text.contains(QStringLiteral("5/17-TLG-Asph/24"))) << fragen[1].text.toStdString();
  EXPECT_TRUE(meldungen.empty());
  EXPECT_TRUE(geoeffnet.empty());
  EXPECT_TRUE(fs::exists(bericht));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(befund, bytes));
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);

  // "Nein" makes no PDF of that report; the next one is still asked for.
  ASSERT_TRUE(WriteFileAtomic(befund, "%PDF alt"));
  fs::remove(bericht);
  antworten = {QMessageBox::No, QMessageBox::Yes};
  Klicke(seite.AlleErzeugenButton());
  EXPECT_EQ(fragen.size(), 4u);
  ASSERT_TRUE(ReadFileBytes(befund, bytes));
  EXPECT_EQ(bytes, "%PDF alt");
  EXPECT_TRUE(fs::exists(bericht));
}

// Two reports whose numbers differ only where the PDF name replaces a character, or only after
// its first 200 characters: "Alle Erzeugen" makes a PDF of each, and neither replaces the other.
TEST_F(ZeugnisTest, AlleErzeugenGibtZweiNummernZweiPdfs) {
  const std::string lang(200, '5');
  const std::pair<std::string, std::string> paare[] = {
      {lang + "/17-#/24", lang + "/18-#/24"},
      {"5/17-TLG/24/", "5/17-TLG/24:"},
      {"5/17-M\xC3\xB6rtel/24", "5/17-Moertel/24"},
      {"5/17 TLG/24", "5/17_TLG/24"},
      {"5/17-TLG/24?", "5/17-TLG/24*"},
  };
  for (const auto& [erste, zweite] : paare) {
    SCOPED_TRACE(erste + " / " + zweite);
    CWerkSitzung versteckt(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), true});
    std::string meldung;
    ASSERT_TRUE(versteckt.OeffneWerk(daten() / kWerkDatei, meldung));
    versteckt.LadeZeugnisse();
    ASSERT_EQ(versteckt.Zeugnisse().Anzahl(), 2u);
    std::vector<fs::path> pdfs;
    for (std::size_t i = 0; i < 2; ++i) {
      ZEUGN_ITEM* z = versteckt.Zeugnisse().Hole(i);
      z->keys["NR"] = i == 0 ? erste : zweite;
      ASSERT_TRUE(z->Speichere());
      const std::string id = HoleZeugnisOderBefund(*z, "001") == "1" ? "001" : "002";
      pdfs.push_back(daten() / BildePdfNameFuerTest(BildeZeugnisNummer(*z, id)));
      fs::remove(pdfs.back());
    }
    ASSERT_NE(pdfs[0], pdfs[1]);
    CPP_2 seite(versteckt);
    seite.m_pdfUmgebung = Pdf(KALMORA_BINARY_DIR, &versteckt);
    seite.show();
    fragen.clear();
    antworten = {QMessageBox::Yes, QMessageBox::Yes};  // the demo's open tests: one question each
    Klicke(seite.AlleErzeugenButton());
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_TRUE(meldungen.empty());
    std::string erstes, zweites;
    ASSERT_TRUE(ReadFileBytes(pdfs[0], erstes));
    ASSERT_TRUE(ReadFileBytes(pdfs[1], zweites));
    EXPECT_EQ(erstes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(zweites.rfind("%PDF-", 0), 0u);
    EXPECT_NE(erstes, zweites);
  }
}

// A report number of 300 characters: the dialog's title shows its beginning, as a message does.
TEST_F(ZeugnisTest, TitelZeigtEineLangeNummerGekuerzt) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  z->keys["NR"] = std::string(300, '7');
  CZeugnisDlg dlg(*sitzung, *z);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.windowTitle(),
            QString::fromUtf8("Prüfbericht- / Befund-Nr.: ") + QString(80, QLatin1Char('7')) + QString::fromUtf8("…"));
  dlg.reject();
}

// "Anzahl Anlagen" takes a count: a text that is none is marked, and OK refuses it with a word;
// a count, or nothing, is taken.
TEST_F(ZeugnisTest, AnzahlAnlagenNimmtNurGanzeZahlen) {
  CEinstellungenZeugnisDlg dlg(*sitzung, "5/17-TLG-Asph/24", "001");
  dlg.m_werte.anlagen = "3";
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* anlagen = qobject_cast<QLineEdit*>(dlg.Feld("anlagen"));
  ASSERT_NE(anlagen, nullptr);
  EXPECT_EQ(anlagen->text(), QStringLiteral("3"));
  for (const char* falsch : {"12a", "1,5", "-2", "zwei"}) {
    SCOPED_TRACE(falsch);
    TippeZeile(anlagen, QString::fromUtf8(falsch));
    QTest::keyClick(anlagen, Qt::Key_Tab);  // leaving the field marks it
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(anlagen));
    meldungen.clear();
    Klicke(Knopf(&dlg, "ok"));
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8("\u201EAnzahl Anlagen\u201C ist keine ganze Zahl")))
        << meldungen[0].text.toStdString();
    EXPECT_EQ(dlg.m_werte.anlagen, "3");
  }
  meldungen.clear();
  TippeZeile(anlagen, QStringLiteral("12"));
  QTest::keyClick(anlagen, Qt::Key_Tab);
  EXPECT_FALSE(IstAlsKeineZahlMarkiert(anlagen));
  Klicke(Knopf(&dlg, "ok"));
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_werte.anlagen, "12");

  // A count emptied is no enclosure at all: taken, not refused.
  CEinstellungenZeugnisDlg leer(*sitzung, "5/17-TLG-Asph/24", "001");
  leer.m_werte.anlagen = "3";
  leer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&leer));
  auto* feld = qobject_cast<QLineEdit*>(leer.Feld("anlagen"));
  ASSERT_NE(feld, nullptr);
  TippeZeile(feld, QString());
  QTest::keyClick(feld, Qt::Key_Tab);
  EXPECT_FALSE(IstAlsKeineZahlMarkiert(feld));
  Klicke(Knopf(&leer, "ok"));
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(leer.result(), QDialog::Accepted);
  EXPECT_EQ(leer.m_werte.anlagen, "");
}

TEST_F(ZeugnisTest, DeckblattAbbrechenSchreibtNichts) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  z->keys.erase("DB_DATUM");
  ASSERT_TRUE(z->Speichere());
  std::string vorher;
  ASSERT_TRUE(ReadFileBytes(z->pfad, vorher));
  CZeugnisDlg dlg(*sitzung, *z);
  dlg.show();
  BeiDialog<CDeckblattZeugnisDlg>(&kontext, [](CDeckblattZeugnisDlg* d) {
    EXPECT_EQ(d->DatumFeld()->date(), QDate::currentDate());
    d->reject();
  });
  Klicke(dlg.DeckblattButton());
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(z->pfad, nachher));
  EXPECT_EQ(nachher, vorher);
  EXPECT_EQ(z->Wert("DB_DATUM"), "");
}

// A cover-page date that does not exist, pasted, dropped or inserted, is refused as it stands, and
// OK stores the date as it was.
TEST_F(ZeugnisTest, DeckblattNimmtKeinenUnmoeglichenTagAn) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  z->keys["DB_DATUM"] = "20240314";
  ASSERT_TRUE(z->Speichere());
  CZeugnisDlg dlg(*sitzung, *z);
  dlg.show();
  bool gelaufen = false;
  BeiDialog<CDeckblattZeugnisDlg>(&kontext, [&gelaufen](CDeckblattZeugnisDlg* d) {
    gelaufen = true;
    ASSERT_EQ(d->DatumFeld()->date(), QDate(2024, 3, 14));
    for (const uitest::Weg weg :
         {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen, uitest::Weg::Einfuegen}) {
      for (const char* text : {"31.04.2024", "29.02.2023"}) {
        uitest::NachFeldEingabe(d->DatumFeld(), QString::fromLatin1(text), weg);
        EXPECT_EQ(d->DatumFeld()->date().toString(Qt::ISODate).toStdString(), "2024-03-14")
            << text << " by " << uitest::WegName(weg);
      }
    }
    uitest::NachFeldEingabe(d->DatumFeld(), QStringLiteral("31.04.2024"), uitest::Weg::Zwischenablage);
    d->accept();
  });
  Klicke(dlg.DeckblattButton());
  ASSERT_TRUE(gelaufen);
  auto gespeichert = LeseZeugnisDatei(z->pfad, kWerkId);
  ASSERT_TRUE(gespeichert);
  EXPECT_EQ(gespeichert->Wert("DB_DATUM"), "20240314");
}

// The cover-page date typed whole, from every start a user has, and OK clicked: the report file
// holds the date typed (a short form mended), or, for a date that does not exist, the date it
// held, and the user is told.
TEST_F(ZeugnisTest, DeckblattSpeichertDasGetippteDatum) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  z->keys["DB_DATUM"] = "20240314";
  ASSERT_TRUE(z->Speichere());
  CZeugnisDlg dlg(*sitzung, *z);
  dlg.show();
  uitest::MeldungsProtokoll protokoll;
  std::string fehler;
  QDate gespeichert(2024, 3, 14);
  for (const uitest::TippAnfang& anfang : uitest::TippAnfaenge()) {
    for (const uitest::GetipptesDatum& fall : uitest::GetippteDaten()) {
      const std::string was = std::string(fall.text) + " typed after " + anfang.name;
      bool gelaufen = false;
      std::string gezeigt;
      protokoll.meldungen.clear();
      BeiDialog<CDeckblattZeugnisDlg>(&kontext, [&](CDeckblattZeugnisDlg* d) {
        gelaufen = true;
        d->DatumFeld()->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->DatumFeld()->hasFocus(); }, std::numeric_limits<int>::max()));
        uitest::TippeDatum(d->DatumFeld(), anfang, QString::fromLatin1(fall.text));
        gezeigt = d->DatumFeld()->text().toStdString();
        Klicke(d->findChild<QPushButton*>(QStringLiteral("ok")));
        if (d->isVisible()) d->reject();
      });
      Klicke(dlg.DeckblattButton());
      ASSERT_TRUE(gelaufen) << was;
      const QDate erwartet = fall.datum.isValid() ? fall.datum : gespeichert;
      auto datei = LeseZeugnisDatei(z->pfad, kWerkId);
      ASSERT_TRUE(datei);
      const std::string datum = datei->Wert("DB_DATUM");
      if (datum != erwartet.toString(QStringLiteral("yyyyMMdd")).toStdString())
        fehler += was + ": shown \"" + gezeigt + "\", stored DB_DATUM=" + datum + ", expected " +
                  erwartet.toString(QStringLiteral("yyyyMMdd")).toStdString() + "\n";
      if (fall.datum.isValid() != protokoll.meldungen.empty())
        fehler += was + ": " + std::to_string(protokoll.meldungen.size()) + " messages\n";
      gespeichert = erwartet;
    }
  }
  EXPECT_TRUE(fehler.empty()) << fehler;
}

// A lab number holding "]" and "[" (an older file's, or one pasted before the edit refused it) stays
// one lab number when it is ticked for a report: the settings list it once, as it is, and so does
// the report opened again; nothing else is made of its parts.
TEST_F(ZeugnisTest, EineLabornummerMitKlammernBleibtEineImBericht) {
  const std::string seltsam = "HO-24-200]x[y|z;@\xC2\xBF\xC3\x84";
  const fs::path datei = daten() / "#daten/#labornummern/#240516140022.labnr";
  std::string text;
  ASSERT_TRUE(ReadTextFile(datei, text));
  ASSERT_NE(text.find("LABORNUMMER=HO-24-004\n"), std::string::npos);
  text.replace(text.find("LABORNUMMER=HO-24-004\n"), 22, "LABORNUMMER=" + seltsam + "\n");
  ASSERT_TRUE(WriteTextFile(datei, text));
  CWerkSitzung wieder(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
  std::string meldung;
  ASSERT_TRUE(wieder.OeffneWerk(daten() / kWerkDatei, meldung));
  wieder.LadeLaborNummern();
  wieder.LadeZeugnisse();
  ZEUGN_ITEM* z = wieder.Zeugnisse().Hole(0);

  // Ticked in "Labornummern auswählen", shown by the settings, stored with OK.
  const auto einstellungen = [&](const std::function<void(CEinstellungenZeugnisDlg*)>& darin) {
    CZeugnisDlg dlg(wieder, *z);
    dlg.show();
    bool gelaufen = false;
    BeiDialog<CEinstellungenZeugnisDlg>(&kontext, [&](CEinstellungenZeugnisDlg* e) {
      gelaufen = true;
      darin(e);
    });
    KlickeZelle(dlg.Liste(), 0, CZeugnisBefundListCtrl::kEinstellungen);
    EXPECT_TRUE(gelaufen);
  };
  // The rows of the report's lab numbers, without the year in front.
  const auto zeilen = [](CEinstellungenZeugnisDlg* e) {
    std::vector<std::string> texte;
    for (int i = 0; i < e->LabNrListe()->topLevelItemCount(); ++i) {
      const std::string zeile = e->LabNrListe()->topLevelItem(i)->text(0).toStdString();
      texte.push_back(zeile.substr(zeile.find('/') + 1));
    }
    return texte;
  };
  std::vector<std::string> vorher;
  einstellungen([&](CEinstellungenZeugnisDlg* e) {
    // HO-24-004 is no more: the selection drops it.
    vorher = zeilen(e);
    std::erase(vorher, std::string("HO-24-004"));
    qobject_cast<QRadioButton*>(e->Feld("art1"))->click();
    BeiDialog<CLabNrAuswahlDlg>(&kontext, [&](CLabNrAuswahlDlg* a) {
      CLabNrListCtrl* liste = a->Liste();
      int zeile = -1;
      for (int i = 0; i < liste->Zeilen(); ++i)
        if (liste->LaborNr(i)->LaborNummer() == seltsam) zeile = i;
      EXPECT_GE(zeile, 0);
      if (zeile < 0) return a->reject();
      liste->scrollTo(liste->model()->index(zeile, 0));
      const QRect zelle = liste->visualRect(liste->model()->index(zeile, 0));
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle.topLeft() + QPoint(8, 6));
      a->accept();
    });
    Klicke(e->Knopf("auswaehlen"));
    std::vector<std::string> erwartet = vorher;
    erwartet.push_back(seltsam);
    EXPECT_EQ(zeilen(e), erwartet);
    e->accept();
  });
  einstellungen([&](CEinstellungenZeugnisDlg* e) {
    std::vector<std::string> erwartet = vorher;
    erwartet.push_back(seltsam);
    EXPECT_EQ(zeilen(e), erwartet);
    e->reject();
  });
}

// A report number that comes pasted or dropped meets the rule of a typed one: "#", the place of the
// regulation's abbreviation, is refused by the field, and refused at OK with a message where the
// program put it there. No report is made.
TEST_F(ZeugnisTest, EingefuegteNummerWirdWieEineGetippteGeprueft) {
  CPP_2 seite(*sitzung);
  seite.show();
  const std::size_t vorher = sitzung->Zeugnisse().Anzahl();
  bool gelaufen = false;
  BeiDialog<CZeugnNeuDlg>(&kontext, [&](CZeugnNeuDlg* dlg) {
    gelaufen = true;
    for (const uitest::Weg weg :
         {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen, uitest::Weg::Einfuegen})
      EXPECT_EQ(uitest::NachEingabe(dlg->NummerFeld(), QString(), QStringLiteral("7-#/8"), weg).toStdString(), "")
          << uitest::WegName(weg);
    dlg->NummerFeld()->setText(QStringLiteral("7-#/8"));
    meldungen.clear();
    dlg->accept();
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("enthält \"#\""))) << meldungen[0].text.toStdString();
    dlg->reject();
  });
  Klicke(seite.NeuButton());
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(sitzung->Zeugnisse().Anzahl(), vorher);
}

TEST_F(ZeugnisTest, PdfFehlerUndAbbruchLassenDasAltePdf) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  const std::string nr = BildeZeugnisNummer(*z, "001");
  const fs::path pdf = daten() / BildePdfNameFuerTest(nr);
  ASSERT_TRUE(WriteFileAtomic(pdf, "%PDF alt"));
  const fs::path programme = dir / "programme";
  fs::create_directories(programme);
  const auto skript = [&](const std::string& text) {
    ASSERT_TRUE(WriteFileAtomic(programme / "makepdf", "#!/bin/sh\n" + text + "\n"));
    fs::permissions(programme / "makepdf", fs::perms::owner_all);
  };

  // A run that fails: the question, the message, the old PDF, nothing opened.
  skript("exit 3");
  antworten = {QMessageBox::Yes};
  EXPECT_FALSE(ErstelleZeugnisPdf(Pdf(programme), "001", nr, z->pfad, true, true));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].text,
            QStringLiteral("Die PDF-Datei ") + QString::fromStdString(pdf.filename().string()) +
                QStringLiteral(" konnte nicht erstellt werden bitte contaktieren sie den Hersteller\n"));
  EXPECT_TRUE(geoeffnet.empty());
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(pdf, bytes));
  EXPECT_EQ(bytes, "%PDF alt");
  // The copy of the call quotes every argument.
  std::string sh;
  ASSERT_TRUE(ReadTextFile(daten() / "makepdf.sh", sh));
  EXPECT_NE(sh.find("'001' '" + pdf.filename().string() + "'"), std::string::npos);

  // No to the question: nothing runs, nothing opens.
  antworten = {QMessageBox::No};
  EXPECT_FALSE(ErstelleZeugnisPdf(Pdf(programme), "001", nr, z->pfad, true, true));
  EXPECT_TRUE(geoeffnet.empty());

  // A run that hangs is cancelled from the wait box: no message, the old PDF stays.
  skript("sleep 30");
  antworten = {QMessageBox::Yes};
  BeiDialog<QProgressDialog>(&kontext, [](QProgressDialog* warte) {
    EXPECT_EQ(warte->labelText(), QStringLiteral("Die PDF-Datei wird erstellt ..."));
    Klicke(warte->findChild<QPushButton*>());
  });
  QElapsedTimer uhr;
  uhr.start();
  EXPECT_FALSE(ErstelleZeugnisPdf(Pdf(programme), "001", nr, z->pfad, true, true));
  EXPECT_LT(uhr.elapsed(), 20000);
  EXPECT_EQ(meldungen.size(), 1u);
  ASSERT_TRUE(ReadFileBytes(pdf, bytes));
  EXPECT_EQ(bytes, "%PDF alt");

  // "Ansehen" of a PDF never made opens nothing and says nothing.
  EXPECT_FALSE(ErstelleZeugnisPdf(Pdf(programme), "002", BildeZeugnisNummer(*z, "002"), z->pfad, false, true));
  EXPECT_TRUE(geoeffnet.empty());
  EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(ZeugnisTest, PdfTraegtAnschriftAusDemDialogUndDenNamenDesWerksBeimErstellen) {
  CPP_2 berichte(*sitzung);
  berichte.m_pdfUmgebung = Pdf(KALMORA_BINARY_DIR);
  CPP_0 stammdaten(*sitzung);
  stammdaten.show();
  // The address as a user types it into "Werksanschrift", then the plant renamed with "ändern".
  BeiDialog<CWerksadresseDlg>(&kontext, [](CWerksadresseDlg* dlg) {
    const char* const felder[] = {"Hartstein GmbH", "Werk Nord", "Am Bruch 4", "35789", "Hohenfels"};
    for (int i = 0; i < 5; ++i) TippeZeile(dlg->Feld(i), QString::fromLatin1(felder[i]));
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(&stammdaten, "werksadresse"));
  BeiDialog<CAenderDlg>(&kontext, [](CAenderDlg* dlg) {
    TippeZeile(dlg->Edit("name"), QStringLiteral("Werk Nord"));
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(&stammdaten, "aendern"));
  ASSERT_EQ(ValueOr(sitzung->WerkDaten().Werte(), "NAME"), "Werk Nord");

  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  const std::string nr = BildeZeugnisNummer(*z, "001");
  ASSERT_TRUE(ErstelleZeugnisPdf(berichte.m_pdfUmgebung, "001", nr, z->pfad, true, true));
  const fs::path pdf = daten() / BildePdfName(nr, "Werk Nord");
  ASSERT_TRUE(fs::exists(pdf)) << pdf;
  EXPECT_FALSE(fs::exists(daten() / BildePdfNameFuerTest(nr)));
  ASSERT_EQ(geoeffnet.size(), 1u);
  EXPECT_EQ(geoeffnet[0], QUrl::fromLocalFile(QString::fromStdString(pdf.string())));
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(text.contains(QStringLiteral("Hartstein GmbH\nWerk Nord\nAm Bruch 4\n35789 Hohenfels")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Tel."))) << text.toStdString();
}

TEST_F(ZeugnisTest, OhnePdfProgrammNenntEineMeldungDenPfad) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  const std::string nr = BildeZeugnisNummer(*z, "001");
  PdfUmgebung umgebung = Pdf(KALMORA_BINARY_DIR);
  umgebung.oeffne = [this](const QUrl& url) {
    geoeffnet.push_back(url);
    return false;  // no program takes PDF files
  };
  const fs::path pdf = daten() / BildePdfNameFuerTest(nr);
  const QString voll = QString::fromStdString(fs::absolute(pdf).lexically_normal().string());
  // "Erstellen": the PDF is made, the message says where it lies.
  EXPECT_TRUE(ErstelleZeugnisPdf(umgebung, "001", nr, z->pfad, true, true));
  ASSERT_TRUE(fs::exists(pdf));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(voll)) << meldungen[0].text.toStdString();
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8("kann nicht angezeigt werden")));
  // "Ansehen": the same message instead of nothing at all.
  EXPECT_FALSE(ErstelleZeugnisPdf(umgebung, "001", nr, z->pfad, false, true));
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_TRUE(meldungen[1].text.contains(voll));
  EXPECT_EQ(geoeffnet.size(), 2u);
  // "Alle Erzeugen" shows nothing.
  EXPECT_TRUE(ErstelleZeugnisPdf(umgebung, "001", nr, z->pfad, true, false));
  EXPECT_EQ(meldungen.size(), 2u);
}

TEST_F(ZeugnisTest, MakepdfShVonHandMachtDasselbePdf) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  const std::string nr = BildeZeugnisNummer(*z, "001");
  ASSERT_TRUE(ErstelleZeugnisPdf(Pdf(KALMORA_BINARY_DIR), "001", nr, z->pfad, true, false));
  const fs::path skript = daten() / "makepdf.sh";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(skript, bytes));
  EXPECT_EQ(bytes.find('\r'), std::string::npos) << "LF line ends only";
  EXPECT_EQ(bytes.rfind("#!/bin/sh\n", 0), 0u);
  EXPECT_NE(fs::status(skript).permissions() & fs::perms::owner_exec, fs::perms::none);
  const fs::path pdf = daten() / BildePdfNameFuerTest(nr);
  ASSERT_TRUE(fs::exists(pdf));
  fs::remove(pdf);
  // Run by hand from another folder, through sh and directly.
  for (const QString& programm : {QStringLiteral("sh"), QString()}) {
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    if (programm.isEmpty())
      p.start(QString::fromStdString(skript.string()), {});
    else
      p.start(programm, {QString::fromStdString(skript.string())});
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(fs::exists(pdf)) << programm.toStdString();
    fs::remove(pdf);
  }
  for (const auto& e : fs::directory_iterator(daten()))
    EXPECT_EQ(e.path().filename().string().find('\r'), std::string::npos) << e.path();
  for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_NE(e.path().extension(), ".pdf") << e.path();
}

// A PDF an older build made under the name without the hash of the number ("TL Asph" holds a
// blank): "Ansehen" opens it and "Erstellen" renews it under that name while it is the only one
// and no other report number of the plant has that name too; otherwise the report's own name.
TEST_F(ZeugnisTest, PdfDesAltenNamensWirdGefundenUndErneuert) {
  enum Welches { Keins, Alt, Neu };
  const struct {
    const char* fall;
    bool altDa, neuDa;
    bool andererBerichtGleichenNamens;
    Welches ansehen;    // what "Ansehen" opens
    Welches erstellen;  // where "Erstellen" writes (and asks before, when it exists)
  } faelle[] = {
      {"only the old one", true, false, false, Alt, Alt},
      {"old and new", true, true, false, Neu, Neu},
      {"only the old one, another number has its name", true, false, true, Keins, Neu},
      {"none", false, false, false, Keins, Neu},
      {"only the new one", false, true, false, Neu, Neu},
  };
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  ZEUGN_ITEM* anderer = sitzung->Zeugnisse().Hole(1);
  z->keys["NR"] = "4711/23-#/23";
  z->keys["VORSCHRIFTENKUERZEL"] = "[001=TL Asph]";
  z->keys["V_001_ZEUGNISODERBEFUND"] = "1";
  ASSERT_TRUE(z->Speichere());
  const std::string nr = BildeZeugnisNummer(*z, "001");
  ASSERT_EQ(nr, "4711/23-TL Asph/23");
  const fs::path alt = daten() / "4711_23-TL_Asph_23_Kalkwerk_Ostheim.pdf";
  const fs::path neu = daten() / BildePdfName(nr, "Kalkwerk Ostheim");
  ASSERT_EQ(neu.filename().string(), "4711_23-TL_Asph_23_Kalkwerk_Ostheim_985514f78a540e0c.pdf");
  const std::string andereNr = anderer->Wert("NR");
  const std::string andereKuerzel = anderer->Wert("VORSCHRIFTENKUERZEL");
  const auto pfad = [&](Welches p) { return p == Alt ? alt : neu; };
  const auto url = [](const fs::path& p) {
    return QUrl::fromLocalFile(QString::fromStdString(fs::absolute(p).lexically_normal().string()));
  };

  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    fs::remove(alt);
    fs::remove(neu);
    if (f.altDa) {
      ASSERT_TRUE(WriteFileAtomic(alt, "%PDF alt"));
    }
    if (f.neuDa) {
      ASSERT_TRUE(WriteFileAtomic(neu, "%PDF neu"));
    }
    // "4711/23-TL:Asph/23" had the same PDF name before numbers got a hash of their own.
    anderer->keys["NR"] = f.andererBerichtGleichenNamens ? "4711/23-#/23" : andereNr;
    anderer->keys["VORSCHRIFTENKUERZEL"] = f.andererBerichtGleichenNamens ? "[001=TL:Asph]" : andereKuerzel;
    PdfUmgebung umgebung = Pdf(KALMORA_BINARY_DIR);
    umgebung.werkName = [] { return std::string("Kalkwerk Ostheim"); };
    geoeffnet.clear();
    fragen.clear();

    // "Ansehen" in the report dialog, as a user clicks it.
    {
      CZeugnisDlg dlg(*sitzung, *z);
      dlg.m_pdfUmgebung = umgebung;
      dlg.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
      ASSERT_EQ(dlg.Liste()->topLevelItem(0)->text(CZeugnisBefundListCtrl::kId), QStringLiteral("001"));
      KlickeZelle(dlg.Liste(), 0, CZeugnisBefundListCtrl::kOeffnen);
      dlg.reject();
    }
    if (f.ansehen == Keins) {
      EXPECT_TRUE(geoeffnet.empty());
    } else {
      EXPECT_EQ(geoeffnet.size(), 1u);
      EXPECT_EQ(geoeffnet.empty() ? QUrl() : geoeffnet[0], url(pfad(f.ansehen)));
    }
    EXPECT_TRUE(meldungen.empty());

    // "Erstellen": one PDF, the current one, under the name chosen.
    geoeffnet.clear();
    const bool frage = fs::exists(pfad(f.erstellen));
    if (frage) antworten = {QMessageBox::Yes};
    EXPECT_TRUE(ErstelleZeugnisPdf(umgebung, "001", nr, z->pfad, true, true));
    ASSERT_EQ(fragen.size(), frage ? 1u : 0u);
    if (frage) {
      EXPECT_TRUE(fragen[0].text.contains(QString::fromStdString(pfad(f.erstellen).filename().string())))
          << fragen[0].text.toStdString();
    }
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], url(pfad(f.erstellen)));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(pfad(f.erstellen), bytes));
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    const fs::path anderes = f.erstellen == Alt ? neu : alt;
    const bool anderesDa = f.erstellen == Alt ? f.neuDa : f.altDa;
    EXPECT_EQ(fs::exists(anderes), anderesDa) << anderes;
    if (anderesDa) {
      ASSERT_TRUE(ReadFileBytes(anderes, bytes));
      EXPECT_EQ(bytes, f.erstellen == Alt ? "%PDF neu" : "%PDF alt") << "left as it was";
    }
    EXPECT_TRUE(meldungen.empty());
  }
}

// A plant name stored with a blank before or after it (typed so in the plant's master data): the
// PDF keeps the name it had, without the blanks, so "Ansehen" opens the PDF made before and
// "Erstellen" renews that one.
TEST_F(ZeugnisTest, RandleerzeichenDesWerksnamensAendernDenPdfNamenNicht) {
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  z->keys["NR"] = "4711/23-#/23";
  z->keys["VORSCHRIFTENKUERZEL"] = "[001=TLAsph]";
  z->keys["V_001_ZEUGNISODERBEFUND"] = "1";
  ASSERT_TRUE(z->Speichere());
  const std::string nr = BildeZeugnisNummer(*z, "001");
  const fs::path pdf = daten() / "4711_23-TLAsph_23_Kalkwerk_Ostheim.pdf";
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(fs::absolute(pdf).lexically_normal().string()));
  for (const char* name : {"Kalkwerk Ostheim ", " Kalkwerk Ostheim", "  Kalkwerk Ostheim  "}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_EQ(BildePdfName(nr, name), pdf.filename().string());
    ASSERT_TRUE(WriteFileAtomic(pdf, "%PDF vorher"));
    PdfUmgebung umgebung = Pdf(KALMORA_BINARY_DIR);
    umgebung.werkName = [name] { return std::string(name); };
    geoeffnet.clear();
    fragen.clear();
    {
      CZeugnisDlg dlg(*sitzung, *z);
      dlg.m_pdfUmgebung = umgebung;
      dlg.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
      KlickeZelle(dlg.Liste(), 0, CZeugnisBefundListCtrl::kOeffnen);
      dlg.reject();
    }
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], url);

    geoeffnet.clear();
    antworten = {QMessageBox::Yes};
    EXPECT_TRUE(ErstelleZeugnisPdf(umgebung, "001", nr, z->pfad, true, true));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_TRUE(fragen[0].text.contains(QString::fromStdString(pdf.filename().string())))
        << fragen[0].text.toStdString();
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(pdf, bytes));
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    for (const auto& e : fs::directory_iterator(daten()))
      EXPECT_FALSE(e.path().filename().string().rfind("4711_23-TLAsph_23", 0) == 0 && e.path() != pdf) << e.path();
    EXPECT_TRUE(meldungen.empty());
  }
}

namespace {

// The demo plant with lab number HO-24-004 given a material of its own under regulation 001 (the
// tower holds 5.6 mm) and the results of one case; report 5/17 prints it alone.
class DruckFrage : public DemoWerk {
 protected:
  void Richte(const std::string& ergebnisse, const std::string& anforderungen, const std::string& beurteilung) {
    const fs::path labnr = daten() / "#daten/#labornummern/#240516140022.labnr";
    std::string text;
    ASSERT_TRUE(ReadTextFile(fs::path(KALMORA_SOURCE_DIR) / "demo/#daten/#labornummern/#240516140022.labnr", text));
    text = ergebnisse + text.substr(0, text.find("MATERIALDEF_START")) +
           "MATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Edelsplitt 8/11\nKL_D=8\nGR_D=11\n"
           "SIEBTURM=0.063 2 4 5.6 8 11.2 16\nWERK_ID=240312081530\n\nVORSCHRIFT_START\nID=001\nRELEVANT=1\n"
           "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20][LA<t>30<n>@LE_30]\n" +
           anforderungen + "VORSCHRIFT_STOPP\n\nMATERIALDEF_STOPP\n\n";
    ASSERT_TRUE(WriteTextFile(labnr, text));
    // The workbook opened on the data as they are now.
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    bericht = OeffneDemoBericht(*sitzung, "[HO-24-004]", "0||||||||||||||||" + beurteilung + "||||");
    ASSERT_NE(bericht, nullptr);
  }
  // "Erstellen" of regulation 001 in the report dialog, as a user clicks it.
  void Erstelle() {
    CZeugnisDlg dlg(*sitzung, *bericht);
    dlg.m_pdfUmgebung = Pdf(KALMORA_BINARY_DIR);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    KlickeZelle(dlg.Liste(), 0, CZeugnisBefundListCtrl::kErstellen);
  }
  fs::path PdfDatei() const { return daten() / BildePdfNameFuerTest("5/17-TLG-Asph/24"); }

  ZEUGN_ITEM* bericht = nullptr;
};

// As the hub stores a result: the result with its placeholders and the one filled for 001.
const std::string kErfuellt =
    "PC_LA_SPLITT=[1][x|08.04.2024|10/14|18][18][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\n"
    "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|18][18][][LA<t>20<n>|LA<t>20<n>|ja][]\n";
const std::string kNichtErfuellt =
    "PC_LA_SPLITT=[1][x|08.04.2024|10/14|28][28][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\n"
    "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|28][28][][LA<t>20<n>|LA<t>30<n>|nein][]\n";
// Passing 38 % at 5.6 mm.
const std::string kSieblinie = std::string("KORNSUMMENLINIE=AUSWAAGEN") + std::string(kSepBF) +
                               "2;6;10;20;40;20;2;0;100|GUI_VORSCHRIFT" + std::string(kSepBF) + "0\n";

}  // namespace

TEST_F(DruckFrage, ErstellenFragtBeiJederBeanstandungUndNeinMachtKeinPdf) {
  const struct {
    const char* fall;
    std::string ergebnisse;
    std::string anforderungen;
    const char* genannt;  // in the question; nullptr: no question
  } faelle[] = {
      {"nicht erfüllt", kNichtErfuellt, "", "nicht erfüllt: Widerstand gegen Zertrümmerung"},
      {"nicht geprüft", kErfuellt, "FROST=gg|0|F<t>1<n>|LE_1|[F<t>1<n>@LE_1]\n",
       "nicht geprüft: Widerstand gegen Frostbeanspruchung"},
      {"nicht gedruckt und nicht erfüllt", kErfuellt + kSieblinie, "ZWSIEB_A0=1|5.6||40|SP|50|0|1\n",
       "nicht erfüllt: Zwischensieb (5.6 mm, nicht gedruckt)"},
      {"alles erfüllt", kErfuellt, "", nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    fragen.clear();
    geoeffnet.clear();
    fs::remove(PdfDatei());
    Richte(f.ergebnisse, f.anforderungen, "Die geprüften Eigenschaften erfüllen die Anforderungen.");
    if (f.genannt) antworten = {QMessageBox::No};
    Erstelle();
    if (!f.genannt) {
      EXPECT_TRUE(fragen.empty()) << fragen.front().text.toStdString();
      EXPECT_TRUE(fs::exists(PdfDatei()));
      EXPECT_EQ(geoeffnet.size(), 1u);
      continue;
    }
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_TRUE(fragen[0].text.contains(QStringLiteral("Labornummer HO-24-004"))) << fragen[0].text.toStdString();
    EXPECT_TRUE(fragen[0].text.contains(QString::fromUtf8(f.genannt))) << fragen[0].text.toStdString();
    EXPECT_EQ(fragen[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(fs::exists(PdfDatei()));
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(meldungen.empty());
  }
  // Asked once more and answered "Ja": the PDF, with the user's assessment as typed.
  fragen.clear();
  fs::remove(PdfDatei());
  const std::string beurteilung =
      "Die Proben erfüllen die Anforderungen mit Ausnahme der Kornform; Nachprüfung veranlasst.";
  Richte(kNichtErfuellt, "", beurteilung);
  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString text = PdfText(PdfDatei()).simplified();
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
  EXPECT_TRUE(text.contains(QString::fromUtf8(beurteilung.c_str()))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("nicht erfüllt"))) << text.toStdString();
}

TEST_F(DruckFrage, AuftraggeberNichtImAdressbuchWirdGenannt) {
  Richte(kErfuellt, "", "");
  bericht->SetzeWert("NR", "99/17-#/24");
  ASSERT_TRUE(bericht->Speichere());
  antworten = {QMessageBox::Yes};
  CZeugnisDlg dlg(*sitzung, *bericht);
  dlg.m_pdfUmgebung = Pdf(KALMORA_BINARY_DIR);
  dlg.show();
  KlickeZelle(dlg.Liste(), 0, CZeugnisBefundListCtrl::kErstellen);
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_TRUE(fragen[0].text.contains(QStringLiteral("Auftraggeber Nr. 99 steht nicht im Adressbuch")))
      << fragen[0].text.toStdString();
  EXPECT_TRUE(fragen[0].text.contains(QStringLiteral("Nr. 5, Hohenfelser Hartsteinwerke GmbH")))
      << fragen[0].text.toStdString();
  EXPECT_TRUE(fs::exists(daten() / BildePdfNameFuerTest("99/17-TLG-Asph/24")));
}

// A signature file that cannot be read is named when the dialog opens and never written over:
// closing without a change stays quiet, closing with a new entry says why nothing was saved.
TEST(Unterschriftentexte, UnlesbareDateiWirdGemeldetUndNichtUeberschrieben) {
  uitest::MeldungsProtokoll protokoll;
  QObject kontext;
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = UnterschriftenDatei(dir.path());
  std::string beschaedigt = "[Dr. A / Leiter / Labor]\r\n[B";
  beschaedigt += '\0';
  ASSERT_TRUE(WriteFileAtomic(datei, beschaedigt));
  for (const bool neuerEintrag : {false, true}) {
    protokoll.meldungen.clear();
    CUnterschTexteDlg dlg(dir.path());
    dlg.show();
    ASSERT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_NE(protokoll.meldungen[0].text.indexOf(QString::fromStdString(datei.string())), -1);
    if (neuerEintrag) {
      BeiDialog<CUnterschriftentextBearbeitenDlg>(&kontext, [](CUnterschriftentextBearbeitenDlg* b) {
        QTest::keyClicks(b->findChild<QLineEdit*>(QStringLiteral("zeile1")), QStringLiteral("Neu"));
        b->accept();
      });
      Klicke(dlg.Knopf("neu"));
      EXPECT_EQ(dlg.Liste()->count(), 1);
    }
    Klicke(dlg.Knopf("schliessen"));
    ASSERT_EQ(protokoll.meldungen.size(), neuerEintrag ? 2u : 1u);
    if (neuerEintrag) {
      EXPECT_NE(protokoll.meldungen[1].text.indexOf(QStringLiteral("nicht überschrieben")), -1);
    }
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(datei, bytes));
    EXPECT_EQ(bytes, beschaedigt);
  }
}

// A signature file cut off in the middle of its last entry (a copy that broke off) is named when
// the dialog opens, and a new entry does not write the file without the torn one.
TEST(Unterschriftentexte, AbgeschnitteneDateiWirdGenanntUndNichtGekuerzt) {
  uitest::MeldungsProtokoll protokoll;
  QObject kontext;
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = UnterschriftenDatei(dir.path());
  const std::string abgeschnitten = "[Dr. A / Leiter / Labor]\r\n[Dipl.-Ing. B / Pr\xFC";
  ASSERT_TRUE(WriteFileAtomic(datei, abgeschnitten));
  CUnterschTexteDlg dlg(dir.path());
  dlg.show();
  ASSERT_EQ(protokoll.meldungen.size(), 1u);
  EXPECT_NE(protokoll.meldungen[0].text.indexOf(QString::fromUtf8("#unterschriftentexte\" ist unvollständig")), -1)
      << protokoll.meldungen[0].text.toStdString();
  BeiDialog<CUnterschriftentextBearbeitenDlg>(&kontext, [](CUnterschriftentextBearbeitenDlg* b) {
    QTest::keyClicks(b->findChild<QLineEdit*>(QStringLiteral("zeile1")), QStringLiteral("Neu"));
    b->accept();
  });
  Klicke(dlg.Knopf("neu"));
  Klicke(dlg.Knopf("schliessen"));
  ASSERT_EQ(protokoll.meldungen.size(), 2u);
  EXPECT_NE(protokoll.meldungen[1].text.indexOf(QStringLiteral("nicht überschrieben")), -1);
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, abgeschnitten);
  // Where the texts are offered, the file is named as well.
  std::vector<std::string> eintraege;
  std::string problem;
  EXPECT_FALSE(LeseUnterschriften(datei, eintraege, &problem));
  EXPECT_NE(problem.find("ist unvollständig"), std::string::npos) << problem;
}

// A report number and a plant name of 300 characters each: the PDF is made under a name a file
// system takes, and opened.
TEST_F(ZeugnisTest, LangeNummerUndLangerWerksnameGebenEinPdf) {
  sitzung->WerkDaten().SetzeWert("NAME", std::string(300, 'W'));
  const std::string nr(300, '7');
  ZEUGN_ITEM* z = sitzung->Zeugnisse().Hole(0);
  ASSERT_TRUE(ErstelleZeugnisPdf(Pdf(KALMORA_BINARY_DIR), "001", nr, z->pfad, true, true));
  EXPECT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
  const fs::path pdf = daten() / BildePdfName(nr, std::string(300, 'W'));
  EXPECT_EQ(pdf.filename().string().size(), 200u);
  EXPECT_TRUE(fs::exists(pdf));
  ASSERT_EQ(geoeffnet.size(), 1u);
  EXPECT_EQ(geoeffnet[0], QUrl::fromLocalFile(QString::fromStdString(pdf.string())));
}

}  // namespace kalmora
