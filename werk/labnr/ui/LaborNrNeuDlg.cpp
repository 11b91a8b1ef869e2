/*
 * Builds and runs the dialog for a lab number's number and material, used for a new lab number,
 * for changing a material, and for duplicating. The caller sets the public members and the m_neu
 * and m_duplikat flags before the dialog runs. OnInitDialog shows those values and decides which
 * controls are enabled. The material button runs the picker and fills both name fields from the
 * chosen material. OK goes through the accept override into OnOK, which checks the number against
 * the session's loaded and not-loaded lab numbers; it closes the dialog only for a valid entry and
 * otherwise shows an error and stays open.
 */
#include "werk/labnr/ui/LaborNrNeuDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "common/ui/NurLesen.h"
#include "common/ui/RestrictEdit.h"
#include "common/ErlaubteZeichen.h"
#include "common/NameCheck.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/NeueLaborNr.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

CLaborNrNeuDlg::CLaborNrNeuDlg(const CWerkSitzung& sitzung, QWidget* parent)
    : CKalmoraDialog(parent), m_sitzung(sitzung) {
  setWindowTitle(QStringLiteral("Neue Labornummer"));
  m_laborNrEdit = new CRestrictEdit(this);
  m_laborNrEdit->setObjectName(QStringLiteral("labornummer"));
  m_internEdit = new QLineEdit(this);
  m_internEdit->setObjectName(QStringLiteral("intern"));
  // The two name fields are filled only from the chosen material. The tests check that they look
  // read-only and that Tab passes them by.
  MacheFeldNurLesend(m_internEdit);
  m_druckEdit = new QLineEdit(this);
  m_druckEdit->setObjectName(QStringLiteral("druck"));
  MacheFeldNurLesend(m_druckEdit);
  m_materialButton = new QPushButton(QString::fromUtf8("Auswählen / Ändern"), this);
  m_materialButton->setObjectName(QStringLiteral("material"));
  // With autoDefault off on the other buttons, Enter always goes to the default OK button and so
  // through the checks.
  m_materialButton->setAutoDefault(false);
  m_ok = new QPushButton(QStringLiteral("OK"), this);
  m_ok->setObjectName(QStringLiteral("ok"));
  m_ok->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("abbrechen"));
  abbrechen->setAutoDefault(false);
  connect(m_materialButton, &QPushButton::clicked, this, &CLaborNrNeuDlg::OnMaterialAuswaehlen);
  // OK runs the overridden accept, which checks before closing; Abbrechen closes the dialog
  // directly.
  connect(m_ok, &QPushButton::clicked, this, &CLaborNrNeuDlg::accept);
  connect(abbrechen, &QPushButton::clicked, this, &CLaborNrNeuDlg::reject);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Labornummer:"), m_laborNrEdit);
  form->addRow(QStringLiteral("Materialbez. Intern:"), m_internEdit);
  form->addRow(QStringLiteral("Materialbez. Druck:"), m_druckEdit);
  auto* material = new QHBoxLayout;
  material->addStretch();
  material->addWidget(m_materialButton);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(m_ok);
  knoepfe->addWidget(abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(material);
  layout->addLayout(knoepfe);
  setMinimumWidth(DialogBreite(*this, 420));
}

CLaborNrNeuDlg::~CLaborNrNeuDlg() = default;

void CLaborNrNeuDlg::OnInitDialog() {
  // Shows the values the caller set before the enabled states are chosen.
  ZeigeWerte();
  // Giving a lab number another material creates none: the title names what the button did.
  if (!m_neu && !m_duplikat) {
    setWindowTitle(QStringLiteral("Material aktualisieren"));
    m_laborNrEdit->setEnabled(false);
  }
  // A duplicate brings its material along, so OK is usable at once. In every other case OK waits
  // for a material picked in OnMaterialAuswaehlen.
  if (m_duplikat)
    m_materialButton->setEnabled(false);
  else
    m_ok->setEnabled(false);
}

