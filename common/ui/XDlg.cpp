#include "common/ui/XDlg.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>

#include "common/ProcessStart.h"
#include "common/ui/NurLesen.h"
#include "common/ui/RunProcess.h"

namespace kalmora {

CXDlg::CXDlg(QWidget* parent) : CXDlg(std::string(), parent) {}

CXDlg::CXDlg(const std::string& path, QWidget* parent) : QDialog(parent), m_path(path) {
  setWindowTitle(QStringLiteral("x"));

  m_pathEdit = new QLineEdit(this);
  m_pathEdit->setObjectName(QStringLiteral("path"));
  MacheFeldNurLesend(m_pathEdit);
  m_pathEdit->setMinimumWidth(420);
  m_editButton = new QPushButton(QStringLiteral("edit"), this);
  m_editButton->setObjectName(QStringLiteral("edit"));
  m_editButton->setAutoDefault(false);
  m_exploreButton = new QPushButton(QStringLiteral("explore"), this);
  m_exploreButton->setObjectName(QStringLiteral("explore"));
  m_exploreButton->setAutoDefault(false);
  auto* hint = new QLabel(QStringLiteral("Umgebungsvariable für eigenen Editor:\nEDITOR_KALMORA_DEBUG"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_editButton);
  buttons->addWidget(m_exploreButton);
  buttons->addWidget(hint, 1);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pathEdit);
  layout->addLayout(buttons);

  connect(m_editButton, &QPushButton::clicked, this, &CXDlg::OnEdit);
  connect(m_exploreButton, &QPushButton::clicked, this, &CXDlg::OnExplore);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  OnInitDialog();
}

CXDlg::~CXDlg() = default;

void CXDlg::OnInitDialog() { m_pathEdit->setText(QString::fromStdString(m_path)); }

void CXDlg::SetPath(const std::string& path) {
  m_path = path;
  m_pathEdit->setText(QString::fromStdString(m_path));
}

void CXDlg::OnEdit() {
  const std::string variable(kalmora::kEditorVariable);
  const kalmora::ProcessCommand command = kalmora::EditorCommand(std::getenv(variable.c_str()), m_path);
  StartProcess(command.program, command.arguments, false);
}

void CXDlg::OnExplore() {
  const std::string folder = kalmora::FolderOfPath(m_path);
  if (folder.empty()) return;
  // fromLocalFile: our folders begin with "#", which a plain URL would read as a fragment.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
}

}  // namespace kalmora
