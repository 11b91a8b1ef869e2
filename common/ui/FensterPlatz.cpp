#include "common/ui/FensterPlatz.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <functional>

#include "common/ui/KalmoraApp.h"
#include "common/ui/KalmoraDialog.h"

namespace kalmora {

namespace {

// A common window manager's title bar and border, for a window not framed yet.
constexpr Fensterrahmen kUeblicherRahmen{8, 32, 8, 8};

const QScreen* BildschirmFuer(const QWidget& fenster, const QRect& rechteck) {
  const QScreen* bester = nullptr;
  long long groesste = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect teil = s->geometry().intersected(rechteck);
    const long long flaeche = teil.isEmpty() ? 0 : static_cast<long long>(teil.width()) * teil.height();
    if (flaeche > groesste) {
      groesste = flaeche;
      bester = s;
    }
  }
  if (bester != nullptr) return bester;
  return fenster.screen() != nullptr ? fenster.screen() : QGuiApplication::primaryScreen();
}

// A row of buttons the user must always reach: one line high (labels and small controls beside
// its buttons allowed), with at least one push button.
bool IstKnopfzeile(QLayoutItem* eintrag, const QWidget& dialog) {
  if (eintrag->sizeHint().height() > 3 * dialog.fontMetrics().height()) return false;
  bool knopf = false;
  const std::function<bool(QLayoutItem*)> pruefe = [&](QLayoutItem* e) {
    if (QWidget* w = e->widget()) {
      if (qobject_cast<QAbstractScrollArea*>(w) != nullptr) return false;
      if (qobject_cast<QPushButton*>(w) != nullptr || qobject_cast<QDialogButtonBox*>(w) != nullptr) knopf = true;
      return true;
    }
    if (QLayout* l = e->layout()) {
      for (int i = 0; i < l->count(); ++i)
        if (!pruefe(l->itemAt(i))) return false;
    }
    return true;
  };
  return pruefe(eintrag) && knopf;
}

// A scroll area that asks for the whole size of its contents, so that the dialog grows to what
// the screen allows before anything scrolls.
class CRollbereich : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const QSize inhalt = widget() != nullptr ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize();
    return inhalt + QSize(2 * frameWidth(), 2 * frameWidth());
  }
};

// Moves the dialog's layout into a scroll area; the button row at its end stays below (or
// beside) it in the dialog.
void LegeInRollbereich(QDialog& dialog) {
  QLayout* alt = dialog.layout();
  auto* box = qobject_cast<QBoxLayout*>(alt);
  QLayoutItem* knoepfe = nullptr;
  if (box != nullptr && box->count() > 1 && IstKnopfzeile(box->itemAt(box->count() - 1), dialog))
    knoepfe = box->takeAt(box->count() - 1);
  const QSize inhaltMindest = alt->totalMinimumSize();

  auto* rollbereich = new CRollbereich(&dialog);
  rollbereich->setObjectName(QStringLiteral("rollbereich"));
  rollbereich->setFrameShape(QFrame::NoFrame);
  rollbereich->setWidgetResizable(true);
  auto* inhalt = new QWidget;
  inhalt->setObjectName(QStringLiteral("inhalt"));
  // Takes the layout with its widgets from the dialog.
  inhalt->setLayout(alt);
  inhalt->setMinimumSize(inhaltMindest);
  rollbereich->setWidget(inhalt);

  QBoxLayout* neu = new QBoxLayout(box != nullptr ? box->direction() : QBoxLayout::TopToBottom, &dialog);
  neu->setContentsMargins(0, 0, 0, 0);
  neu->addWidget(rollbereich, 1);
  if (knoepfe != nullptr) {
    auto* rand = new QVBoxLayout;
    const QMargins m = alt->contentsMargins();
    rand->setContentsMargins(m.left(), 0, m.right(), m.bottom());
    if (QLayout* reihe = knoepfe->layout())
      rand->addLayout(reihe);
    else
      rand->addWidget(knoepfe->widget());
    if (knoepfe->layout() == nullptr) delete knoepfe;
    neu->addLayout(rand);
  }
  neu->activate();
}

// Dialogs not built on the dialog base, as they are shown.
class CDialogImBildschirm : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::Show || ereignis->spontaneous() || !objekt->isWidgetType()) return false;
    auto* dialog = qobject_cast<QDialog*>(objekt);
    if (dialog == nullptr || !dialog->isWindow() || qobject_cast<CKalmoraDialog*>(dialog) != nullptr) return false;
    for (const char* qt : {"QMessageBox", "QFileDialog", "QProgressDialog", "QInputDialog", "QColorDialog",
                           "QFontDialog", "QErrorMessage", "QWizard"})
      if (dialog->inherits(qt)) return false;
    HalteImBildschirm(*dialog);
    return false;
  }
};

}  // namespace

Fensterrahmen RahmenVon(const QWidget& fenster) {
  const QWidget* w = fenster.window();
  const QRect innen = w->geometry();
  const QRect aussen = w->frameGeometry();
  if (w->isVisible() && aussen != innen)
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
  return kUeblicherRahmen;
}

