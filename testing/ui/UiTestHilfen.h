#pragma once
// Test support for window tests (included by *_uitest.cpp only): driving modal dialogs as a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/FensterPlatz.h"

namespace kalmora {

namespace uitest {

// Asks for `fenster`'s window to be the active one and waits until it is itself, as long as it
// takes unless `ms` limits it (a loaded machine activates late; the test runner's time limit
// ends a wait for a window that never comes). QTest::qWaitForWindowActive is no help here: it
// counts a window as active when its transient parent is, so a dialog whose own activation is
// still queued on a busy machine passes it, and what is typed then reaches no focused field and
// leaves none (nothing is rounded).
inline bool WarteBisAktiv(QWidget* fenster, int ms = std::numeric_limits<int>::max()) {
  QWidget* w = fenster->window();
  if (QApplication::activeWindow() != w) w->activateWindow();
  return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, ms);
}

namespace detail {

// One armed handler: waits for an open modal dialog it takes (`passt`).
struct WartenderHandler {
  QPointer<QObject> kontext;
  std::function<bool(QWidget*)> passt;
  int ebene = 0;  // handler actions running when it was armed
  bool erledigt = false;
};

// The handlers armed and not yet fired (in the order of arming), the handler actions running
// (with the event-loop level each started in) and how long a modal window may wait for a handler.
// Test support only: one per test program.
struct DialogRegister {
  std::vector<std::shared_ptr<WartenderHandler>> wartend;
  std::vector<int> laufendeAktionen;
  int waechterFrist = 20000;
};

inline DialogRegister& Register() {
  static DialogRegister r;
  return r;
}

inline const char* VergebenEigenschaft() { return "kalmora_uitest_vergeben"; }

// A dialog a handler took is its own while the handler waits for it and answers it: no other
// handler answers it too. Ends when the answer is given or the dialog hides.
class Vergabe : public QObject {
 public:
  explicit Vergabe(QWidget* dialog) : QObject(dialog), m_dialog(dialog) {
    dialog->setProperty(VergebenEigenschaft(), true);
    dialog->installEventFilter(this);
  }
  ~Vergabe() override {
    if (m_dialog) m_dialog->setProperty(VergebenEigenschaft(), QVariant());
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide && m_dialog) {
      m_dialog->setProperty(VergebenEigenschaft(), QVariant());
      m_dialog->removeEventFilter(this);
      m_dialog = nullptr;
    }
    return false;
  }

 private:
  QPointer<QWidget> m_dialog;
};

inline bool IstVergeben(const QWidget* w) { return w->property(VergebenEigenschaft()).toBool(); }

// The open modal dialog no handler has taken yet, else nullptr.
inline QWidget* FreierModalerDialog() {
  QWidget* w = QApplication::activeModalWidget();
  return w != nullptr && w->isVisible() && !IstVergeben(w) ? w : nullptr;
}

// The handler that takes `dialog`: of those that match it, the one armed inside the innermost
// running action (a dialog opened there belongs to it), then the one armed first.
inline std::shared_ptr<WartenderHandler> ZustaendigFuer(QWidget* dialog) {
  DialogRegister& r = Register();
  std::erase_if(r.wartend, [](const auto& h) { return h->erledigt || h->kontext.isNull(); });
  const int jetzt = static_cast<int>(r.laufendeAktionen.size());
  std::shared_ptr<WartenderHandler> bester;
  for (const auto& h : r.wartend) {
    if (!h->passt(dialog)) continue;
    if (!bester || std::min(h->ebene, jetzt) > std::min(bester->ebene, jetzt)) bester = h;
  }
  return bester;
}

// Ends a modal window that nobody answers, a box without an escape button included.
inline void SchliesseModal(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w))
    d->done(QDialog::Rejected);
  else
    w->hide();
}

template <typename T>
void WarteAufDialog(std::shared_ptr<WartenderHandler> handler, std::function<void(T*)> aktion, int versuche) {
  if (handler->kontext.isNull()) return;
  QTimer::singleShot(15, handler->kontext.data(), [handler, aktion, versuche] {
    QWidget* offen = FreierModalerDialog();
    if (offen != nullptr && ZustaendigFuer(offen) == handler) {
      // Taken before its activation is awaited: a handler polling meanwhile leaves it alone.
      handler->erledigt = true;
      QPointer<Vergabe> vergabe = new Vergabe(offen);
      auto* dlg = qobject_cast<T*>(offen);
      // Where a platform never activates it, the action runs all the same and meets what it meets.
      WarteBisAktiv(dlg, 5000);
      DialogRegister& r = Register();
      r.laufendeAktionen.push_back(QThread::currentThread()->loopLevel());
      aktion(dlg);
      r.laufendeAktionen.pop_back();
      delete vergabe.data();
      return;
    }
    // Another handler's dialog being answered is no sign that this one's will not come.
    const QWidget* modal = QApplication::activeModalWidget();
    const bool andererAmZug = modal != nullptr && modal->isVisible() && IstVergeben(modal);
    const int rest = andererAmZug ? versuche : versuche - 1;
    if (rest > 0) {
      WarteAufDialog<T>(handler, aktion, rest);
      return;
    }
    handler->erledigt = true;
    if (QWidget* anderes = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "unexpected modal window " << anderes->metaObject()->className();
      SchliesseModal(anderes);
    } else {
      ADD_FAILURE() << "dialog did not open";
    }
  });
}

}  // namespace detail

