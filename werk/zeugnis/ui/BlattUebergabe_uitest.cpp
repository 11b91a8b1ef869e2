// A single value that a calculation sheet handed over is a text, and that text is the value: typed
// over, it is the user's; reopened, the dialog shows and judges what is stored; the hub, the
// question before "Erstellen", the PDF and the stored result judged again give the verdict the
// user saw at OK. A sheet confirmed without a result erases no value it did not give. Driven as a
// user drives the windows, on a copy of the demo plant (HO-24-001).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "testing/TestTempDir.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/GespeicherteBewertung.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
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

constexpr const char* kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001
constexpr int kLosAngeles = 15;   // PC_LA_SPLITT, sheet C_B_PCDlg_LASplittSchotter
constexpr int kWasserFrost = 36;  // PC_WASSERAUFNAHME_VERWITTERUNG, sheet C_PC_B_Wasseraufn_Verwitterung

std::string Bytes(const fs::path& datei) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(datei, bytes)) << datei;
  return bytes;
}

using uitest::PdfText;

// Types into a field as a user does: select all, type (Delete for an empty text), Tab.
void Tippe(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  feld->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
  feld->selectAll();
  if (text.isEmpty())
    QTest::keyClick(feld, Qt::Key_Delete);
  else
    QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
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

QString Feld(const QWidget* d, const char* name) {
  const auto* f = d->findChild<QLineEdit*>(QString::fromLatin1(name));
  return f != nullptr ? f->text() : QStringLiteral("(no field)");
}

// The verdicts of a dialog's requirement list, one per regulation.
std::string DialogUrteile(const CPruefDialog* d) {
  const auto* l = d->findChild<CSollListCtrl_eineAnford*>(QStringLiteral("sollListe"));
  if (l == nullptr) return "(no list)";
  std::string urteile;
  for (int i = 0; i < l->Liste().AnzahlZeilen(); ++i)
    urteile += l->Liste().Text(i, CSollListe_eineAnford::kSpalteErfuellt) + ";";
  return urteile;
}

// "Berechnen" of the dialog: `imBlatt` types into the sheet, which is then confirmed.
void Berechne(CPruefDialog* d, const std::function<void(CBerechnungsblattDlg*)>& imBlatt) {
  QPushButton* knopf = Knopf(d, QStringLiteral("berechnen"));
  ASSERT_NE(knopf, nullptr);
  bool gelaufen = false;
  BeiDialog<CBerechnungsblattDlg>(d, [&](CBerechnungsblattDlg* blatt) {
    gelaufen = true;
    EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
    imBlatt(blatt);
    Ok(blatt);
  });
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_TRUE(gelaufen);
}

class BlattUebergabeTest : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    fs::create_directories(KALMORA_SCREENSHOTS);
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    bericht = OeffneDemoBericht(*sitzung, "[HO-24-001]");
    ASSERT_NE(bericht, nullptr);
    for (const auto& nr : sitzung->LaborNummern().LaborNummern())
      if (nr->LaborNummer() == "HO-24-001") laborNr = nr.get();
    ASSERT_NE(laborNr, nullptr);
  }
  void TearDown() override { EXPECT_TRUE(antworten.empty()) << "unanswered questions left"; }

  fs::path daten() const { return dir / "daten"; }
  fs::path Datei() const { return daten() / kLaborNrDatei; }

  // The hub of the lab number: the mark of test `nummer`, and with `ansehen` its result dialog
  // opened from there as a user opens it (cancelled afterwards unless `ansehen` closed it).
  int Hub(int nummer, const std::function<void(CPruefDialog*)>& ansehen = {}) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(laborNr);
    hub.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&hub));
    for (int l = 0; l < 5; ++l) {
      CButtonListbox* liste = hub.Liste(l);
      for (int i = 0; i < liste->count(); ++i) {
        if (GetField(liste->item(i)->text().toStdString(), '|', 2) != std::to_string(nummer)) continue;
        if (!ansehen) return liste->Status(i);
        bool gesehen = false;
        BeiModalemDialog<CPruefDialog>([&](CPruefDialog* d) {
          gesehen = true;
          EXPECT_TRUE(QTest::qWaitForWindowActive(d));
          ansehen(d);
          if (d->isVisible()) d->reject();
        });
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
        EXPECT_TRUE(gesehen) << "test " << nummer << " opened no dialog";
        const int marke = liste->Status(i);
        hub.close();
        return marke;
      }
    }
    ADD_FAILURE() << "no line of test " << nummer;
    return -1;
  }

  // "Erstellen" of regulation 001 in the report dialog, as a user clicks it.
  void Erstelle() {
    CZeugnisDlg dlg(*sitzung, *bericht);
    dlg.m_pdfUmgebung = PdfUmgebungDerSitzung(*sitzung);
    dlg.m_pdfUmgebung.programmOrdner = KALMORA_BINARY_DIR;
    dlg.m_pdfUmgebung.oeffne = [](const QUrl&) { return true; };
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect knopf = dlg.Liste()->KnopfRechteck(0, CZeugnisBefundListCtrl::kErstellen);
    ASSERT_FALSE(knopf.isEmpty());
    QTest::mouseClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, knopf.center());
  }
  fs::path PdfDatei() const { return daten() / BildePdfName("5/17-TLG-Asph/24", "Steinbruch Hohenfels"); }

  // The stored result of `key` judged again as the hub, the question and the report judge it.
  std::optional<PruefErgebnis> WiederBeurteilt(int nummer, const std::string& key) {
    return BeurteileGespeichertesErgebnis(nummer, laborNr->Wert(key), laborNr->HoleMaterial(),
                                          *laborNr->HoleVorschriften());
  }

  TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  ZEUGN_ITEM* bericht = nullptr;
  CLaborNr* laborNr = nullptr;
};

}  // namespace

