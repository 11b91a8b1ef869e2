// The files the material program reads, in every form they may reach the shared folder in, loaded
// through its own start, material list and "Beenden" with no change by the user: afterwards every
// file holds what it held, and every listed material is shown or the user was told which file
// could not be read.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "common/ComboTextStore.h"
#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/MaterialienDlg.h"
#include "sortel/ui/SortelTestUmgebung.h"
#include "testing/Dateivarianten.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/Referenzdaten.h"
#include "sortel/Sollkurven.h"
#include "testing/Datenpfadvarianten.h"
#include "testing/ui/Datenpfadlauf.h"
#include "testing/Referenzvarianten.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialListe.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using testdaten::Dateivarianten;

constexpr const char* kComboTexte = "[KATEGORIE_LA][LA<t>30<n>|LA<t>25<n>]\n[SIEBTURM][Basisturm 1]\n";

struct Dateiart {
  const char* name;
  const char* datei;
  // Every record of the file (as read from `text`) shows in the program.
  std::function<bool(const CMaterialienDlg&, CComboTextStore&, const std::string& text)> allesDa;
};

const std::vector<Dateiart>& Dateiarten() {
  static const std::vector<Dateiart> arten = {
      {"material", "#daten/#materialien/#240312090512.material",
       [](const CMaterialienDlg& dlg, CComboTextStore&, const std::string&) { return dlg.Zeilen().size() == 3; }},
      // Every material of the plant, whatever the list lost.
      {"material list", "#daten/#materialien/#240312081530.werkSortels",
       [](const CMaterialienDlg& dlg, CComboTextStore&, const std::string&) { return dlg.Zeilen().size() == 3; }},
      {"remembered texts", "#daten/#comboboxtexte/240312081530.sortel.comboboxtexte",
       [](const CMaterialienDlg&, CComboTextStore& texte, const std::string& text) {
         CComboTextStore::EntryMap erwartet;
         ParseComboTextFile(text, erwartet);
         for (const auto& [key, liste] : erwartet)
           if (texte.Get(key) != liste) return false;
         return true;
       }},
  };
  return arten;
}

struct Fall {
  std::size_t art;
  std::size_t variante;
};

class SortelDateiartenTest : public SortelTestUmgebung, public ::testing::WithParamInterface<Fall> {};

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

