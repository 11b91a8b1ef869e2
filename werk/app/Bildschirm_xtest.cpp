// The workbook on a real X server, as a lab worker sees it: main window at the screen's corner, a
// lab number's hub, the standard test dialog with its month drop-down open (opened, cancelled and
// opened again), then the general-data dialog with its calendar. Every step is captured from the
// screen and must show the window drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/LangeMeldungDlg.h"
#include "testing/ui/Bildschirm.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/app/WerkView.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/zeugnis/ui/PP_2.h"

namespace kalmora {

using namespace werktest;
using bildschirm::Gezeichnet;

namespace {

constexpr int kLosAngelesSplitt = 15;

int ZeileDerPruefung(CButtonListbox *liste, int nummer) {
  for (int i = 0; i < liste->count(); ++i)
    if (kalmora::GetField(liste->item(i)->text().toStdString(), '|', 2) == std::to_string(nummer)) return i;
  return -1;
}

template <typename T>
T *Kind(QWidget *fenster, const char *name) {
  auto *kind = fenster->findChild<T *>(QString::fromLatin1(name));
  EXPECT_NE(kind, nullptr) << name;
  return kind;
}

QPushButton *KnopfMitText(QWidget *fenster, const QString &text) {
  for (QPushButton *b : fenster->findChildren<QPushButton *>())
    if (b->text() == text) return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Waits until a drop-down or calendar is open and drawn.
QWidget *OffenesPopup() {
  QWidget *popup = nullptr;
  EXPECT_TRUE(QTest::qWaitFor([&] {
    popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->isVisible();
  }));
  bildschirm::WarteAufBild(popup);
  return popup;
}

class BildschirmTest : public WerkTestUmgebung {};

}  // namespace

TEST_F(BildschirmTest, HubTestDialogAndGeneralDataAreDrawnWithTheirDropDowns) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(StarteDemoWerk());
  CMainFrame *frame = app()->MainFrame();
  // At the screen's corner, where a fresh profile puts it without a window manager.
  frame->move(0, 0);
  frame->View()->Tabs()->setCurrentIndex(1);
  auto *seite = qobject_cast<CPP_1 *>(frame->View()->Seite(1));
  ASSERT_NE(seite, nullptr);
  bildschirm::WarteAufBild(frame);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_bildschirm_hauptfenster.png", {{frame, "main window"}}));

  ASSERT_GT(seite->Liste()->Zeilen(), 0);
  seite->Liste()->WaehleZeile(0);

  bool pruefungGesehen = false;
  bool allgemeinesGesehen = false;
  BeiDialog<CLabornrDlg>(seite, [&](CLabornrDlg *hub) {
    bildschirm::WarteAufBild(hub);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_hub.png", {{hub, "hub"}}));

    CButtonListbox *physikalisch = hub->Liste(0);
    const int la = ZeileDerPruefung(physikalisch, kLosAngelesSplitt);
    ASSERT_GE(la, 0);
    // Opened, cancelled and opened again, as a user who looks first and enters later.
    for (const bool eingeben : {false, true}) {
      const std::string runde = eingeben ? "_wieder" : "";
      bool gesehen = false;
      BeiDialog<C_PCDlg_standard>(hub, [&](C_PCDlg_standard *dlg) {
        bildschirm::WarteAufBild(dlg);
        EXPECT_TRUE(bildschirm::GezeichnetAufFoto(("werk_pruefung" + runde + ".png").c_str(), {{dlg, "test dialog"}}));

        auto *datum = Kind<QComboBox>(dlg, "pruefDatum");
        ASSERT_NE(datum, nullptr);
        datum->showPopup();
        QWidget *popup = OffenesPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(
            bildschirm::GezeichnetAufFoto(("werk_pruefung_pruefdatum_offen" + runde + ".png").c_str(),
                                          {{popup, "month drop-down"}, {dlg, "test dialog under its drop-down"}}));
        datum->hidePopup();

        if (eingeben) {
          auto *wert = Kind<QLineEdit>(dlg, "einzelwert1");
          ASSERT_NE(wert, nullptr);
          wert->setFocus();
          QTest::keyClicks(wert, QStringLiteral("23,0"));
          QTest::keyClick(wert, Qt::Key_Tab);
          Klicke(KnopfMitText(dlg, QStringLiteral("OK")));
          pruefungGesehen = true;
        } else {
          Klicke(KnopfMitText(dlg, QStringLiteral("Abbrechen")));
        }
        gesehen = true;
      });
      // The hub opens a test when its line becomes selected.
      physikalisch->clearSelection();
      QTest::mouseClick(physikalisch->viewport(), Qt::LeftButton, {},
                        physikalisch->visualItemRect(physikalisch->item(la)).center());
      EXPECT_TRUE(gesehen);
    }
    EXPECT_TRUE(pruefungGesehen);

    // After a test dialog, in the same hub.
    BeiDialog<CLaborNrAllgemeinesDlg>(hub, [&](CLaborNrAllgemeinesDlg *dlg) {
      bildschirm::WarteAufBild(dlg);
      EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_allgemeines.png", {{dlg, "general-data dialog"}}));

      auto *datum = Kind<QDateEdit>(dlg, "datum");
      ASSERT_NE(datum, nullptr);
      // The arrow at the right end opens the calendar.
      QTest::mouseClick(datum, Qt::LeftButton, {}, QPoint(datum->width() - 6, datum->height() / 2));
      QWidget *kalender = OffenesPopup();
      ASSERT_NE(kalender, nullptr);
      EXPECT_TRUE(
          bildschirm::GezeichnetAufFoto("werk_allgemeines_kalender_offen.png",
                                        {{kalender, "calendar"}, {dlg, "general-data dialog under its calendar"}}));
      kalender->close();
      Klicke(Kind<QPushButton>(dlg, "abbrechen"));
      allgemeinesGesehen = true;
    });
    Klicke(Kind<QPushButton>(hub, "allgemeines"));
    EXPECT_TRUE(allgemeinesGesehen);
    Klicke(hub->SchliessenKnopf());
  });
  Klicke(seite->BearbeitenButton());
  EXPECT_TRUE(pruefungGesehen);
  EXPECT_TRUE(allgemeinesGesehen);

