#include "werk/zeugnis/ui/PP_2.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/ui/Meldung.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/stammdaten/ui/AuftraggeberDlg.h"
#include "werk/stammdaten/ui/VerteilerDlg.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ui/ZeugnListCtrl.h"
#include "werk/zeugnis/ui/ZeugnNeuDlg.h"
#include "werk/zeugnis/ui/ZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrage.h"

namespace kalmora {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CPP_2::CPP_2(CWerkSitzung& sitzung, QWidget* parent)
    : QWidget(parent), m_pdfUmgebung(PdfUmgebungDerSitzung(sitzung)), m_sitzung(sitzung) {
  const auto knopf = [this](const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  m_neu = knopf("Neu", "neu");
  m_bearbeiten = knopf("Bearbeiten", "bearbeiten");
  m_loeschen = knopf("Löschen", "loeschen");
  m_alle = knopf("Alle Erzeugen", "alleErzeugen");
  int breite = 0;
  for (QPushButton* b : {m_neu, m_bearbeiten, m_loeschen, m_alle}) breite = std::max(breite, b->sizeHint().width());
  int x = 5;
  for (QPushButton* b : {m_neu, m_bearbeiten, m_loeschen, m_alle}) {
    b->setGeometry(x, 5, breite, b->sizeHint().height());
    x += breite + 6;
  }
  m_alle->setVisible(sitzung.HiddenMode());

  m_waehleAuftraggeber = [this](QWidget* eltern, std::string& adresse) {
    CAuftraggeberDlg dlg(m_sitzung, eltern);
    if (dlg.exec() != QDialog::Accepted) return false;
    adresse = dlg.Ergebnis().adresse;
    return true;
  };
  m_bearbeiteVerteiler = [](QWidget* eltern, std::string& wert) {
    CVerteilerDlg dlg(CVerteilerDlg::Eingabe{false, wert}, eltern);
    if (dlg.exec() != QDialog::Accepted) return false;
    wert = dlg.Ergebnis().wert;
    return true;
  };

  m_liste = new CZeugnListCtrl(this);
  m_liste->setObjectName(QStringLiteral("zeugnisse"));
  // The last report loaded stands at the top.
  const auto& zeugnisse = m_sitzung.Zeugnisse().Zeugnisse();
  for (const auto& z : zeugnisse) m_liste->FuegeZeileEin(0, z.get());

  connect(m_neu, &QPushButton::clicked, this, &CPP_2::OnNeu);
  connect(m_bearbeiten, &QPushButton::clicked, this, &CPP_2::OnBearbeiten);
  connect(m_loeschen, &QPushButton::clicked, this, &CPP_2::OnLoeschen);
  connect(m_alle, &QPushButton::clicked, this, &CPP_2::OnAlleErzeugen);
  connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { OnBearbeiten(); });
  Anordnen();
}

void CPP_2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Anordnen();
}

void CPP_2::Anordnen() {
  const int oben = m_neu->geometry().bottom() + 1 + 5;
  m_liste->setGeometry(5, oben, std::max(0, width() - 15), std::max(0, height() - oben));
}

void CPP_2::OnNeu() {
  if (!m_sitzung.VorschriftenKuerzelProblem().empty()) {
    ZeigeMeldung(QString::fromUtf8("Ein neuer Prüfbericht kann nicht angelegt werden.\n\n") +
                     Q(m_sitzung.VorschriftenKuerzelProblem()),
                 QStringLiteral("Kalmora"), QMessageBox::Warning, this);
    return;
  }
  CZeugnNeuDlg dlg(this);
  dlg.m_auftraggeberAdresse = ValueOr(m_sitzung.WerkDaten().Werte(), "AUFTRAGGEBERADRESSE");
  dlg.m_waehleAuftraggeber = m_waehleAuftraggeber;
  if (dlg.exec() != QDialog::Accepted) return;

  auto zeugnis = std::make_unique<ZEUGN_ITEM>(NeuesZeugnis(dlg.m_zeugnisNummer, m_sitzung.WerkDaten().WerkId(),
                                                           m_sitzung.VorschriftenKuerzel(), HeuteAlsText()));
  // A new file under a time-stamp name, never replacing one another computer just made.
  if (!MeldeSchreibfehler(m_sitzung.Zeugnisse().LegeZeugnisDateiAn(*zeugnis), this)) return;
  const int zeile = m_liste->FuegeZeileEin(0, zeugnis.get());
  m_liste->WaehleZeile(zeile);
  kalmora::FileResult index;
  m_sitzung.Zeugnisse().FuegeZeugnisHinzu(std::move(zeugnis), &index);
  MeldeSchreibfehler(index, this);
}

void CPP_2::OnBearbeiten() {
  const int zeile = m_liste->AusgewaehlteZeile();
  ZEUGN_ITEM* zeugnis = m_liste->Zeugnis(zeile);
  if (!zeugnis) return;
  CZeugnisDlg dlg(m_sitzung, *zeugnis, this);
  dlg.m_pdfUmgebung = m_pdfUmgebung;
  dlg.m_bearbeiteVerteiler = m_bearbeiteVerteiler;
  dlg.exec();
  MeldeSchreibfehler(zeugnis->Speichere(), this);
  m_liste->AktualisiereZeile(zeile);
}

void CPP_2::OnLoeschen() {
  const int zeile = m_liste->AusgewaehlteZeile();
  ZEUGN_ITEM* zeugnis = m_liste->Zeugnis(zeile);
  if (!zeugnis) return;
  Meldung frage;
  frage.text = QString::fromUtf8("Wollen Sie den Prüfbericht ...\n\n   ") + Q(ShownName(zeugnis->Wert("NR"))) +
               QString::fromUtf8("\n\n            ...wirklich löschen?");
  frage.titel = QString::fromUtf8("Prüfbericht löschen");
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.eltern = this;
  if (ZeigeMeldung(frage) != QMessageBox::Yes) return;
  // A file that cannot be moved aside keeps its report, and the user hears why.
  const kalmora::FileResult entfernt = m_sitzung.Zeugnisse().EntferneZeugnis(zeugnis);
  const bool nochDa = std::any_of(m_sitzung.Zeugnisse().Zeugnisse().begin(), m_sitzung.Zeugnisse().Zeugnisse().end(),
                                  [zeugnis](const auto& z) { return z.get() == zeugnis; });
  if (!nochDa) m_liste->LoescheZeile(zeile);
  MeldeSchreibfehler(entfernt, this);
}

void CPP_2::OnAlleErzeugen() {
  VorschriftenListe vorschriften;
  std::string meldung;
  if (!LadeVorschriften(vorschriften, m_sitzung.SystemDataFolder(), kVorschriftenDatei, &meldung)) {
    if (!meldung.empty()) ZeigeMeldung(Q(meldung), QStringLiteral("Kalmora"), QMessageBox::Critical, this);
    return;
  }
  for (int zeile = 0; zeile < m_liste->Zeilen(); ++zeile) {
    const ZEUGN_ITEM* zeugnis = m_liste->Zeugnis(zeile);
    if (!zeugnis) continue;
    for (const VORSCHRIFT& v : vorschriften) {
      if (!IstDruckbar(HoleZeugnisOderBefund(*zeugnis, v.ID))) continue;
      if (!FrageVorDemDruck(m_sitzung, *zeugnis, v.ID, this)) continue;
      ErstelleZeugnisPdf(m_pdfUmgebung, v.ID, BildeZeugnisNummer(*zeugnis, v.ID), zeugnis->pfad, true, false, this);
    }
  }
}

}  // namespace kalmora
