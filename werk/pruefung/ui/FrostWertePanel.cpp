/*
 * Shows frost resistance results as two or three rows of three split-off losses, with a mean per
 * row, an optional sum and one requirement list per part test. Lade fills the fields from the
 * stored result and the raw data of the sheets, clears values marked obsolete, and decides whether
 * row 2 is unused; Werte and Ergebnis rely on the state Lade sets. The buttons open the frost
 * sheet or the weigh-in sheet through BlattFuer and Berechne, which update m_roh in place.
 * GibTexteZurueck writes m_roh back under the keys Lade chose. Werte computes means and sum with
 * BerechneFrost, writes them into the display fields and passes each verdict to its list.
 */
#include "werk/pruefung/ui/FrostWertePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/ui/MonatComboBox.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr std::string_view kEinwaage = kFrostEinwaageBlatt;

}  // namespace

CFrostWertePanel::CFrostWertePanel(int pruefNr, int zeilen, QWidget* parent)
    : CBlattWertePanel(parent), m_pruefNr(pruefNr), m_zeilen(zeilen) {
  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);

  auto* kopf = new QGridLayout;
  // Only the three-row dialog gets the second test date and grading for the < 0.063 fraction; with
  // two rows these pointers stay null, and later methods test them for that.
  if (m_zeilen == 3) {
    m_datum2 = new CMonatComboBox(this);
    m_datum2->setObjectName(QStringLiteral("pruefDatum2"));
    m_koernung2 = new CRecentComboBox(this);
    m_koernung2->setObjectName(QStringLiteral("pruefKoernung2"));
    kopf->addWidget(new QLabel(QStringLiteral("Prüfdatum (< 0,063):"), this), 0, 0);
    kopf->addWidget(m_datum2, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Prüfkörnung (< 0,063):"), this), 0, 2);
    kopf->addWidget(m_koernung2, 0, 3);
  }
  m_fluessigkeit = new CRecentComboBox(this);
  m_fluessigkeit->setObjectName(QStringLiteral("pruefFluessigkeit"));
  // The liquid always sits in grid row 1, so it stays in the same place whether or not row 0 is
  // filled.
  kopf->addWidget(new QLabel(QStringLiteral("Prüfflüssigkeit:"), this), 1, 0);
  kopf->addWidget(m_fluessigkeit, 1, 1);
  kopf->setColumnStretch(1, 1);
  kopf->setColumnStretch(3, 1);
  haupt->addLayout(kopf);

  auto* raster = new QGridLayout;
  raster->addWidget(new QLabel(QStringLiteral("Korngr. [mm]"), this), 0, 0);
  raster->addWidget(new QLabel(QStringLiteral("Einzelwerte Absplitterung [M%]"), this), 0, 1, 1, 3);
  raster->addWidget(new QLabel(m_zeilen == 3 ? QStringLiteral("Mittelwert [M%]") : QStringLiteral("Istwert"), this), 0,
                    4);
  const QString labels3[] = {QStringLiteral("0.71 - 4,0"), QStringLiteral("0.063 - 0,71"), QStringLiteral("<= 0,063")};
  const QString labels2[] = {QStringLiteral("<= 4,0"), QStringLiteral("<= 0,71")};
  for (int zeile = 0; zeile < m_zeilen; ++zeile) {
    QLabel* label = new QLabel(m_zeilen == 3 ? labels3[zeile] : labels2[zeile], this);
    m_zeilenLabels[static_cast<std::size_t>(zeile)] = label;
    raster->addWidget(label, zeile + 1, 0);
    for (int k = 0; k < 3; ++k) {
      QLineEdit* edit = NeuesZahlFeld(QStringLiteral("wert%1_%2").arg(zeile + 1).arg(k + 1));
      // The index is row * 3 + portion, e.g. row 2, portion 3 gives 5; with two rows, indices 6 to
      // 8 stay null.
      m_edits[static_cast<std::size_t>(zeile * 3 + k)] = edit;
      raster->addWidget(edit, zeile + 1, k + 1);
    }
    m_mittel[static_cast<std::size_t>(zeile)] = NeueAnzeige(QStringLiteral("mittel%1").arg(zeile + 1));
    raster->addWidget(m_mittel[static_cast<std::size_t>(zeile)], zeile + 1, 4);
  }
  // Button 0 sits at the first value row and serves rows 1 and 2 (or row 1 alone, see BlattFuer);
  // button 1 serves row 3.
  m_knoepfe[0] = NeuerKnopf(QStringLiteral("berechnung1"), QStringLiteral("Berechnung"));
  raster->addWidget(m_knoepfe[0], 1, 5);
  connect(m_knoepfe[0], &QPushButton::clicked, this, [this] { Berechne(0); });
  // Gives the first free grid row after the value rows; with three rows the sum goes into grid row
  // 4.
  int naechste = m_zeilen + 1;
  if (m_zeilen == 3) {
    m_knoepfe[1] = NeuerKnopf(QStringLiteral("berechnung2"), QStringLiteral("Berechnung"));
    raster->addWidget(m_knoepfe[1], 3, 5);
    connect(m_knoepfe[1], &QPushButton::clicked, this, [this] { Berechne(1); });
    raster->addWidget(new QLabel(QStringLiteral("Anteil < 0,063 (Siebung) + Anteil < 0,063 (Frostversuch):"), this),
                      naechste, 0, 1, 4, Qt::AlignRight);
    m_summe = NeueAnzeige(QStringLiteral("summe"));
    raster->addWidget(m_summe, naechste++, 4);
  }
  haupt->addLayout(raster);
  haupt->addWidget(NeuerZahlHinweis());
  // The three hints come from the same factory and are told apart by their object names.
  m_ueberzaehlig = NeuerUeberzaehligHinweis();
  haupt->addWidget(m_ueberzaehlig);
  m_veraltet = NeuerUeberzaehligHinweis();
  m_veraltet->setObjectName(QStringLiteral("veraltet"));
  haupt->addWidget(m_veraltet);
  m_ohneFein = NeuerUeberzaehligHinweis();
  m_ohneFein->setObjectName(QStringLiteral("ohneFeinanteil"));
  haupt->addWidget(m_ohneFein);

  auto* listen = new QGridLayout;
  const QString listenLabels[] = {QStringLiteral("< 4,0 mm"), QStringLiteral("< 0,71 mm"), QStringLiteral("< 0,063 mm"),
                                  QStringLiteral("< 0,063 mm (Siebung + Frostversuch)")};
  // With three rows there are four lists: one per row plus the sum.
  const int anzahl = m_zeilen == 3 ? 4 : 2;
  for (int i = 0; i < anzahl; ++i) {
    m_listenLabels[static_cast<std::size_t>(i)] = new QLabel(listenLabels[i], this);
    m_listen[static_cast<std::size_t>(i)] = NeueListe(QStringLiteral("sollListe%1").arg(i));
    // One under the other: each list needs the dialog's width for its columns.
    listen->addWidget(m_listenLabels[static_cast<std::size_t>(i)], 2 * i, 0);
    listen->addWidget(m_listen[static_cast<std::size_t>(i)], 2 * i + 1, 0);
  }
  // Stretch 1 gives the lists whatever height the dialog has left over.
  haupt->addLayout(listen, 1);
}

