// Results the judge cannot judge, as a tester meets them on the demo plant: a crushed-particle
// test confirmed with nothing measured, and a grading whose stored oversize requirement is an older
// free text the check does not read. Neither counts as met anywhere: not in the status the dialog
// stores, the hub's mark, the lab-number list's bars, the question before the report is made, nor
// the report's PDF.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "common/ui/Label.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/PdfName.h"
#include "werk/zeugnis/ui/DemoBerichtTestHilfen.h"
#include "werk/zeugnis/ui/ZeugnListCtrl.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using uitest::BeiModalemDialog;
using uitest::Klicke;

constexpr const char* kLaborNrDatei = "#daten/#labornummern/#240516140022.labnr";  // HO-24-004

// The digit of each hub button in STATUS_GEO_V2: general data, grading, then the enabled ones.
constexpr std::size_t kGeoStelleKornung = 1;

class OhneUrteil : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    fs::create_directories(KALMORA_SCREENSHOTS);
  }
  void TearDown() override { EXPECT_TRUE(antworten.empty()) << "unanswered questions left"; }

  fs::path daten() const { return dir / "daten"; }

  // HO-24-004 with a material asking only `anforderungen` under regulation 001 (tower up to
  // 22.4 mm, 8/11), the workbook opened on it and report 5/17 set to print it.
  void Richte(const std::string& anforderungen, const std::string& geoseite = "UEBER_D BRUCHFLAECHIGKEIT",
              const std::string& ergebnisse = "") {
    const fs::path datei = daten() / kLaborNrDatei;
    std::string text;
    ASSERT_TRUE(ReadTextFile(datei, text));
    text = text.substr(0, text.find("MATERIALDEF_START")) + ergebnisse +
           "MATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Edelsplitt 8/11\n"
           "BASISTURM=0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63 90\n"
           "KL_D=8\nKL_D_DURCH_2=4\nGR_D=11\nGR_D_MAL_14=16\nGR_D_MAL_2=22.4\n"
           "SIEBTURM=0.063 0.5 2 4 5.6 8 11.2 16 22.4\nWERK_ID=240312081530\n\nVORSCHRIFT_START\nID=001\n"
           "RELEVANT=1\nGEOSEITE_IDS=" +
           geoseite + "\n" + anforderungen + "VORSCHRIFT_STOPP\n\nMATERIALDEF_STOPP\n\n";
    ASSERT_TRUE(WriteTextFile(datei, text).ok);
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    bericht = OeffneDemoBericht(*sitzung, "[HO-24-004]", "0||||||||||||||||Die Probe erfüllt die Anforderungen.||||");
    ASSERT_NE(bericht, nullptr);
    for (const auto& l : sitzung->LaborNummern().LaborNummern())
      if (l->HoleWert("LABORNUMMER") == "HO-24-004") nr = l.get();
    ASSERT_NE(nr, nullptr);
  }

  // The hub of HO-24-004: the button clicked, `imDialog` run in its dialog, which is then closed
  // with OK (or "Abbrechen"); the hub's geometric status afterwards, then closed with "Schließen".
  template <class T>
  std::string UeberDenHub(HubKnopf knopf, const std::function<void(T*)>& imDialog, const char* bild,
                          bool abbrechen = false) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(nr);
    hub.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&hub));
    EXPECT_TRUE(hub.Knopf(knopf)->isEnabled());
    bool gelaufen = false;
    BeiModalemDialog<T>([&](T* dlg) {
      gelaufen = true;
      imDialog(dlg);
      uitest::Screenshot(dlg, bild);
      Klicke(dlg->template findChild<QPushButton*>(abbrechen ? QStringLiteral("abbrechen") : QStringLiteral("ok")));
    });
    Klicke(hub.Knopf(knopf));
    EXPECT_TRUE(gelaufen);
    const std::string geoStatus = hub.GeoStatus();
    Klicke(hub.SchliessenKnopf());
    return geoStatus;
  }

  std::string AufDerPlatte(const std::string& schluessel) const {
    CLaborNr gelesen;
    EXPECT_TRUE(gelesen.LeseDatei(daten() / kLaborNrDatei, "240312081530", sitzung->Vorschriften()));
    return gelesen.HoleWert(schluessel);
  }

  // "Erstellen" of regulation 001 in the report dialog, answered "Ja": the question and the
  // PDF's text line by line as laid out.
  void Erstelle(QString& frage, QStringList& pdfZeilen) {
    antworten = {QMessageBox::Yes};
    CZeugnisDlg dlg(*sitzung, *bericht);
    PdfUmgebung umgebung = PdfUmgebungDerSitzung(*sitzung);
    umgebung.programmOrdner = KALMORA_BINARY_DIR;
    umgebung.oeffne = [](const QUrl&) { return true; };
    dlg.m_pdfUmgebung = umgebung;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect r = dlg.Liste()->KnopfRechteck(0, CZeugnisBefundListCtrl::kErstellen);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(dlg.Liste()->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(fragen.size(), 1u);
    frage = fragen[0].text;
    const fs::path pdf = daten() / BildePdfName("5/17-TLG-Asph/24", "Steinbruch Hohenfels");
    ASSERT_TRUE(fs::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    pdfZeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GT(pdfZeilen.size(), 1) << "pdftotext (poppler-utils) is needed";
  }

  // The PDF's line of a row (its name and its verdict stand on one line of the table).
  static QString Zeile(const QStringList& zeilen, const char* name) {
    for (const QString& z : zeilen)
      if (z.contains(QString::fromUtf8(name))) return z.simplified();
    return {};
  }

  kalmora::TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  CLaborNr* nr = nullptr;
  ZEUGN_ITEM* bericht = nullptr;
};

void Tippe(QWidget* dlg, const QString& name, const QString& text) {
  auto* feld = dlg->findChild<QLineEdit*>(name);
  ASSERT_NE(feld, nullptr) << name.toStdString();
  dlg->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
  feld->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
  feld->selectAll();
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

}  // namespace

// The crushed-particle dialog of a material asking C100/0, opened and confirmed with nothing typed:
// the record keeps no verdict, the status and the hub's mark say "not judged", the question names
// the test as untested and the PDF prints no "erfüllt" beside an empty result.
TEST_F(OhneUrteil, NichtsGemessenIstNirgendsErfuellt) {
  Richte(
      "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>100/0<n>|GE_100 - LE_0|[C<t>100/0<n>@GE_100@-@LE_0]"
      "[C<t>90/1<n>@GE_90@-@LE_1]|\n");
  const std::string geo = UeberDenHub<CGeo_BruchflaechigkeitDlg>(
      HubKnopf::Bruchflaechigkeit, [](CGeo_BruchflaechigkeitDlg*) {}, "ohne_urteil_bruch.png");

  EXPECT_EQ(AufDerPlatte("BRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS"), "9");
  const std::string proVorschrift = AufDerPlatte("001#BRUCHFLAECHIGKEIT");
  EXPECT_EQ(GetField(proVorschrift, '@', 7), "") << proVorschrift;  // no verdict
  EXPECT_EQ(GetField(proVorschrift, '@', 6), "") << proVorschrift;  // no category
  EXPECT_EQ(proVorschrift.find("ja"), std::string::npos) << proVorschrift;
  // The hub's mark of the button and the lab-number list's bar: not judged, never the green tick.
  ASSERT_EQ(geo.size(), 3u) << geo;  // general data, grading, crushed particles
  EXPECT_EQ(geo[2], '9') << geo;
  const std::vector<std::string> balken = StatusBalkenTexte(*nr);
  ASSERT_FALSE(balken.empty());
  EXPECT_EQ(balken[0][2], '9') << balken[0];

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  EXPECT_TRUE(frage.contains(QStringLiteral("nicht geprüft: Anteil gebrochener Körner"))) << frage.toStdString();
  const QString zeile = Zeile(pdf, "Anteil gebrochener");
  ASSERT_FALSE(zeile.isEmpty()) << pdf.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(zeile.contains(QStringLiteral("erfüllt"))) << zeile.toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("nicht geprüft"))) << zeile.toStdString();
}

