/*
 * Alkali worksheet as a grid of line edits, one column per grain class and one row per sheet row,
 * with a block of class-mark labels below. Input cells recompute on leaving; the other cells are
 * read-only. m_blatt is the state every step shares: OnInitDialog parses the worksheet text into
 * it, and Berechne reads every cell into it, computes and shows the result. The event filter maps
 * the copy and paste keys to Kopieren and Einfuegen, which move the input cells as one
 * tab-separated line in AlkaliEingabeZellen order. accept computes once more, then packs the
 * worksheet and writes the results into the summary.
 */
#include "werk/pruefung/ui/PcDlgBAlkaliRech.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"

namespace kalmora {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// Background of the input cells that m_blatt.markiert flags.
const QColor kOrange(255, 128, 64);

// Caption, symbol and unit of one sheet row; the symbol may be empty, as for "Flintvolumen".
struct ZEILE {
  const char* text;
  const char* symbol;
  const char* einheit;
};
// Row captions of the worksheet, rows 0 to 20.
constexpr ZEILE kZeilen[kalmora::kAlkaliZeilen] = {
    {"Einwaage", "GPE", "g"},
    {"Alkaliunempf. Bestandteile", "WPU", "g"},
    {"Alkaliunempf. Bestandteile", "WPU", "M.-%"},
    {"Flint", "WPF", "g"},
    {"Flint", "WPF", "M.-%"},
    {"Opalsandstein und fragl. Bestandt.", "WPO", "g"},
    {"Opalsandstein und fragl. Bestandt.", "WPO", "M.-%"},
    {"Flint trocken", "GFE", "g"},
    {"Flint nass an Luft", "GFL", "g"},
    {"Flint unter Wasser", "GFW", "g"},
    {"Flintvolumen", "", "cm³"},
    {"Flintrohdichte", "Pm", "kg/m³"},
    {"Reaktionsfähiger Flint", "WrF", "M.-%"},
    {"Einwaage", "GNE oder GPO", "g"},
    {"Masse nach NaOH-Test", "GNV", "g"},
    {"Opalsandstein", "WO>4", "g"},
    {"Opalsandstein", "WO>4", "M.-%"},
    {"Erweichte Körner", "GNW", "g"},
    {"Erweichte Körner", "WNW", "M.-%"},
    {"Reaktionsfähiger Flint", "WrF", "M.-%"},
    {"5 x Opalsandstein + reakt. Flint", "W50+F", "M.-%"},
};

const char* const kKoernungen[] = {"1/2", "2/4", "4/8", "8/16", "16/32"};
const char* const kKlassen[] = {"E I-O", "E II-O", "E III-O", "E I-OF", "E II-OF", "E III-OF"};
// Marks k and k + 3 share a verdict through k % 3.
const char* const kUrteile[] = {"unbedenklich", "bedingt brauchbar", "bedenklich"};

}  // namespace