TEST_P(SortelDateiartenTest, LoadAndExitKeepEveryFileAndEveryRecordOrTellTheUser) {
  const Dateiart& art = Dateiarten()[GetParam().art];
  const testdaten::Dateivariante& variante = Dateivarianten()[GetParam().variante];
  fs::create_directories(daten() / "#daten/#comboboxtexte");
  ASSERT_TRUE(WriteTextFile(daten() / "#daten/#comboboxtexte/240312081530.sortel.comboboxtexte", kComboTexte));
  const fs::path datei = daten() / art.datei;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes)) << datei;
  const std::string varianteBytes = variante.mache(bytes);
  ASSERT_TRUE(WriteFileAtomic(datei, varianteBytes));
  const auto vorher = testdaten::AlleDateien(daten());

  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  bool allesDa = false;
  if (Starte()) {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    dlg.show();
    allesDa = art.allesDa(dlg, app()->ComboTexte(), FileBytesToText(varianteBytes));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
  }
  app()->ExitInstance();

  bool gesagt = false;
  for (const QString& m : meldungen) gesagt = gesagt || m.contains(QString::fromStdString(datei.filename().string()));
  EXPECT_TRUE(allesDa || gesagt) << "neither every record shown nor the user told";

  const auto nachher = testdaten::AlleDateien(daten());
  for (const auto& [name, alt] : vorher) {
    const auto it = nachher.find(name);
    ASSERT_NE(it, nachher.end()) << name << " is gone";
    if (it->second != alt) {
      EXPECT_TRUE(testdaten::BehaeltJedeZeile(alt, it->second)) << name << " lost records";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dateien, SortelDateiartenTest, ::testing::ValuesIn(AlleFaelle()), FallName);

namespace {

// The files the material program reads at its start: those above, and the order file.
struct Schnittart {
  const char* name;
  const char* datei;
};

const std::vector<Schnittart>& Schnittarten() {
  static const std::vector<Schnittart> arten = [] {
    std::vector<Schnittart> v;
    for (const Dateiart& a : Dateiarten()) v.push_back({a.name, a.datei});
    v.push_back({"order file", "#daten/#materialien/#reihenfolge_werkid_240312081530"});
    return v;
  }();
  return arten;
}

std::string SchnittVorlage(const Schnittart& art) {
  if (std::string(art.name) == "remembered texts") return TextToFileBytes(kComboTexte);
  std::string bytes;
  ReadFileBytes(fs::path(KALMORA_SOURCE_DIR) / "demo" / art.datei, bytes);
  return bytes;
}

// A material cut before its first regulation is a material without one, as "Neu" makes it.
bool VorErstemBlock(const Schnittart& art) { return std::string(art.name) != "material"; }

std::vector<Fall> AlleSchnittFaelle() {
  std::vector<Fall> faelle;
  for (std::size_t a = 0; a < Schnittarten().size(); ++a)
    for (std::size_t s = 0;
         s < testdaten::Schnitte(SchnittVorlage(Schnittarten()[a]), {}, VorErstemBlock(Schnittarten()[a])).size(); ++s)
      faelle.push_back({a, s});
  return faelle;
}

std::string SchnittFallName(const ::testing::TestParamInfo<Fall>& info) {
  const Schnittart& art = Schnittarten()[info.param.art];
  return testdaten::TestName(
      std::string(art.name) + "_" +
      testdaten::Schnitte(SchnittVorlage(art), {}, VorErstemBlock(art))[info.param.variante].name);
}

class SortelSchnittTest : public SortelTestUmgebung, public ::testing::WithParamInterface<Fall> {};

}  // namespace

// A file cut off (in half, or before any of its blocks' closing lines) is named at the start, and
// nothing the user does writes it: not "Ändern" with OK on every material shown, not moving the
// top row down and back, not "Beenden", not a second start.
TEST_P(SortelSchnittTest, ACutFileIsNamedAndNothingWritesIt) {
  const Schnittart& art = Schnittarten()[GetParam().art];
  const testdaten::Schnitt schnitt =
      testdaten::Schnitte(SchnittVorlage(art), {}, VorErstemBlock(art))[GetParam().variante];
  fs::create_directories(daten() / "#daten/#comboboxtexte");
  ASSERT_TRUE(WriteTextFile(daten() / "#daten/#comboboxtexte/240312081530.sortel.comboboxtexte", kComboTexte));
  const fs::path datei = daten() / art.datei;
  ASSERT_TRUE(WriteFileAtomic(datei, schnitt.bytes));
  const QString name = QString::fromStdString(datei.filename().string());

  for (int start = 1; start <= 2; ++start) {
    std::vector<QString> meldungen;
    CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
      meldungen.push_back(m.text);
      return QMessageBox::Ok;
    });
    if (Starte()) {
      CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
      dlg.show();
      auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("liste"));
      ASSERT_NE(liste, nullptr);
      for (int zeile = 0; zeile < liste->topLevelItemCount(); ++zeile) {
        liste->clearSelection();
        liste->setCurrentItem(liste->topLevelItem(zeile));
        liste->topLevelItem(zeile)->setSelected(true);
        uitest::BeiDialog<CMaterialDlg>(
            &dlg, [](CMaterialDlg* m) { uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("ok"))); });
        uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("aendern")));
      }
      if (liste->topLevelItemCount() > 1) {
        liste->setCurrentItem(liste->topLevelItem(0));
        uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("runter")));
        uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("hoch")));
      }
      QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
    }
    app()->ExitInstance();
    bool genannt = false;
    for (const QString& m : meldungen) genannt = genannt || m.contains(name);
    EXPECT_TRUE(genannt) << start << ": the cut file is not named";
  }
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, schnitt.bytes) << "the cut file was written";
}