// A grading against an oversize limit stored as an older free text ("96-99 (alt)"), which the
// strict check gives no verdict, beside limits the grading meets: the grading is not fully
// judged. Status, hub mark and the lab-number list's bar say so; the question names the row and
// the PDF prints it without a verdict.
TEST_F(OhneUrteil, UnlesbareUeberkornGrenzeIstNichtErfuellt) {
  Richte("UEBERK_GR_D=96-99 (alt)\nUEBERK_GR_D_MAL_14=98-100\nUNTERK_KL_D=0-10\n");
  const std::string geo = UeberDenHub<CGeo_KornsummenlinieDlg>(
      HubKnopf::Korngroessenverteilung,
      [](CGeo_KornsummenlinieDlg* dlg) {
        // 1000 g: 95 % pass 11.2 mm (D), 99 % 16 mm, 8 % 8 mm (d).
        Tippe(dlg, QStringLiteral("trockenmasse"), QStringLiteral("1000"));
        const char* massen[] = {"5", "5", "10", "20", "35", "870", "40", "10", "0"};
        for (int i = 0; i < 9; ++i) Tippe(dlg, QStringLiteral("masse%1").arg(i + 1), QString::fromLatin1(massen[i]));
        EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("durchgang6"))->text().toDouble(), 95.0);
        // The regulation shown, as a user picks it: its oversize row stays without a verdict.
        auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("vorschrift"));
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(dlg->Modell().VorschriftId(), "001");
      },
      "ohne_urteil_kornung.png");

  EXPECT_EQ(AufDerPlatte("KORNSUMMENLINIE_ROT_GRUEN_STATUS"), "9");
  // The rows the grading meets keep their verdict; the unread limit has none.
  EXPECT_EQ(GetField(AufDerPlatte("001#UEBERK_GR_D_MAL_14"), '@', 3), "1");
  EXPECT_EQ(GetField(AufDerPlatte("001#UEBERK_GR_D"), '@', 3), "0");
  ASSERT_GT(geo.size(), kGeoStelleKornung) << geo;
  EXPECT_EQ(geo[kGeoStelleKornung], '9') << geo;
  EXPECT_EQ(AufDerPlatte("STATUS_GEO_V2")[kGeoStelleKornung], '9');
  const std::vector<std::string> balken = StatusBalkenTexte(*nr);
  ASSERT_FALSE(balken.empty());
  EXPECT_EQ(balken[0][kGeoStelleKornung], '9') << balken[0];
  EXPECT_NE(StatusFarbe(balken[0][kGeoStelleKornung]), StatusFarbe('1')) << "green in the list";

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  EXPECT_TRUE(frage.contains(QStringLiteral("nicht geprüft: Überkorn bei D"))) << frage.toStdString();
  const QString zeile = Zeile(pdf, "Überkorn bei D (");
  ASSERT_FALSE(zeile.isEmpty()) << pdf.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("95 M.-%"))) << zeile.toStdString();
  EXPECT_FALSE(zeile.contains(QStringLiteral("erfüllt"))) << zeile.toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("nicht geprüft"))) << zeile.toStdString();
}

