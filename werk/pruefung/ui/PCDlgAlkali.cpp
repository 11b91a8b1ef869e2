/*
 * Builds the value panel for alkali reactivity and, when petrographie is set, for the petrographic
 * description. m_e holds the whole loaded input: mode, actual value, notes and both sheets' raw
 * data. Werte hands m_e back whole, so mode and raw data outlive the dialog. The mode decides
 * through AlkaliSteuerung which controls are usable. "Standard" sets mode 1, a completed input
 * sheet sets 2 and a completed calculation sets 3. In petrographie mode the value row is hidden
 * and only the free text is shown.
 */
#include "werk/pruefung/ui/PCDlgAlkali.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "werk/pruefung/Alkali.h"
#include "werk/pruefung/AlkaliErgebnis.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

class CAlkaliPanel : public CBlattWertePanel {
 public:
  // petrographie is fixed for the panel's life; it picks the caption here and hides the value row
  // in Lade.
  CAlkaliPanel(int pruefNr, bool petrographie, QWidget* parent)
      : CBlattWertePanel(parent), m_pruefNr(pruefNr), m_petrographie(petrographie) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    m_istwertLabel = new QLabel(QStringLiteral("Istwert:"), this);
    m_istwert = NeuesFeld(QStringLiteral("istwert"));
    m_standard = NeuerKnopf(QStringLiteral("standard"), QStringLiteral("Standard"));
    m_eingabeKnopf = NeuerKnopf(QStringLiteral("eintragen"), QStringLiteral("Werte &eintragen"));
    m_rechenKnopf = NeuerKnopf(QStringLiteral("berechnen"), QStringLiteral("Werte &berechnen"));
    m_anmerkungen = new QPlainTextEdit(this);
    m_anmerkungen->setObjectName(QStringLiteral("anmerkungen"));
    m_anmerkungen->setTabChangesFocus(true);
    // QPlainTextEdit has no editingFinished signal, so the event filter turns leaving the text
    // into a value change.
    m_anmerkungen->installEventFilter(this);
    raster->addWidget(m_istwertLabel, 0, 0);
    raster->addWidget(m_istwert, 0, 1);
    raster->addWidget(m_standard, 0, 2);
    raster->addWidget(m_eingabeKnopf, 0, 3);
    raster->addWidget(m_rechenKnopf, 0, 4);
    raster->addWidget(new QLabel(petrographie ? QStringLiteral("Beschreibung:") : QStringLiteral("Anmerkungen:"), this),
                      1, 0, 1, 5);
    raster->addWidget(m_anmerkungen, 2, 0, 1, 5);
    raster->setColumnStretch(1, 1);
    // Tall enough for about six lines of text.
    m_anmerkungen->setMinimumHeight(m_anmerkungen->fontMetrics().lineSpacing() * 6);
    // "Standard" only switches to mode 1; no sheet is run.
    connect(m_standard, &QPushButton::clicked, this, [this] { SetzeModus(1); });
    connect(m_eingabeKnopf, &QPushButton::clicked, this, [this] { Eingeben(); });
    connect(m_rechenKnopf, &QPushButton::clicked, this, [this] { Rechnen(); });
  }

  void Lade(const CPruefDialog& rahmen) override {
    m_e = kalmora::LeseAlkaliErgebnis(rahmen.Eingabe().ergebnis);
    m_anmerkungen->setPlainText(Q(m_e.anmerkungen));
    m_istwert->setText(Q(m_e.istwert));
    // The value row is hidden but SetzeModus still runs below, so the stored mode in m_e is kept
    // even when nothing of it is shown.
    if (m_petrographie) {
      for (QWidget* w :
           {static_cast<QWidget*>(m_istwertLabel), static_cast<QWidget*>(m_istwert), static_cast<QWidget*>(m_standard),
            static_cast<QWidget*>(m_eingabeKnopf), static_cast<QWidget*>(m_rechenKnopf)})
        w->hide();
    }
    SetzeModus(m_e.modus);
  }

  // Only notes and actual value are taken from the widgets; mode and raw data stay as loaded or as
  // the sheet buttons changed them.
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    m_e.anmerkungen = m_anmerkungen->toPlainText().toStdString();
    m_e.istwert = m_istwert->text().toStdString();
    return kalmora::BaueAlkaliWerte(m_e, m_petrographie, liste);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The base filter still runs, so the focus event is passed on as before.
    if (watched == m_anmerkungen && event->type() == QEvent::FocusOut) emit WerteGeaendert();
    return CBlattWertePanel::eventFilter(watched, event);
  }

 private:
  // Stores the mode in m_e first, so Werte saves whatever mode is shown. A control that is off
  // also loses focus, which takes it out of the tab order. m_standard is never switched, and a
  // button is bound to its sheet only while it is on.
  void SetzeModus(int modus) {
    m_e.modus = modus;
    const kalmora::AlkaliModus m = kalmora::AlkaliSteuerung(modus);
    const auto schalte = [](QWidget* w, bool an) {
      w->setEnabled(an);
      w->setFocusPolicy(an ? Qt::StrongFocus : Qt::NoFocus);
    };
    schalte(m_istwert, m.istwert);
    schalte(m_eingabeKnopf, m.eingabe);
    schalte(m_rechenKnopf, m.berechnung);
    if (m.eingabe) RichteKnopfEin(m_eingabeKnopf, kalmora::kAlkaliEingabeBlatt);
    if (m.berechnung) RichteKnopfEin(m_rechenKnopf, kalmora::kAlkaliRechenBlatt);
  }

  // The input form works on the summary text, which is its raw data.
  void Eingeben() {
    EinzelberechnungsEingabe eingabe;
    eingabe.pruefNr = m_pruefNr;
    kalmora::EinzelberechnungsAusgabe ausgabe;
    // m_e.eingabeRohdaten is the sheet's raw data; the mode moves to 2 only when the sheet run
    // succeeds, otherwise it stays.
    if (FuehreBlattAus(kalmora::kAlkaliEingabeBlatt, eingabe, m_e.eingabeRohdaten, ausgabe)) SetzeModus(2);
  }

  // The worksheet gets both texts and hands both back: its own, and the summary text with its
  // percentages and classes written in.
  void Rechnen() {
    EinzelberechnungsEingabe eingabe;
    eingabe.pruefNr = m_pruefNr;
    eingabe.zusammenfassung = m_e.eingabeRohdaten;
    kalmora::EinzelberechnungsAusgabe ausgabe;
    if (!FuehreBlattAus(kalmora::kAlkaliRechenBlatt, eingabe, m_e.berechnungRohdaten, ausgabe)) return;
    m_e.eingabeRohdaten = ausgabe.zusammenfassung;
    SetzeModus(3);
  }

  const int m_pruefNr;
  const bool m_petrographie;
  // The loaded input and the only copy of both sheets' raw data while the dialog is open.
  kalmora::AlkaliEingabe m_e;
  QLabel* m_istwertLabel = nullptr;
  QLineEdit* m_istwert = nullptr;
  QPushButton* m_standard = nullptr;
  QPushButton* m_eingabeKnopf = nullptr;
  QPushButton* m_rechenKnopf = nullptr;
  QPlainTextEdit* m_anmerkungen = nullptr;
};

}  // namespace

// m_panel keeps the typed panel so SetzeBlattSuche can be forwarded to it.
C_PCDlg_alkali::C_PCDlg_alkali(int pruefNr, bool petrographie, kalmora::PruefDialogEingabe eingabe,
                               CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CAlkaliPanel(pruefNr, petrographie, this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_alkali::~C_PCDlg_alkali() = default;

void C_PCDlg_alkali::SetzeBlattSuche(CBlattWertePanel::BlattSuche suche) { m_panel->SetzeBlattSuche(std::move(suche)); }

}  // namespace kalmora
