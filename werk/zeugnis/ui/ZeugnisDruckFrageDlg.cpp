#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"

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

CZeugnisDruckFrageDlg::CZeugnisDruckFrageDlg(const QString& text, QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral("Kalmora"));
  auto* haupt = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  auto* symbol = new QLabel(this);
  const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(groesse, groesse));
  symbol->setAlignment(Qt::AlignTop);
  oben->addWidget(symbol);
  m_text = new QTextEdit(this);
  m_text->setObjectName(QStringLiteral("frage"));
  m_text->setReadOnly(true);
  m_text->setPlainText(text);
  m_text->setLineWrapMode(QTextEdit::WidgetWidth);
  m_text->setTabChangesFocus(true);
  oben->addWidget(m_text, 1);
  haupt->addLayout(oben, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  m_ja = new QPushButton(QStringLiteral("&Ja"), this);
  m_ja->setObjectName(QStringLiteral("ja"));
  m_nein = new QPushButton(QStringLiteral("&Nein"), this);
  m_nein->setObjectName(QStringLiteral("nein"));
  knoepfe->addWidget(m_ja);
  knoepfe->addWidget(m_nein);
  haupt->addLayout(knoepfe);
  m_nein->setDefault(true);
  connect(m_ja, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_nein, &QPushButton::clicked, this, &QDialog::reject);
}

void CZeugnisDruckFrageDlg::OnInitDialog() {
  const QScreen* bildschirm = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
  const Fensterrahmen rahmen = RahmenVon(*this);
  const int hoechstens = frei.height() - rahmen.oben - rahmen.unten;
  // About 90 characters a line, as a message box is wide.
  const int breite = std::min(fontMetrics().averageCharWidth() * 90, frei.width() - rahmen.links - rahmen.rechts);
  resize(breite, height());
  layout()->activate();
  m_text->document()->setTextWidth(m_text->viewport()->width());
  const int textHoehe = static_cast<int>(m_text->document()->size().height()) + 2 * m_text->frameWidth() + 4;
  const int rest = sizeHint().height() - m_text->sizeHint().height();
  resize(breite, std::min(textHoehe + rest, hoechstens));
  m_nein->setFocus();
}

}  // namespace kalmora
