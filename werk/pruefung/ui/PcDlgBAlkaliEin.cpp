/*
 * Input form for the alkali summary values: line edits for the petrographic and NaOH values, one
 * radio-button group per class field and one check box per Einstufung mark, all in one grid.
 * OnInitDialog reads summary fields 0 to 3 into these widgets. NormiereWerte runs whenever an edit
 * is left: it checks the raw texts, rounds them and marks what cannot be. The event filter hands
 * pasted or dropped cell blocks to VerteileBlock, which places them by grid position through
 * m_raster. accept refuses while any field is marked impossible; otherwise it rebuilds the summary
 * text from the widgets.
 */
#include "werk/pruefung/ui/PcDlgBAlkaliEin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Strings.h"
#include "common/Tabellentext.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"

namespace kalmora {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

const char* const kKoernungen[] = {"1/2", "2/4", "4/8", "8/16", "16/32"};

// The vector keeps array order, so index i is element i of the list. NormiereWerte and accept rely
// on this when they pair texts with fields.
template <std::size_t N>
std::vector<std::string> Texte(const std::array<QLineEdit*, N>& felder) {
  std::vector<std::string> texte;
  for (const QLineEdit* e : felder) texte.push_back(e->text().toStdString());
  return texte;
}

// Only changed texts are set again, so the cursor stays where nothing changed.
template <std::size_t N>
void Zeige(const std::array<QLineEdit*, N>& felder, const std::vector<std::string>& texte) {
  // texte must hold at least N entries. Every field is re-marked on each call, so a corrected typo
  // loses its mark.
  for (std::size_t i = 0; i < N; ++i) {
    if (felder[i]->text() != Q(texte[i])) felder[i]->setText(Q(texte[i]));
    // A typo stays as typed, marked, and is stored so.
    MarkiereKeineZahl(felder[i], kalmora::IstAlkaliTippfehler(texte[i]));
  }
}

}  // namespace

