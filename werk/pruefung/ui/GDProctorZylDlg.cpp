/*
 * Edits one Proctor cylinder record held in m_satz. OnInitDialog splits the record into ten values
 * plus a form index taken from field 14; an empty field 14 means form A with its presets. Every
 * handler reads the fields into m_werte, changes or reformats them, and shows them again. Choosing
 * a form applies that form's presets, and leaving d1, h1 or the drop height reformats the values.
 * accept validates the values and rebuilds m_satz only when they pass.
 */
#include "werk/pruefung/ui/GDProctorZylDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The labels of the values, in their order (name, d1, h1, ..., cylinder mass).
constexpr const char* kBeschriftung[] = {
    " interne  \n Bezeichnung", " Versuchszylinder d1 [mm]",  " Versuchszylinder h1 [mm]", " Fallhöhe [mm]",
    " Fallgewicht Masse [g]",   " Anzahl Schichten",          " Anzahl Schläge",           " Größtkorn [mm]",
    " max. Überkorn [%]",       " Versuchszylinder Masse [g]"};

}  // namespace

CGD_ProctorZylDlg::CGD_ProctorZylDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral("  Proctor"));
  const char* namen[] = {"name",      "d1",       "h1",          "fallhoehe",    "fallgewicht",
                         "schichten", "schlaege", "groesstkorn", "maxUeberkorn", "masse"};
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    m_edits[i] = new QLineEdit(this);
    m_edits[i]->setObjectName(QString::fromLatin1(namen[i]));
    // Only the name field (index 0) keeps left alignment.
    if (i > 0) m_edits[i]->setAlignment(Qt::AlignRight);
  }
  m_form = new QComboBox(this);
  m_form->setObjectName(QStringLiteral("form"));
  m_form->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  connect(m_form, qOverload<int>(&QComboBox::activated), this, &CGD_ProctorZylDlg::OnForm);
  // Only d1, h1 and the drop height (indices 1 to 3) reformat when editing finishes.
  for (std::size_t i : {1u, 2u, 3u})
    connect(m_edits[i], &QLineEdit::editingFinished, this, &CGD_ProctorZylDlg::OnFeldVerlassen);

  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8(kBeschriftung[0]), m_edits[0]);
  // The form shows name, mass and form first, then values 1 to 8, which differs from the index
  // order.
  form->addRow(QString::fromUtf8(kBeschriftung[9]), m_edits[9]);
  form->addRow(QStringLiteral(" Form"), m_form);
  for (std::size_t i = 1; i <= 8; ++i) form->addRow(QString::fromUtf8(kBeschriftung[i]), m_edits[i]);
  // A text that is not a number stays as typed, marked and named.
  m_zahlHinweis = new CZahlHinweis(this);
  // One line: a wrapped hint would squeeze the rows of this small dialog instead of growing it.
  m_zahlHinweis->setWordWrap(false);
  // The name (index 0) is not a number, so it is not watched.
  for (std::size_t i = 1; i < m_edits.size(); ++i) m_zahlHinweis->Beobachte(m_edits[i]);
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(form);
  haupt->addWidget(m_zahlHinweis);
  haupt->addLayout(OkAbbrechenZeile());

  // Tab follows the fields as they stand, top to bottom, then OK and "Abbrechen".
  QList<QWidget*> folge{m_edits[0], m_edits[9], m_form};
  for (std::size_t i = 1; i <= 8; ++i) folge.append(m_edits[i]);
  // OK and "Abbrechen" are found by the object names that OkAbbrechenZeile gives them.
  folge.append(findChild<QWidget*>(QStringLiteral("ok")));
  folge.append(findChild<QWidget*>(QStringLiteral("abbrechen")));
  SetzeTabFolge(folge);
}

void CGD_ProctorZylDlg::OnInitDialog() {
  m_werte = ZylinderWerteAusSatz(m_satz);
  const std::string form = GetField(m_satz, '|', 14);
  m_formIndex = ParseInt(form);
  if (form.empty()) {
    m_formIndex = 0;
    SetzeFormVorgabe(m_werte, 0);
  }
  FormatiereZylinderWerte(m_werte);
  ZeigeFelder();
}

void CGD_ProctorZylDlg::LeseFelder() {
  for (std::size_t i = 0; i < m_edits.size(); ++i) m_werte[i] = m_edits[i]->text().toStdString();
  m_formIndex = m_form->currentIndex();
}

void CGD_ProctorZylDlg::ZeigeFelder() {
  for (std::size_t i = 0; i < m_edits.size(); ++i) m_edits[i]->setText(Q(m_werte[i]));
  // An index outside 0 to 2 shows no selection.
  m_form->setCurrentIndex(m_formIndex >= 0 && m_formIndex < 3 ? m_formIndex : -1);
}

void CGD_ProctorZylDlg::OnForm(int index) {
  // The fields are read first so that typed values survive; SetzeFormVorgabe then overrides only
  // what the form presets.
  LeseFelder();
  m_formIndex = index;
  SetzeFormVorgabe(m_werte, index);
  ZeigeFelder();
}

void CGD_ProctorZylDlg::OnFeldVerlassen() {
  LeseFelder();
  FormatiereZylinderWerte(m_werte);
  ZeigeFelder();
}

void CGD_ProctorZylDlg::accept() {
  LeseFelder();
  // The values are reformatted and shown before the check, so the message quotes them as they will
  // be stored.
  FormatiereZylinderWerte(m_werte);
  ZeigeFelder();
  // The worksheet computes with these sizes: a cylinder lacking one is not saved.
  const std::vector<ZylinderFehler> fehler = PruefeZylinderWerte(m_werte);
  if (!fehler.empty()) {
    QString liste;
    for (const ZylinderFehler& f : fehler) {
      const QString name = QString::fromUtf8(kBeschriftung[f.wert]).trimmed();
      const QString wert = Q(m_werte[f.wert]).trimmed();
      switch (f.mangel) {
        case ZylinderMangel::Leer:
          liste += QStringLiteral("„%1“ ist leer.\n").arg(name);
          break;
        case ZylinderMangel::KeineZahl:
          liste += QStringLiteral("„%1“: „%2“ ist keine Zahl.\n").arg(name, wert);
          break;
        case ZylinderMangel::NichtUeberNull:
          liste += QStringLiteral("„%1“: %2 – der Wert muss größer als 0 sein.\n").arg(name, wert);
          break;
      }
    }
    ZeigeMeldung(QStringLiteral("Der Zylinder kann so nicht gespeichert werden:\n\n%1\nBitte in diesen Feldern eine "
                                "Zahl eintragen.")
                     .arg(liste),
                 windowTitle().trimmed(), QMessageBox::Warning, this);
    // The dialog stays open with the focus on the first faulty field, and m_satz keeps its
    // previous record.
    m_edits[fehler.front().wert]->setFocus();
    return;
  }
  m_satz = BaueZylinderSatz(m_werte, m_formIndex);
  QDialog::accept();
}

}  // namespace kalmora