// Fails and closes a modal window that waits in its own event loop with no handler armed for it
// (for the register's `waechterFrist`), so a test whose answer went elsewhere fails with a message
// instead of hanging until the test runner kills it. Started once per test program.
inline void StarteDialogWaechter() {
  static bool gestartet = false;
  if (gestartet || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  gestartet = true;
  auto* uhr = new QTimer(qApp);
  auto beobachtet = std::make_shared<QPointer<QWidget>>();
  auto seit = std::make_shared<QElapsedTimer>();
  QObject::connect(uhr, &QTimer::timeout, [beobachtet, seit] {
    const detail::DialogRegister& r = detail::Register();
    QWidget* w = detail::FreierModalerDialog();
    // A progress box waits for the work it shows, not for an answer.
    if (w != nullptr && w->inherits("QProgressDialog")) w = nullptr;
    // A handler action may drive a dialog itself; only a deeper event loop is one that waits.
    const int aktionsEbene = r.laufendeAktionen.empty() ? 0 : r.laufendeAktionen.back();
    const bool wartet =
        w != nullptr && QThread::currentThread()->loopLevel() > aktionsEbene && detail::ZustaendigFuer(w) == nullptr;
    if (!wartet) {
      *beobachtet = nullptr;
      return;
    }
    if (*beobachtet != w) {
      *beobachtet = w;
      seit->start();
      return;
    }
    if (seit->elapsed() < r.waechterFrist) return;
    ADD_FAILURE() << "modal window " << w->metaObject()->className() << " \"" << w->windowTitle().toStdString()
                  << "\" waited " << seit->elapsed() / 1000 << " s with no handler armed for it; closed";
    *beobachtet = nullptr;
    detail::SchliesseModal(w);
  });
  uhr->start(250);
}

// Runs `aktion` on the modal dialog of type T as soon as it is open and the active window (the
// caller then starts the action that opens it). The waiting ends with `kontext`, so it never
// outlives its test; after a few seconds it gives up and closes whatever modal window is open.
// Several handlers may be armed at once: each dialog goes to one handler only, the first armed
// of those that take its type, and is never answered twice however late its activation comes.
template <typename T>
void BeiDialog(QObject* kontext, std::function<void(T*)> aktion, int versuche = 300) {
  StarteDialogWaechter();
  detail::DialogRegister& r = detail::Register();
  auto handler = std::make_shared<detail::WartenderHandler>();
  handler->kontext = kontext;
  handler->passt = [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
  handler->ebene = static_cast<int>(r.laufendeAktionen.size());
  r.wartend.push_back(handler);
  detail::WarteAufDialog<T>(handler, std::move(aktion), versuche);
}

template <typename T>
void BeiModalemDialog(std::function<void(T*)> aktion) {
  BeiDialog<T>(qApp, std::move(aktion));
}

// Answers the next message box with `knopf` and keeps its text and caption.
inline void BeantworteMeldung(QMessageBox::StandardButton knopf, QString* text = nullptr, QString* titel = nullptr) {
  BeiModalemDialog<QMessageBox>([knopf, text, titel](QMessageBox* box) {
    if (text) *text = box->text();
    if (titel) *titel = box->windowTitle();
    box->button(knopf)->click();
  });
}

// A PDF's text as pdftotext lays it out, its white space folded to single blanks.
inline QString PdfText(const std::filesystem::path& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

inline void Klicke(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

// Pastes `text` into the edit with Ctrl+V, replacing what it holds, as a user who copied it
// from another program.
inline void FuegeEin(QWidget* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Whether a window lies whole on the free area of its screen: its frame (as measured, or as a
// window manager usually adds it) and every button it shows.
inline ::testing::AssertionResult GanzAufDemBildschirm(const QWidget* fenster) {
  const QScreen* bildschirm = fenster->screen();
  if (bildschirm == nullptr) return ::testing::AssertionFailure() << "no screen";
  const QRect frei = bildschirm->availableGeometry();
  const Fensterrahmen r = RahmenVon(*fenster);
  const QRect aussen = fenster->geometry().adjusted(-r.links, -r.oben, r.rechts, r.unten);
  const auto text = [](const QRect& q) {
    return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
           std::to_string(q.height());
  };
  if (!frei.contains(aussen))
    return ::testing::AssertionFailure() << "window " << text(aussen) << " outside the free area " << text(frei);
  for (const QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
    if (!knopf->isVisibleTo(fenster)) continue;
    const QRect platz(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
    if (!frei.contains(platz))
      return ::testing::AssertionFailure() << "button \"" << knopf->text().toStdString() << "\" at " << text(platz)
                                           << " outside the free area " << text(frei);
  }
  return ::testing::AssertionSuccess();
}

inline void Screenshot(QWidget* w, const char* name) {
  std::filesystem::create_directories(KALMORA_SCREENSHOTS);
  w->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name));
}

}  // namespace uitest

}  // namespace kalmora
