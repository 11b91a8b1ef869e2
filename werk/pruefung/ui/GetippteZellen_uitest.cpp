// Every cell a user types into, in every result dialog of the catalogue, as the user meets it: what
// was typed is stored, reopened and stored again byte for byte, whatever separator or escape it
// holds; a number keeps the decimals it was typed with; a result follows the inputs as they stand.
// The dialogs are those of the descriptor rows: one run per kind of dialog and per set of cells a
// test of that kind shows, so a kind or a variant missing here fails.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgABeachafFueller.h"
#include "werk/pruefung/ui/PCDlgAffinitaet.h"
#include "werk/pruefung/ui/PCDlgAlkali.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
#include "werk/pruefung/ui/PCDlgJaNein.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/PCDlgSchuettelabrieb.h"
#include "werk/pruefung/ui/PCDlgStabiIndexfueller.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/pruefung/ui/PCDlgStd2Klassen.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrostSts.h"

namespace kalmora {

namespace {

const VorschriftenListe kVorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};

// Every test of the catalogue only determined: each dialog has its list and takes OK.
CMaterialDaten Material() {
  std::vector<std::string> zeilen{"BEZEICHNUNG=0/32", "VORSCHRIFT_START", "ID=01"};
  for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
    if (!p.code.empty()) zeilen.push_back(std::string(p.code) + "=||NURERMITTELN|NURERMITTELN|");
  zeilen.push_back("VORSCHRIFT_STOPP");
  CMaterialDaten m;
  m.LeseZeilen(zeilen);
  return m;
}

// The result dialog of test `nr` as the hub builds it from the descriptor row.
std::unique_ptr<CPruefDialog> Dialog(int nr, const PruefDialogEingabe& e, CComboTextStore* t) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  const int n = d.mitPruefNr ? nr : 0;
  switch (d.dialog) {
    case PruefDialogArt::Standard:
      return std::make_unique<C_PCDlg_standard>(n, e, t);
    case PruefDialogArt::Std2Klassen:
      return std::make_unique<C_PCDlg_Std2Klassen>(n, d.partner, e, t);
    case PruefDialogArt::LaSz:
      return std::make_unique<C_PCDlg_la_sz>(n, d.partner, e, t);
    case PruefDialogArt::Proctor:
      return std::make_unique<C_PCDlg_proctor>(n, e, t, std::filesystem::path());
    case PruefDialogArt::Cbr:
      return std::make_unique<C_PCDlg_cbr>(n, e, t);
    case PruefDialogArt::JaNein:
      return std::make_unique<C_PCDlg_ja_nein>(n, e, t);
    case PruefDialogArt::Alkali:
      return std::make_unique<C_PCDlg_alkali>(n, d.petrographie, e, t);
    case PruefDialogArt::Affinitaet:
      return std::make_unique<C_PCDlg_affinitaet>(n, e, t);
    case PruefDialogArt::DreiRohWasser:
      return std::make_unique<C_PCDlg_3rohwasser>(n, e, t);
    case PruefDialogArt::WiderstandFrost:
      return std::make_unique<C_PCDlg_widerstandfrost>(n, e, t);
    case PruefDialogArt::WiderstandFrostSts:
      return std::make_unique<C_PCDlg_widerstandfrostSts>(n, e, t);
    case PruefDialogArt::ABeachafFueller:
      return std::make_unique<C_PCDlg_ABeachafFueller>(n, e, t);
    case PruefDialogArt::StabiIndexFueller:
      return std::make_unique<C_PCDlg_StabiIndexfueller>(n, e, t);
    case PruefDialogArt::Schuettelabrieb:
      return std::make_unique<C_PCDlg_schuettelabrieb>(n, d.einzelSerie, e, t);
  }
  return nullptr;
}

PruefDialogEingabe Eingabe(int nr, const CMaterialDaten& m, const PruefDialogAusgabe* gespeichert = nullptr) {
  PruefDialogEingabe e;
  e.zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
  e.schluessel = GetField(e.zeile, '|', 3);
  e.material = &m;
  e.vorschriften = &kVorschriften;
  e.datumsText = "?datum?|1.5";
  if (gespeichert != nullptr) {
    e.ergebnis = gespeichert->ergebnis;
    e.texte = gespeichert->texte;
  }
  return e;
}