CPcDlg_B_AlkaliRech::CPcDlg_B_AlkaliRech(int pruefNr, std::string arbeitsblatt, std::string zusammenfassung,
                                         QWidget* parent)
    : CWwDialog(parent),
      m_pruefNr(pruefNr),
      m_arbeitsblatt(std::move(arbeitsblatt)),
      m_zusammenfassung(std::move(zusammenfassung)) {
  m_zahlHinweis = new CZahlHinweis(this);
  auto* raster = new QGridLayout;
  raster->setVerticalSpacing(2);
  for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c)
    raster->addWidget(new QLabel(QString::fromLatin1(kKoernungen[c]) + QStringLiteral(" mm"), this), 0, 3 + c);
  for (int r = 0; r < kalmora::kAlkaliZeilen; ++r) {
    raster->addWidget(new QLabel(QString::fromUtf8(kZeilen[r].text), this), 1 + r, 0);
    raster->addWidget(new QLabel(QString::fromUtf8(kZeilen[r].symbol), this), 1 + r, 1);
    raster->addWidget(new QLabel(QString::fromUtf8(kZeilen[r].einheit), this), 1 + r, 2);
    for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c) {
      auto* e = new QLineEdit(this);
      // The name is "M", then the column, then the row in two digits: column 2, row 5 gives
      // "M205".
      e->setObjectName(QStringLiteral("M%1%2").arg(c).arg(r, 2, 10, QLatin1Char('0')));
      e->setMaximumWidth(90);
      if (kalmora::IstAlkaliEingabe(c, r)) {
        connect(e, &QLineEdit::editingFinished, this, &CPcDlg_B_AlkaliRech::Berechne);
        m_zahlHinweis->Beobachte(e);
        // Typed into, a row that shows its source's value is the tester's, whatever the text.
        if (kalmora::AlkaliQuelle(r) >= 0)
          connect(e, &QLineEdit::textEdited, this,
                  [this, c, r] { m_blatt.eigen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = true; });
      } else {
        // Computed cells are read-only and do not recompute.
        MacheFeldNurLesend(e);
      }
      // Installed on read-only cells too, so the copy keys also work from a computed cell.
      e->installEventFilter(this);
      m_zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = e;
      raster->addWidget(e, 1 + r, 3 + c);
    }
  }
  // Cells fill rows 1 to kAlkaliZeilen, so starting the marks at kAlkaliZeilen + 2 leaves one
  // empty row between.
  const int erste = 2 + kalmora::kAlkaliZeilen;
  for (int k = 0; k < 6; ++k) {
    raster->addWidget(new QLabel(QString::fromLatin1(kKlassen[k]), this), erste + k, 1);
    raster->addWidget(new QLabel(QString::fromLatin1(kUrteile[k % 3]), this), erste + k, 0);
    for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c) {
      auto* marke = new QLabel(this);
      marke->setObjectName(QStringLiteral("marke%1_%2").arg(c).arg(k));
      marke->setAlignment(Qt::AlignCenter);
      marke->setFrameShape(QFrame::Panel);
      marke->setFrameShadow(QFrame::Sunken);
      // Column-major: grain class c, mark k is element 6·c + k, e.g. 16 for marke2_4. ZeigeZellen
      // copies m_blatt.marken by the same index.
      m_marken[static_cast<std::size_t>(6 * c + k)] = marke;
      raster->addWidget(marke, erste + k, 3 + c);
    }
  }
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(raster);
  haupt->addWidget(m_zahlHinweis);
  haupt->addLayout(OkAbbrechenZeile());
  // Also filters the dialog's own key events, so the copy and paste keys work when no cell has
  // focus.
  installEventFilter(this);
}

CPcDlg_B_AlkaliRech::~CPcDlg_B_AlkaliRech() { TrenneKinder(); }

void CPcDlg_B_AlkaliRech::OnInitDialog() {
  setWindowTitle(QStringLiteral("Alkaliempfindliche Bestandteile         Prüf-Nr.: ") + m_pruefNrText);
  m_blatt = kalmora::LeseAlkaliArbeitsblatt(m_arbeitsblatt);
  // Must come before Berechne. Berechne starts by reading every cell into m_blatt, so the loaded
  // sheet has to be in the edits first, or empty edits would overwrite it.
  ZeigeZellen();
  Berechne();
}

void CPcDlg_B_AlkaliRech::LeseZellen() {
  for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c)
    for (int r = 0; r < kalmora::kAlkaliZeilen; ++r) m_blatt.Wert(c, r) = Zelle(c, r)->text().toStdString();
}