// A typo in one crushed share, beside two shares that would meet C50/10 on their own: the typo is
// named under the fields and by OK, which keeps the dialog open; nothing is stored, judged or
// counted as met, and the report prints no verdict.
TEST_F(OhneUrteil, TippfehlerInEinemBruchAnteilLaesstAllesUnbeurteilt) {
  Richte(
      "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>50/10<n>|GE_50 - LE_10|[C<t>50/10<n>@GE_50@-@LE_10]"
      "[C<t>NR<n>@-@-@-]|\n");
  const std::string geo = UeberDenHub<CGeo_BruchflaechigkeitDlg>(
      HubKnopf::Bruchflaechigkeit,
      [this](CGeo_BruchflaechigkeitDlg* dlg) {
        Tippe(dlg, QStringLiteral("anteil0"), QStringLiteral("62"));
        Tippe(dlg, QStringLiteral("anteil1"), QStringLiteral("2l"));
        Tippe(dlg, QStringLiteral("anteil2"), QStringLiteral("9"));
        auto* hinweis = dlg->findChild<CZahlHinweis*>();
        ASSERT_NE(hinweis, nullptr);
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8("„2l“ ist keine Zahl")))
            << hinweis->text().toStdString();
        // OK names the typo and keeps the dialog open: nothing of it is stored.
        const std::size_t vorher = meldungen.size();
        Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
        ASSERT_EQ(meldungen.size(), vorher + 1);
        EXPECT_TRUE(meldungen.back().text.contains(QString::fromUtf8("„2l“"))) << meldungen.back().text.toStdString();
        EXPECT_TRUE(dlg->isVisible());
      },
      "ohne_urteil_bruch_tippfehler.png", true);

  EXPECT_NE(AufDerPlatte("BRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS"), "1");
  EXPECT_NE(AufDerPlatte("BRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS"), "2");
  ASSERT_EQ(geo.size(), 3u) << geo;
  EXPECT_EQ(geo[2], '9') << geo;

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  EXPECT_TRUE(frage.contains(QStringLiteral("nicht geprüft: Anteil gebrochener Körner"))) << frage.toStdString();
  const QString zeile = Zeile(pdf, "Anteil gebrochener");
  ASSERT_FALSE(zeile.isEmpty()) << pdf.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(zeile.contains(QStringLiteral("erfüllt"))) << zeile.toStdString();
}

