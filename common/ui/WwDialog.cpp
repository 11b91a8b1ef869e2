#include "common/ui/WwDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

namespace kalmora {

CWwDialog::CWwDialog(QWidget* parent) : CKalmoraDialog(parent) {}

CWwDialog::~CWwDialog() = default;

CIDColor* CWwDialog::Eintrag(const QWidget* feld) {
  for (CIDColor& e : m_markierungen)
    if (e.feld == feld) return &e;
  return nullptr;
}

bool CWwDialog::IstMarkiert(const QWidget* feld) const {
  for (const CIDColor& e : m_markierungen)
    if (e.feld == feld) return e.markiert;
  return false;
}

void CWwDialog::Male(CIDColor& e) {
  if (e.feld == nullptr) return;
  if (e.markiert) {
    QPalette p = e.vorher;
    // Base paints an edit, Window a static.
    p.setColor(QPalette::Base, e.farbe);
    p.setColor(QPalette::Window, e.farbe);
    e.feld->setPalette(p);
    e.feld->setAutoFillBackground(true);
  } else {
    e.feld->setPalette(e.vorher);
    e.feld->setAutoFillBackground(e.vorherFuellt);
  }
  e.feld->update();
}

void CWwDialog::MarkiereFeld(QWidget* feld, const QColor& farbe) {
  if (feld == nullptr) return;
  CIDColor* e = Eintrag(feld);
  if (e == nullptr) {
    CIDColor neu;
    neu.feld = feld;
    neu.vorher = feld->palette();
    neu.vorherFuellt = feld->autoFillBackground();
    m_markierungen.push_back(neu);
    e = &m_markierungen.back();
  }
  if (e->markiert && e->farbe == farbe) return;
  e->farbe = farbe;
  e->markiert = true;
  Male(*e);
}

void CWwDialog::DemarkiereFeld(QWidget* feld) {
  CIDColor* e = Eintrag(feld);
  if (e == nullptr || !e->markiert) return;
  e->markiert = false;
  Male(*e);
}

void CWwDialog::SetzeMarkierung(QWidget* feld, bool markieren) {
  if (markieren)
    MarkiereFeld(feld);
  else
    DemarkiereFeld(feld);
}

QString CWwDialog::HoleZwischenablageText() {
  const QClipboard* ablage = QGuiApplication::clipboard();
  return ablage != nullptr ? ablage->text() : QString();
}

void CWwDialog::SetzeZwischenablageText(const QString& text) {
  if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(text);
}

void CWwDialog::ZeigeFeld(QWidget* feld, bool zeigen) {
  if (feld != nullptr) feld->setVisible(zeigen);
}

void CWwDialog::SperreFeld(QWidget* feld) {
  if (feld != nullptr) feld->setEnabled(false);
}

QLabel* CWwDialog::SollwertHinweis() {
  if (m_sollwertHinweis == nullptr) {
    m_sollwertHinweis =
        new QLabel(QStringLiteral("Überschreitung des Sollwertes >= 1 % Prüfung muss wiederholt werden"), this);
    m_sollwertHinweis->setObjectName(QStringLiteral("sollwertHinweis"));
    m_sollwertHinweis->hide();
  }
  return m_sollwertHinweis;
}

void CWwDialog::ZeigeSollwertHinweis(bool zeigen) {
  if (m_sollwertHinweis != nullptr) m_sollwertHinweis->setVisible(zeigen);
}

}  // namespace kalmora