void CPcDlg_B_AlkaliRech::ZeigeZellen() {
  for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c) {
    for (int r = 0; r < kalmora::kAlkaliZeilen; ++r) {
      QLineEdit* e = Zelle(c, r);
      // Only changed texts are set, since setText would also move the cursor of an unchanged cell.
      if (e->text() != Q(m_blatt.Wert(c, r))) e->setText(Q(m_blatt.Wert(c, r)));
    }
  }
  for (std::size_t i = 0; i < m_marken.size(); ++i) m_marken[i]->setText(Q(m_blatt.marken[i]));
  for (const kalmora::ALKALI_ZELLE& z : kalmora::AlkaliEingabeZellen()) {
    if (m_blatt.markiert[static_cast<std::size_t>(z.spalte)][static_cast<std::size_t>(z.zeile)])
      MarkiereFeld(Zelle(z.spalte, z.zeile), kOrange);
    else
      DemarkiereFeld(Zelle(z.spalte, z.zeile));
  }
  // A typed text that is not a number stays as typed, marked; it counts as missing. A mass below
  // 0, and the inputs of a share that cannot be, are marked with what is impossible.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  // Each non-empty reason from the computation is paired with its cell for the hint.
  for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c)
    for (int r = 0; r < kalmora::kAlkaliZeilen; ++r)
      if (const std::string& grund = m_blatt.unmoeglich[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
          !grund.empty())
        unmoeglich.emplace_back(Zelle(c, r), Q(grund));
  m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_zahlHinweis->Aktualisiere();
}

// Connected to every input cell's editingFinished. It reads every cell, computed ones included,
// before computing.
void CPcDlg_B_AlkaliRech::Berechne() {
  LeseZellen();
  kalmora::BerechneAlkaliwerte(m_blatt, m_pruefNr);
  ZeigeZellen();
}

void CPcDlg_B_AlkaliRech::Einfuegen() {
  // Field i goes to input cell i. Missing fields empty the remaining cells and extra fields are
  // ignored. For example, "\t\t\t50\t49" empties cells 0 to 2 and puts 50 and 49 in M013 and M014.
  const QStringList felder = HoleZwischenablageText().split(QLatin1Char('\t'));
  const auto& zellen = kalmora::AlkaliEingabeZellen();
  for (std::size_t i = 0; i < zellen.size(); ++i) {
    const QString text = i < static_cast<std::size_t>(felder.size()) ? felder[static_cast<qsizetype>(i)] : QString();
    Zelle(zellen[i].spalte, zellen[i].zeile)->setText(text);
    MarkiereKeineZahl(Zelle(zellen[i].spalte, zellen[i].zeile));
  }
  m_zahlHinweis->Aktualisiere();
  // Computed when an edit is left or on OK.
  LeseZellen();
}

// Uses the same cell order as Einfuegen, so a copied line pastes back into the same cells.
void CPcDlg_B_AlkaliRech::Kopieren() {
  QString text;
  for (const kalmora::ALKALI_ZELLE& z : kalmora::AlkaliEingabeZellen())
    text += Zelle(z.spalte, z.zeile)->text() + QLatin1Char('\t');
  SetzeZwischenablageText(text);
}

bool CPcDlg_B_AlkaliRech::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The edits would take Shift+Insert as their own paste: the sheet's keys win.
  if (ereignis->type() == QEvent::ShortcutOverride || ereignis->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Only Shift, Ctrl and Alt are compared, so other modifier flags such as the keypad flag do
    // not stop a match.
    const Qt::KeyboardModifiers mod = taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool einfuegen = (taste->key() == Qt::Key_Insert && mod == Qt::ShiftModifier) ||
                           (taste->key() == Qt::Key_V && mod == (Qt::ControlModifier | Qt::ShiftModifier));
    const bool kopieren = taste->key() == Qt::Key_C && mod == (Qt::ControlModifier | Qt::ShiftModifier);
    // Accepting the ShortcutOverride keeps the edit's own Shift+Insert paste from running. The
    // action runs only on the KeyPress, so once per key.
    if (einfuegen || kopieren) {
      ereignis->accept();
      if (ereignis->type() == QEvent::KeyPress) {
        if (einfuegen)
          Einfuegen();
        else
          Kopieren();
      }
      return true;
    }
  }
  return CWwDialog::eventFilter(objekt, ereignis);
}

void CPcDlg_B_AlkaliRech::accept() {
  // Computes first so that a value still in the cell being edited counts.
  Berechne();
  m_arbeitsblatt = kalmora::PackeAlkaliArbeitsblatt(m_blatt);
  // Writes into the summary this dialog was given instead of into a new text.
  kalmora::SchreibeAlkaliZusammenfassung(m_blatt, m_zusammenfassung);
  CWwDialog::accept();
}

}  // namespace kalmora