  // "Material aktualisieren" names itself in its title and shows the lab number's material.
  bool materialGesehen = false;
  BeiDialog<CLaborNrNeuDlg>(seite, [&](CLaborNrNeuDlg *dlg) {
    bildschirm::WarteAufBild(dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Material aktualisieren"));
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_material_aktualisieren.png", {{dlg, "new-material dialog"}}));
    materialGesehen = true;
    Klicke(Kind<QPushButton>(dlg, "abbrechen"));
  });
  Klicke(seite->MaterialButton());
  EXPECT_TRUE(materialGesehen);
}

// A new material judges the stored results again: the message naming the changed verdict, as
// the user sees it.
TEST_F(BildschirmTest, NewMaterialMessageNamesTheChangedVerdict) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  // HO-24-004 holds LA 18.7, judged against LA20; its material now asks LA15.
  const auto ersetze = [](const fs::path &datei, const std::string &alt, const std::string &neu) {
    std::string text;
    ASSERT_TRUE(kalmora::ReadTextFile(datei, text));
    ASSERT_NE(text.find(alt), std::string::npos) << alt;
    text.replace(text.find(alt), alt.size(), neu);
    ASSERT_TRUE(kalmora::WriteTextFile(datei, text));
  };
  ersetze(daten() / "#daten/#labornummern/#240516140022.labnr", "LABORNUMMER=HO-24-004\n",
          "LABORNUMMER=HO-24-004\nPC_LA_SPLITT=[1][Edelsplitt 8/11{{ERGAENZENDE_BEZ}}|04.2024|8/11|18.7][18.7][]"
          "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\n001#PC_LA_SPLITT=[1][Edelsplitt 8/11 |04.2024|8/11|18.7][18.7][]"
          "[LA<t>20<n>|LA<t>20<n>|ja][]\nPC_LA_SPLITT_ROT_GRUEN_STATUS=1\n");
  ersetze(daten() / "#daten/#materialien/#240312090512.material", "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|",
          "LA_SPLITT=gg|0|LA<t>15<n>|LE_15|");
  ASSERT_TRUE(StarteDemoWerk());
  CMainFrame *frame = app()->MainFrame();
  frame->move(0, 0);
  frame->View()->Tabs()->setCurrentIndex(1);
  auto *seite = qobject_cast<CPP_1 *>(frame->View()->Seite(1));
  ASSERT_NE(seite, nullptr);
  for (int i = 0; i < seite->Liste()->Zeilen(); ++i)
    if (seite->Liste()->LaborNr(i)->LaborNummer() == "HO-24-004") seite->Liste()->WaehleZeile(i);

  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};  // real boxes, not the fixture's answers
  QString text;
  BeiDialog<CLaborNrNeuDlg>(seite, [&text](CLaborNrNeuDlg *dlg) {
    BeiDialog<CMaterialienWDlg>(dlg, [](CMaterialienWDlg *picker) {
      for (int i = 0; i < picker->Liste()->topLevelItemCount(); ++i)
        for (int spalte = 0; spalte < picker->Liste()->columnCount(); ++spalte)
          if (picker->Liste()->topLevelItem(i)->text(spalte).contains(QStringLiteral("Edelsplitt")))
            picker->Liste()->setCurrentItem(picker->Liste()->topLevelItem(i));
      Klicke(picker->AuswaehlenButton());
    });
    Klicke(dlg->MaterialButton());
    uitest::BeiModalemDialog<CLangeMeldungDlg>([&text](CLangeMeldungDlg *box) {
      bildschirm::WarteAufBild(box);
      EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_material_urteile_geaendert.png", {{box, "message"}}));
      text = box->Text()->toPlainText();
      box->Knopf(QMessageBox::Ok)->click();
    });
    Klicke(dlg->OkButton());
  });
  Klicke(seite->MaterialButton());
  EXPECT_TRUE(text.contains(QString::fromUtf8("bisher erfüllt, jetzt nicht erfüllt"))) << text.toStdString();
}