INSTANTIATE_TEST_SUITE_P(Schnitte, SortelSchnittTest, ::testing::ValuesIn(AlleSchnittFaelle()), SchnittFallName);

namespace {

class SortelReihenfolgeTest : public SortelTestUmgebung {};

}  // namespace

// Reordering the materials while one material file is cut keeps the cut one in the order file,
// after the material it followed, and in the list; mended, it comes back there.
TEST_F(SortelReihenfolgeTest, ACutMaterialKeepsItsPlaceWhenTheOthersAreMoved) {
  const fs::path ordner = daten() / "#daten/#materialien";
  const fs::path cut = ordner / "#240312091147.material";
  std::string ganz;
  ASSERT_TRUE(ReadFileBytes(cut, ganz));
  const std::string halb = testdaten::MittenInDerZeileAbgeschnitten(ganz);
  ASSERT_TRUE(WriteFileAtomic(cut, halb));
  const auto reihenfolge = [&] {
    std::string text;
    ReadTextFile(ordner / "#reihenfolge_werkid_240312081530", text);
    return LeseReihenfolge(text);
  };
  const auto zeilen = [&](CMaterialienDlg& dlg) {
    std::vector<std::string> namen;
    auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("liste"));
    for (int i = 0; i < liste->topLevelItemCount(); ++i) namen.push_back(liste->topLevelItem(i)->text(3).toStdString());
    return namen;
  };
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  std::vector<std::string> vorher;
  {
    ASSERT_TRUE(Starte());
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    dlg.show();
    auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("liste"));
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    vorher = zeilen(dlg);
    liste->setCurrentItem(liste->topLevelItem(0));
    uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("runter")));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
    app()->ExitInstance();
  }
  ASSERT_FALSE(meldungen.empty());
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("#240312091147.material"))) << meldungen[0].toStdString();
  EXPECT_EQ(reihenfolge(),
            (std::vector<std::string>{"#240312092308.material", "#240312090512.material", "#240312091147.material"}));
  std::string liste;
  ASSERT_TRUE(ReadTextFile(ordner / "#240312081530.werkSortels", liste));
  EXPECT_NE(liste.find("#240312091147.material"), std::string::npos) << liste;
  EXPECT_EQ(halb, [&] {
    std::string b;
    ReadFileBytes(cut, b);
    return b;
  }());

  // Mended, it stands where it stood: after the material it followed.
  ASSERT_TRUE(WriteFileAtomic(cut, ganz));
  ASSERT_TRUE(Starte());
  {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    dlg.show();
    const std::vector<std::string> jetzt = zeilen(dlg);
    ASSERT_EQ(jetzt.size(), 3u);
    EXPECT_EQ(jetzt[0], vorher[1]);
    EXPECT_EQ(jetzt[1], vorher[0]);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
  }
  app()->ExitInstance();
}

class SortelListenNamenTest : public SortelTestUmgebung, public ::testing::WithParamInterface<std::size_t> {};