// Los Angeles 5000 g / 3975.4 g is 20.492: handed over as 20.49, mean 20, LA20 met. Typed over as
// 20.5 it is the user's value: mean 21, LA20 not met. Reopened, the dialog shows and judges 20.5
// (not the sheet's 20.492), its OK unchanged writes no byte, and the hub, the stored result judged
// again, the question before "Erstellen" and the PDF all give 21 "nicht erfüllt". The sheet's
// inputs stay stored.
TEST_F(BlattUebergabeTest, AValueTypedOverTheSheetsIsTheValueEverywhere) {
  const std::string key = "PC_LA_SPLITT";
  Hub(kLosAngeles, [](CPruefDialog* d) {
    Berechne(d, [](CBerechnungsblattDlg* blatt) {
      Tippe(blatt->findChild<QLineEdit*>(QStringLiteral("E")), QStringLiteral("5000"));
      Tippe(blatt->findChild<QLineEdit*>(QStringLiteral("R")), QStringLiteral("3975.4"));
    });
    // What is shown is what is judged: 20.5 would give 21.
    EXPECT_EQ(Feld(d, "einzelwert1"), QStringLiteral("20.49"));
    EXPECT_EQ(Feld(d, "istwert"), QStringLiteral("20"));
    EXPECT_EQ(DialogUrteile(d), "ja;");
    Ok(d);
  });
  EXPECT_NE(laborNr->Wert(key).find("|20.49][20]"), std::string::npos) << laborNr->Wert(key);
  EXPECT_EQ(laborNr->Wert(key + "_ROT_GRUEN_STATUS"), "1");

  Hub(kLosAngeles, [](CPruefDialog* d) {
    EXPECT_EQ(Feld(d, "einzelwert1"), QStringLiteral("20.49"));
    EXPECT_EQ(Feld(d, "istwert"), QStringLiteral("20"));
    Tippe(d->findChild<QLineEdit*>(QStringLiteral("einzelwert1")), QStringLiteral("20.5"));
    EXPECT_EQ(Feld(d, "istwert"), QStringLiteral("21"));
    EXPECT_EQ(DialogUrteile(d), "nein;");
    Ok(d);
  });
  EXPECT_NE(laborNr->Wert(key).find("|20.5][21]"), std::string::npos) << laborNr->Wert(key);
  EXPECT_EQ(laborNr->Wert(key + "_ROT_GRUEN_STATUS"), "2");
  EXPECT_EQ(laborNr->Wert(key + "_BERECHNUNG"), "[5000.0;3975.4]");

  // Reopened: the stored text is the value; OK without a change writes no byte.
  const std::string vorher = Bytes(Datei());
  const int marke = Hub(kLosAngeles, [](CPruefDialog* d) {
    EXPECT_EQ(Feld(d, "einzelwert1"), QStringLiteral("20.5"));
    EXPECT_EQ(Feld(d, "istwert"), QStringLiteral("21"));
    EXPECT_EQ(DialogUrteile(d), "nein;");
    Ok(d);
  });
  EXPECT_TRUE(Bytes(Datei()) == vorher) << "the unchanged OK wrote " << laborNr->Wert(key);
  EXPECT_EQ(marke, 2);
  EXPECT_EQ(Hub(kLosAngeles), 2);
  const std::optional<PruefErgebnis> wieder = WiederBeurteilt(kLosAngeles, key);
  ASSERT_TRUE(wieder.has_value());
  EXPECT_EQ(ErgebnisGruppe(wieder->ergebnis, 2), "21");
  EXPECT_EQ(wieder->status, "2");

  antworten = {QMessageBox::Yes};
  Erstelle();
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_TRUE(fragen.front().text.contains(QString::fromUtf8("nicht erfüllt: Widerstand gegen Zertrümmerung")))
      << fragen.front().text.toStdString();
  ASSERT_TRUE(fs::exists(PdfDatei()));
  const QString pdf = PdfText(PdfDatei());
  ASSERT_FALSE(pdf.isEmpty()) << "pdftotext (poppler-utils) is needed";
  const qsizetype zeile = pdf.indexOf(QString::fromUtf8("LA20 (≤ 20) 21 M.-%"));
  ASSERT_GE(zeile, 0) << pdf.toStdString();
  EXPECT_TRUE(pdf.mid(zeile, 45).contains(QString::fromUtf8("nicht erfüllt"))) << pdf.mid(zeile, 45).toStdString();
  EXPECT_EQ(Bytes(Datei()), vorher);
}