void CFrostWertePanel::Lade(const CPruefDialog& rahmen) {
  const kalmora::PruefDialogEingabe& e = rahmen.Eingabe();
  const std::string& key = rahmen.Schluessel();
  m_feinText = e.datumsText;
  if (m_zeilen == 3) {
    // For example, key "P" gives slot 0 (button 0) "P_BERECHNUNG2" and slot 1 (button 1)
    // "P_BERECHNUNG1". With two rows, slot 1 gets no key, so it is neither read here nor written
    // back in GibTexteZurueck.
    m_rohSchluessel = {key + "_BERECHNUNG2", key + "_BERECHNUNG1"};
  } else {
    m_rohSchluessel = {key + "_BERECHNUNG", std::string()};
  }
  for (std::size_t i = 0; i < m_roh.size(); ++i)
    if (!m_rohSchluessel[i].empty()) m_roh[i] = kalmora::ValueOr(e.texte, m_rohSchluessel[i]);

  m_fluessigkeit->Setup(rahmen.ComboTexte(), "PRUEFFLUESSIGKEIT_PC_FROST", "Wasser");
  const kalmora::FrostEingabe gespeichert = kalmora::LeseFrostErgebnis(e.ergebnis);
  m_fluessigkeit->setEditText(Q(gespeichert.pruefFluessigkeit));
  if (m_koernung2 != nullptr) {
    m_koernung2->Setup(rahmen.ComboTexte(), "PRUEFKOERNUNG_" + key + "_2");
    m_datum2->setEditText(Q(gespeichert.datum2));
    m_koernung2->setEditText(Q(gespeichert.koernung2));
  }
  // Fields that were never built are skipped, so a two-row dialog ignores stored values 6 to 8.
  for (std::size_t i = 0; i < m_edits.size(); ++i)
    if (m_edits[i] != nullptr) m_edits[i]->setText(Q(gespeichert.werte[i]));
  // Row 2 is unused when a three-row dialog's descriptor has 0 in relevance part 3.
  m_ohneZeile2 = m_zeilen == 3 && kalmora::SuchePruefDeskriptor(m_pruefNr).relevanzTeile[3] == 0;
  // Values an earlier build took from a sheet that gives no result from its raw data: not the
  // test's, so neither shown as its values nor judged; named.
  const std::array<bool, 9> veraltet =
      kalmora::VeralteteFrostWerte(m_pruefNr, gespeichert.werte, m_zeilen, m_ohneZeile2, m_roh);
  QStringList alt;
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    // An obsolete field that is empty or holds "-" is cleared without mention; any other text is
    // quoted in the hint, e.g. „12,3“, and then cleared.
    if (!veraltet[i] || m_edits[i] == nullptr) continue;
    const QString wert = m_edits[i]->text().trimmed();
    if (!wert.isEmpty() && wert != QStringLiteral("-")) alt << QStringLiteral("„%1“").arg(wert);
    m_edits[i]->clear();
  }
  ZeigeUeberzaehlige(m_veraltet, alt.isEmpty()
                                     ? std::string()
                                     : QStringLiteral("Die gespeicherten Einzelwerte %1 gibt die Berechnung nicht: Aus "
                                                      "ihren Rohdaten ergibt sich kein Ergebnis. Sie werden weder "
                                                      "angezeigt noch bewertet; bitte die Berechnung vervollständigen.")
                                           .arg(alt.join(QStringLiteral(", ")))
                                           .toStdString());
  // What the stored result holds after the fields is kept as it is and handed on in Eingabe. The
  // sum hint appears only when a sum field exists and the grading text gives no fines.
  m_weitere = kalmora::FrostWerteNachDenFeldern(e.ergebnis, m_zeilen);
  // The sum takes the fines the grading's masses give; without them it is neither guessed nor judged.
  ZeigeUeberzaehlige(m_ohneFein, m_summe == nullptr || !kalmora::FeinanteilSiebung(m_feinText).empty()
                                     ? std::string()
                                     : "Die Korngrößenverteilung der Labornummer gibt keinen Anteil < 0,063 mm "
                                       "(keine Massen, oder sie ergeben kein Ergebnis). Die Summe bleibt leer und wird "
                                       "nicht beurteilt.");

  // The lists judge the part tests of the descriptor row; the incineration-ash test has no
  // second fraction.
  const std::array<int, 4> teile = kalmora::FrostTeilpruefungen(m_pruefNr);
  // A list whose part test is 0 is disabled, and Listen() then leaves it out, because it takes
  // only enabled lists.
  for (std::size_t i = 0; i < m_listen.size(); ++i) {
    if (m_listen[i] == nullptr) continue;
    if (teile[i] != 0)
      FuelleListe(m_listen[i], rahmen, kalmora::SuchePruefverfahren(teile[i]).code, teile[i]);
    else
      Sperre(m_listen[i]);
  }
  if (m_ohneZeile2) {
    // What a record holds in the unused row stays in its greyed fields and is kept at OK.
    for (int k = 0; k < 3; ++k) {
      // Fields 3 to 5 exist here, because an unused row 2 implies three rows. Their stored text
      // stays in the field but greyed, except a bare "-".
      QLineEdit* feld = m_edits[static_cast<std::size_t>(3 + k)];
      if (feld->text() == QStringLiteral("-")) feld->clear();
      Sperre(feld);
    }
    m_listenLabels[1]->hide();
    m_zeilenLabels[0]->setText(QStringLiteral("<=d/2"));
    m_zeilenLabels[1]->clear();
    m_listenLabels[0]->setText(QStringLiteral("< 4.0 (<= d/2)"));
  }
  ZeigeUeberzaehlige(m_ueberzaehlig, kalmora::UeberzaehligeFrostWerte(m_ohneZeile2, gespeichert.werte, m_weitere));
  // With row 2 unused, button 0 runs the weigh-in sheet on row 1 alone; otherwise it runs the
  // frost sheet over rows 1 and 2. Button 1 always runs the weigh-in sheet.
  RichteKnopfEin(m_knoepfe[0], m_ohneZeile2 ? kEinwaage : kFrostBlatt);
  if (m_knoepfe[1] != nullptr) RichteKnopfEin(m_knoepfe[1], kEinwaage);
  // This runs after the buttons are set up; each button's stored raw data is checked against its
  // sheet's layout.
  for (int knopf = 0; knopf < (m_zeilen == 3 ? 2 : 1); ++knopf) {
    const Blatt blatt = BlattFuer(knopf);
    PruefeRohdaten(blatt.name, blatt.eingabe, blatt.felder);
  }
}