// The material list names its files as a Windows share does, regardless of case: through two
// starts and "Beenden", every listed material shows once, one whose file differs only in case
// from a listed one shows as well, a deleted material's line and a refused line whose file is
// listed again go without a word, and nothing about the list is said at the second start.
TEST_P(SortelListenNamenTest, EveryListedMaterialOnceAndNothingHiddenOrNamedAgain) {
  const testdaten::Namensvariante& variante = testdaten::Namensvarianten()[GetParam()];
  const testdaten::Namensliste liste{materialien() / "#240312081530.werkSortels", materialien(), "BEZEICHNUNG", "~"};
  variante.mache(liste);
  const std::size_t erwartet = variante.erwartet == testdaten::Erwartet::Alle        ? 3
                               : variante.erwartet == testdaten::Erwartet::EinerMehr ? 4
                                                                                     : 2;
  for (int start = 1; start <= 2; ++start) {
    std::vector<Meldung> meldungen;
    CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
      meldungen.push_back(m);
      return QMessageBox::Ok;
    });
    ASSERT_TRUE(Starte()) << start;
    std::size_t gezeigt = 0;
    {
      CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
      dlg.show();
      gezeigt = dlg.Zeilen().size();
      QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
    }
    app()->ExitInstance();
    EXPECT_EQ(gezeigt, erwartet) << start;
    for (const Meldung& m : meldungen) {
      // Taking a material back is told; a warning about the list is not, and at the second start
      // nothing about it at all.
      if (m.text.contains(QStringLiteral("werkSortels"))) {
        EXPECT_TRUE(start == 1 && m.icon == QMessageBox::Information) << start << ": " << m.text.toStdString();
      }
    }
    EXPECT_EQ(testdaten::ListenFehler(liste), "") << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Listen, SortelListenNamenTest,
                         ::testing::Range(std::size_t{0}, testdaten::Namensvarianten().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name = testdaten::Namensvarianten()[info.param].name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

namespace {

class SortelDatenpfadTest : public SortelTestUmgebung, public ::testing::WithParamInterface<std::size_t> {};

}  // namespace

TEST_P(SortelDatenpfadTest, StartWorksOnTheNamedFolderOrSaysWhatIsWrongWithTheDataPathFile) {
  testdaten::PruefeDatenpfadLauf(
      testdaten::Datenpfadvarianten()[GetParam()], *app(), dir.path(), daten(), [this] { return Starte(); },
      [](bool) { app()->ExitInstance(); });
}

INSTANTIATE_TEST_SUITE_P(Varianten, SortelDatenpfadTest,
                         ::testing::Range<std::size_t>(0, testdaten::Datenpfadvarianten().size()),
                         testdaten::DatenpfadFallName);

namespace {

// A reference file of "#systemdaten": whether the material program got everything the proper
// file holds, and what it says it does when it cannot use the file.
struct Referenzart {
  const char* datei;
  const char* vorlage;  // the shipped file the proper bytes come from
  bool (*allesDa)(const SortelDaten&, const std::string& text);
  const char* folge;
};

bool AlleKategorien(const SortelDaten& d, const std::string& text) {
  for (const std::string& zeile : SplitLines(text)) {
    if (!StartsWith(zeile, "#")) continue;  // comment lines count as entries but carry nothing
    bool da = false;
    for (const std::string& t : d.kategorieTexte) da = da || t == TrimRight(zeile);
    if (!da) return false;
  }
  return true;
}

bool AllePraefixe(const SortelDaten& d, const std::string& text, std::string_view datei) {
  std::vector<std::string> gelesen;
  return LadePraefixDatei(d.systemDaten / datei, gelesen) && gelesen == LiesPraefixDatei(text);
}

const std::vector<Referenzart>& Referenzarten() {
  static const std::vector<Referenzart> arten = {
      {"#vorschriften", "#vorschriften",
       [](const SortelDaten& d, const std::string& text) {
         VorschriftenListe erwartet;
         LeseVorschriftenText(erwartet, text);
         return d.vorschriften == erwartet;
       },
       "Das Programm wird beendet."},
      {"#basistuerme", "#basistuerme",
       [](const SortelDaten& d, const std::string& text) { return d.basistuerme == LeseBasistuermeText(text); },
       "Das Programm wird beendet."},
      {"#nennkornsiebe", "#nennkornsiebe",
       [](const SortelDaten& d, const std::string& text) {
         Nennkornsiebe erwartet;
         LeseNennkornsiebeBeide(text, erwartet);
         return d.nennkornsiebe.nachSchluessel == erwartet.nachSchluessel;
       },
       "Das Programm wird beendet."},
      {"#katsanfs", "#katsanfs", AlleKategorien, "Das Programm wird beendet."},
      {"#katanfs", "#katsanfs", AlleKategorien, "verwendet"},
      {"#kat_unterueberpraefix", "#kat_unterueberpraefix",
       [](const SortelDaten& d, const std::string& text) { return AllePraefixe(d, text, kPraefixDatei); },
       "bleibt leer"},
      {"#kat_zwischensieb", "#kat_zwischensieb",
       [](const SortelDaten& d, const std::string& text) { return AllePraefixe(d, text, kZwischensiebDatei); },
       "bleibt leer"},
      {"#sollkurven", "#sollkurven",
       [](const SortelDaten& d, const std::string& text) {
         // Every curve of every d/D the file offers.
         const std::vector<std::string> alle = LeseSollkurvenBloecke(text);
         for (const std::string& block : alle) {
           const std::string dD = SollkurveBezeichnung(block);
           const std::string klD = dD.substr(0, dD.find('/'));
           const std::string grD = dD.substr(dD.find('/') + 1);
           std::vector<std::string> gelesen;
           if (!LadeSollkurven(d.systemDaten, klD, grD, gelesen) || gelesen != FiltereSollkurven(alle, klD, grD))
             return false;
         }
         return true;
       },
       "keine Sollkurven"},
  };
  return arten;
}

using testdaten::Referenzfall;

class SortelReferenzdateiTest : public SortelTestUmgebung, public ::testing::WithParamInterface<Referenzfall> {};

std::string ReferenzName(const ::testing::TestParamInfo<Referenzfall>& info) {
  return testdaten::ReferenzfallName(Referenzarten()[info.param.art].datei, info.param);
}

}  // namespace

TEST_P(SortelReferenzdateiTest, StartUsesTheWholeFileOrSaysWhatIsWrongAndWhatFollows) {
  const Referenzart& art = Referenzarten()[GetParam().art];
  const fs::path datei = systemDaten() / art.datei;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(systemDaten() / art.vorlage, bytes));
  testdaten::Referenzvarianten()[GetParam().variante].lege(datei, bytes);

  std::vector<std::string> meldungen;
  // A developer file that can be used is taken when offered.
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text.toStdString());
    return m.knoepfe == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes;
  });
  bool allesDa = false;
  const bool gestartet = Starte();
  if (gestartet) allesDa = art.allesDa(app()->Daten(), FileBytesToText(bytes));
  app()->ExitInstance();

  bool gesagt = false;
  for (const std::string& m : meldungen)
    gesagt = gesagt || (m.find(datei.string()) != std::string::npos && m.find(art.folge) != std::string::npos);
  EXPECT_TRUE(gestartet ? allesDa || gesagt : gesagt) << "neither the whole file used nor the user told";
}