// The cells of an open dialog a user types into; the alkali dialog's after "Standard".
struct Zellen {
  std::vector<QString> zahlen;     // line edits that take numbers
  std::vector<QString> texte;      // line edits and editable combos that take any text
  std::vector<QString> freitexte;  // multi-line texts
};

QLineEdit* Zeile(QWidget& dlg, const QString& name) {
  if (auto* combo = dlg.findChild<QComboBox*>(name)) return combo->lineEdit();
  return dlg.findChild<QLineEdit*>(name);
}

void Oeffne(CPruefDialog& dlg) {
  dlg.show();
  if (auto* standard = dlg.findChild<QPushButton*>(QStringLiteral("standard")); standard && standard->isVisible())
    standard->click();
}

bool Eingebbar(const QWidget* w, const QWidget* dlg) { return w->isVisibleTo(dlg) && w->isEnabled(); }

Zellen FindeZellen(int nr, const CMaterialDaten& m) {
  Zellen z;
  CComboTextStore t;
  std::unique_ptr<CPruefDialog> dlg = Dialog(nr, Eingabe(nr, m), &t);
  Oeffne(*dlg);
  for (QComboBox* combo : dlg->findChildren<QComboBox*>()) {
    // The remark's history only offers texts; it stores none of its own.
    if (combo->isEditable() && Eingebbar(combo, dlg.get()) && combo->objectName() != "bemerkungsVerlauf")
      z.texte.push_back(combo->objectName());
  }
  for (QPlainTextEdit* edit : dlg->findChildren<QPlainTextEdit*>())
    if (Eingebbar(edit, dlg.get()) && !edit->isReadOnly()) z.freitexte.push_back(edit->objectName());
  for (QLineEdit* feld : dlg->findChildren<QLineEdit*>()) {
    if (qobject_cast<QComboBox*>(feld->parentWidget()) || !Eingebbar(feld, dlg.get()) || feld->isReadOnly()) continue;
    // A cell that marks a typo takes numbers.
    QTest::keyClicks(feld, QStringLiteral("12a"));
    emit feld->editingFinished();
    (IstAlsKeineZahlMarkiert(feld) ? z.zahlen : z.texte).push_back(feld->objectName());
    feld->clear();
  }
  dlg->reject();
  return z;
}

// Key by key; a character the test's keyboard has no key for goes in as a keyboard's compose would.
template <class Feld>
void Tasten(Feld* feld, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(feld, c.toLatin1());
    else if constexpr (std::is_same_v<Feld, QLineEdit>)
      feld->insert(QString(c));
    else
      feld->insertPlainText(QString(c));
  }
}

// Types `text` over what the cell holds, as a user does, and leaves it.
void Tippe(QWidget& dlg, const QString& name, const QString& text) {
  if (auto* edit = dlg.findChild<QPlainTextEdit*>(name)) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
      if (i > 0) QTest::keyClick(edit, Qt::Key_Return);
      Tasten(edit, zeilen[i]);
    }
    return;
  }
  QLineEdit* feld = Zeile(dlg, name);
  ASSERT_NE(feld, nullptr) << name.toStdString();
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  Tasten(feld, text);
  emit feld->editingFinished();
}

QString Gezeigt(QWidget& dlg, const QString& name) {
  if (auto* edit = dlg.findChild<QPlainTextEdit*>(name)) return edit->toPlainText();
  QLineEdit* feld = Zeile(dlg, name);
  return feld != nullptr ? feld->text() : QString();
}

bool Ok(CPruefDialog& dlg) {
  for (QPushButton* b : dlg.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) b->click();
  return dlg.result() == QDialog::Accepted;
}

// Typed `getippt` cell by cell, OK; what the dialog handed back.
PruefDialogAusgabe Speichere(int nr, const CMaterialDaten& m, const std::map<QString, QString>& getippt,
                             const PruefDialogAusgabe* gespeichert = nullptr) {
  CComboTextStore t;
  std::unique_ptr<CPruefDialog> dlg = Dialog(nr, Eingabe(nr, m, gespeichert), &t);
  Oeffne(*dlg);
  for (const auto& [name, text] : getippt) Tippe(*dlg, name, text);
  uitest::MeldungsProtokoll protokoll;
  EXPECT_TRUE(Ok(*dlg)) << (protokoll.meldungen.empty() ? std::string("OK refused")
                                                        : protokoll.meldungen[0].text.toStdString());
  return dlg->Ausgabe();
}