// The workbook opened on a cut-off regulations list: the message as the user sees it.
TEST_F(BildschirmTest, RegulationsMessageAtStartIsDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(dir / "#systemdaten" / "#vorschriften", bytes));
  ASSERT_TRUE(kalmora::WriteFileAtomic(dir / "#systemdaten" / "#vorschriften", bytes.substr(0, bytes.size() / 2)));
  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};  // real boxes, not the fixture's answers
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_vorschriften_abgeschnitten.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_TRUE(text.contains(QStringLiteral("ohne Vorschriften"))) << text.toStdString();
}

// HO-24-002 cut right before its regulations: the message at the start names it as cut, as the user
// sees it, and the lab-number page offers the other four.
TEST_F(BildschirmTest, LabNumberCutBeforeItsRegulationsIsNamedAtStart) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const fs::path datei = daten() / "#daten/#labornummern/#240418133507.labnr";
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(datei, bytes));
  ASSERT_TRUE(kalmora::WriteFileAtomic(datei, bytes.substr(0, bytes.find("VORSCHRIFTEN_START"))));
  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(
        bildschirm::GezeichnetAufFoto("werk_labornummer_vor_vorschriften_abgeschnitten.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_TRUE(text.contains(QStringLiteral("#240418133507.labnr\" ist unvollständig"))) << text.toStdString();
  EXPECT_EQ(app()->Sitzung().LaborNummern().Anzahl(), 4u);
}

// A damaged abbreviation file: the message at the start, then "Neu" on the reports page, which
// makes no report without the abbreviations, as the user sees them.
TEST_F(BildschirmTest, AbbreviationsMessagesAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const fs::path kuerzel = daten() / "#daten/#vorschriftenkuerzel";
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(kuerzel, bytes));
  bytes[bytes.size() / 2] = '\0';
  ASSERT_TRUE(kalmora::WriteFileAtomic(kuerzel, bytes));
  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_vorschriftenkuerzel_beschaedigt.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_TRUE(text.contains(QStringLiteral("#vorschriftenkuerzel"))) << text.toStdString();

  app()->MainFrame()->View()->Tabs()->setCurrentIndex(2);
  auto *seite = qobject_cast<CPP_2 *>(app()->MainFrame()->View()->Seite(2));
  ASSERT_NE(seite, nullptr);
  text.clear();
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_neuer_bericht_ohne_kuerzel.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  Klicke(seite->NeuButton());
  EXPECT_TRUE(text.contains(QString::fromUtf8("kann nicht angelegt werden"))) << text.toStdString();
  EXPECT_EQ(app()->Sitzung().Zeugnisse().Anzahl(), 2u);
}

// A lab number whose material names a regulation twice: the start's message names the file, the
// regulation and both lines, drawn on the screen.
TEST_F(BildschirmTest, ARegulationTwiceInALabNumberIsNamedOnTheScreen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const fs::path datei = daten() / "#daten/#labornummern/#240405101233.labnr";
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(datei, bytes));
  bytes.insert(bytes.find("MATERIALDEF_STOPP"), "VORSCHRIFT_START\r\nID=001\r\nRELEVANT=1\r\nVORSCHRIFT_STOPP\r\n");
  ASSERT_TRUE(kalmora::WriteFileAtomic(datei, bytes));
  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_labornummer_vorschrift_zweimal.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_TRUE(text.contains(QStringLiteral("nennt in ihrer Materialdefinition die Vorschrift \"001\" zweimal")))
      << text.toStdString();
}

// A "datenpfad.txt" of 50 MB: the refusal names the start and the end of the path, and its box is
// drawn at once.
TEST_F(BildschirmTest, HugeDataPathMessageIsDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  ASSERT_TRUE(kalmora::WriteFileAtomic(dir / "datenpfad.txt", "/" + std::string(50 << 20, 'a') + "\r\n"));
  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_datenpfad_riesig.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(StarteDemoWerk());
  EXPECT_LT(text.size(), 1000) << text.left(1000).toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("länger, als ein Pfad sein kann"))) << text.left(1000).toStdString();
}

// An abbreviation file saved as UTF-8: the message at the start names it and the character set.
TEST_F(BildschirmTest, Utf8AbbreviationsMessageIsDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const fs::path kuerzel = daten() / "#daten/#vorschriftenkuerzel";
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(kuerzel, bytes));
  ASSERT_TRUE(kalmora::WriteFileAtomic(kuerzel, kalmora::DecodeCp1252(bytes)));
  CMeldungsAntwort aufDemBildschirm{MeldungsAntwort{}};
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werk_vorschriftenkuerzel_utf8.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(StarteDemoWerk());
  EXPECT_TRUE(text.contains(QStringLiteral("UTF-8"))) << text.toStdString();
}

}  // namespace kalmora
