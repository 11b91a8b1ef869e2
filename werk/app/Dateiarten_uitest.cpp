// Every kind of file the workbook reads, in every form it may reach the shared folder in, loaded
// through the workbook's own start and "Beenden" with no change by the user: afterwards every file
// holds what it held, and the workbook worked with every record or told the user which file it
// could not read.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/FolderScan.h"
#include "common/ListFile.h"
#include "common/NameCheck.h"
#include "common/ui/RestrictEdit.h"
#include "common/TextFile.h"
#include "testing/Dateivarianten.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/app/WerkView.h"
#include "werk/basis/MaterialListe.h"
#include "werk/pruefung/ProctorGeraeteliste.h"
#include "werk/pruefung/ui/GeraetedatenDlg.h"
#include "testing/Datenpfadvarianten.h"
#include "testing/ui/Datenpfadlauf.h"
#include "testing/Referenzvarianten.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/Vorschrift.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/zeugnis/ui/PP_2.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrage.h"
#include "werk/zeugnis/ui/ZeugnNeuDlg.h"
#include "werk/zeugnis/ui/UnterschTexteDlg.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/stammdaten/Auftraggeber.h"
#include "werk/stammdaten/ui/AuftraggeberDlg.h"
#include <QLineEdit>

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using testdaten::Dateivarianten;

constexpr const char* kComboTexte =
    "[LASTBEM_PC_FROST][ohne Befund|leicht verwittert]\n[PRUEFKOERNUNG_PC_LA_SPLITT][10/14|8/11]\n"
    "[WERKDATEN_HALDE][Halde 1|Halde 3 Nord]\n";
constexpr const char* kListen =
    "\nWERKDATEN_HALDE_START\nHalde 1\nHalde 3 Nord\nHalde 4\nWERKDATEN_HALDE_STOPP\n\n"
    "PROBENAHMEORT_START\nBrecher 2\nPROBENAHMEORT_STOPP\n\n";
constexpr const char* kGeraete =
    "\n[999|Zylinder A|100.0|120.0|300.0|2500|3|25|20.0||2300|||0]\n"
    "[999|Zylinder B|150.0|125.0|450.0|4500|3|22|31.5||5100|||1]\n"
    "[999|Zylinder C|250.0|200.0|600.0|15000|3|22|63.0||14800|||2]\n\n";

// One file kind: the file, and whether the workbook works with every record the file holds.
struct Dateiart {
  const char* name;
  const char* datei;
  std::function<bool(CWerkSitzung&, const std::string& text, const fs::path& daten)> allesDa;
};

bool ZeileDa(const std::vector<std::string>& zeilen, const std::string& gesucht) {
  for (const std::string& z : zeilen)
    if (z == gesucht) return true;
  return false;
}

const std::vector<Dateiart>& Dateiarten() {
  static const std::vector<Dateiart> arten = {
      {"plant", "#daten/#werke/#240312081530.werk",
       [](CWerkSitzung& s, const std::string& text, const fs::path&) {
         std::string key, value;
         for (const std::string& zeile : SplitLines(text)) {
           if (!SplitKeyValueLine(zeile, key, value) || value.empty()) continue;
           if (ValueOr(s.WerkDaten().Werte(), key) != value) return false;
         }
         return true;
       }},
      {"lab number", "#daten/#labornummern/#240405101233.labnr",
       [](CWerkSitzung& s, const std::string&, const fs::path&) { return s.LaborNummern().Anzahl() == 5; }},
      {"lab-number index", "#daten/#labornummern/#240312081530.werkLabnrs",
       [](CWerkSitzung& s, const std::string&, const fs::path&) { return s.LaborNummern().Anzahl() == 5; }},
      {"material list", "#daten/#materialien/#240312081530.werkSortels",
       [](CWerkSitzung&, const std::string&, const fs::path& daten) {
         return LadeWerkMaterialien(daten, werktest::kWerkId).size() == 3;
       }},
      {"report", "#daten/#zeugnisse/#240610090000.zeugn",
       [](CWerkSitzung& s, const std::string&, const fs::path&) { return s.Zeugnisse().Anzahl() == 2; }},
      {"report index", "#daten/#werke/#240312081530.werkzeugn",
       [](CWerkSitzung& s, const std::string&, const fs::path&) { return s.Zeugnisse().Anzahl() == 2; }},
      {"remembered texts", "#daten/#comboboxtexte/240312081530.werk.comboboxtexte",
       [](CWerkSitzung& s, const std::string& text, const fs::path&) {
         CComboTextStore::EntryMap erwartet;
         ParseComboTextFile(text, erwartet);
         for (const auto& [key, liste] : erwartet)
           if (s.ComboTexte().Get(key) != liste) return false;
         return true;
       }},
      {"extendable lists", "#daten/#listen_erweiterbar",
       [](CWerkSitzung&, const std::string& text, const fs::path& daten) {
         std::vector<std::string> werte;
         if (!LoadListSection(ListFilePath(daten), "WERKDATEN_HALDE", werte)) return false;
         const std::vector<std::string> zeilen = SplitLines(text);
         for (const char* wert : {"Halde 1", "Halde 3 Nord", "Halde 4"})
           if (ZeileDa(zeilen, wert) && !ZeileDa(werte, wert)) return false;
         return true;
       }},
      {"device list", "#daten/gd_proctor.db",
       [](CWerkSitzung&, const std::string& text, const fs::path& daten) {
         CGeraetedatenDlg dlg;
         dlg.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
         dlg.m_spaltenTitel = "Bezeichnung|d1|h1";
         dlg.m_spaltenBreiten = "120|50|50";
         dlg.m_datei = GeraetelistePfad(daten);
         dlg.show();
         const int zeilen = dlg.Liste()->topLevelItemCount();
         dlg.reject();
         return zeilen == static_cast<int>(LeseGeraeteliste(text).size()) &&
                static_cast<int>(LeseGeraeteliste(text).size()) ==
                    static_cast<int>(std::count(text.begin(), text.end(), ']'));
       }},
      {"signature texts", "#daten/#unterschriftentexte",
       [](CWerkSitzung&, const std::string& text, const fs::path& daten) {
         std::vector<std::string> eintraege;
         return LeseUnterschriften(UnterschriftenDatei(daten), eintraege) &&
                eintraege == LeseUnterschriftenText(text) &&
                eintraege.size() == static_cast<std::size_t>(std::count(text.begin(), text.end(), ']'));
       }},
      {"client addresses", "#daten/#auftraggeberadressen",
       [](CWerkSitzung&, const std::string& text, const fs::path& daten) {
         const AuftraggeberListe liste = LeseAuftraggeberDatei(daten);
         return liste.geoeffnet && liste.problem.empty() &&
                liste.eintraege.size() == static_cast<std::size_t>(std::count(text.begin(), text.end(), ']'));
       }},
  };
  return arten;
}