// HO-24-001 holds single values typed by hand, without raw data of a sheet: water absorption for
// frost 0.28 and 0.31 (0.3, met) and Los Angeles 18.6 (19, met). "Berechnen", and OK on the empty
// sheet: it gives no result and so takes nothing. The values, the actual value and the verdicts
// stay as they were, in the dialog, the file and the hub.
TEST_F(BlattUebergabeTest, AnEmptySheetConfirmedErasesNoTypedValue) {
  struct Fall {
    int nummer;
    std::string key;
    std::vector<QString> werte;
    QString istwert;
    std::string wertteil;
  };
  const std::vector<Fall> faelle = {
      {kWasserFrost, "PC_WASSERAUFNAHME_VERWITTERUNG", {"0.28", "0.31"}, "0.3", "|0.28 0.31][0.3]"},
      {kLosAngeles, "PC_LA_SPLITT", {"18.6"}, "19", "|18.6][19]"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.key);
    ASSERT_EQ(laborNr->Wert(f.key + "_BERECHNUNG"), "");
    const std::string urteil = laborNr->Wert("001#" + f.key);
    ASSERT_NE(urteil.find("|ja]"), std::string::npos) << urteil;
    Hub(f.nummer, [&](CPruefDialog* d) {
      const std::string urteile = DialogUrteile(d);
      Berechne(d, [](CBerechnungsblattDlg*) {});
      for (std::size_t i = 0; i < f.werte.size(); ++i)
        EXPECT_EQ(Feld(d, ("einzelwert" + std::to_string(i + 1)).c_str()), f.werte[i]) << i;
      EXPECT_EQ(Feld(d, "istwert"), f.istwert);
      EXPECT_EQ(DialogUrteile(d), urteile);
      Ok(d);
    });
    EXPECT_NE(laborNr->Wert(f.key).find(f.wertteil), std::string::npos) << laborNr->Wert(f.key);
    EXPECT_EQ(laborNr->Wert("001#" + f.key), urteil);
    EXPECT_EQ(laborNr->Wert(f.key + "_ROT_GRUEN_STATUS"), "1");
    EXPECT_EQ(Hub(f.nummer), 1);
  }
}

}  // namespace kalmora
