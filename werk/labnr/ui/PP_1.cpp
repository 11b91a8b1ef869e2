/*
 * Shows a plant session's lab numbers in a list under a row of five action buttons, and turns each
 * button, and a double-click on the list, into a modal dialog on the selected record. The
 * constructor places the buttons once from dialog-unit coordinates, and Anordnen stretches the
 * list over the remaining area on every resize. New, duplicated and re-materialised records are
 * written through the lab-number functions first. Only when that succeeds is a new record put into
 * the list and then handed to the session's collection. Deleting removes the list row only when
 * the session no longer holds the record.
 */
#include "werk/labnr/ui/PP_1.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <vector>

#include "common/NameCheck.h"
#include "common/ui/LangeMeldungDlg.h"
#include "common/ui/Meldung.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/NeueLaborNr.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/Urteilsaenderungen.h"

namespace kalmora {

namespace {

// The button row in dialog units (71 x 18 each, at y = 3), turned into pixels of the page's font
// the way dialog templates are: a quarter of the average character width, an eighth of its height.
constexpr int kKnopfBreite = 71;
constexpr int kKnopfHoehe = 18;
constexpr int kKnopfX[5] = {3, 77, 153, 228, 303};
constexpr int kKnopfY = 3;

// Scales a rectangle given in dialog units by the font's average character width and line height.
// For example, with basisX 7 and basisY 16, x 77 gives 134 px, y 3 gives 6 px and height 18 gives
// 36 px.
QRect DialogEinheiten(const QFontMetrics& fm, int x, int y, int breite, int hoehe) {
  // The 52 letters measure twice the average width per 26, and adding 1 before halving rounds the
  // result: 364 px / 26 = 14, then (14 + 1) / 2 = 7.
  const int basisX =
      (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
  const int basisY = fm.height();
  return QRect(x * basisX / 4, y * basisY / 8, breite * basisX / 4, hoehe * basisY / 8);
}

// The pointers refer to objects the session holds, so the value is built anew for each call and
// passed on at once.
LaborNrUmgebung Umgebung(CWerkSitzung& sitzung) {
  LaborNrUmgebung umgebung;
  umgebung.laborNrOrdner = sitzung.LaborNummern().LaborNrOrdner();
  umgebung.systemDatenOrdner = sitzung.SystemDataFolder();
  umgebung.werkId = sitzung.WerkDaten().WerkId();
  umgebung.bestand = &sitzung.LaborNummern();
  umgebung.nennkornsiebe = &sitzung.Nennkornsiebe();
  return umgebung;
}

// An empty message means there is nothing to report, so no box appears.
void MeldeVorschriften(const std::string& meldung) {
  if (!meldung.empty()) ZeigeMeldung(QString::fromStdString(meldung), QStringLiteral("Kalmora"), QMessageBox::Critical);
}

// Compares addresses only and never dereferences nr, so it can tell whether a record left the
// collection after a delete attempt.
bool IstImBestand(const CWerkSitzung& sitzung, const CLaborNr* nr) {
  const auto& alle = sitzung.LaborNummern().LaborNummern();
  return std::any_of(alle.begin(), alle.end(), [nr](const std::unique_ptr<CLaborNr>& p) { return p.get() == nr; });
}

}  // namespace

CPP_1::CPP_1(CWerkSitzung& sitzung, QWidget* parent) : QWidget(parent), m_sitzung(sitzung) {
  // The buttons are children of the page, so Qt deletes them with it; their object names make them
  // findable with findChild.
  const auto knopf = [this](const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  m_neu = knopf("Neu", "neu");
  m_bearbeiten = knopf("Bearbeiten", "bearbeiten");
  m_loeschen = knopf("Löschen", "loeschen");
  m_duplizieren = knopf("Duplizieren", "duplizieren");
  m_material = knopf("Material aktualisieren", "materialAktualisieren");
  QPushButton* reihe[5] = {m_neu, m_bearbeiten, m_loeschen, m_duplizieren, m_material};
  // Qt buttons pad their text more than dialog templates did: widen the row when a text needs it.
  int breite = DialogEinheiten(fontMetrics(), 0, 0, kKnopfBreite, 0).width();
  // All five buttons share one width: the template width or the widest size hint, whichever is
  // larger.
  for (QPushButton* b : reihe) breite = std::max(breite, b->sizeHint().width());
  // Only the first column's x comes from the template. Later positions advance by the shared width
  // plus the template's gap, so a widened button pushes its neighbours right instead of
  // overlapping them.
  int x = DialogEinheiten(fontMetrics(), kKnopfX[0], 0, 0, 0).x();
  for (int i = 0; i < 5; ++i) {
    // Y and height still come from the template; moveLeft keeps the width, which setWidth then
    // replaces with the shared one.
    QRect r = DialogEinheiten(fontMetrics(), kKnopfX[i], kKnopfY, kKnopfBreite, kKnopfHoehe);
    r.moveLeft(x);
    r.setWidth(breite);
    reihe[i]->setGeometry(r);
    // The gap between neighbouring columns is, for example, 77 − 3 − 71 = 3 units, which is 5 px
    // with basisX 7. The last button has no neighbour to step to.
    if (i < 4) x += breite + DialogEinheiten(fontMetrics(), kKnopfX[i + 1] - kKnopfX[i] - kKnopfBreite, 0, 0, 0).x();
  }

  m_liste = new CLabNrListCtrl(m_sitzung.LaborNummern(), this);
  m_liste->setObjectName(QStringLiteral("labornummern"));

  connect(m_neu, &QPushButton::clicked, this, &CPP_1::OnNeu);
  connect(m_bearbeiten, &QPushButton::clicked, this, &CPP_1::OnBearbeiten);
  connect(m_loeschen, &QPushButton::clicked, this, &CPP_1::OnLoeschen);
  connect(m_duplizieren, &QPushButton::clicked, this, &CPP_1::OnDuplizieren);
  connect(m_material, &QPushButton::clicked, this, &CPP_1::OnMaterialAktualisieren);
  connect(m_liste, &QAbstractItemView::doubleClicked, this, [this] { OnBearbeiten(); });
  OnInitDialog();
}

void CPP_1::OnInitDialog() {
  m_liste->Initialisiere(false);
  Anordnen();
}

void CPP_1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Anordnen();
}

void CPP_1::Anordnen() {
  // bottom() is the button's last pixel row, so +1 reaches the row below it and +5 adds the
  // margin. The list keeps 5 px on each side, and max(0, …) keeps the size from going negative on
  // a very small page.
  const int oben = m_neu->geometry().bottom() + 1 + 5;
  m_liste->setGeometry(5, oben, std::max(0, width() - 10), std::max(0, height() - oben - 5));
}

void CPP_1::OnNeu() { NeuOderMaterial(true); }

void CPP_1::OnMaterialAktualisieren() { NeuOderMaterial(false); }

void CPP_1::NeuOderMaterial(bool neu) {
  // A negative row means nothing is selected; a new record needs no selection, but a material
  // update does.
  const int zeile = m_liste->AusgewaehlteZeile();
  CLaborNr* nr = zeile >= 0 ? m_liste->LaborNr(zeile) : nullptr;
  if (!neu && nr == nullptr) return;

  CLaborNrNeuDlg dlg(m_sitzung, this);
  dlg.m_neu = neu;
  if (!neu) {
    // For an update the dialog starts with the record's number, its internal name and its
    // material's printed name, which is empty when there is no material.
    dlg.m_laborNummer = nr->HoleWert("LABORNUMMER");
    dlg.m_interneBezeichnung = nr->HoleWert("MATERIALBEZEICHNUNG");
    dlg.m_druckBezeichnung = nr->HoleMaterial() ? nr->HoleMaterial()->HoleWert("GESTEINSKOERNUNG_AUSDRUCK") : "";
  }
  if (dlg.exec() != QDialog::Accepted) return;

  // The material chosen in the dialog is moved out of it here, so dlg.m_material must not be read
  // afterwards.
  LaborNrAngaben angaben{dlg.m_laborNummer, dlg.m_interneBezeichnung, std::move(dlg.m_material)};
  std::string vorschriftenMeldung;
  if (!neu) {
    // The printed verdicts are captured before the update so they can be compared with those
    // computed afterwards.
    const std::vector<GedrucktesUrteil> vorher = GedruckteUrteile(*nr, &m_sitzung.Nennkornsiebe());
    const kalmora::FileResult ergebnis =
        AktualisiereMaterial(*nr, std::move(angaben), Umgebung(m_sitzung), &vorschriftenMeldung);
    MeldeVorschriften(vorschriftenMeldung);
    // The stored results were judged again against the new requirements: the user hears which
    // verdicts the report now prints otherwise.
    if (MeldeSchreibfehler(ergebnis)) {
      // The list of changes is built only when writing succeeded; an empty text means no printed
      // verdict differs.
      const std::string aenderungen =
          UrteilsAenderungen(nr->LaborNummer(), vorher, GedruckteUrteile(*nr, &m_sitzung.Nennkornsiebe()));
      if (!aenderungen.empty()) {
        Meldung meldung;
        meldung.text = QString::fromStdString(aenderungen);
        meldung.titel = QStringLiteral("Material aktualisieren");
        meldung.icon = QMessageBox::Information;
        meldung.eltern = this;
        // It names every row that changed, so it may be longer than a screen.
        meldung.anzeige = ZeigeLangeMeldung;
        ZeigeMeldung(meldung);
      }
    }
    m_liste->AktualisiereZeile(zeile);
    return;
  }

  std::unique_ptr<CLaborNr> neueNr;
  const kalmora::FileResult ergebnis =
      LegeNeueLaborNrAn(std::move(angaben), Umgebung(m_sitzung), neueNr, &vorschriftenMeldung);
  MeldeVorschriften(vorschriftenMeldung);
  if (!MeldeSchreibfehler(ergebnis)) return;
  // Without a selection the new row goes to position 0. The raw pointer is taken before the
  // unique_ptr is moved into the collection, so the list and the collection refer to the same
  // object.
  const int neueZeile = m_liste->FuegeZeileHinzu(std::max(zeile, 0), neueNr.get());
  m_liste->WaehleZeile(neueZeile);
  MeldeSchreibfehler(m_sitzung.LaborNummern().FuegeLaborNrHinzu(std::move(neueNr)));
}

void CPP_1::OnDuplizieren() {
  const int zeile = m_liste->AusgewaehlteZeile();
  CLaborNr* quelle = zeile >= 0 ? m_liste->LaborNr(zeile) : nullptr;
  if (quelle == nullptr) return;

  std::string meldung;
  std::unique_ptr<CLaborNr> kopie =
      LeseDuplikat(*quelle, m_sitzung.WerkDaten().WerkId(), m_sitzung.Vorschriften(), meldung);
  // A null copy carries its reason in meldung, which is shown as an error.
  if (!kopie) {
    ZeigeMeldung(QString::fromStdString(meldung), QStringLiteral("Labornummer duplizieren"), QMessageBox::Critical);
    return;
  }

  CLaborNrNeuDlg dlg(m_sitzung, this);
  dlg.m_duplikat = true;
  dlg.m_laborNummer = kopie->HoleWert("LABORNUMMER");
  dlg.m_interneBezeichnung = kopie->HoleWert("MATERIALBEZEICHNUNG");
  dlg.m_druckBezeichnung = kopie->HoleMaterial() ? kopie->HoleMaterial()->HoleWert("GESTEINSKOERNUNG_AUSDRUCK") : "";
  if (dlg.exec() != QDialog::Accepted) return;

  std::string vorschriftenMeldung;
  const kalmora::FileResult ergebnis =
      SpeichereDuplikat(*kopie, {dlg.m_laborNummer, dlg.m_interneBezeichnung, std::move(dlg.m_material)},
                        Umgebung(m_sitzung), &vorschriftenMeldung);
  MeldeVorschriften(vorschriftenMeldung);
  if (!MeldeSchreibfehler(ergebnis)) return;
  // The copy goes in at the source's row, which is non-negative here because a source was
  // selected.
  const int neueZeile = m_liste->FuegeZeileHinzu(zeile, kopie.get());
  m_liste->WaehleZeile(neueZeile);
  MeldeSchreibfehler(m_sitzung.LaborNummern().FuegeLaborNrHinzu(std::move(kopie)));
}

void CPP_1::OnBearbeiten() {
  const int zeile = m_liste->AusgewaehlteZeile();
  CLaborNr* nr = zeile >= 0 ? m_liste->LaborNr(zeile) : nullptr;
  if (nr == nullptr) return;
  // The hub edits the record in place while it is modal; afterwards the row and the whole viewport
  // are redrawn so the list shows the edited values.
  OeffneLaborNr(nr);
  m_liste->AktualisiereZeile(zeile);
  m_liste->viewport()->update();
}

void CPP_1::OeffneLaborNr(CLaborNr* nr) {
  CLabornrDlg hub(m_sitzung, this);
  hub.SetzeLaborNr(nr);
  // Recycling mode is on only when the plant value is exactly "1".
  hub.SetzeRecyclingWerk(m_sitzung.WerkDaten().HoleWert("BOOL_RCWERK") == "1");
  hub.exec();
}

void CPP_1::OnLoeschen() {
  const int zeile = m_liste->AusgewaehlteZeile();
  CLaborNr* nr = zeile >= 0 ? m_liste->LaborNr(zeile) : nullptr;
  if (nr == nullptr) return;

  const QString frage = QStringLiteral("Wollen Sie die Labornummer\n\n   \"") +
                        QString::fromStdString(kalmora::ShownName(nr->HoleWert("LABORNUMMER"))) +
                        QString::fromUtf8("\"\n\nlöschen ?");
  Meldung loeschen;
  loeschen.text = frage;
  loeschen.titel = QString::fromUtf8("Labornummer löschen");
  loeschen.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  loeschen.eltern = this;
  // Both No and Cancel leave the record alone.
  if (ZeigeMeldung(loeschen) != QMessageBox::Yes) return;

  MeldeSchreibfehler(m_sitzung.LoescheLaborNr(nr));
  // A file that could not be moved aside keeps its lab number (the message has been shown).
  if (IstImBestand(m_sitzung, nr)) return;
  m_liste->LoescheZeile(zeile);
  // The selection stays at the same index, or moves up when the last row was deleted. For example,
  // with 3 rows, deleting row 2 leaves 2 rows, 2 < 2 fails, and row 1 is selected.
  m_liste->WaehleZeile(zeile < m_liste->Zeilen() ? zeile : zeile - 1);
}

}  // namespace kalmora