// Files the workbook reads only where they are used, not at the start.
bool ErstBeimGebrauch(const Dateiart& art) {
  const std::string name = art.name;
  return name == "extendable lists" || name == "device list" || name == "signature texts" || name == "client addresses";
}

// Where such a file is used, as a user meets it: its window opened and closed again (for the
// signature texts with a new entry). True when the user was told about `datei` there.
bool GebrauchtUndGenannt(const Dateiart& art, CWerkSitzung& sitzung, const fs::path& datei,
                         std::vector<werktest::Gezeigt>& meldungen) {
  const std::string name = art.name;
  const std::size_t vorher = meldungen.size();
  QObject kontext;
  if (name == "device list") {
    CGeraetedatenDlg dlg;
    dlg.m_listenTyp = CGeraetedatenDlg::kProctorZylinder;
    dlg.m_spaltenTitel = "Bezeichnung|d1|h1";
    dlg.m_spaltenBreiten = "120|50|50";
    dlg.m_datei = datei;
    dlg.show();
    dlg.reject();
  } else if (name == "signature texts") {
    CUnterschTexteDlg dlg(sitzung.DataFolder());
    dlg.show();
    werktest::BeiDialog<CUnterschriftentextBearbeitenDlg>(&kontext, [](CUnterschriftentextBearbeitenDlg* b) {
      QTest::keyClicks(b->findChild<QLineEdit*>(QStringLiteral("zeile1")), QStringLiteral("Neu"));
      b->accept();
    });
    werktest::Klicke(dlg.Knopf("neu"));
    werktest::Klicke(dlg.Knopf("schliessen"));
  } else if (name == "client addresses") {
    CAuftraggeberDlg dlg(sitzung);
    dlg.show();
    dlg.reject();
  } else {
    return true;
  }
  const QString dateiname = QString::fromStdString(datei.filename().string());
  for (std::size_t i = vorher; i < meldungen.size(); ++i)
    if (meldungen[i].text.contains(dateiname)) return true;
  return false;
}

struct Fall {
  std::size_t art;
  std::size_t variante;
};

class DateiartenTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<Fall> {};

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
  std::string name = std::string(Dateiarten()[info.param.art].name) + "_" + Dateivarianten()[info.param.variante].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::vector<Fall> AlleFaelle() {
  std::vector<Fall> faelle;
  for (std::size_t a = 0; a < Dateiarten().size(); ++a)
    for (std::size_t v = 0; v < Dateivarianten().size(); ++v) faelle.push_back({a, v});
  return faelle;
}

}  // namespace