// Constituents whose stored class of its own carries a limit that is no number ("<= 1O"), every
// other limit met: that class has no verdict, so the test is not fully judged, not met, in the
// status, the hub's mark, the list's bar, the question and the report.
TEST_F(OhneUrteil, StofflicheKlasseOhneUrteilIstNichtErfuellt) {
  Richte("STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE\n", "STOFFL_ZUSAMMENSETZUNG",
         "STOFFL_ZUSAMMENSETZUNG=[1]a;;;;;0@b;;;;;0@c;;;;;0@d;;;;;0@e;;;;;0@f;;;;;0@Gleisschotter;;<= 1O;;;0@\n");
  const std::string geo = UeberDenHub<CGeo_StofflZusammensetzungDlg>(
      HubKnopf::StofflZusammensetzung,
      [](CGeo_StofflZusammensetzungDlg* dlg) {
        EXPECT_EQ(dlg->Name(6)->text(), QStringLiteral("Gleisschotter"));
        const char* massen[] = {"100", "100", "20", "5", "1", "774", "0"};
        for (int r = 0; r < 7; ++r) Tippe(dlg, QStringLiteral("masse%1").arg(r), QString::fromLatin1(massen[r]));
        // Neither green nor red beside the class without a verdict; green beside a met one.
        auto* marke = dlg->findChild<CLabel*>(QStringLiteral("marke6"));
        ASSERT_NE(marke, nullptr);
        EXPECT_NE(marke->BackgroundColour(), QColor(0, 255, 0));
        EXPECT_NE(marke->BackgroundColour(), QColor(255, 0, 0));
        auto* erfuellt = dlg->findChild<CLabel*>(QStringLiteral("marke0"));
        ASSERT_NE(erfuellt, nullptr);
        EXPECT_EQ(erfuellt->BackgroundColour(), QColor(0, 255, 0));
      },
      "ohne_urteil_stoffl.png");

  EXPECT_EQ(AufDerPlatte("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "9");
  ASSERT_EQ(geo.size(), 3u) << geo;  // general data, grading, constituents
  EXPECT_EQ(geo[2], '9') << geo;
  const std::vector<std::string> balken = StatusBalkenTexte(*nr);
  ASSERT_FALSE(balken.empty());
  EXPECT_EQ(balken[0][2], '9') << balken[0];

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  EXPECT_TRUE(frage.contains(QStringLiteral("Gleisschotter"))) << frage.toStdString();
  const QString zeile = Zeile(pdf, "<= 1O");
  ASSERT_FALSE(zeile.isEmpty()) << pdf.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("nicht geprüft"))) << pdf.join(QLatin1Char('\n')).toStdString();
}