void CFrostWertePanel::LeseGenau(const Blatt& blatt) {
  // Exact values are read from the sheet's raw data, each formatted to one decimal place.
  GenauAusRohdaten(blatt.name, blatt.eingabe, blatt.felder,
                   [](std::size_t, std::string_view text) { return kalmora::FormatTypedNumber(text, 1); });
}

kalmora::FrostErgebnisEingabe CFrostWertePanel::Eingabe() const {
  kalmora::FrostErgebnisEingabe e;
  e.pruefNr = m_pruefNr;
  e.zeilen = m_zeilen;
  e.ohneZeile2 = m_ohneZeile2;
  e.feinText = m_feinText;
  if (m_datum2 != nullptr) e.datum2 = m_datum2->currentText().toStdString();
  if (m_koernung2 != nullptr) e.koernung2 = m_koernung2->currentText().toStdString();
  for (std::size_t i = 0; i < e.werte.size(); ++i)
    if (m_edits[i] != nullptr) e.werte[i] = m_edits[i]->text().toStdString();
  // The exact values behind the texts are collected from all nine slots; slots with no field are
  // passed as null.
  e.genau = Genau({m_edits.begin(), m_edits.end()});
  e.weitere = m_weitere;
  e.pruefFluessigkeit = m_fluessigkeit->currentText().toStdString();
  return e;
}