CPcDlg_B_AlkaliEin::CPcDlg_B_AlkaliEin(int pruefNr, std::string zusammenfassung, QWidget* parent)
    : CWwDialog(parent), m_pruefNr(pruefNr), m_zusammenfassung(std::move(zusammenfassung)) {
  // Kept in m_raster because VerteileBlock finds the target cells by their row and column in this
  // grid.
  auto* raster = new QGridLayout;
  m_raster = raster;
  // Row 0 holds the grain-class headings in columns 2 onward; columns 0 and 1 hold each row's
  // caption and unit.
  for (int c = 0; c < kalmora::kAlkaliKoernungen; ++c)
    raster->addWidget(new QLabel(QString::fromLatin1(kKoernungen[c]) + QStringLiteral(" mm"), this), 0, 2 + c);
  int zeile = 1;
  // Each value edit normalises when it is left and routes its keys and drops through eventFilter,
  // which is where block pastes are caught.
  const auto edit = [this, raster](int r, int c, const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    connect(e, &QLineEdit::editingFinished, this, &CPcDlg_B_AlkaliEin::NormiereWerte);
    e->installEventFilter(this);
    raster->addWidget(e, r, 2 + c);
    return e;
  };
  // A row of values of grain classes `erste` .. 4, elements from `element` on.
  const auto reihe = [&](const char* text, const char* einheit, int erste, auto& ziel, int element,
                         const char* praefix) {
    raster->addWidget(new QLabel(QString::fromUtf8(text), this), zeile, 0);
    raster->addWidget(new QLabel(QString::fromUtf8(einheit), this), zeile, 1);
    // The element index rises with the column. With the five grain classes of the captions, a row
    // starting at class 2 takes three consecutive elements: "Einwaage" fills petro0 to petro2
    // under 4/8, 8/16 and 16/32, and the next row starts at petro3.
    for (int c = erste; c < kalmora::kAlkaliKoernungen; ++c, ++element)
      ziel[static_cast<std::size_t>(element)] = edit(zeile, c, QString::fromLatin1(praefix) + QString::number(element));
    ++zeile;
  };
  auto* petro = new QLabel(QStringLiteral("Petrographische Prüfung"), this);
  raster->addWidget(petro, zeile++, 0);
  // The petrographic values are stored row by row: Einwaage of the three classes, then WPU ...
  reihe("Einwaage", "g", 2, m_petro, 0, "petro");
  reihe("Alkaliunempfindliche Bestandteile", "M.-%", 2, m_petro, 3, "petro");
  reihe("Flint", "M.-%", 2, m_petro, 6, "petro");
  reihe("Opalsandstein einschl. Kieselkreide und fragliche Bestandteile", "M.-%", 2, m_petro, 9, "petro");
  raster->addWidget(new QLabel(QStringLiteral("NaOH-Test"), this), zeile++, 0);
  // Rows starting at class 0 take five elements: indices 0 to 4 here and 5 to 9 in the next row.
  reihe("Einwaage", "g", 0, m_naoh, 0, "naoh");
  reihe("Masse nach NaOH-Test", "g", 0, m_naoh, 5, "naoh");
  // Two values only: 1/2 and 2/4.
  raster->addWidget(new QLabel(QStringLiteral("Opalsandstein u. reaktionsfähiger Flint"), this), zeile, 0);
  raster->addWidget(new QLabel(QStringLiteral("M.-%"), this), zeile, 1);
  // Columns 0 and 1 take indices 10 and 11, so the NaOH list stays unbroken. The rows below
  // continue at 12 and each take three elements, up to index 29.
  for (int c = 0; c < 2; ++c)
    m_naoh[static_cast<std::size_t>(10 + c)] = edit(zeile, c, QStringLiteral("naoh%1").arg(10 + c));
  ++zeile;
  reihe("Opalsandstein WO>4", "g", 2, m_naoh, 12, "naoh");
  reihe("Erweichte Körner GNW", "g", 2, m_naoh, 15, "naoh");
  reihe("", "M.-%", 2, m_naoh, 18, "naoh");
  reihe("Flintrohdichte", "kg/m³", 2, m_naoh, 21, "naoh");
  reihe("Reaktionsfähiger Flint WrF", "M.-%", 2, m_naoh, 24, "naoh");
  reihe("5 x WO>4 + 1 x WrF", "M.-%", 2, m_naoh, 27, "naoh");

  const char* const opal[] = {"n/a", "EI-O", "EII-O", "EIII-O"};
  const char* const flint[] = {"n/a", "EI-OF", "EII-OF", "EIII-OF"};
  // Five groups per grid row: group g goes to column 2 + g % 5 in row zeile + g / 5. For example,
  // group 6 lands in column 3 of the second row and gets the flint captions.
  for (int gruppe = 0; gruppe < kalmora::kAlkaliKlassen; ++gruppe) {
    const int c = gruppe % 5;
    const int r = zeile + gruppe / 5;
    if (c == 0)
      raster->addWidget(
          new QLabel(gruppe < 5 ? QStringLiteral("Opalsandstein") : QStringLiteral("Opalsandstein u. Flint"), this), r,
          0);
    auto* feld = new QWidget(this);
    auto* spalte = new QVBoxLayout(feld);
    spalte->setContentsMargins(0, 0, 0, 0);
    // A QButtonGroup is exclusive by default, so one class per group can be checked. The button id
    // (0 to 3) is the stored class number, and 0 is "n/a".
    auto* knoepfe = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
      auto* knopf = new QRadioButton(QString::fromLatin1(gruppe < 5 ? opal[k] : flint[k]), feld);
      knopf->setObjectName(QStringLiteral("klasse%1_%2").arg(gruppe).arg(k));
      knoepfe->addButton(knopf, k);
      spalte->addWidget(knopf);
    }
    m_klassen[static_cast<std::size_t>(gruppe)] = knoepfe;
    raster->addWidget(feld, r, 2 + c);
  }
  // Steps past the two rows of class groups that the loop above filled.
  zeile += 2;
  raster->addWidget(new QLabel(QStringLiteral("Einstufung"), this), zeile, 0);
  // Every box carries the caption "EI". Only its position identifies the mark, and it is stored as
  // 0 or 1.
  for (int c = 0; c < kalmora::kAlkaliEinstufungen; ++c) {
    auto* box = new QCheckBox(QStringLiteral("EI"), this);
    box->setObjectName(QStringLiteral("einstufung%1").arg(c));
    m_einstufung[static_cast<std::size_t>(c)] = box;
    raster->addWidget(box, zeile, 2 + c);
  }
  m_zahlHinweis = new CZahlHinweis(this);
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(raster);
  haupt->addWidget(m_zahlHinweis);
  haupt->addLayout(OkAbbrechenZeile());
}

CPcDlg_B_AlkaliEin::~CPcDlg_B_AlkaliEin() { TrenneKinder(); }