// Constituents whose stored classes of their own carry limits that bound nothing ("ca. 7" and a
// bare "5"), each met by no share and failed by none: those classes have no verdict (share 20.0 %
// is no "erfüllt" of either), so the test is not met in the status, the question names both and
// the report prints "nicht geprüft" beside them; the stored limits stay as they were.
TEST_F(OhneUrteil, StofflicheGrenzeOhneOperatorIstNichtGeprueft) {
  Richte("STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE\n", "STOFFL_ZUSAMMENSETZUNG",
         "STOFFL_ZUSAMMENSETZUNG=[1]a;;;;;0@b;;;;;0@c;;;;;0@d;;;;;0@e;;;;;0@f;;;;;0@Gleisschotter;;ca. 7;;;0@"
         "Sonstiges;;5;;;0@\n");
  const std::string geo = UeberDenHub<CGeo_StofflZusammensetzungDlg>(
      HubKnopf::StofflZusammensetzung,
      [](CGeo_StofflZusammensetzungDlg* dlg) {
        const char* massen[] = {"100", "100", "20", "5", "1", "374", "200", "200"};
        for (int r = 0; r < 8; ++r) Tippe(dlg, QStringLiteral("masse%1").arg(r), QString::fromLatin1(massen[r]));
        for (int r : {6, 7}) {
          SCOPED_TRACE(r);
          EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("anteil%1").arg(r))->text(), QStringLiteral("20.0"));
          auto* marke = dlg->findChild<CLabel*>(QStringLiteral("marke%1").arg(r));
          ASSERT_NE(marke, nullptr);
          EXPECT_NE(marke->BackgroundColour(), QColor(0, 255, 0)) << "20.0 % meets no limit of \"ca. 7\" or \"5\"";
          EXPECT_NE(marke->BackgroundColour(), QColor(255, 0, 0));
        }
        EXPECT_EQ(dlg->findChild<CLabel*>(QStringLiteral("marke0"))->BackgroundColour(), QColor(0, 255, 0));
      },
      "stoffl_grenze_ohne_operator.png");

  EXPECT_EQ(AufDerPlatte("STOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS"), "9");
  ASSERT_EQ(geo.size(), 3u) << geo;
  EXPECT_EQ(geo[2], '9') << geo;
  const std::string satz = AufDerPlatte("STOFFL_ZUSAMMENSETZUNG");
  EXPECT_NE(satz.find("Gleisschotter;20.0;ca. 7;200;;0@"), std::string::npos) << satz;
  EXPECT_NE(satz.find("Sonstiges;20.0;5;200;;0@"), std::string::npos) << satz;

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  EXPECT_TRUE(frage.contains(QStringLiteral("Gleisschotter"))) << frage.toStdString();
  EXPECT_TRUE(frage.contains(QStringLiteral("Sonstiges"))) << frage.toStdString();
  // The table wraps a class's name; its limit stands on the line of its verdict.
  const QString zeile = Zeile(pdf, "ca. 7");
  ASSERT_FALSE(zeile.isEmpty()) << pdf.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("nicht geprüft"))) << zeile.toStdString();
  EXPECT_FALSE(zeile.contains(QStringLiteral(" erfüllt"))) << zeile.toStdString();
  int ungeprueft = 0;
  for (const QString& z : pdf) ungeprueft += z.contains(QStringLiteral("nicht geprüft")) ? 1 : 0;
  EXPECT_GE(ungeprueft, 2) << pdf.join(QLatin1Char('\n')).toStdString();
}