QRect PasseAnBildschirm(QWidget& fenster, const QRect& gespeichert) {
  // Its controls may have grown since the layout last ran (texts filled in just now).
  if (QLayout* layout = fenster.layout()) {
    layout->invalidate();
    layout->activate();
  }
  const QScreen* bildschirm = BildschirmFuer(fenster, gespeichert);
  if (bildschirm == nullptr) return gespeichert;
  const QRect frei = bildschirm->availableGeometry();
  // The window never takes less than its layout needs: fitted with that size, not the stored one.
  const QSize groesse = gespeichert.size().expandedTo(fenster.minimumSize()).expandedTo(fenster.minimumSizeHint());
  const Fensterflaeche f = PasseInFlaeche({gespeichert.x(), gespeichert.y(), groesse.width(), groesse.height()},
                                          RahmenVon(fenster), {frei.x(), frei.y(), frei.width(), frei.height()});
  return {f.links, f.oben, f.breite, f.hoehe};
}

void HalteImBildschirm(QDialog& dialog) {
  QLayout* layout = dialog.layout();
  if (layout != nullptr) {
    layout->invalidate();
    layout->activate();
  }
  const QWidget* bezug = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : &dialog;
  const QScreen* bildschirm = bezug->screen() != nullptr ? bezug->screen() : QGuiApplication::primaryScreen();
  if (bildschirm == nullptr) return;
  const Fensterrahmen rahmen = RahmenVon(dialog);
  const QSize frei =
      bildschirm->availableGeometry().size() - QSize(rahmen.links + rahmen.rechts, rahmen.oben + rahmen.unten);
  const QSize gewollt = dialog.size();
  // A minimum the dialog set itself yields to the screen. One its layout set stays the layout's:
  // fixed here it would hold the dialog at the whole screen after its contents moved into a
  // scroll area, and a window frame wider than the one assumed would push its buttons off.
  const bool vomLayout = layout != nullptr && dialog.minimumSize() == layout->totalMinimumSize();
  if (!vomLayout && dialog.minimumSize().boundedTo(frei) != dialog.minimumSize())
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(frei));
  QSize groesse = gewollt;
  // A wrapped text OnInitDialog filled in needs its lines at the dialog's width; the size the
  // dialog took before it was filled squeezes the other rows instead.
  if (layout != nullptr && layout->hasHeightForWidth())
    groesse.setHeight(std::max(groesse.height(), layout->totalHeightForWidth(groesse.width())));
  const QSize braucht = dialog.minimumSizeHint();
  if (layout != nullptr && (braucht.width() > frei.width() || braucht.height() > frei.height()) &&
      dialog.findChild<QScrollArea*>(QStringLiteral("rollbereich"), Qt::FindDirectChildrenOnly) == nullptr) {
    LegeInRollbereich(dialog);
    groesse = gewollt.expandedTo(dialog.layout()->totalSizeHint());
    // A scroll bar takes its room from the other direction.
    const int leiste = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    const QSize vorher = groesse;
    if (vorher.height() > frei.height()) groesse.rwidth() += leiste;
    if (vorher.width() > frei.width()) groesse.rheight() += leiste;
  }
  groesse = groesse.boundedTo(frei);
  if (groesse == dialog.size()) return;
  if (dialog.testAttribute(Qt::WA_Moved))
    dialog.setGeometry(PasseAnBildschirm(dialog, QRect(dialog.pos(), groesse)));
  else
    dialog.resize(groesse);
}

void HalteDialogeImBildschirm() {
  QCoreApplication* app = QCoreApplication::instance();
  const QString name = QStringLiteral("dialogImBildschirm");
  if (app == nullptr || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* filter = new CDialogImBildschirm(app);
  filter->setObjectName(name);
  app->installEventFilter(filter);
}

void SpeichereFensterPosition(const QWidget* fenster, const QString& profilSchluessel) {
  FensterPosition pos;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) pos.bildschirmBreite = screen->geometry().width();
  const QRect normal = fenster->normalGeometry().isValid() ? fenster->normalGeometry() : fenster->geometry();
  pos.links = normal.x();
  pos.oben = normal.y();
  pos.breite = normal.width();
  pos.hoehe = normal.height();
  pos.zustand = fenster->isMinimized() ? -1 : (fenster->isMaximized() ? 1 : 0);
  CKalmoraApp::Profile()->setValue(profilSchluessel, QString::fromStdString(FormatiereFensterPosition(pos)));
}

void StelleFensterPositionWiederHer(QWidget* fenster, const QString& profilSchluessel) {
  const QString text = CKalmoraApp::Profile()->value(profilSchluessel).toString();
  if (text.isEmpty()) return;
  const auto pos = LeseFensterPosition(text.toStdString());
  if (!pos || QGuiApplication::platformName() == QLatin1String("wayland")) return;
  fenster->setGeometry(PasseAnBildschirm(*fenster, QRect(pos->links, pos->oben, pos->breite, pos->hoehe)));
  if (pos->zustand == 1)
    fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
  else if (pos->zustand == -1)
    fenster->setWindowState(fenster->windowState() | Qt::WindowMinimized);
}

}  // namespace kalmora