TEST_P(DateiartenTest, LoadAndExitKeepEveryFileAndEveryRecordOrTellTheUser) {
  const Dateiart& art = Dateiarten()[GetParam().art];
  const testdaten::Dateivariante& variante = Dateivarianten()[GetParam().variante];
  fs::create_directories(daten() / "#daten/#comboboxtexte");
  ASSERT_TRUE(WriteTextFile(daten() / "#daten/#comboboxtexte/240312081530.werk.comboboxtexte", kComboTexte));
  ASSERT_TRUE(WriteTextFile(ListFilePath(daten()), kListen));
  ASSERT_TRUE(WriteTextFile(GeraetelistePfad(daten()), kGeraete));
  const fs::path datei = daten() / art.datei;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes)) << datei;
  const std::string varianteBytes = variante.mache(bytes);
  ASSERT_TRUE(WriteFileAtomic(datei, varianteBytes));
  const auto vorher = testdaten::AlleDateien(daten());

  bool allesDa = false;
  bool beimGebrauchGesagt = false;
  if (Starte(WerkPfad())) {
    allesDa = art.allesDa(app()->Sitzung(), FileBytesToText(varianteBytes), daten());
    beimGebrauchGesagt = ErstBeimGebrauch(art) && GebrauchtUndGenannt(art, app()->Sitzung(), datei, meldungen);
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  }
  app()->ExitInstance();

  bool gesagt = beimGebrauchGesagt;
  for (const werktest::Gezeigt& m : meldungen)
    gesagt = gesagt || m.text.contains(QString::fromStdString(datei.filename().string()));

  // The extendable lists are read where a value is chosen and written where one is added: a list
  // that could not be read is told about then, before anything is written, and stays as it is;
  // one that was read keeps every line.
  std::string listeVorher;
  ASSERT_TRUE(ReadFileBytes(ListFilePath(daten()), listeVorher));
  const ListValueResult neu = AddListValue(ListFilePath(daten()), "WERKDATEN_HALDE", "Halde 9");
  std::string listeNachher;
  ASSERT_TRUE(ReadFileBytes(ListFilePath(daten()), listeNachher));
  if (neu.file) {
    EXPECT_TRUE(neu.written);
    EXPECT_TRUE(testdaten::BehaeltJedeZeile(listeVorher, listeNachher));
  } else {
    EXPECT_NE(neu.file.error.find(ListFilePath(daten()).string()), std::string::npos) << neu.file.error;
    EXPECT_EQ(listeNachher, listeVorher);
    gesagt = gesagt || std::string(art.name) == "extendable lists";
  }
  fs::remove(ListFilePath(daten()).string() + "~");

  EXPECT_TRUE(allesDa || gesagt) << "neither every record used nor the user told";

  const auto nachher = testdaten::AlleDateien(daten());
  for (const auto& [name, alt] : vorher) {
    const auto it = nachher.find(name);
    ASSERT_NE(it, nachher.end()) << name << " is gone";
    if (it->second != alt) {
      EXPECT_TRUE(testdaten::BehaeltJedeZeile(alt, it->second)) << name << " lost records";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dateien, DateiartenTest, ::testing::ValuesIn(AlleFaelle()), FallName);

namespace {

// The proper bytes of a file kind: the demo's file, or what the tests put there.
std::string Vorlage(const Dateiart& art) {
  const std::string name = art.name;
  if (name == "remembered texts") return TextToFileBytes(kComboTexte);
  if (name == "extendable lists") return TextToFileBytes(kListen);
  if (name == "device list") return TextToFileBytes(kGeraete);
  std::string bytes;
  ReadFileBytes(fs::path(KALMORA_SOURCE_DIR) / "demo" / art.datei, bytes);
  return bytes;
}

// Where a file always holds a block after another: the writer puts the material after the regulations.
std::vector<std::string> Auch(const Dateiart& art) {
  return std::string(art.name) == "lab number" ? std::vector<std::string>{"MATERIALDEF_START"}
                                               : std::vector<std::string>{};
}

// Whether a cut before the first block can be told from a whole file: a list file cut there holds
// no list at all, as one that never had any; a lab-number file is always written with its blocks.
bool VorErstemBlock(const Dateiart& art) { return std::string(art.name) != "extendable lists"; }

std::vector<Fall> AlleSchnittFaelle() {
  std::vector<Fall> faelle;
  for (std::size_t a = 0; a < Dateiarten().size(); ++a)
    for (std::size_t s = 0;
         s <
         testdaten::Schnitte(Vorlage(Dateiarten()[a]), Auch(Dateiarten()[a]), VorErstemBlock(Dateiarten()[a])).size();
         ++s)
      faelle.push_back({a, s});
  return faelle;
}

std::string SchnittFallName(const ::testing::TestParamInfo<Fall>& info) {
  const Dateiart& art = Dateiarten()[info.param.art];
  return testdaten::TestName(
      std::string(art.name) + "_" +
      testdaten::Schnitte(Vorlage(art), Auch(art), VorErstemBlock(art))[info.param.variante].name);
}

class SchnittTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<Fall> {};

}  // namespace

// A file cut off (in half, or before any of its blocks' closing lines) is named before anything is
// judged or written, and nothing the user does writes it: not a start, not opening and closing
// every lab number's hub with "Schließen" (which judges the stored results), not "Beenden", not
// adding a value to a list, not a second start.
TEST_P(SchnittTest, ACutFileIsNamedAndNothingWritesIt) {
  const Dateiart& art = Dateiarten()[GetParam().art];
  const testdaten::Schnitt schnitt =
      testdaten::Schnitte(Vorlage(art), Auch(art), VorErstemBlock(art))[GetParam().variante];
  fs::create_directories(daten() / "#daten/#comboboxtexte");
  ASSERT_TRUE(WriteTextFile(daten() / "#daten/#comboboxtexte/240312081530.werk.comboboxtexte", kComboTexte));
  ASSERT_TRUE(WriteTextFile(ListFilePath(daten()), kListen));
  ASSERT_TRUE(WriteTextFile(GeraetelistePfad(daten()), kGeraete));
  const fs::path datei = daten() / art.datei;
  ASSERT_TRUE(WriteFileAtomic(datei, schnitt.bytes));
  const QString name = QString::fromStdString(datei.filename().string());

  for (int start = 1; start <= 2; ++start) {
    meldungen.clear();
    if (Starte(WerkPfad())) {
      auto* seite = qobject_cast<CPP_1*>(app()->MainFrame()->View()->Seite(1));
      ASSERT_NE(seite, nullptr);
      for (int zeile = 0; zeile < seite->Liste()->Zeilen(); ++zeile) {
        seite->Liste()->WaehleZeile(zeile);
        werktest::BeiDialog<CLabornrDlg>(seite, [](CLabornrDlg* hub) { werktest::Klicke(hub->SchliessenKnopf()); });
        werktest::Klicke(seite->BearbeitenButton());
      }
      bool genannt = false;
      for (const werktest::Gezeigt& m : meldungen) genannt = genannt || m.text.contains(name);
      EXPECT_TRUE(genannt || ErstBeimGebrauch(art)) << start << ": the cut file is not named at the start";
      // Named where it is used, and not written there.
      EXPECT_TRUE(GebrauchtUndGenannt(art, app()->Sitzung(), datei, meldungen))
          << start << ": the cut file is not named where it is used";
      QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    }
    app()->ExitInstance();
  }

  const ListValueResult neu = AddListValue(ListFilePath(daten()), "WERKDATEN_HALDE", "Halde 9");
  if (std::string(art.name) == "extendable lists") {
    EXPECT_FALSE(neu.file);
    EXPECT_NE(neu.file.error.find(ListFilePath(daten()).string()), std::string::npos) << neu.file.error;
  }
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, schnitt.bytes) << "the cut file was written";
}

