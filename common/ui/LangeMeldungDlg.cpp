/*
 * Builds a dialog for a message whose text may not fit a plain message box: the style's standard
 * icon on the left, a read-only wrapping text field that scrolls, and a button row below. Only Yes
 * together with No gives "Ja" and "Nein"; every other set of buttons gives a single "OK".
 * OnInitDialog sizes the window to the wrapped text within the free screen area, and Gedrueckt()
 * turns the dialog's result into the button pressed, which ZeigeLangeMeldung returns after exec().
 */
#include "common/ui/LangeMeldungDlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/FensterPlatz.h"

namespace kalmora {

namespace {

// Maps the message icon to the style's pixmap; Information and any other value get the information
// symbol.
QStyle::StandardPixmap Symbol(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Question:
      return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning:
      return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
      return QStyle::SP_MessageBoxCritical;
    default:
      return QStyle::SP_MessageBoxInformation;
  }
}

}  // namespace

CLangeMeldungDlg::CLangeMeldungDlg(const Meldung& meldung, QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(meldung.titel);
  auto* haupt = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  // Without an icon no symbol label is added and the text takes the whole row.
  if (meldung.icon != QMessageBox::NoIcon) {
    auto* symbol = new QLabel(this);
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    symbol->setPixmap(style()->standardIcon(Symbol(meldung.icon), nullptr, this).pixmap(groesse, groesse));
    symbol->setAlignment(Qt::AlignTop);
    oben->addWidget(symbol);
  }
  m_text = new QTextEdit(this);
  m_text->setObjectName(QStringLiteral("text"));
  m_text->setReadOnly(true);
  m_text->setPlainText(meldung.text);
  m_text->setLineWrapMode(QTextEdit::WidgetWidth);
  // Tab leaves the read-only text instead of inserting a tab, so the keyboard reaches the buttons.
  m_text->setTabChangesFocus(true);
  // Stretch factor 1 gives the text all spare width beside the icon.
  oben->addWidget(m_text, 1);
  haupt->addLayout(oben, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  const auto knopf = [&](const QString& text, const char* name, bool annehmen) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(QLatin1String(name));
    knoepfe->addWidget(k);
    // Accepting buttons end the dialog with Accepted, the others with Rejected; Gedrueckt reads
    // that result.
    connect(k, &QPushButton::clicked, this, annehmen ? &QDialog::accept : &QDialog::reject);
    return k;
  };
  // Both flags are needed: Yes alone, or Yes with Cancel, falls to the single OK button and the
  // other flags are dropped.
  if (meldung.knoepfe.testFlag(QMessageBox::Yes) && meldung.knoepfe.testFlag(QMessageBox::No)) {
    m_ja = knopf(QStringLiteral("&Ja"), "ja", true);
    m_nein = knopf(QStringLiteral("&Nein"), "nein", false);
    // Any default other than Yes, NoButton included, makes "Nein" the default.
    m_standard = meldung.standardKnopf == QMessageBox::Yes ? m_ja : m_nein;
  } else {
    m_ok = knopf(QStringLiteral("OK"), "ok", true);
    m_standard = m_ok;
  }
  haupt->addLayout(knoepfe);
  // m_standard is set in both branches, so there is always a default button.
  m_standard->setDefault(true);
}

QPushButton* CLangeMeldungDlg::Knopf(QMessageBox::StandardButton knopf) const {
  switch (knopf) {
    case QMessageBox::Yes:
      return m_ja;
    case QMessageBox::No:
      return m_nein;
    case QMessageBox::Ok:
      return m_ok;
    default:
      return nullptr;
  }
}

QMessageBox::StandardButton CLangeMeldungDlg::Gedrueckt() const {
  // An OK-only dialog reports Ok however it was closed, Escape included.
  if (m_ok) return QMessageBox::Ok;
  // Rejected, by "Nein" or Escape, reads as No.
  return result() == QDialog::Accepted ? QMessageBox::Yes : QMessageBox::No;
}

void CLangeMeldungDlg::OnInitDialog() {
  const QScreen* bildschirm = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // Without any screen a 1024 by 768 area is assumed.
  const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
  const Fensterrahmen rahmen = RahmenVon(*this);
  // The tallest the window may be: the free height less the top and bottom frame edges RahmenVon
  // gives.
  const int hoechstens = frei.height() - rahmen.oben - rahmen.unten;
  // About 90 characters a line, as a message box is wide.
  const int breite = std::min(fontMetrics().averageCharWidth() * 90, frei.width() - rahmen.links - rahmen.rechts);
  // The width is set first so the layout can give the text field its real width.
  resize(breite, height());
  layout()->activate();
  // The document wraps at the viewport width, so its height counts the wrapped lines.
  m_text->document()->setTextWidth(m_text->viewport()->width());
  // Text height plus both frame borders plus 4 pixels; a 300-pixel document in a 1-pixel frame
  // gives 300 + 2 + 4 = 306.
  const int textHoehe = static_cast<int>(m_text->document()->size().height()) + 2 * m_text->frameWidth() + 4;
  // The height of everything but the text field, buttons and margins included.
  const int rest = sizeHint().height() - m_text->sizeHint().height();
  // Capped at the free height; longer text scrolls inside the field.
  resize(breite, std::min(textHoehe + rest, hoechstens));
  // Focus goes to the default button so Enter answers at once.
  m_standard->setFocus();
}

QMessageBox::StandardButton ZeigeLangeMeldung(const Meldung& meldung) {
  CLangeMeldungDlg dlg(meldung, meldung.eltern);
  dlg.exec();
  return dlg.Gedrueckt();
}

}  // namespace kalmora