INSTANTIATE_TEST_SUITE_P(Referenzdaten, SortelReferenzdateiTest,
                         ::testing::ValuesIn(testdaten::AlleReferenzfaelle(Referenzarten().size())), ReferenzName);

}  // namespace kalmora

namespace kalmora {

namespace {

class SortelDoppelteIdTest : public SortelTestUmgebung {};

}  // namespace

// A material file holding the block of regulation 001 twice (the second with another requirement)
// is named at the start with the regulation and both lines, shown as its later block has it, and
// nothing the user does writes it: not "Ändern" with OK on every material, not moving the rows,
// not "Beenden", not a second start.
TEST_F(SortelDoppelteIdTest, ARegulationTwiceIsNamedAndNothingWritesTheFile) {
  const fs::path datei = materialien() / "#240312090512.material";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  bytes += "VORSCHRIFT_START\r\nID=001\r\nLA_SPLITT=gg|0|LA<t>30<n>|LE_30||\r\nRELEVANT=1\r\nVORSCHRIFT_STOPP\r\n\r\n";
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  const std::size_t zweite = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) - 4;

  for (int start = 1; start <= 2; ++start) {
    std::vector<QString> meldungen;
    CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
      meldungen.push_back(m.text);
      return QMessageBox::Ok;
    });
    ASSERT_TRUE(Starte());
    {
      CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
      dlg.show();
      auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("liste"));
      ASSERT_EQ(liste->topLevelItemCount(), 3) << start;
      for (const auto& m : dlg.Zeilen()) {
        if (m->HoleDateipfad() == datei) {
          EXPECT_EQ(m->HoleVorschriftWert("001", "LA_SPLITT"), "gg|0|LA<t>30<n>|LE_30||");
        }
      }
      for (int zeile = 0; zeile < liste->topLevelItemCount(); ++zeile) {
        liste->clearSelection();
        liste->setCurrentItem(liste->topLevelItem(zeile));
        liste->topLevelItem(zeile)->setSelected(true);
        uitest::BeiDialog<CMaterialDlg>(
            &dlg, [](CMaterialDlg* m) { uitest::Klicke(m->findChild<QPushButton*>(QStringLiteral("ok"))); });
        uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("aendern")));
      }
      liste->setCurrentItem(liste->topLevelItem(0));
      uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("runter")));
      uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("hoch")));
      QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
    }
    app()->ExitInstance();
    ASSERT_FALSE(meldungen.empty()) << start;
    const QString erwartet = QString::fromStdString(
        "#240312090512.material\" nennt die Vorschrift \"001\" zweimal (Zeilen 23 und " + std::to_string(zweite) + ")");
    EXPECT_TRUE(meldungen[0].contains(erwartet)) << start << ": " << meldungen[0].toStdString();
  }
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes) << "the file was written";
}