INSTANTIATE_TEST_SUITE_P(Schnitte, SchnittTest, ::testing::ValuesIn(AlleSchnittFaelle()), SchnittFallName);

namespace {

class BeschaedigteLabornummerTest : public werktest::WerkTestUmgebung {};

}  // namespace

// HO-24-001 cut in half, and cut at the line end before its material: named at the start, not
// offered on the lab-number page, and the question before its report's PDF names the damage
// instead of leaving every row of it "nicht geprüft".
TEST_F(BeschaedigteLabornummerTest, ItIsNamedAtStartAndByItsReport) {
  const fs::path datei = daten() / "#daten/#labornummern/#240405101233.labnr";
  std::string ganz;
  ASSERT_TRUE(ReadFileBytes(datei, ganz));
  for (const std::string& bytes :
       {testdaten::MittenInDerZeileAbgeschnitten(ganz), ganz.substr(0, ganz.find("MATERIALDEF_START"))}) {
    ASSERT_TRUE(WriteFileAtomic(datei, bytes));
    meldungen.clear();
    ASSERT_TRUE(StarteDemoWerk());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("#240405101233.labnr\" ist unvollständig")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("nicht verändert"))) << meldungen[0].text.toStdString();
    CWerkSitzung& sitzung = app()->Sitzung();
    EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 4u);
    EXPECT_EQ(sitzung.LaborNummern().LaborNrPfade().count("HO-24-001"), 0u);
    meldungen.clear();
    const ZEUGN_ITEM* zeugnis = nullptr;
    for (std::size_t i = 0; i < sitzung.Zeugnisse().Anzahl(); ++i)
      if (sitzung.Zeugnisse().Hole(i)->pfad.filename() == "#240610090000.zeugn") zeugnis = sitzung.Zeugnisse().Hole(i);
    ASSERT_NE(zeugnis, nullptr);
    EXPECT_FALSE(FrageVorDemDruck(sitzung, *zeugnis, "001", nullptr));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Labornummer HO-24-001: ihre Datei ist unvollständig")))
        << meldungen[0].text.toStdString();
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    app()->ExitInstance();
    std::string nachher;
    ASSERT_TRUE(ReadFileBytes(datei, nachher));
    EXPECT_EQ(nachher, bytes);
  }
}

// HO-24-002 cut right before "VORSCHRIFTEN_START": every value line is still in it, the blocks are
// gone. Named at the start as cut, not offered, named by the question before its report's PDF; the
// hub's "Schließen" on every lab number, "Beenden" and a second start leave its bytes alone.
TEST_F(BeschaedigteLabornummerTest, ACutBeforeTheRegulationsIsNamedAndNeverWritten) {
  const fs::path datei = daten() / "#daten/#labornummern/#240418133507.labnr";
  std::string ganz;
  ASSERT_TRUE(ReadFileBytes(datei, ganz));
  const std::size_t vorschriften = ganz.find("VORSCHRIFTEN_START");
  ASSERT_NE(vorschriften, std::string::npos);
  const std::string bytes = ganz.substr(0, vorschriften);
  ASSERT_NE(bytes.find("LABORNUMMER=HO-24-002\r\n"), std::string::npos);
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    meldungen.clear();
    ASSERT_TRUE(StarteDemoWerk());
    bool genannt = false;
    for (const werktest::Gezeigt& m : meldungen)
      genannt = genannt || m.text.contains(QStringLiteral("#240418133507.labnr\" ist unvollständig"));
    EXPECT_TRUE(genannt) << "the cut file is not named at the start";
    EXPECT_EQ(meldungen.size(), 1u);
    CWerkSitzung& sitzung = app()->Sitzung();
    EXPECT_EQ(sitzung.LaborNummern().LaborNrPfade().count("HO-24-002"), 0u);
    auto* seite = qobject_cast<CPP_1*>(app()->MainFrame()->View()->Seite(1));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->Liste()->Zeilen(), 4);
    for (int zeile = 0; zeile < seite->Liste()->Zeilen(); ++zeile) {
      seite->Liste()->WaehleZeile(zeile);
      werktest::BeiDialog<CLabornrDlg>(seite, [](CLabornrDlg* hub) { werktest::Klicke(hub->SchliessenKnopf()); });
      werktest::Klicke(seite->BearbeitenButton());
    }
    meldungen.clear();
    const ZEUGN_ITEM* zeugnis = nullptr;
    for (std::size_t i = 0; i < sitzung.Zeugnisse().Anzahl(); ++i)
      if (sitzung.Zeugnisse().Hole(i)->pfad.filename() == "#240702141500.zeugn") zeugnis = sitzung.Zeugnisse().Hole(i);
    ASSERT_NE(zeugnis, nullptr);
    EXPECT_FALSE(FrageVorDemDruck(sitzung, *zeugnis, "002", nullptr));
    genannt = false;
    for (const werktest::Gezeigt& m : meldungen)
      genannt = genannt || m.text.contains(QStringLiteral("Labornummer HO-24-002: ihre Datei ist unvollständig"));
    EXPECT_TRUE(genannt) << "the report's question does not name the cut file";
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    app()->ExitInstance();
    std::string nachher;
    ASSERT_TRUE(ReadFileBytes(datei, nachher));
    EXPECT_EQ(nachher, bytes) << "the cut file was written";
  }
}