void CPcDlg_B_AlkaliEin::OnInitDialog() {
  // Without a parent the dialog keeps its own title.
  if (parentWidget() != nullptr) setWindowTitle(parentWidget()->window()->windowTitle());
  // Summary field 0 is the petrographic list, 1 the NaOH list, 2 the class numbers and 3 the
  // Einstufung marks.
  const auto petro = kalmora::LeseListenFeld(m_zusammenfassung, kalmora::kAlkaliPetro, 0);
  const auto naoh = kalmora::LeseListenFeld(m_zusammenfassung, kalmora::kAlkaliNaoh, 1);
  const auto klassen = kalmora::LeseZahlenFeld(m_zusammenfassung, kalmora::kAlkaliKlassen, 2);
  const auto einstufung = kalmora::LeseZahlenFeld(m_zusammenfassung, kalmora::kAlkaliEinstufungen, 3);
  for (std::size_t i = 0; i < m_petro.size(); ++i) m_petro[i]->setText(Q(petro[i]));
  for (std::size_t i = 0; i < m_naoh.size(); ++i) m_naoh[i]->setText(Q(naoh[i]));
  for (std::size_t i = 0; i < m_klassen.size(); ++i)
    if (QAbstractButton* b = m_klassen[i]->button(klassen[i])) b->setChecked(true);
  for (std::size_t i = 0; i < m_einstufung.size(); ++i) m_einstufung[i]->setChecked(einstufung[i] != 0);
  // Shows the stored values rounded and marked at once, as if each had just been left.
  NormiereWerte();
}

void CPcDlg_B_AlkaliEin::NormiereWerte() {
  std::vector<std::string> petro = Texte(m_petro);
  std::vector<std::string> naoh = Texte(m_naoh);
  // Checked on the raw texts before rounding, so the reason names the value as typed, e.g.
  // "-0,01".
  const std::vector<std::string> unmoeglich = kalmora::UnmoeglicheAlkaliWerte(petro, naoh, m_pruefNr);
  kalmora::NormiereAlkaliWerte(petro, naoh, m_pruefNr);
  Zeige(m_petro, petro);
  Zeige(m_naoh, naoh);
  // A value the test cannot give stays as typed, marked and named.
  QStringList gruende;
  for (std::size_t i = 0; i < unmoeglich.size(); ++i) {
    // The reasons list the petrographic fields first, then the NaOH fields, so index i past the
    // petrographic count maps to NaOH field i minus that count.
    QLineEdit* feld = i < m_petro.size() ? m_petro[i] : m_naoh[i - m_petro.size()];
    // Every field gets its entry, empty or not, so marks follow the current texts.
    MarkiereUnmoeglich(feld, Q(unmoeglich[i]));
    if (!unmoeglich[i].empty()) gruende << Q(unmoeglich[i]);
  }
  // With no reasons the hint gets an empty text.
  m_zahlHinweis->SetzeHinweis(gruende.isEmpty() ? QString()
                                                : QStringLiteral("Nicht möglich: %1. So werden die Werte nicht "
                                                                 "übernommen; bitte die markierten Eingaben prüfen.")
                                                      .arg(gruende.join(QStringLiteral("; "))));
}

namespace {
// Any tab or line break makes a block, even a single value copied with its trailing CR LF. Such a
// value is then placed by VerteileBlock rather than by the edit's own paste.
bool IstBlock(const QString& text) {
  return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}
}  // namespace

bool CPcDlg_B_AlkaliEin::eventFilter(QObject* objekt, QEvent* ereignis) {
  auto* edit = qobject_cast<QLineEdit*>(objekt);
  // Only writable line edits are handled; everything else takes the default path.
  if (edit == nullptr || edit->isReadOnly()) return CWwDialog::eventFilter(objekt, ereignis);
  const QEvent::Type art = ereignis->type();
  // The ShortcutOverride is accepted so the edit's own paste shortcut does not consume the keys.
  // The block is placed only on the KeyPress that follows, so a paste is placed once.
  if (art == QEvent::ShortcutOverride || art == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QString text = HoleZwischenablageText();
    // QKeySequence::Paste covers the platform's paste keys, so Ctrl+V and Shift+Insert both arrive
    // here.
    if (taste->matches(QKeySequence::Paste) && IstBlock(text)) {
      taste->accept();
      if (art == QEvent::KeyPress) VerteileBlock(edit, text);
      return true;
    }
  } else if (art == QEvent::Drop) {
    auto* fallen = static_cast<QDropEvent*>(ereignis);
    // A drop whose text is not a block falls through to the edit's own handling.
    if (fallen->mimeData() != nullptr && IstBlock(fallen->mimeData()->text())) {
      fallen->acceptProposedAction();
      VerteileBlock(edit, fallen->mimeData()->text());
      return true;
    }
  }
  return CWwDialog::eventFilter(objekt, ereignis);
}

