// The master-data page in the real main window of the demo plant: every plain editor used once,
// then the plant file on disk checked key by key, byte for byte in its stored form.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

#include "common/KeyValueFile.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "common/ui/RecentComboBox.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/app/WerkView.h"
#include "werk/stammdaten/ui/AenderDlg.h"
#include "werk/stammdaten/ui/AuftraggeberDlg.h"
#include "werk/stammdaten/ui/PP_0.h"
#include "werk/stammdaten/ui/TexteDlg.h"
#include "werk/stammdaten/ui/VerteilerDlg.h"
#include "werk/stammdaten/ui/WerksadresseDlg.h"

namespace kalmora {

using namespace werktest;

namespace {

class StammdatenSeiteTest : public WerkTestUmgebung {};

// Types into a field as a user (ASCII through the keyboard, other characters as an input method).
void Tippe(QWidget* feld, const QString& text) {
  // Clearing first makes the typed text replace the field's content, so Tippe with an empty text
  // simply empties a field.
  if (auto* e = qobject_cast<QLineEdit*>(feld)) e->clear();
  if (auto* t = qobject_cast<QPlainTextEdit*>(feld)) t->clear();
  // Keys reach a field of the active window only; on a loaded machine a dialog may still be on
  // its way there.
  feld->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  for (const QChar c : text) {
    // A newline becomes the Return key, which starts a new line in the multi-line editors; the
    // plant file then holds it as {{CR}}, as UMWELTVERTRAEGLICHKEIT_NACH shows below.
    if (c == QLatin1Char('\n'))
      QTest::keyClick(feld, Qt::Key_Return);
    else if (c.unicode() < 128)
      QTest::keyClicks(feld, QString(c));
    else if (auto* e = qobject_cast<QLineEdit*>(feld))
      e->insert(QString(c));
    else if (auto* t = qobject_cast<QPlainTextEdit*>(feld))
      t->insertPlainText(QString(c));
  }
}

QPushButton* Knopf(QWidget* fenster, const char* name) {
  auto* knopf = fenster->findChild<QPushButton*>(QString::fromLatin1(name));
  EXPECT_NE(knopf, nullptr) << name;
  return knopf;
}

}  // namespace

TEST_F(StammdatenSeiteTest, EditorsOfTheFirstTabWriteThePlantFile) {
  ASSERT_TRUE(StarteDemoWerk());
  CMainFrame* frame = app()->MainFrame();
  // The label is checked before index 0 is selected, so a reordered tab bar fails here rather than
  // editing the wrong page.
  ASSERT_EQ(frame->View()->Tabs()->tabText(0), QStringLiteral("  Allg. Daten  "));
  frame->View()->Tabs()->setCurrentIndex(0);
  auto* seite = qobject_cast<CPP_0*>(frame->View()->Seite(0));
  ASSERT_NE(seite, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  // The first display shows the plant's NAME, the same value the plant file keeps unchanged below.
  EXPECT_EQ(CPP_0::AnzeigeText(seite->Anzeigen()[0]), QStringLiteral("Steinbruch Hohenfels"));
  Screenshot(frame, "werk_stammdaten.png");

  // The handler is set up before the button is clicked; it fills the fields and ends the dialog
  // with OK.
  BeiDialog<CAenderDlg>(seite, [](CAenderDlg* dlg) {
    Tippe(dlg->Edit("handelsname"), QString::fromUtf8("Hohenfelser Diabas-Edelsplitt"));
    Tippe(dlg->Edit("zertifizierungsstellenCode"), QStringLiteral("0770"));
    // Index 1 of this combo is expected to end up as BOOL_RCWERK=1.
    dlg->RcWerkCombo()->setCurrentIndex(1);
    Tippe(dlg->UmweltEdit(), QString::fromUtf8("LAGA M 20\nErsatzbaustoffverordnung"));
    Screenshot(dlg, "werk_stammdaten_aendern.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite, "aendern"));

  BeiDialog<CWerksadresseDlg>(seite, [](CWerksadresseDlg* dlg) {
    // Field 1 is emptied and field 2 holds a pipe: the file keeps an empty slot between the
    // company and the street, and stores that pipe as ';' because '|' separates the address
    // fields.
    Tippe(dlg->Feld(1), QString());
    Tippe(dlg->Feld(2), QString::fromUtf8("Am Steinbruch 4|Tor 2"));
    Tippe(dlg->Feld(3), QStringLiteral("35789"));
    Tippe(dlg->Feld(4), QStringLiteral("Hohenfels"));
    Screenshot(dlg, "werk_stammdaten_werksadresse.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite, "werksadresse"));

  BeiDialog<CTexteDlg>(seite, [](CTexteDlg* dlg) {
    // Tab index n edits TEXTn+1: index 1 gives TEXT2 and index 8 gives TEXT9, while TEXT1 keeps
    // the demo text.
    dlg->Reiter()->setCurrentIndex(1);
    Tippe(dlg->TextEdit(), QString::fromUtf8("Oberdevon\nGivet"));
    dlg->Reiter()->setCurrentIndex(8);
    Tippe(dlg->TextEdit(), QString::fromUtf8("Staubschutz durch Berieselung"));
    Screenshot(dlg, "werk_stammdaten_texte.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite, "texte"));

  BeiDialog<CAuftraggeberDlg>(seite, [](CAuftraggeberDlg* dlg) {
    auto* liste = dlg->findChild<QTreeWidget*>(QStringLiteral("adressen"));
    EXPECT_NE(liste, nullptr);
    // "Lahn-Dill-Kreis", number 7, the last row by number.
    if (liste != nullptr) liste->setCurrentItem(liste->topLevelItem(4));
    Screenshot(dlg, "werk_stammdaten_auftraggeber.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite, "auftraggeber"));

  BeiDialog<CVerteilerDlg>(seite, [](CVerteilerDlg* dlg) {
    // Each row is stored as name@count and the rows are joined by '|', giving
    // Straßenbauamt@2|Werkslabor@1.
    Tippe(dlg->NameEdit(0), QString::fromUtf8("Straßenbauamt"));
    Tippe(dlg->AnzahlEdit(0), QStringLiteral("2"));
    Tippe(dlg->NameEdit(1), QStringLiteral("Werkslabor"));
    Tippe(dlg->AnzahlEdit(1), QStringLiteral("1"));
    Screenshot(dlg, "werk_stammdaten_verteiler.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite, "verteiler"));
  // None of the five editors may have left anything in meldungen.
  EXPECT_TRUE(meldungen.empty());
  Screenshot(frame, "werk_stammdaten_nachher.png");

  std::string bytes;
  // The file is read as raw bytes because the expected text is CP1252, with ß as \xDF, and has
  // CRLF line ends; the expected keys are listed in alphabetical order.
  ASSERT_TRUE(kalmora::ReadFileBytes(daten() / kWerkDatei, bytes));
  const std::vector<std::string> erwartet = {
      "AUFTRAGGEBERADRESSE=7|Lahn-Dill-Kreis{{CR}}Fachdienst Stra\xDF"
      "enverkehr|Karl-Kellner-Ring 51|35576|Wetzlar|202311201009N",
      "BOOL_NOTPGESTEIN=1",
      "BOOL_RCWERK=1",
      "BRECHRUNDRCETC=gebrochen",
      "HANDELSNAME=Hohenfelser Diabas-Edelsplitt",
      "ID=240312081530",
      "NAME=Steinbruch Hohenfels",
      "PETROGR_TYP=Diabas",
      "TEXT1=Devonischer Diabas, massig, feink\xF6rnig.{{CR}}Abbau in drei Sohlen.",
      "TEXT2=Oberdevon{{CR}}Givet",
      "TEXT9=Staubschutz durch Berieselung",
      "UMWELTVERTRAEGLICHKEIT_NACH=LAGA M 20{{CR}}Ersatzbaustoffverordnung",
      "VERTEILER=Stra\xDF"
      "enbauamt@2|Werkslabor@1",
      "WBK_BEAUFTRAGTER=Dipl.-Ing. Karin Wei\xDFhaupt",
      "WBK_EXTERN=Pr\xFC"
      "fstelle f\xFCr Gesteinsbaustoffe Mittelhessen",
      "WBK_EXTERN_ADRESSE=Industriestra\xDF"
      "e 12, 35390 Gie\xDF"
      "en",
      "WBK_INTERN=J\xFCrgen Brenner",
      "WBK_INTERN_ADRESSE=Werkslabor Hohenfels, Am Steinbruch 4, 35789 Hohenfels",
      "WERKSADRESSE=Hohenfelser Hartsteinwerke GmbH||Am Steinbruch 4;Tor 2|35789|Hohenfels|",
      "ZERTIFIZIERUNGSSTELLE=Zertifizierungsstelle Baustoffe Hessen",
      "ZERTIFIZIERUNGSSTELLEN_CODE=0770",
  };
  std::string text;
  for (const std::string& zeile : erwartet) text += zeile + "\r\n";
  // After the last key's CRLF the file carries two more, so it ends in three CRLFs.
  text += "\r\n\r\n";
  EXPECT_EQ(bytes, text);
}

// Long texts in the material combo of "Angaben ändern": a 2 MB remembered text, a stored value
// of that length and a pasted text beyond a line edit's usual 32767 characters are kept whole
// (as a user sees them, nothing silently cut): in the plant file after OK, and in the
// remembered-text file, which stays byte for byte when the user added nothing.
TEST_F(StammdatenSeiteTest, LongMaterialTextsStayWholeThroughTheDialog) {
  // The text is about 2 MiB with "Ende" appended, so a cut anywhere loses the end marker; its ü is
  // UTF-8 here, and EncodeCp1252 turns it into the remembered-text file's encoding.
  std::string lang;
  while (lang.size() < 2 * 1024 * 1024) lang += "Kies-Sand-Gemisch gr\xC3\xBCn ";
  lang += "Ende";
  // The pasted text is just over 40000 characters, beyond QLineEdit's default maxLength of 32767.
  std::string eingefuegt;
  while (eingefuegt.size() < 40000) eingefuegt += "Schotter 0/45 ";
  eingefuegt += "Ende";
  // The file name carries the plant's ID, 240312081530, which is the ID= value in the plant file.
  const fs::path texteDatei = daten() / "#daten/#comboboxtexte/240312081530.werk.comboboxtexte";
  const std::string petrogr = "[PETROGR_TYP][Diabas]\r\n";
  // Each key has one remembered list in brackets, with entries separated by '|': here "gebrochen"
  // comes first, then the long text.
  const std::string texteVorher = "[BRECHRUNDRCETC][gebrochen|" + EncodeCp1252(lang) + "]\r\n" + petrogr;
  std::string werkOriginal;
  ASSERT_TRUE(ReadTextFile(daten() / kWerkDatei, werkOriginal));
  ASSERT_NE(werkOriginal.find("BRECHRUNDRCETC=gebrochen\n"), std::string::npos);

  enum class Schritt { Nichts, AusDerListe, Einfuegen };
  struct Fall {
    const char* name;
    std::string gespeichert;  // the plant's material before
    Schritt schritt;
    std::string material;      // the plant's material after OK
    std::string texteNachher;  // the remembered-text file after exit
  } const faelle[] = {
      {"stored, untouched", lang, Schritt::Nichts, lang, texteVorher},
      {"picked from the list", "gebrochen", Schritt::AusDerListe, lang, texteVorher},
      {"pasted", "gebrochen", Schritt::Einfuegen, eingefuegt,
       "[BRECHRUNDRCETC][" + eingefuegt + "|gebrochen|" + EncodeCp1252(lang) + "]\r\n" + petrogr},
  };
  // In the pasted case the new text goes in front of the remembered ones; in the other two cases
  // the file must come back unchanged.
  for (const Fall& f : faelle) {
    std::string werk = werkOriginal;
    // 25 is the length of "BRECHRUNDRCETC=gebrochen\n": 15 for the key and '=', 9 for the value
    // and 1 for the newline; the check on the original file guarantees that find succeeds.
    werk.replace(werk.find("BRECHRUNDRCETC=gebrochen\n"), 25, "BRECHRUNDRCETC=" + f.gespeichert + "\n");
    ASSERT_TRUE(WriteTextFile(daten() / kWerkDatei, werk));
    fs::create_directories(texteDatei.parent_path());
    // Both files are rewritten for each case, so text remembered in one case cannot carry into a
    // later one.
    ASSERT_TRUE(WriteFileAtomic(texteDatei, texteVorher));
    ASSERT_TRUE(StarteDemoWerk()) << f.name;
    CMainFrame* frame = app()->MainFrame();
    frame->View()->Tabs()->setCurrentIndex(0);
    auto* seite = qobject_cast<CPP_0*>(frame->View()->Seite(0));
    ASSERT_NE(seite, nullptr);
    bool gelaufen = false;
    BeiDialog<CAenderDlg>(seite, [&](CAenderDlg* dlg) {
      gelaufen = true;
      QComboBox* combo = dlg->MaterialCombo();
      // findText locates the long entry in the remembered list, so choosing it replaces the stored
      // "gebrochen".
      if (f.schritt == Schritt::AusDerListe) combo->setCurrentIndex(combo->findText(QString::fromStdString(lang)));
      if (f.schritt == Schritt::Einfuegen) uitest::FuegeEin(combo->lineEdit(), QString::fromStdString(eingefuegt));
      Klicke(Knopf(dlg, "ok"));
    });
    Klicke(Knopf(seite, "aendern"));
    EXPECT_TRUE(gelaufen) << f.name;
    // The files are read only after ExitInstance, because each case's remembered-text expectation
    // describes the state after exit.
    app()->ExitInstance();

    std::string nachher;
    ASSERT_TRUE(ReadTextFile(daten() / kWerkDatei, nachher));
    const std::size_t von = nachher.find("BRECHRUNDRCETC=");
    ASSERT_NE(von, std::string::npos) << f.name;
    // The value runs from after the 15-character key up to the newline: a line
    // "BRECHRUNDRCETC=gebrochen" at offset 100 with its newline at 124 gives 124 - 100 - 15 = 9
    // characters.
    const std::string material = nachher.substr(von + 15, nachher.find('\n', von) - von - 15);
    // EXPECT_TRUE is used so that a failure prints the two sizes instead of megabytes of text.
    EXPECT_TRUE(material == f.material) << f.name << ": the plant file holds " << material.size()
                                        << " bytes of material, not " << f.material.size();
    std::string texte;
    ASSERT_TRUE(ReadFileBytes(texteDatei, texte));
    // mismatch gives the first differing byte in each string; the message shows up to 40 bytes
    // from there on both sides.
    const auto [a, b] = std::mismatch(texte.begin(), texte.end(), f.texteNachher.begin(), f.texteNachher.end());
    EXPECT_TRUE(texte == f.texteNachher) << f.name << ": the remembered texts are " << texte.size() << " bytes, not "
                                         << f.texteNachher.size() << "; from byte " << (a - texte.begin()) << " on: \""
                                         << std::string(a, std::min(a + 40, texte.end())) << "\" instead of \""
                                         << std::string(b, std::min(b + 40, f.texteNachher.end())) << "\"";
  }
  // No case may have left anything in meldungen.
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace kalmora