namespace {

// A list of the workbook that names files, and how many records its files give.
struct Listenart {
  const char* name;
  testdaten::Namensliste (*liste)(const fs::path& daten);
  std::size_t anzahl;
  std::size_t (*geladen)(CWerkSitzung& s, const fs::path& daten);
  bool werkSchreibt;  // the workbook writes the list again when it differs from its records
};

const std::vector<Listenart>& Listenarten() {
  static const std::vector<Listenart> arten = {
      {"lab-number index",
       [](const fs::path& d) {
         return testdaten::Namensliste{d / "#daten/#labornummern/#240312081530.werkLabnrs", d / "#daten/#labornummern",
                                       "LABORNUMMER", ".DELETED"};
       },
       5, [](CWerkSitzung& s, const fs::path&) { return s.LaborNummern().Anzahl(); }, true},
      {"report index",
       [](const fs::path& d) {
         return testdaten::Namensliste{d / "#daten/#werke/#240312081530.werkzeugn", d / "#daten/#zeugnisse", "NR",
                                       ".DELETED"};
       },
       2, [](CWerkSitzung& s, const fs::path&) { return s.Zeugnisse().Anzahl(); }, true},
      {"material list",
       [](const fs::path& d) {
         return testdaten::Namensliste{d / "#daten/#materialien/#240312081530.werkSortels", d / "#daten/#materialien",
                                       "BEZEICHNUNG", "~"};
       },
       3, [](CWerkSitzung&, const fs::path& d) { return LadeWerkMaterialien(d, werktest::kWerkId).size(); }, false},
  };
  return arten;
}

class ListenNamenTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<Fall> {};

std::string ListenFallName(const ::testing::TestParamInfo<Fall>& info) {
  std::string name =
      std::string(Listenarten()[info.param.art].name) + "_" + testdaten::Namensvarianten()[info.param.variante].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::vector<Fall> AlleListenFaelle() {
  std::vector<Fall> faelle;
  for (std::size_t a = 0; a < Listenarten().size(); ++a)
    for (std::size_t v = 0; v < testdaten::Namensvarianten().size(); ++v) faelle.push_back({a, v});
  return faelle;
}

}  // namespace

// Every list names its files as a Windows share does, regardless of case: through two starts and
// "Beenden", every file the list names is used once, a file that differs only in case from a
// listed one is used as well (or named), a deleted file's line and a refused line whose file is
// listed again go without a word, and nothing is named again at the second start.
TEST_P(ListenNamenTest, EveryListedFileOnceAndNothingHiddenOrNamedAgain) {
  const Listenart& art = Listenarten()[GetParam().art];
  const testdaten::Namensvariante& variante = testdaten::Namensvarianten()[GetParam().variante];
  const testdaten::Namensliste liste = art.liste(daten());
  const std::string zwilling = testdaten::ZwillingsName(testdaten::ListenZeilen(liste).at(1));
  variante.mache(liste);
  const std::size_t erwartet = variante.erwartet == testdaten::Erwartet::Alle        ? art.anzahl
                               : variante.erwartet == testdaten::Erwartet::EinerMehr ? art.anzahl + 1
                                                                                     : art.anzahl - 1;
  const QString listenName = QString::fromStdString(liste.datei.filename().string());
  for (int start = 1; start <= 2; ++start) {
    meldungen.clear();
    ASSERT_TRUE(Starte(WerkPfad())) << start;
    const std::size_t geladen = art.geladen(app()->Sitzung(), daten());
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    app()->ExitInstance();
    bool zwillingGenannt = false;
    for (const werktest::Gezeigt& m : meldungen) {
      zwillingGenannt = zwillingGenannt || m.text.contains(QString::fromStdString(zwilling));
      // Taking a file back is told; a warning about the list is not, and at the second start
      // nothing about it at all.
      if (m.text.contains(listenName)) {
        EXPECT_TRUE(start == 1 && m.icon == QMessageBox::Information) << start << ": " << m.text.toStdString();
      }
    }
    if (variante.erwartet == testdaten::Erwartet::EinerMehr && zwillingGenannt) {
      EXPECT_GE(geladen, art.anzahl) << start;
    } else {
      EXPECT_EQ(geladen, erwartet) << start;
    }
    if (art.werkSchreibt) {
      EXPECT_EQ(testdaten::ListenFehler(liste), "") << start;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Listen, ListenNamenTest, ::testing::ValuesIn(AlleListenFaelle()), ListenFallName);

namespace {

class DatenpfadTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<std::size_t> {};

}  // namespace

TEST_P(DatenpfadTest, StartWorksOnTheNamedFolderOrSaysWhatIsWrongWithTheDataPathFile) {
  testdaten::PruefeDatenpfadLauf(
      testdaten::Datenpfadvarianten()[GetParam()], *app(), dir.path(), daten(), [this] { return StarteDemoWerk(); },
      [](bool gestartet) {
        if (gestartet) QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
        app()->ExitInstance();
      });
}

INSTANTIATE_TEST_SUITE_P(Varianten, DatenpfadTest,
                         ::testing::Range<std::size_t>(0, testdaten::Datenpfadvarianten().size()),
                         testdaten::DatenpfadFallName);

namespace {

// A reference file of "#systemdaten": whether the workbook got everything the proper file holds,
// and what it says it does when it cannot use the file.
struct Referenzart {
  const char* datei;
  bool (*allesDa)(CWerkSitzung&, const std::string& text);
  const char* folge;
};

const std::vector<Referenzart>& Referenzarten() {
  static const std::vector<Referenzart> arten = {
      {"#nennkornsiebe",
       [](CWerkSitzung& s, const std::string& text) {
         NennkornsiebMap erwartet;
         LeseNennkornsiebeText(text, erwartet);
         return s.Nennkornsiebe() == erwartet;
       },
       "das Programm wird beendet"},
      {"#vorschriften",
       [](CWerkSitzung& s, const std::string& text) {
         VorschriftenListe erwartet;
         LeseVorschriftenText(erwartet, text);
         return s.Vorschriften() == erwartet;
       },
       "Das Werk wird ohne Vorschriften geöffnet"},
  };
  return arten;
}

using testdaten::Referenzfall;

class ReferenzdateiTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<Referenzfall> {};

std::string ReferenzName(const ::testing::TestParamInfo<Referenzfall>& info) {
  return testdaten::ReferenzfallName(Referenzarten()[info.param.art].datei, info.param);
}

}  // namespace

TEST_P(ReferenzdateiTest, StartUsesTheWholeFileOrSaysWhatIsWrongAndWhatFollows) {
  const Referenzart& art = Referenzarten()[GetParam().art];
  const fs::path datei = dir / "#systemdaten" / art.datei;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  testdaten::Referenzvarianten()[GetParam().variante].lege(datei, bytes);

  bool allesDa = false;
  const bool gestartet = StarteDemoWerk();
  if (gestartet) {
    allesDa = art.allesDa(app()->Sitzung(), FileBytesToText(bytes));
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  }
  app()->ExitInstance();

  bool gesagt = false;
  for (const werktest::Gezeigt& m : meldungen) {
    const std::string text = m.text.toStdString();
    gesagt = gesagt || (text.find(datei.string()) != std::string::npos && text.find(art.folge) != std::string::npos);
  }
  EXPECT_TRUE(gestartet ? allesDa || gesagt : gesagt) << "neither the whole file used nor the user told";
}

INSTANTIATE_TEST_SUITE_P(Referenzdaten, ReferenzdateiTest,
                         ::testing::ValuesIn(testdaten::AlleReferenzfaelle(Referenzarten().size())), ReferenzName);

}  // namespace kalmora

namespace kalmora {

namespace {

class KuerzelTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<std::size_t> {};

// Every form a reference file may be found in, and those of a file users keep with an editor: saved
// with a byte-order mark, as UTF-8, or holding nothing an abbreviation can be taken from.
const std::vector<testdaten::Referenzvariante>& KuerzelVarianten() {
  static const std::vector<testdaten::Referenzvariante> varianten = [] {
    std::vector<testdaten::Referenzvariante> v = testdaten::Referenzvarianten();
    const auto lege = [](std::string (*mache)(const std::string&)) {
      return [mache](const fs::path& datei, const std::string& b) { WriteFileAtomic(datei, mache(b)); };
    };
    v.push_back({"byte-order mark", lege([](const std::string& b) { return "\xEF\xBB\xBF" + b; })});
    v.push_back(
        {"UTF-8 with byte-order mark", lege([](const std::string& b) { return "\xEF\xBB\xBF" + DecodeCp1252(b); })});
    v.push_back({"UTF-8", lege([](const std::string& b) { return DecodeCp1252(b); })});
    v.push_back({"blank lines only", lege([](const std::string&) { return std::string("\r\n\r\n  \r\n"); })});
    v.push_back({"no line with an equals sign",
                 lege([](const std::string&) { return std::string("TLG-Asph\r\nTLG-SoB\r\n"); })});
    // Lines that can never give an abbreviation.
    v.push_back({"every line indented by a blank", lege([](const std::string& b) {
                   std::string t = " " + b;
                   ReplaceAll(t, "\n", "\n ");
                   return t.substr(0, t.size() - 1);
                 })});
    v.push_back(
        {"a second byte-order mark", lege([](const std::string& b) { return "\xEF\xBB\xBF\xEF\xBB\xBF" + b; })});
    v.push_back({"two valid lines and two without an equals sign", lege([](const std::string& b) {
                   const std::size_t zweite = b.find('\n', b.find('\n') + 1);
                   return b.substr(0, zweite + 1) + "TLG-Bet\r\nSoB\r\n";
                 })});
    v.push_back({"a lone CR inside an abbreviation", lege([](const std::string& b) {
                   std::string t = b;
                   ReplaceAll(t, "008=DBS", "008=SD\rB");
                   return t;
                 })});
    v.push_back({"a control byte inside an abbreviation", lege([](const std::string& b) {
                   std::string t = b;
                   ReplaceAll(t, "008=DBS",
                              "008=SD\x01"
                              "B");
                   return t;
                 })});
    // Which of two abbreviations is meant cannot be told: the user learns of both.
    v.push_back(
        {"a duplicate ID with another abbreviation", lege([](const std::string& b) { return b + "001=ANDERS\r\n"; })});
    return v;
  }();
  return varianten;
}

std::string KuerzelFallName(const ::testing::TestParamInfo<std::size_t>& info) {
  return testdaten::TestName(KuerzelVarianten()[info.param].name);
}

// What a new report keeps of the demo's abbreviations, by variant, and whether the user is told of
// lines that give none; absent: it gets none, and the user is told why.
struct Erwartung {
  std::optional<std::string> kuerzel;
  bool genannt = false;
};
Erwartung ErwarteteKuerzel(const std::string& variante) {
  const std::string alle =
      "[001=TLG-Asph][002=TLG-SoB][003=TLG-Bet][004=SoB][005=Beton][006=13242][007=M\xC3\xB6rtel][008=DBS]";
  if (variante == "lone-CR line ends" || variante == "LF only" || variante == "byte-order mark" ||
      variante == "UTF-8 with byte-order mark")
    return {alle};
  if (variante == "missing first line") return {alle.substr(alle.find(']') + 1)};  // nothing tells it apart
  if (variante == "missing") return {std::string()};  // an installation without abbreviations
  if (variante == "a duplicate ID with another abbreviation") return {alle + "[001=ANDERS]", true};
  if (variante == "a second byte-order mark") return {alle.substr(alle.find(']') + 1), true};
  if (variante == "two valid lines and two without an equals sign") return {alle.substr(0, alle.find("[003")), true};
  if (variante == "a lone CR inside an abbreviation" || variante == "a control byte inside an abbreviation")
    return {alle.substr(0, alle.find("[008")), true};
  return {};
}

}  // namespace

// The regulation abbreviations in every form they may be found in the data folder: the workbook
// opens the plant, and "Neu" on the reports page, driven as a user does, makes a report that keeps
// what the file holds; or the user is told at the start which file cannot be used, why and what
// follows, and "Neu" makes no report whose numbers would lack the abbreviations for good.
TEST_P(KuerzelTest, NewReportKeepsWhatTheFileHoldsOrNoneIsMadeAndTheUserIsTold) {
  const std::string variante = KuerzelVarianten()[GetParam()].name;
  const fs::path datei = daten() / std::string(kVorschriftenKuerzelDatei);
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  KuerzelVarianten()[GetParam()].lege(datei, bytes);
  const Erwartung erwartung = ErwarteteKuerzel(variante);
  const std::optional<std::string>& erwartet = erwartung.kuerzel;

  ASSERT_TRUE(StarteDemoWerk());
  const auto genannt = [&] {
    for (const werktest::Gezeigt& m : meldungen)
      if (m.text.contains(QString::fromStdString(datei.string()))) return true;
    return false;
  };
  if (erwartet) {
    EXPECT_EQ(genannt(), erwartung.genannt);
    EXPECT_EQ(meldungen.size(), erwartung.genannt ? 1u : 0u);
  } else {
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(genannt()) << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8("wird kein neuer Prüfbericht angelegt")))
        << meldungen[0].text.toStdString();
  }
  meldungen.clear();

  auto* seite = qobject_cast<CPP_2*>(app()->MainFrame()->View()->Seite(2));
  ASSERT_NE(seite, nullptr);
  bool dialog = false;
  {
    QObject kontext;
    werktest::BeiDialog<CZeugnNeuDlg>(&kontext, [&dialog](CZeugnNeuDlg* dlg) {
      dialog = true;
      QTest::keyClicks(dlg->NummerFeld(), QStringLiteral("42"));
      dlg->accept();
    });
    werktest::Klicke(seite->NeuButton());
  }
  const CZeugnisBestand& zeugnisse = app()->Sitzung().Zeugnisse();
  if (erwartet) {
    EXPECT_TRUE(dialog);
    ASSERT_EQ(zeugnisse.Anzahl(), 3u);
    const ZEUGN_ITEM* neu = zeugnisse.Hole(2);
    EXPECT_EQ(neu->Wert("VORSCHRIFTENKUERZEL"), *erwartet);
  } else {
    EXPECT_FALSE(dialog);
    EXPECT_EQ(zeugnisse.Anzahl(), 2u);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8("Ein neuer Prüfbericht kann nicht angelegt werden")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(genannt()) << meldungen[0].text.toStdString();
    EXPECT_EQ(FilesWithEnding(daten() / "#daten/#zeugnisse", ".zeugn").size(), 2u);
  }
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Kuerzel, KuerzelTest, ::testing::Range<std::size_t>(0, KuerzelVarianten().size()),
                         KuerzelFallName);

}  // namespace kalmora