kalmora::FrostListen CFrostWertePanel::Listen() const {
  // Missing or disabled lists stay null, so BaueFrostWerte and BaueFrostErgebnis do not judge
  // them.
  kalmora::FrostListen l{};
  for (std::size_t i = 0; i < m_listen.size(); ++i)
    if (m_listen[i] != nullptr && m_listen[i]->isEnabled()) l[i] = &m_listen[i]->Liste();
  return l;
}

kalmora::PruefWerte CFrostWertePanel::Werte(const CSollListe_eineAnford&) {
  // A sheet's values just handed back become the texts that give what they give.
  SchreibeUebergabe(
      {m_edits.begin(), m_edits.end()}, [](std::size_t) { return 1; },
      [this](const std::vector<std::string>& texte, const kalmora::GenauWerte& genau) {
        // The callback rebuilds the result picture for the handed-over texts: verdicts first, then
        // the three means, then the sum.
        kalmora::FrostErgebnisEingabe e = Eingabe();
        for (std::size_t i = 0; i < e.werte.size(); ++i)
          if (m_edits[i] != nullptr) e.werte[i] = texte[i];
        e.genau = genau;
        const kalmora::FrostIstwerte ist =
            kalmora::BerechneFrost(e.pruefNr, e.werte, e.zeilen, e.ohneZeile2, e.feinText, e.genau);
        kalmora::Ergebnisbild bild = kalmora::Urteilsbild(kalmora::BaueFrostWerte(e, Listen()));
        bild.insert(bild.end(), ist.mittel.begin(), ist.mittel.end());
        bild.push_back(ist.summe);
        return bild;
      });
  const kalmora::FrostErgebnisEingabe e = Eingabe();
  const kalmora::FrostIstwerte ist =
      kalmora::BerechneFrost(e.pruefNr, e.werte, e.zeilen, e.ohneZeile2, e.feinText, e.genau);
  // Only enabled fields are rewritten, so the greyed fields of an unused row 2 keep their stored
  // text.
  for (std::size_t i = 0; i < m_edits.size(); ++i)
    if (m_edits[i] != nullptr && m_edits[i]->isEnabled()) m_edits[i]->setText(Q(ist.werte[i]));
  ZeigeUnmoeglich(m_edits, ist.unmoeglich);
  // In zweiterTeil, fields 0 to 2 are the means and field 3 is the sum. Each verdict goes to the
  // list whose Liste() address equals b.liste.
  const kalmora::PruefWerte w = kalmora::BaueFrostWerte(e, Listen());
  // As stored: the values judged with the digits their verdicts rest on.
  for (std::size_t i = 0; i < m_mittel.size(); ++i)
    if (m_mittel[i] != nullptr) m_mittel[i]->setText(Q(kalmora::GetField(w.zweiterTeil, '|', static_cast<int>(i))));
  if (m_summe != nullptr) m_summe->setText(Q(kalmora::GetField(w.zweiterTeil, '|', 3)));
  for (const kalmora::SollBewertung& b : w.bewertungen)
    for (CSollListCtrl_eineAnford* liste : m_listen)
      if (liste != nullptr && &liste->Liste() == b.liste) liste->Auswerten(b.ist, b.anzeige);
  return w;
}