void CPcDlg_B_AlkaliEin::VerteileBlock(QLineEdit* ab, const QString& text) {
  int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
  // `ab` is always in m_raster, because every value edit was added there by the edit lambda.
  m_raster->getItemPosition(m_raster->indexOf(ab), &zeile, &spalte, &hoehe, &breite);
  const auto istZelle = [this](const QWidget* w) {
    return std::find(m_petro.begin(), m_petro.end(), w) != m_petro.end() ||
           std::find(m_naoh.begin(), m_naoh.end(), w) != m_naoh.end();
  };
  int ohneZelle = 0;
  const auto block = kalmora::TabellenZellen(text.toStdString());
  for (std::size_t i = 0; i < block.size(); ++i) {
    for (std::size_t j = 0; j < block[i].size(); ++j) {
      // Block cell (i, j) goes to grid cell (row + i, column + j), and itemAtPosition gives null
      // where the grid is empty.
      QLayoutItem* ziel = m_raster->itemAtPosition(zeile + static_cast<int>(i), spalte + static_cast<int>(j));
      auto* zelle = ziel != nullptr ? qobject_cast<QLineEdit*>(ziel->widget()) : nullptr;
      // Labels, radio groups and check boxes count as no cell; only edits of the two value lists
      // take a value.
      if (zelle == nullptr || !istZelle(zelle)) {
        // Blank values that miss a cell are not counted. For example, a 2 × 5 block pasted into
        // naoh3 finds cells only in columns 5 and 6, so three values per row, six in all, are
        // reported.
        if (!kalmora::Trim(block[i][j]).empty()) ++ohneZelle;
        continue;
      }
      zelle->setText(Q(block[i][j]));
      // Marked as modified, as if typed there.
      zelle->setModified(true);
    }
  }
  // Normalised once after the whole block is placed, not once per cell.
  NormiereWerte();
  if (ohneZelle > 0)
    ZeigeMeldung(QString::fromUtf8("%1 eingefügte Werte liegen außerhalb der Eingabefelder des Formulars und wurden "
                                   "nicht übernommen.")
                     .arg(ohneZelle),
                 windowTitle(), QMessageBox::Warning, this);
}

void CPcDlg_B_AlkaliEin::accept() {
  // Runs first because OK can be pressed without leaving the last edit, whose value would
  // otherwise go unchecked.
  NormiereWerte();
  // A value the test cannot give is never stored; a typo is, as typed (it counts as missing).
  for (QLineEdit* feld : findChildren<QLineEdit*>()) {
    // The first marked field found stops OK with its message and focus. The summary is left as it
    // was.
    if (!IstAlsUnmoeglichMarkiert(feld)) continue;
    ZeigeMeldung(MeldungZumMarkiertenFeld(feld), windowTitle().trimmed(), QMessageBox::Warning, this);
    feld->setFocus();
    feld->selectAll();
    return;
  }
  const std::vector<std::string> petro = Texte(m_petro);
  const std::vector<std::string> naoh = Texte(m_naoh);
  std::vector<int> klassen, einstufung;
  // checkedId() is -1 when no button is checked, which is stored as 0.
  for (QButtonGroup* g : m_klassen) klassen.push_back(std::max(0, g->checkedId()));
  for (QCheckBox* b : m_einstufung) einstufung.push_back(b->isChecked() ? 1 : 0);
  // Rebuilt from nothing.
  std::string text;
  kalmora::SchreibeListenFeld(text, petro, 0);
  kalmora::SchreibeListenFeld(text, naoh, 1);
  kalmora::SchreibeZahlenFeld(text, klassen, 2);
  kalmora::SchreibeZahlenFeld(text, einstufung, 3);
  // Only fields 0 to 3 are written, so fields past 3 of the incoming summary are not kept.
  m_zusammenfassung = text;
  CWwDialog::accept();
}

}  // namespace kalmora
