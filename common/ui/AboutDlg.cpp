#include "common/ui/AboutDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/VersionInfo.h"
#include "common/ui/Label.h"
#include "common/ui/NurLesen.h"

namespace kalmora {

namespace {

CLabel* MakeLinkLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new CLabel(text, parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  label->SetForegroundColor(label->palette().color(QPalette::Link));
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Info über Kalmora"));

  auto* icon = new QLabel(this);
  const QIcon programIcon = QApplication::windowIcon();
  if (!programIcon.isNull()) icon->setPixmap(programIcon.pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  icon->setMinimumWidth(40);

  m_version = new QLabel(this);
  m_version->setObjectName(QStringLiteral("version"));
  QFont bold = m_version->font();
  bold.setBold(true);
  m_version->setFont(bold);

  m_makerText = new QPlainTextEdit(this);
  m_makerText->setObjectName(QStringLiteral("makerText"));
  MacheFeldNurLesend(m_makerText);
  m_makerText->setMinimumWidth(460);
  m_makerText->setFixedHeight(m_makerText->fontMetrics().lineSpacing() * 6 + 12);

  m_homepage = MakeLinkLabel(QStringLiteral("homepage"), QStringLiteral("www.tilvo-marquen.example"), this);
  m_product = MakeLinkLabel(QStringLiteral("product"), QStringLiteral("www.tilvo-marquen.example/kalmora"), this);
  m_support = MakeLinkLabel(QStringLiteral("support"), QStringLiteral("www.tilvo-marquen.example/support"), this);
  m_mail = MakeLinkLabel(QStringLiteral("mail"), QStringLiteral("kalmora@tilvo-marquen.example"), this);

  auto* links = new QGridLayout;
  links->addWidget(new QLabel(QStringLiteral("Internet:"), this), 0, 0);
  links->addWidget(m_homepage, 0, 1);
  links->addWidget(new QLabel(QStringLiteral("Kalmora:"), this), 1, 0);
  links->addWidget(m_product, 1, 1);
  links->addWidget(new QLabel(QStringLiteral("Unterstützung:"), this), 2, 0);
  links->addWidget(m_support, 2, 1);
  links->addWidget(new QLabel(QStringLiteral("E-Mail:"), this), 3, 0);
  links->addWidget(m_mail, 3, 1);
  links->setColumnStretch(1, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* text = new QVBoxLayout;
  text->addWidget(m_version);
  text->addWidget(m_makerText);
  text->addLayout(links);
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  OnInitDialog();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::OnInitDialog() {
  m_homepage->EnableLink(true, false);
  m_product->EnableLink(true, false);
  m_support->EnableLink(true, false);
  m_mail->EnableMailLink(true, false);
  m_makerText->setPlainText(
      QStringLiteral("Tilvo Marquen GmbH\n"
                     "Software für die Qualitätssicherung von Gesteinskörnungen\n"
                     "\n"
                     "KALMORA begleitet die werkseigene Produktionskontrolle von Steinbrüchen, "
                     "Kies- und Sandwerken und Recyclinganlagen."));
  m_version->setText(QString::fromStdString(kalmora::AboutVersionLine(kalmora::BuildVersion())));
}

}  // namespace kalmora