// Constituents stored by an older build with "erfüllt" (digit 1) beside a share of 20.0 % against a
// limit that bounds nothing ("ca. 7"): the stored digit is a cache. The question names the class,
// the report prints "nicht geprüft" beside the limit, printing writes nothing, and the hub's mark
// says not judged.
TEST_F(OhneUrteil, GespeichertesErfuelltOhneOperatorIstNichtGeprueft) {
  const std::string satz =
      "[1]Ausbauasphalt;10.0;<= 30;100.0;<= 30;1@Ziegel, Klinker, Steinzeug;10.0;<= 30;100.0;<= 30;1@"
      "Kalksandstein, Putze;2.0;<= 5;20.0;<= 5;1@Poren-, Bimsbeton;0.5;<= 1;5.0;<= 1;1@"
      "Holz, Gummi, Kunstst., Text.;0.1;<= 0.2;1.0;<= 0.2;1@Betonaufbruch;57.4;;574.0;;0@"
      "Gleisschotter;20.0;ca. 7;200.0;;1@;;;;;0@;;;;;0@;;;;;0@;;;;;0@;;;;;0@";
  Richte("STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE\n", "STOFFL_ZUSAMMENSETZUNG",
         "STOFFL_ZUSAMMENSETZUNG=" + satz + "\n001#STOFFL_ZUSAMMENSETZUNG=" + satz +
             "\nSTOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS=1\n");
  std::string vorher;
  ASSERT_TRUE(ReadTextFile(daten() / kLaborNrDatei, vorher));

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  EXPECT_TRUE(
      frage.contains(QStringLiteral("nicht geprüft: Stoffliche Zusammensetzung von RC-Baustoffen: Gleisschotter")))
      << frage.toStdString();
  EXPECT_TRUE(frage.contains(QStringLiteral("Gleisschotter (gespeichert erfüllt, jetzt nicht geprüft)")))
      << frage.toStdString();
  const QString zeile = Zeile(pdf, "ca. 7");
  ASSERT_FALSE(zeile.isEmpty()) << pdf.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("20.0"))) << zeile.toStdString();
  EXPECT_TRUE(zeile.contains(QStringLiteral("nicht geprüft"))) << zeile.toStdString();
  EXPECT_FALSE(zeile.contains(QStringLiteral(" erfüllt"))) << zeile.toStdString();
  std::string nachher;
  ASSERT_TRUE(ReadTextFile(daten() / kLaborNrDatei, nachher));
  EXPECT_EQ(nachher, vorher) << "printing wrote the lab number";

  // The hub opened on it: the constituents' mark is not judged, never the green tick.
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  const std::string geo = hub.GeoStatus();
  ASSERT_EQ(geo.size(), 3u) << geo;  // general data, grading, constituents
  EXPECT_EQ(geo[2], '9') << geo;
  Klicke(hub.SchliessenKnopf());
}

