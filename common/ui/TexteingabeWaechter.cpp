#include "common/ui/TexteingabeWaechter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

#include "common/Zeichensatz.h"
#include "common/ui/Meldung.h"

namespace kalmora {

namespace {

constexpr const char* kDokumentEigenschaft = "kalmoraGeschuetztesDokument";

void ZeigeHinweis(QWidget* edit, const QString& zeichen) {
  ZeigeMeldung(QString::fromStdString(HinweisZeichenOhneCp1252(zeichen.toStdString())), QStringLiteral("Kalmora"),
               QMessageBox::Warning, edit ? edit->window() : nullptr);
}

// Edits whose text is no typed text of a record: numbers and dates of spin boxes, and the file
// names of the file dialog (they name files on this computer, not values of the data folder).
bool IstAusgenommen(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QFileDialog*>(w)) return true;
  }
  return false;
}

// The guard of a line edit: the edit's own validator, if any, judges what the guard lets pass.
class CEinzeiligValidator : public QValidator {
 public:
  CEinzeiligValidator(QLineEdit* edit, const QValidator* eigener)
      : QValidator(edit), m_edit(edit), m_eigener(eigener) {}

  const QValidator* Eigener() const { return m_eigener; }

  State validate(QString& eingabe, int& position) const override {
    QString zeichen;
    const QString bereinigt = EinzeiligeEingabe(eingabe, &zeichen);
    if (!zeichen.isEmpty()) {
      MeldeSpaeter(zeichen);
      return Invalid;
    }
    if (bereinigt != eingabe) {
      // A CR LF pair became one blank: the cursor moves back by the pairs before it.
      position -= static_cast<int>(eingabe.left(position).count(QStringLiteral("\r\n")));
      eingabe = bereinigt;
    }
    return m_eigener ? m_eigener->validate(eingabe, position) : Acceptable;
  }

  void fixup(QString& eingabe) const override {
    if (m_eigener) m_eigener->fixup(eingabe);
  }

 private:
  // Shown once the edit has finished its change, never from inside it.
  void MeldeSpaeter(const QString& zeichen) const {
    // Text set by the program (from a file) is not the user's doing: no hint for it.
    if (m_hinweisOffen || !m_edit || !m_edit->isModified()) return;
    m_hinweisOffen = true;
    QTimer::singleShot(0, m_edit, [this, zeichen] {
      ZeigeHinweis(m_edit, zeichen);
      m_hinweisOffen = false;
    });
  }

  QPointer<QLineEdit> m_edit;
  QPointer<const QValidator> m_eigener;
  mutable bool m_hinweisOffen = false;
};

void SchuetzeZeile(QLineEdit* edit) {
  const QValidator* jetzt = edit->validator();
  if (dynamic_cast<const CEinzeiligValidator*>(jetzt) != nullptr) return;
  edit->setValidator(new CEinzeiligValidator(edit, jetzt));
}

// Removes every character without a 1252 form from the document and names the first one.
void EntferneFremdeZeichen(QWidget* edit, QTextDocument* dokument) {
  const QString text = dokument->toPlainText();
  QString erstes;
  QTextCursor cursor(dokument);
  cursor.beginEditBlock();
  int i = static_cast<int>(text.size());
  while (i > 0) {
    int anfang = i - 1;
    if (anfang > 0 && text.at(anfang).isLowSurrogate() && text.at(anfang - 1).isHighSurrogate()) --anfang;
    const QString zeichen = text.mid(anfang, i - anfang);
    const char32_t cp = zeichen.toUcs4().value(0);
    if (cp != 0x2028 && cp != 0x2029 && !HatCp1252Form(cp)) {
      erstes = zeichen;
      cursor.setPosition(anfang);
      cursor.setPosition(i, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
    i = anfang;
  }
  cursor.endEditBlock();
  if (!erstes.isEmpty()) ZeigeHinweis(edit, erstes);
}

bool IstLesend(const QWidget* edit) {
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(edit)) return p->isReadOnly();
  if (const auto* t = qobject_cast<const QTextEdit*>(edit)) return t->isReadOnly();
  return true;
}

void SchuetzeDokument(QWidget* edit, QTextDocument* dokument) {
  if (dokument == nullptr || edit->property(kDokumentEigenschaft).value<QObject*>() == dokument) return;
  edit->setProperty(kDokumentEigenschaft, QVariant::fromValue<QObject*>(dokument));
  QPointer<QWidget> wer(edit);
  QPointer<QTextDocument> was(dokument);
  QObject::connect(dokument, &QTextDocument::contentsChange, edit, [wer, was](int position, int, int hinzu) {
    if (hinzu <= 0 || !wer || !was || IstLesend(wer)) return;
    QTextCursor bereich(was);
    bereich.setPosition(position);
    bereich.setPosition(std::min(position + hinzu, was->characterCount() - 1), QTextCursor::KeepAnchor);
    // The document's own paragraph and line separators are line breaks, stored as such.
    QString neu = bereich.selectedText();
    neu.replace(QChar(0x2029), QLatin1Char('\n')).replace(QChar(0x2028), QLatin1Char('\n'));
    if (ErstesZeichenOhneCp1252(neu.toStdString()).empty()) return;
    // Changed after the edit has finished its own change.
    // Text set by the program (from a file) leaves the document unmodified: not the user's doing.
    QTimer::singleShot(0, wer, [wer, was] {
      if (wer && was && was->isModified()) EntferneFremdeZeichen(wer, was);
    });
  });
}

}  // namespace

QString EinzeiligeEingabe(const QString& text, QString* zeichen) {
  const bool umbruch = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       text.contains(QChar(0x2028)) || text.contains(QChar(0x2029));
  const QString zeile = umbruch ? QString::fromStdString(ZeilenumbruecheAlsLeerzeichen(text.toStdString())) : text;
  if (zeichen) *zeichen = QString::fromStdString(ErstesZeichenOhneCp1252(zeile.toStdString()));
  return zeile;
}

CTexteingabeWaechter::CTexteingabeWaechter(QObject* parent) : QObject(parent) {}

void CTexteingabeWaechter::Schuetze(QWidget* widget) {
  if (widget == nullptr) return;
  if (auto* zeile = qobject_cast<QLineEdit*>(widget)) {
    if (!IstAusgenommen(zeile)) SchuetzeZeile(zeile);
  } else if (auto* einfach = qobject_cast<QPlainTextEdit*>(widget)) {
    SchuetzeDokument(einfach, einfach->document());
  } else if (auto* reich = qobject_cast<QTextEdit*>(widget)) {
    SchuetzeDokument(reich, reich->document());
  }
}

bool CTexteingabeWaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::DragEnter:
      if (objekt->isWidgetType()) Schuetze(static_cast<QWidget*>(objekt));
      break;
    default:
      break;
  }
  return false;
}

void InstalliereTexteingabeWaechter() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || app->findChild<CTexteingabeWaechter*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
  app->installEventFilter(new CTexteingabeWaechter(app));
}

}  // namespace kalmora
