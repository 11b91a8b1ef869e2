#include "werk/stammdaten/ui/AenderDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ComboTextStore.h"
#include "common/ui/DialogMass.h"
#include "common/ui/EditEscape.h"
#include "common/ui/RecentComboBox.h"

namespace kalmora {

namespace {
QString T(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

CAenderDlg::CAenderDlg(const AenderAngaben& eingabe, CComboTextStore& comboTexte, QWidget* parent)
    : CKalmoraDialog(parent), m_werte(eingabe), m_comboTexte(comboTexte) {
  setWindowTitle(QString::fromUtf8("Angaben ändern"));
  auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  auto combo = [this](const char* name) {
    auto* c = new CRecentComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
  };
  m_name = edit("name");
  m_petrogrTyp = combo("petrogrTyp");
  m_handelsname = edit("handelsname");
  m_wbkBeauftragter = edit("wbkBeauftragter");
  m_wbkIntern = edit("wbkIntern");
  m_wbkInternAdresse = edit("wbkInternAdresse");
  m_wbkExtern = edit("wbkExtern");
  m_wbkExternAdresse = edit("wbkExternAdresse");
  m_zertStelle = edit("zertifizierungsstelle");
  m_zertCode = edit("zertifizierungsstellenCode");
  m_material = combo("material");
  m_rcWerk = new QComboBox(this);
  m_rcWerk->setObjectName(QStringLiteral("rcWerk"));
  m_rcWerk->addItems({QStringLiteral("Nein"), QStringLiteral("Ja")});
  m_umweltLabel = new QLabel(QString::fromUtf8("Umweltverträglichkeit nach:"), this);
  m_umwelt = new QPlainTextEdit(this);
  m_umwelt->setObjectName(QStringLiteral("umwelt"));
  m_umwelt->setTabChangesFocus(true);
  m_umwelt->setFixedHeight(DialogHoehe(*this, 60));
  m_tpGestein = new QCheckBox(QString::fromUtf8("Prüfberichte ohne Nennung der TP Gestein-Vorschrift drucken"), this);
  m_tpGestein->setObjectName(QStringLiteral("tpGestein"));
  connect(m_rcWerk, &QComboBox::currentIndexChanged, this, &CAenderDlg::ZeigeUmwelt);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Name des Werks:"), m_name);
  form->addRow(QStringLiteral("Petrographischer Typ:"), m_petrogrTyp);
  form->addRow(QStringLiteral("Handelsname:"), m_handelsname);
  form->addRow(QStringLiteral("WPK-Beauftragter"), m_wbkBeauftragter);
  form->addRow(QString::fromUtf8("Verantwortlicher/Durchführender der WPK (intern)"), m_wbkIntern);
  form->addRow(QStringLiteral("Adresse des internen WPK-Labors:"), m_wbkInternAdresse);
  form->addRow(QStringLiteral("WPK (extern):"), m_wbkExtern);
  form->addRow(QStringLiteral("Adresse des externen WPK-Labors:"), m_wbkExternAdresse);
  form->addRow(QStringLiteral("Zertifizierungsstelle:"), m_zertStelle);
  form->addRow(QStringLiteral("Code der Zertifizierungsstelle:"), m_zertCode);
  form->addRow(QStringLiteral("Material (z.B. \"Brechkorn\"):"), m_material);
  form->addRow(QStringLiteral("RC-Werk:"), m_rcWerk);
  form->addRow(m_umweltLabel, m_umwelt);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_tpGestein);
  layout->addLayout(OkAbbrechenZeile());
  setMinimumWidth(DialogBreite(*this, 640));
}

QLineEdit* CAenderDlg::Edit(const char* objektName) const {
  return findChild<QLineEdit*>(QString::fromLatin1(objektName), Qt::FindDirectChildrenOnly);
}

void CAenderDlg::OnInitDialog() {
  for (CRecentComboBox* c : {m_petrogrTyp, m_material}) {
    c->Setup(&m_comboTexte, S(c->objectName()) == "material" ? "BRECHRUNDRCETC" : "PETROGR_TYP");
    c->model()->sort(0);
    c->setCurrentIndex(-1);
  }
  m_name->setText(T(m_werte.name));
  m_petrogrTyp->setEditText(T(m_werte.petrogrTyp));
  m_handelsname->setText(T(m_werte.handelsname));
  m_wbkBeauftragter->setText(T(m_werte.wbkBeauftragter));
  m_wbkIntern->setText(T(m_werte.wbkIntern));
  m_wbkInternAdresse->setText(T(m_werte.wbkInternAdresse));
  m_wbkExtern->setText(T(m_werte.wbkExtern));
  m_wbkExternAdresse->setText(T(m_werte.wbkExternAdresse));
  m_zertStelle->setText(T(m_werte.zertifizierungsstelle));
  m_zertCode->setText(T(m_werte.zertifizierungsstellenCode));
  m_material->setEditText(T(m_werte.material));
  m_rcWerk->setCurrentIndex(m_werte.rcWerk ? 1 : 0);
  m_umwelt->setPlainText(T(MehrzeiligZumBearbeiten(m_werte.umweltvertraeglichkeit)));
  m_tpGestein->setChecked(m_werte.ohneTpGestein);
  ZeigeUmwelt();
}

void CAenderDlg::ZeigeUmwelt() {
  const bool rc = m_rcWerk->currentIndex() == 1;
  m_umwelt->setVisible(rc);
  m_umweltLabel->setVisible(rc);
}

void CAenderDlg::accept() {
  m_werte.name = S(m_name->text());
  m_werte.petrogrTyp = S(m_petrogrTyp->currentText());
  m_werte.handelsname = S(m_handelsname->text());
  m_werte.wbkBeauftragter = S(m_wbkBeauftragter->text());
  m_werte.wbkIntern = S(m_wbkIntern->text());
  m_werte.wbkInternAdresse = S(m_wbkInternAdresse->text());
  m_werte.wbkExtern = S(m_wbkExtern->text());
  m_werte.wbkExternAdresse = S(m_wbkExternAdresse->text());
  m_werte.zertifizierungsstelle = S(m_zertStelle->text());
  m_werte.zertifizierungsstellenCode = S(m_zertCode->text());
  m_werte.material = S(m_material->currentText());
  m_werte.rcWerk = m_rcWerk->currentIndex() == 1;
  m_werte.ohneTpGestein = m_tpGestein->isChecked();
  m_petrogrTyp->RememberText();
  m_material->RememberText();
  GetEditTextEscaped(m_umwelt, m_werte.umweltvertraeglichkeit);
  QDialog::accept();
}

}  // namespace kalmora
