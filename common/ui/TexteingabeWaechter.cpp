#include "common/ui/TexteingabeWaechter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <limits>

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

// A line edit's length limit when the program set none. Qt cuts a longer text at it without a
// word, shown from a file, picked from a list or pasted alike; our files know no such limit.
constexpr int kQtStandardLaenge = 32767;

void SchuetzeZeile(QLineEdit* edit) {
  if (edit->maxLength() == kQtStandardLaenge) edit->setMaxLength(std::numeric_limits<int>::max());
  const QValidator* jetzt = edit->validator();
  if (dynamic_cast<const CEinzeiligValidator*>(jetzt) != nullptr) return;
  edit->setValidator(new CEinzeiligValidator(edit, jetzt));
}

bool IstLesend(const QWidget* edit) {
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(edit)) return p->isReadOnly();
  if (const auto* t = qobject_cast<const QTextEdit*>(edit)) return t->isReadOnly();
  return true;
}

void SetzeCursor(QWidget* edit, const QTextCursor& cursor) {
  if (auto* p = qobject_cast<QPlainTextEdit*>(edit)) p->setTextCursor(cursor);
  if (auto* t = qobject_cast<QTextEdit*>(edit)) t->setTextCursor(cursor);
}

// The document's text with its own paragraph and line separators as the line breaks they are.
QString Klartext(const QTextDocument* dokument) {
  QString text = dokument->toPlainText();
  return text.replace(QChar(0x2029), QLatin1Char('\n')).replace(QChar(0x2028), QLatin1Char('\n'));
}

// The part in which two texts differ: one change of an edit (a paste, a key) is one such part.
struct Unterschied {
  qsizetype anfang = 0;
  qsizetype altLaenge = 0;
  qsizetype neuLaenge = 0;
};

Unterschied FindeUnterschied(const QString& alt, const QString& neu) {
  qsizetype vorn = 0;
  const qsizetype kuerzer = std::min(alt.size(), neu.size());
  while (vorn < kuerzer && alt.at(vorn) == neu.at(vorn)) ++vorn;
  qsizetype hinten = 0;
  while (hinten < kuerzer - vorn && alt.at(alt.size() - 1 - hinten) == neu.at(neu.size() - 1 - hinten)) ++hinten;
  // A surrogate pair is never split.
  if (vorn > 0 && alt.at(vorn - 1).isHighSurrogate()) --vorn;
  if (hinten > 0 && alt.at(alt.size() - hinten).isLowSurrogate()) --hinten;
  return {vorn, alt.size() - vorn - hinten, neu.size() - vorn - hinten};
}

// The guard of a multi-line edit's document. It keeps the text as it last was without a foreign
// character; a change that brings one in is undone whole once the edit has finished it, as a
// one-line edit refuses it, and the hint names the character.
class CDokumentWache : public QObject {
 public:
  CDokumentWache(QWidget* edit, QTextDocument* dokument)
      : QObject(dokument), m_edit(edit), m_dokument(dokument), m_stand(Klartext(dokument)) {
    connect(dokument, &QTextDocument::contentsChanged, this, &CDokumentWache::Geaendert);
  }

 private:
  void Geaendert() {
    if (m_zuruecknehmen || !m_edit) return;
    const QString neu = Klartext(m_dokument);
    const Unterschied u = FindeUnterschied(m_stand, neu);
    const std::string zeichen = ErstesZeichenOhneCp1252(neu.mid(u.anfang, u.neuLaenge).toStdString());
    if (zeichen.empty() || IstLesend(m_edit)) {
      m_stand = neu;
      return;
    }
    m_zuruecknehmen = true;
    QTimer::singleShot(0, this, [this, zeichen] { NimmZurueck(QString::fromStdString(zeichen)); });
  }

  void NimmZurueck(const QString& zeichen) {
    const QString neu = Klartext(m_dokument);
    // Text set by the program (from a file) leaves the document unmodified: not the user's doing.
    if (!m_dokument->isModified() || !m_edit) {
      m_stand = neu;
      m_zuruecknehmen = false;
      return;
    }
    const Unterschied u = FindeUnterschied(m_stand, neu);
    QTextCursor cursor(m_dokument);
    cursor.setPosition(static_cast<int>(u.anfang));
    cursor.setPosition(static_cast<int>(u.anfang + u.neuLaenge), QTextCursor::KeepAnchor);
    cursor.insertText(m_stand.mid(u.anfang, u.altLaenge));
    m_zuruecknehmen = false;
    SetzeCursor(m_edit, cursor);
    ZeigeHinweis(m_edit, zeichen);
  }

  QPointer<QWidget> m_edit;
  QTextDocument* m_dokument;
  QString m_stand;
  bool m_zuruecknehmen = false;
};

void SchuetzeDokument(QWidget* edit, QTextDocument* dokument) {
  if (dokument == nullptr || edit->property(kDokumentEigenschaft).value<QObject*>() == dokument) return;
  edit->setProperty(kDokumentEigenschaft, QVariant::fromValue<QObject*>(dokument));
  new CDokumentWache(edit, dokument);
}

}  // namespace

QString EinzeiligeEingabe(const QString& text, QString* zeichen) {
  const bool umbruch = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       text.contains(QChar(0x2028)) || text.contains(QChar(0x2029));
  QString zeile = umbruch ? QString::fromStdString(ZeilenumbruecheAlsLeerzeichen(text.toStdString())) : text;
  // A pasted tab (a copied spreadsheet cell) is no key a user can type into a one-line field.
  zeile.replace(QLatin1Char('\t'), QLatin1Char(' '));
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
    case QEvent::Drop:
      if (auto* zeile = qobject_cast<QLineEdit*>(objekt); zeile != nullptr && !m_legtAb) {
        // A line edit accepts every drop, even one its check refused; the program the text came
        // from would then delete it as moved. A refused drop is reported as not taken.
        auto* ablage = static_cast<QDropEvent*>(ereignis);
        const QString vorher = zeile->text();
        m_legtAb = true;
        QCoreApplication::sendEvent(zeile, ablage);
        m_legtAb = false;
        if (zeile->text() == vorher && ablage->source() != zeile) {
          ablage->setDropAction(Qt::IgnoreAction);
          ablage->ignore();
        }
        return true;
      }
      if (objekt->isWidgetType()) {
        // A multi-line edit takes drops on its viewport and undoes a refused text only afterwards:
        // such a drop is refused before it lands, with the hint.
        auto* ablage = static_cast<QDropEvent*>(ereignis);
        QWidget* edit = static_cast<QWidget*>(objekt)->parentWidget();
        const auto* einfach = qobject_cast<QPlainTextEdit*>(edit);
        const auto* reich = qobject_cast<QTextEdit*>(edit);
        const bool mehrzeilig =
            (einfach != nullptr && einfach->viewport() == objekt) || (reich != nullptr && reich->viewport() == objekt);
        if (mehrzeilig && !IstLesend(edit) && ablage->mimeData() != nullptr && ablage->mimeData()->hasText()) {
          const std::string zeichen = ErstesZeichenOhneCp1252(ablage->mimeData()->text().toStdString());
          if (!zeichen.empty()) {
            ablage->setDropAction(Qt::IgnoreAction);
            ablage->ignore();
            ZeigeHinweis(edit, QString::fromStdString(zeichen));
            return true;
          }
        }
      }
      break;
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