// Constituents typed under the recycled-material classes, all masses there and met; then the
// regulation asks for bottom ash. The report prints the rows the regulation now sets, each "nicht
// geprüft" with the reason, none of the old type's rows; the hub marks the button done without a
// verdict, not untouched.
TEST_F(OhneUrteil, NachTypwechselDruecktDerBerichtDieJetzigeAnforderung) {
  const std::string satz =
      "[1]Ausbauasphalt;2.0;<= 30;20;<= 30;1@Ziegel, Klinker, Steinzeug;3.0;<= 30;30;<= 30;1@"
      "Kalksandstein, Putze;1.0;<= 5;10;<= 5;1@Poren-, Bimsbeton;0.5;<= 1;5;<= 1;1@"
      "Holz, Gummi, Kunstst., Text.;0.1;<= 0.2;1;<= 0.2;1@Betonaufbruch;68.4;;684;;0@"
      "Naturstein-Splitt;15.0;;150;;0@Kies;10.0;;100;;0@;;;;;0@;;;;;0@;;;;;0@;;;;;0@";
  Richte("STOFFL_ZUSAMMENSETZUNG=HMVA\n", "STOFFL_ZUSAMMENSETZUNG",
         "STOFFL_ZUSAMMENSETZUNG=" + satz + "\n001#STOFFL_ZUSAMMENSETZUNG=" + satz +
             "\nSTOFFL_ZUSAMMENSETZUNG_ROT_GRUEN_STATUS=1\n");

  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(nr);
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  const std::string geo = hub.GeoStatus();
  ASSERT_EQ(geo.size(), 3u) << geo;  // general data, grading, constituents
  EXPECT_EQ(geo[2], '9') << geo;
  const QImage marke = hub.Knopf(HubKnopf::StofflZusammensetzung)->icon().pixmap(16, 15).toImage();
  EXPECT_EQ(marke, CLabornrDlg::StatusIcon(kHubMarkeOhneUrteil).pixmap(16, 15).toImage())
      << "the constituents' button is not marked done without a verdict";
  EXPECT_NE(marke, CLabornrDlg::StatusIcon(9).pixmap(16, 15).toImage());
  Klicke(hub.SchliessenKnopf());

  QString frage;
  QStringList pdf;
  Erstelle(frage, pdf);
  const QString text = pdf.join(QLatin1Char('\n'));
  // A row of the table as printed: its cells wrap over several lines, and it begins where its
  // standard stands. Per row the requirement and the verdict column, each joined.
  const int bewertung = [&pdf] {
    for (const QString& z : pdf)
      if (z.contains(QStringLiteral("Anforderung")) && z.contains(QStringLiteral("Bewertung")))
        return static_cast<int>(z.indexOf(QStringLiteral("Bewertung"))) - 3;
    return -1;
  }();
  ASSERT_GT(bewertung, 0) << text.toStdString();
  const auto Reihe = [&pdf, bewertung](const char* name) {
    for (qsizetype i = 0; i < pdf.size(); ++i) {
      if (!pdf[i].contains(QString::fromUtf8(name))) continue;
      qsizetype von = i;
      while (von > 0 && !pdf[von].contains(QStringLiteral("DIN EN"))) --von;
      qsizetype bis = von + 1;
      while (bis < pdf.size() && !pdf[bis].contains(QStringLiteral("DIN EN")) && !pdf[bis].simplified().isEmpty())
        ++bis;
      QString zeilen, urteil;
      for (qsizetype k = von; k < bis; ++k) {
        zeilen += pdf[k].left(bewertung) + QLatin1Char(' ');
        urteil += pdf[k].mid(bewertung) + QLatin1Char(' ');
      }
      return std::pair{zeilen.simplified(), urteil.simplified()};
    }
    return std::pair<QString, QString>{};
  };
  const auto [metalle, metalleUrteil] = Reihe(": Metalle");
  ASSERT_FALSE(metalle.isEmpty()) << "no row of the bottom-ash limits:\n" << text.toStdString();
  EXPECT_TRUE(metalle.contains(QStringLiteral("<= 5.0"))) << metalle.toStdString();
  EXPECT_EQ(metalleUrteil, QStringLiteral("nicht geprüft (andere Klassen gespeichert)"));
  const auto [unverbranntes, unverbranntesUrteil] = Reihe(": Unverbranntes");
  EXPECT_TRUE(unverbranntes.contains(QStringLiteral("<= 0.5"))) << text.toStdString();
  EXPECT_EQ(unverbranntesUrteil, QStringLiteral("nicht geprüft (andere Klassen gespeichert)"));
  EXPECT_FALSE(text.contains(QStringLiteral("Ausbauasphalt"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("<= 30"))) << text.toStdString();
}

}  // namespace kalmora