namespace kalmora {

namespace {

class DoppelteIdTest : public werktest::WerkTestUmgebung {};

}  // namespace

// The shipped regulations naming one regulation twice: the workbook opens with both entries, as
// the list keeps them, names the file, the regulation and both lines at the start, and leaves the
// file as it is.
TEST_F(DoppelteIdTest, ARegulationTwiceIsNamedAtTheStart) {
  const fs::path datei = dir / "#systemdaten" / std::string(kVorschriftenDatei);
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t zeilen = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  bytes +=
      "VORSCHRIFT_START\r\nID=001\r\nNAT_BEZ=zweimal\r\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\r\nVORSCHRIFT_STOPP\r\n";
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  VorschriftenListe erwartet;
  LeseVorschriftenText(erwartet, FileBytesToText(bytes));

  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_EQ(app()->Sitzung().Vorschriften(), erwartet);
  bool genannt = false;
  for (const werktest::Gezeigt& m : meldungen)
    genannt = genannt || m.text.contains(QString::fromStdString(
                             ShownPath(datei) + "\" nennt die Vorschrift \"001\" zweimal (Zeilen 6 und " +
                             std::to_string(zeilen + 2) + ")"));
  EXPECT_TRUE(genannt) << (meldungen.empty() ? std::string() : meldungen[0].text.toStdString());
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  app()->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

}  // namespace kalmora

namespace kalmora {

// The plant file naming its ID twice: the workbook names the file and both lines, does not open
// the plant, and leaves the file as it is.
TEST_F(DoppelteIdTest, APlantFileWithTwoIdsIsNamedAndNotOpened) {
  const fs::path datei = daten() / werktest::kWerkDatei;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t erste = [&] {
    std::size_t nummer = 1;
    for (const std::string& z : SplitLines(FileBytesToText(bytes))) {
      if (z.rfind("ID=", 0) == 0) return nummer;
      ++nummer;
    }
    return std::size_t{0};
  }();
  ASSERT_NE(erste, 0u);
  const std::size_t zweite = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  bytes += "ID=240312081531\r\n";
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  EXPECT_FALSE(Starte(WerkPfad()));
  app()->ExitInstance();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(
      QString::fromStdString(ShownPath(datei) + "\" nennt die Werks-ID zweimal (Zeilen " + std::to_string(erste) +
                             " und " + std::to_string(zweite) + ")")))
      << meldungen[0].text.toStdString();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

}  // namespace kalmora

namespace kalmora {

// The remembered texts naming a key on two lines: named at the start with both lines, the later
// list offered, and the file left as it is after "Beenden", though a text was remembered.
TEST_F(DoppelteIdTest, ARememberedTextKeyOnTwoLinesIsNamedAndTheFileKept) {
  fs::create_directories(daten() / "#daten/#comboboxtexte");
  const fs::path datei = daten() / "#daten/#comboboxtexte/240312081530.werk.comboboxtexte";
  const std::string bytes = TextToFileBytes(std::string(kComboTexte) + "[LASTBEM_PC_FROST][stark verwittert]\n");
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_EQ(app()->Sitzung().ComboTexte().Get("LASTBEM_PC_FROST"), "stark verwittert");
  app()->Sitzung().ComboTexte().Prepend("PRUEFKOERNUNG_PC_LA_SPLITT", "4/8");
  bool genannt = false;
  for (const werktest::Gezeigt& m : meldungen)
    genannt =
        genannt || m.text.contains(QString::fromStdString(
                       ShownPath(datei) + "\" nennt den Schlüssel \"LASTBEM_PC_FROST\" zweimal (Zeilen 1 und 4)"));
  EXPECT_TRUE(genannt);
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  app()->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

}  // namespace kalmora

namespace kalmora {

// HO-24-001 whose material names a regulation in a second block: named at the start with the
// lines, not offered on the lab-number page, named by its report's question, and left as it is by
// opening and closing every hub and "Beenden".
TEST_F(DoppelteIdTest, ALabNumberWithARegulationTwiceInItsMaterialIsNamedAndKept) {
  const fs::path datei = daten() / "#daten/#labornummern/#240405101233.labnr";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::string block = "VORSCHRIFT_START\r\nID=001\r\nRELEVANT=1\r\nVORSCHRIFT_STOPP\r\n";
  bytes.insert(bytes.find("MATERIALDEF_STOPP"), block);
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  ASSERT_TRUE(StarteDemoWerk());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(
      meldungen[0].text.contains(QStringLiteral("#240405101233.labnr\" nennt in ihrer Materialdefinition "
                                                "die Vorschrift \"001\" zweimal (Zeilen ")))
      << meldungen[0].text.toStdString();
  CWerkSitzung& sitzung = app()->Sitzung();
  EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 4u);
  meldungen.clear();
  const ZEUGN_ITEM* zeugnis = nullptr;
  for (std::size_t i = 0; i < sitzung.Zeugnisse().Anzahl(); ++i)
    if (sitzung.Zeugnisse().Hole(i)->pfad.filename() == "#240610090000.zeugn") zeugnis = sitzung.Zeugnisse().Hole(i);
  ASSERT_NE(zeugnis, nullptr);
  EXPECT_FALSE(FrageVorDemDruck(sitzung, *zeugnis, "001", nullptr));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(
      meldungen[0].text.contains(QStringLiteral("Labornummer HO-24-001: ihre Datei nennt in ihrer "
                                                "Materialdefinition die Vorschrift \"001\" zweimal")))
      << meldungen[0].text.toStdString();
  auto* seite = qobject_cast<CPP_1*>(app()->MainFrame()->View()->Seite(1));
  ASSERT_NE(seite, nullptr);
  for (int zeile = 0; zeile < seite->Liste()->Zeilen(); ++zeile) {
    seite->Liste()->WaehleZeile(zeile);
    werktest::BeiDialog<CLabornrDlg>(seite, [](CLabornrDlg* hub) { werktest::Klicke(hub->SchliessenKnopf()); });
    werktest::Klicke(seite->BearbeitenButton());
  }
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  app()->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

}  // namespace kalmora

namespace kalmora {

// A report naming its number on two lines: named at the start with both lines, not shown, and
// left as it is by "Beenden"; its index line stays.
TEST_F(DoppelteIdTest, AReportWithItsNumberTwiceIsNamedAndKept) {
  const fs::path datei = daten() / "#daten/#zeugnisse/#240610090000.zeugn";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t zweite = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  bytes += "NR=99/1-#/24\r\n";
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  const fs::path index = daten() / "#daten/#werke/#240312081530.werkzeugn";
  std::string indexVorher;
  ASSERT_TRUE(ReadFileBytes(index, indexVorher));
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_EQ(app()->Sitzung().Zeugnisse().Anzahl(), 1u);
  bool genannt = false;
  for (const werktest::Gezeigt& m : meldungen)
    genannt =
        genannt || (m.text.contains(QStringLiteral("#240610090000.zeugn")) &&
                    m.text.contains(QString::fromStdString("nennt die Nummer des Prüfberichts zweimal (Zeilen ")) &&
                    m.text.contains(QString::fromStdString(" und " + std::to_string(zweite) + ").")));
  EXPECT_TRUE(genannt) << (meldungen.empty() ? std::string() : meldungen[0].text.toStdString());
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  app()->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
  std::string indexNachher;
  ASSERT_TRUE(ReadFileBytes(index, indexNachher));
  EXPECT_EQ(indexNachher, indexVorher);
}

}  // namespace kalmora

namespace kalmora {

// The nominal sieves naming a size on two lines: the workbook opens with the later line's sieve,
// names the file, the size and both lines, and leaves the file as it is.
TEST_F(DoppelteIdTest, ANominalSizeOnTwoLinesIsNamedAtTheStart) {
  const fs::path datei = dir / "#systemdaten" / std::string(kNennkornsiebeDatei);
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t stopp = bytes.find("NENNKORN_SIEB_STOPP");
  const std::size_t zweite = static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + stopp, '\n')) + 1;
  const std::size_t erste =
      static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + bytes.find("\n32=") + 1, '\n')) + 1;
  bytes.insert(stopp, "32=33\r\n");
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_EQ(app()->Sitzung().Nennkornsiebe().at("32"), "33");
  bool genannt = false;
  for (const werktest::Gezeigt& m : meldungen)
    genannt = genannt || m.text.contains(
                             QString::fromStdString(ShownPath(datei) + "\" nennt das Nennkorn \"32\" zweimal (Zeilen " +
                                                    std::to_string(erste) + " und " + std::to_string(zweite) + ")"));
  EXPECT_TRUE(genannt) << (meldungen.empty() ? std::string() : meldungen[0].text.toStdString());
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  app()->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

}  // namespace kalmora