// The shipped regulations naming one regulation twice: the material program starts with both
// entries, as the list keeps them, and names the file, the regulation and both lines.
TEST_F(SortelDoppelteIdTest, ARegulationTwiceInTheShippedListIsNamedAtTheStart) {
  const fs::path datei = systemDaten() / "#vorschriften";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t zeilen = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  bytes +=
      "VORSCHRIFT_START\r\nID=001\r\nNAT_BEZ=zweimal\r\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\r\nVORSCHRIFT_STOPP\r\n";
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  ASSERT_TRUE(Starte());
  VorschriftenListe erwartet;
  LeseVorschriftenText(erwartet, FileBytesToText(bytes));
  EXPECT_EQ(app()->Daten().vorschriften, erwartet);
  app()->ExitInstance();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(
      ShownPath(datei) + "\" nennt die Vorschrift \"001\" zweimal (Zeilen 6 und " + std::to_string(zeilen + 2) + ")")))
      << meldungen[0].toStdString();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

// The nominal sieves naming a size on two lines: the material program starts with the later
// line's sieve and names the file, the size and both lines.
TEST_F(SortelDoppelteIdTest, ANominalSizeOnTwoLinesIsNamedAtTheStart) {
  const fs::path datei = systemDaten() / "#nennkornsiebe";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t stopp = bytes.find("NENNKORN_SIEB_STOPP");
  const std::size_t zweite = static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + stopp, '\n')) + 1;
  bytes.insert(stopp, "32=33\r\n");
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  ASSERT_TRUE(Starte());
  EXPECT_EQ(app()->Daten().nennkornsiebe.nachSchluessel.at("32"), "33");
  app()->ExitInstance();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("\" nennt das Nennkorn \"32\" zweimal (Zeilen ")) &&
              meldungen[0].contains(QString::fromStdString(" und " + std::to_string(zweite) + ")")))
      << meldungen[0].toStdString();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

// The base towers naming one tower twice: the material program starts with both and names the
// file, the tower and both lines.
TEST_F(SortelDoppelteIdTest, ATowerNameTwiceIsNamedAtTheStart) {
  const fs::path datei = systemDaten() / "#basistuerme";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::size_t zweite = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 2;
  bytes += "TURM_START\r\nBEZEICHUNG=Grundsiebsatz + 1\r\nSIEBE=1 2 4\r\nTURM_STOPP\r\n";
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  ASSERT_TRUE(Starte());
  app()->ExitInstance();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(
      "\" nennt den Basis-Siebturm \"Grundsiebsatz + 1\" zweimal (Zeilen 6 und " + std::to_string(zweite) + ")")))
      << meldungen[0].toStdString();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

}  // namespace kalmora