// Opened on what was stored: every cell shows what was typed, and OK stores the same bytes.
void PruefeWiedergeoeffnet(int nr, const CMaterialDaten& m, const PruefDialogAusgabe& gespeichert,
                           const std::map<QString, QString>& getippt) {
  CComboTextStore t;
  std::unique_ptr<CPruefDialog> dlg = Dialog(nr, Eingabe(nr, m, &gespeichert), &t);
  Oeffne(*dlg);
  for (const auto& [name, text] : getippt)
    EXPECT_EQ(Gezeigt(*dlg, name).toStdString(), text.toStdString()) << name.toStdString();
  ASSERT_TRUE(Ok(*dlg));
  EXPECT_EQ(dlg->Ausgabe().ergebnis, gespeichert.ergebnis) << "a second OK changes no byte";
  EXPECT_EQ(dlg->Ausgabe().texte, gespeichert.texte);
  EXPECT_EQ(dlg->Ausgabe().status, gespeichert.status);
}

// Each separator and escape a stored result or raw data uses, and the escapes themselves.
const QStringList kTexte = {
    QStringLiteral("a[b"),
    QStringLiteral("c]d"),
    QStringLiteral("e|f"),
    QStringLiteral("g@h"),
    QStringLiteral("i;j"),
    QStringLiteral("k{l"),
    QStringLiteral("m}n"),
    QStringLiteral("o¿p"),
    QStringLiteral("q{{CR}}r"),
    QStringLiteral("{{SEM}}"),
    QStringLiteral("{{KLA}}{{STR}}"),
    QStringLiteral("Ä§ß€"),
};
// Each text cell gets a few of them per run; over the runs every cell gets every one.
constexpr int kJeLauf = 4;

// A number for cell `i` with more decimals than any cell shows, within every test's range.
QString Zahl(std::size_t i) { return QStringLiteral("1.%1").arg(23456 + static_cast<int>(i) * 1111); }

// One test per kind of dialog and per set of cells its tests show.
std::vector<std::pair<int, Zellen>> Varianten(const CMaterialDaten& m) {
  std::vector<std::pair<int, Zellen>> varianten;
  std::set<std::pair<PruefDialogArt, std::vector<QString>>> gesehen;
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    if (SuchePruefverfahren(d.nummer).code.empty() || d.nummer > 200) continue;
    Zellen z = FindeZellen(d.nummer, m);
    std::vector<QString> alle = z.zahlen;
    alle.insert(alle.end(), z.texte.begin(), z.texte.end());
    alle.insert(alle.end(), z.freitexte.begin(), z.freitexte.end());
    if (gesehen.insert({d.dialog, alle}).second) varianten.emplace_back(d.nummer, std::move(z));
  }
  return varianten;
}

}  // namespace