void CLaborNrNeuDlg::HoleWerte() {
  m_laborNummer = m_laborNrEdit->text().toStdString();
  m_interneBezeichnung = m_internEdit->text().toStdString();
  m_druckBezeichnung = m_druckEdit->text().toStdString();
}

void CLaborNrNeuDlg::ZeigeWerte() {
  m_laborNrEdit->setText(QString::fromStdString(m_laborNummer));
  m_internEdit->setText(QString::fromStdString(m_interneBezeichnung));
  m_druckEdit->setText(QString::fromStdString(m_druckBezeichnung));
}

void CLaborNrNeuDlg::OnMaterialAuswaehlen() {
  // Saves the typed number first, so ZeigeWerte below shows it again instead of the older member
  // value.
  HoleWerte();
  CMaterialienWDlg picker(m_sitzung.DataFolder(), m_sitzung.WerkDaten().WerkId(), this);
  // After Cancel, or with no material returned, nothing changes and OK stays disabled.
  if (picker.exec() != QDialog::Accepted) return;
  m_material = picker.NimmErgebnis();
  if (!m_material) return;
  m_interneBezeichnung = MaterialInterneBezeichnung(*m_material);
  m_druckBezeichnung = MaterialDruckBezeichnung(*m_material);
  ZeigeWerte();
  m_ok->setEnabled(true);
}

void CLaborNrNeuDlg::OnOK() {
  HoleWerte();
  const CLaborNrBestand& bestand = m_sitzung.LaborNummern();
  // With m_neu clear, a number the plant already has is not refused; that is the material-update
  // case.
  const LaborNrEingabe pruefung =
      PruefeNeueLaborNr(m_laborNummer, m_interneBezeichnung, m_neu, bestand.LaborNrPfade(), bestand.NichtGeladene());
  QString text;
  switch (pruefung) {
    case LaborNrEingabe::Gueltig:
      // Calls the base class, since accept() here would run OnOK again.
      QDialog::accept();
      return;
    case LaborNrEingabe::Unvollstaendig:
      text = QString::fromUtf8("Angaben sind unvollständig!");
      break;
    case LaborNrEingabe::FremdesZeichen:
      text = QString::fromStdString(
          "Die Labornummer \"" + kalmora::ShownName(m_laborNummer) + "\" enthält " +
          ZeichenFuerMeldung(ErstesFremdesZeichen(m_laborNummer, kKennungZeichen)) +
          ".\n\nEine Labornummer besteht aus Ziffern, Buchstaben ohne Umlaute, \"-\" und \"_\".");
      break;
    case LaborNrEingabe::Vergeben:
      text = QStringLiteral("Die Labornummer ist bereits vergeben!");
      break;
    case LaborNrEingabe::VergebenNichtGeladen: {
      // The file's name may differ from the typed one by characters nobody sees.
      NichtGeladeneLaborNr datei;
      // A not-loaded file is matched with invisible characters ignored on both sides; its file
      // name and the reason it was not loaded go into the message.
      for (const auto& [nummer, eintrag] : bestand.NichtGeladene())
        if (OhneUnsichtbareZeichen(nummer) == OhneUnsichtbareZeichen(m_laborNummer)) datei = eintrag;
      text = QString::fromStdString(
          "Die Labornummer ist bereits vergeben!\n\nSie steht in der Datei \"" + kalmora::ShownPath(datei.datei) +
          "\", die beim Start nicht geladen wurde, denn " + datei.grund +
          "\n\nEine zweite Datei mit derselben Labornummer wird nicht angelegt. Wählen Sie eine andere "
          "Labornummer, oder stellen Sie die Datei wieder her.");
      break;
    }
  }
  // Every refusal ends here, and the dialog stays open for a correction.
  ZeigeMeldung(text, QStringLiteral("neue Labornummer"), QMessageBox::Critical);
}

// Routes OK, and Enter through the default button, into the checks.
void CLaborNrNeuDlg::accept() { OnOK(); }

}  // namespace kalmora