kalmora::PruefErgebnis CFrostWertePanel::Ergebnis(const kalmora::PruefKopf& kopf, const kalmora::PruefWerte&) {
  // The values passed in are ignored; the result is built again from the fields and the enabled
  // lists.
  return kalmora::BaueFrostErgebnis(kopf, Eingabe(), Listen());
}

void CFrostWertePanel::BeiOk() {
  m_fluessigkeit->RememberText();
  // The grading combo exists only in the three-row dialog.
  if (m_koernung2 != nullptr) m_koernung2->RememberText();
}

void CFrostWertePanel::GibTexteZurueck(kalmora::KeyValueMap& texte) const {
  // Only slots with a key are written, which is one slot in the two-row dialog.
  for (std::size_t i = 0; i < m_roh.size(); ++i)
    if (!m_rohSchluessel[i].empty()) texte[m_rohSchluessel[i]] = m_roh[i];
}

// For example, knopf 1 gives the weigh-in sheet with 3 portions on fields 6 to 8; knopf 0 with row
// 2 unused gives the weigh-in sheet on fields 0 to 2; otherwise knopf 0 gives the frost sheet on
// fields 0 to 5.
CFrostWertePanel::Blatt CFrostWertePanel::BlattFuer(int knopf) const {
  Blatt b;
  b.name = kEinwaage;
  b.eingabe.pruefNr = m_pruefNr;
  b.eingabe.rohdaten = m_roh[static_cast<std::size_t>(knopf)];
  if (knopf == 1) {
    b.eingabe.ueberschrift = QStringLiteral("RC-Frost am Gemisch Korngr. <= 0.063 mm");
    b.eingabe.portionen = 3;
  } else if (m_ohneZeile2) {
    b.eingabe.ueberschrift = QStringLiteral("Korngr. <= d/2");
    b.eingabe.portionen = 3;
  } else {
    b.name = kFrostBlatt;
  }
  // The frost sheet gives rows 1 and 2 (portions 1-3 each); the weigh-in sheet one row.
  const std::size_t ersteZeile = knopf == 1 ? 2 : 0;
  const std::size_t zeilen = b.name == kFrostBlatt ? 2 : 1;
  for (std::size_t i = 0; i < zeilen * 3; ++i) b.felder.push_back(m_edits[ersteZeile * 3 + i]);
  return b;
}

void CFrostWertePanel::Berechne(int knopf) {
  Blatt blatt = BlattFuer(knopf);
  kalmora::EinzelberechnungsAusgabe ausgabe;
  std::string& roh = m_roh[static_cast<std::size_t>(knopf)];
  // The previous result is taken before the sheet runs, because FuehreBlattAus rewrites roh in
  // place.
  const std::optional<kalmora::EinzelberechnungsAusgabe> vorher = BlattVorher(blatt.name, blatt.eingabe);
  // On cancel, nothing changes and no signal is sent.
  if (!FuehreBlattAus(blatt.name, blatt.eingabe, roh, ausgabe)) return;
  // BlattFuer copied the old raw data, so the copy is refreshed here; otherwise LeseGenau would
  // read the values from before the sheet ran.
  blatt.eingabe.rohdaten = roh;
  // A value the sheet gives none for goes only where the field still holds the sheet's own.
  UebernimmBlatt(blatt.felder, ausgabe.keinErgebnis ? std::vector<std::string>{} : ausgabe.werte, vorher,
                 [](std::size_t) { return 1; });
  LeseGenau(blatt);
  emit WerteGeaendert();
}

}  // namespace kalmora