TEST(GetippteZellen, EveryTypedCellOfEveryResultDialogIsStoredReopenedAndStoredAgainAsTyped) {
  const CMaterialDaten m = Material();
  const std::vector<std::pair<int, Zellen>> varianten = Varianten(m);

  std::set<PruefDialogArt> arten;
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
    if (!SuchePruefverfahren(d.nummer).code.empty() && d.nummer <= 200) arten.insert(d.dialog);
  std::set<PruefDialogArt> gelaufen;

  for (const auto& [nr, z] : varianten) {
    SCOPED_TRACE("test " + std::to_string(nr));
    gelaufen.insert(SuchePruefDeskriptor(nr).dialog);
    // Every dialog has its header's two texts and the remark at least.
    EXPECT_GE(z.texte.size() + z.freitexte.size(), 3u);

    // Texts: every separator and escape in every text cell, numbers left empty.
    const int laeufe = (static_cast<int>(kTexte.size()) + kJeLauf - 1) / kJeLauf;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
      std::map<QString, QString> getippt;
      std::size_t i = 0;
      for (const QString& name : z.texte) {
        QString text;
        for (int k = 0; k < kJeLauf; ++k) text += kTexte[(lauf * kJeLauf + k + static_cast<int>(i)) % kTexte.size()];
        getippt[name] = text;
        ++i;
      }
      for (const QString& name : z.freitexte)
        getippt[name] = kTexte[(lauf * kJeLauf) % kTexte.size()] + QStringLiteral("\n") +
                        kTexte[(lauf * kJeLauf + 1) % kTexte.size()] + kTexte[(lauf * kJeLauf + 2) % kTexte.size()];
      const PruefDialogAusgabe gespeichert = Speichere(nr, m, getippt);
      PruefeWiedergeoeffnet(nr, m, gespeichert, getippt);
    }

    if (z.zahlen.empty()) continue;
    // Numbers with more decimals than shown: kept as typed, reopened so, stored again unchanged.
    std::map<QString, QString> zahlen;
    for (std::size_t i = 0; i < z.zahlen.size(); ++i) zahlen[z.zahlen[i]] = Zahl(i);
    const PruefDialogAusgabe voll = Speichere(nr, m, zahlen);
    PruefeWiedergeoeffnet(nr, m, voll, zahlen);

    // A typo in any number cell: OK names it and stays open; nothing is handed back.
    {
      CComboTextStore t;
      std::unique_ptr<CPruefDialog> dlg = Dialog(nr, Eingabe(nr, m, &voll), &t);
      Oeffne(*dlg);
      Tippe(*dlg, z.zahlen.back(), QStringLiteral("1x5"));
      uitest::MeldungsProtokoll protokoll;
      EXPECT_FALSE(Ok(*dlg)) << "a typo taken";
      EXPECT_EQ(protokoll.meldungen.size(), 1u);
      EXPECT_EQ(Gezeigt(*dlg, z.zahlen.back()), QStringLiteral("1x5"));
    }

    // A negative value, and one in exponent form just below 1: named and refused, or kept as the
    // value typed and stored again unchanged.
    for (const QString& besonders : {QStringLiteral("-1.5"), QStringLiteral("9.9995e-1")}) {
      SCOPED_TRACE(besonders.toStdString());
      CComboTextStore t;
      std::unique_ptr<CPruefDialog> dlg = Dialog(nr, Eingabe(nr, m, &voll), &t);
      Oeffne(*dlg);
      Tippe(*dlg, z.zahlen.front(), besonders);
      uitest::MeldungsProtokoll protokoll;
      if (!Ok(*dlg)) {
        ASSERT_EQ(protokoll.meldungen.size(), 1u) << "refused without a word";
        EXPECT_EQ(Gezeigt(*dlg, z.zahlen.front()), besonders) << "kept as typed to be mended";
        continue;
      }
      const PruefDialogAusgabe gespeichert = dlg->Ausgabe();
      CComboTextStore t2;
      std::unique_ptr<CPruefDialog> wieder = Dialog(nr, Eingabe(nr, m, &gespeichert), &t2);
      Oeffne(*wieder);
      const QString gezeigt = Gezeigt(*wieder, z.zahlen.front());
      EXPECT_EQ(gezeigt.toDouble(), besonders.toDouble()) << gezeigt.toStdString();
      ASSERT_TRUE(Ok(*wieder));
      EXPECT_EQ(wieder->Ausgabe().ergebnis, gespeichert.ergebnis);
    }

    // A valid run, reopened, one input emptied: the results are those of the inputs as they
    // stand, as a dialog gives them that never saw the emptied value, never kept from the run.
    for (const QString& leer : z.zahlen) {
      SCOPED_TRACE("emptied " + leer.toStdString());
      std::map<QString, QString> ohne = zahlen;
      ohne.erase(leer);
      const PruefDialogAusgabe geleert = Speichere(nr, m, {{leer, QString()}}, &voll);
      const PruefDialogAusgabe nie = Speichere(nr, m, ohne);
      EXPECT_EQ(geleert.ergebnis, nie.ergebnis);
      EXPECT_EQ(geleert.status, nie.status);
      EXPECT_EQ(geleert.proVorschrift, nie.proVorschrift);
    }
  }
  for (const PruefDialogArt art : arten)
    EXPECT_EQ(gelaufen.count(art), 1u) << "dialog kind " << static_cast<int>(art) << " of the catalogue never run";
}

}  // namespace kalmora
