#include "tools/makepdf/ZeugnisPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>
#include <functional>
#include <memory>
#include <vector>

#include "tools/makepdf/DiagrammDruck.h"

namespace kalmora {

namespace {

// Layout in points (resolution 72).
constexpr double kRand = 50;
constexpr double kKopf = 40;      // head line above the text area
constexpr double kFuss = 30;      // page number below it
constexpr double kZellRand = 10;  // a cell's text keeps 3 pt from its left edge, 7 pt from the next

enum class Schrift { Normal, Fett, Klein, Titel, Ueberschrift };

struct Element {
  QRectF rect;
  QString text;
  Schrift schrift = Schrift::Normal;
  int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  bool linie = false;       // a line along the top of rect
  bool hinterlegt = false;  // a light background (table heads)
  // A chart that fills rect.
  std::function<void(QPainter&, const QRectF&)> zeichnung = nullptr;
};

QChar Wortverbinder() { return QChar(0x2060); }

// A text of the report model as the page sets it. Units are words: a word joiner keeps a line from
// breaking after the hyphen of "M.-%" or "Vol.-%" or after the slash of "m/s" or "Mg/m³".
QString Q(const std::string& s) {
  const QString text = QString::fromStdString(s);
  QString gesetzt;
  gesetzt.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    gesetzt += text[i];
    if (i == 0 || i + 1 >= text.size()) continue;
    if ((text[i] == QLatin1Char('/') && text[i - 1].isLetterOrNumber() && text[i + 1].isLetter()) ||
        (text[i] == QLatin1Char('-') && text[i + 1] == QLatin1Char('%')))
      gesetzt += Wortverbinder();
  }
  return gesetzt;
}

// A measured value as the value column sets it: a number keeps the unit after it, and "w = 7.0 %"
// stays one piece, so the cell wraps only between values ("6/85 12/100" still between its pairs).
QString Wert(const std::string& s) {
  QString text = Q(s);
  for (qsizetype i = 1; i + 1 < text.size(); ++i)
    if (text[i] == QLatin1Char(' ') && ((text[i - 1].isDigit() && !text[i + 1].isDigit() && !text[i + 1].isSpace()) ||
                                        text[i - 1] == QLatin1Char('=') || text[i + 1] == QLatin1Char('=')))
      text[i] = QChar::Nbsp;
  return text;
}

// A text with its lowered and raised parts (the marks of the report model) as Qt lays it out:
// the marks taken out, the parts set as sub- and superscripts.
struct Satz {
  QString text;
  QList<QTextLayout::FormatRange> formate;
};

Satz Zerlege(const QString& markiert) {
  Satz satz;
  QTextCharFormat::VerticalAlignment lage = QTextCharFormat::AlignNormal;
  qsizetype anfang = 0;
  const auto schliesse = [&] {
    if (lage == QTextCharFormat::AlignNormal || satz.text.size() == anfang) return;
    QTextLayout::FormatRange bereich;
    bereich.start = static_cast<int>(anfang);
    bereich.length = static_cast<int>(satz.text.size() - anfang);
    bereich.format.setVerticalAlignment(lage);
    satz.formate.append(bereich);
  };
  for (const QChar c : markiert) {
    const char z = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : 0;
    if (z != kDruckTief && z != kDruckHoch && z != kDruckNormal) {
      satz.text += c;
      continue;
    }
    schliesse();
    lage = z == kDruckTief   ? QTextCharFormat::AlignSubScript
           : z == kDruckHoch ? QTextCharFormat::AlignSuperScript
                             : QTextCharFormat::AlignNormal;
    anfang = satz.text.size();
  }
  schliesse();
  return satz;
}

// The layout's lines set in `breite` as the PDF sets them; returns their height.
double SetzeZeilen(QTextLayout& layout, const QFontMetricsF& fm, double breite) {
  double hoehe = 0;
  layout.beginLayout();
  for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
    zeile.setLineWidth(breite);
    if (hoehe > 0) hoehe += fm.leading();
    zeile.setPosition(QPointF(0, hoehe));
    hoehe += zeile.height();
  }
  layout.endLayout();
  return hoehe;
}

// Word wrap that breaks a single word too long for its cell instead of letting it overflow.
QTextOption TextOption(int flags) {
  QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  return option;
}

QFont Font(Schrift s) {
  QFont f(QStringLiteral("DejaVu Sans"));
  switch (s) {
    case Schrift::Normal:
      f.setPointSizeF(9);
      break;
    case Schrift::Fett:
      f.setPointSizeF(9);
      f.setBold(true);
      break;
    case Schrift::Klein:
      f.setPointSizeF(7.5);
      break;
    case Schrift::Titel:
      f.setPointSizeF(18);
      f.setBold(true);
      break;
    case Schrift::Ueberschrift:
      f.setPointSizeF(11);
      f.setBold(true);
      break;
  }
  return f;
}

// Space kept free above the signature lines for the signatures themselves.
constexpr double kUnterschriftAbstand = 50;

class Setzer {
 public:
  // `umbruchVor`: the place (numbered as Platz counts them) where a page is to break though the
  // content would still fit; -1 for none.
  Setzer(QPaintDevice* geraet, QSizeF seite, int umbruchVor = -1)
      : m_geraet(geraet), m_seite(seite), m_umbruchVor(umbruchVor) {
    NeueSeite();
  }

  double Breite() const { return m_seite.width() - 2 * kRand; }
  double Links() const { return kRand; }

  // Laid out as Male draws it: at word boundaries, and inside a word only where the word alone is
  // wider than its cell (it would run into the next column otherwise); not at all without
  // Qt::TextWordWrap in `flags`.
  double Hoehe(const QString& text, Schrift s, double breite, int flags = Qt::TextWordWrap) const {
    const QFontMetricsF fm(Font(s), m_geraet);
    if (text.isEmpty()) return fm.height();
    return std::max(SetzeZeilen(*Layout(text, s, flags), fm, breite), fm.height()) + 1;
  }

  // The width of the widest word of `text`; a word runs from blank to blank (a no-break space
  // belongs to it).
  double BreitestesWort(const QString& text, Schrift s) const {
    double breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
      for (const QString& wort : zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        breite = std::max(breite, TextBreite(wort, s));
    return breite;
  }

  // Every call is a place where a page may break: a new page begins when `hoehe` no longer fits,
  // or when this is the place to break at. The next `hoehe` then stay together. Returns whether a
  // page began.
  bool Platz(double hoehe) {
    const int stelle = static_cast<int>(m_stellen.size());
    const bool amAnfang = AmSeitenanfang();
    // Breaking here would leave nothing behind, a heading without its first line or split what
    // was to stay together.
    m_stellen.push_back({Seite(), !amAnfang && !m_nachKopf && m_y >= m_zusammenBis});
    const bool erzwungen = stelle == m_umbruchVor && !amAnfang;
    const bool umbruch = erzwungen || m_y + hoehe > Unten();
    if (umbruch) NeueSeite();
    if (erzwungen) m_erzwungeneSeite = Seite();
    m_zusammenBis = std::max(m_zusammenBis, m_y + hoehe);
    return umbruch;
  }

  // What a new page repeats at its top while a lab number's blocks are set ("" for nothing).
  void SetzeFortsetzung(const QString& titel) { m_fortsetzung = titel; }
  void Abstand(double h) { m_y += h; }

  // The last block (a lab number, a closing section) begins at the next place.
  void NeuerBlock() { m_blockAnfang = static_cast<int>(m_stellen.size()); }

  void Text(const QString& text, Schrift s = Schrift::Normal, int ausrichtung = Qt::AlignLeft) {
    const double h = Hoehe(text, s, Breite());
    Platz(h);
    m_seiten.back().push_back(
        {QRectF(Links(), m_y, Breite(), h), text, s, ausrichtung | Qt::AlignTop | Qt::TextWordWrap});
    m_y += h + 2;
    m_nachKopf = false;
  }

  void Ueberschrift(const QString& text) {
    Platz(60);  // never a heading alone at the foot of a page
    Abstand(8);
    Text(text, Schrift::Ueberschrift);
    Linie();
    Abstand(4);
    m_nachKopf = true;
  }

  void Linie() {
    Element e;
    e.rect = QRectF(Links(), m_y, Breite(), 0);
    e.linie = true;
    m_seiten.back().push_back(e);
  }

  // The height of one table row as Zeile sets it.
  double ZeilenHoehe(const std::vector<QString>& zellen, const std::vector<double>& anteile,
                     Schrift s = Schrift::Normal, int wertSpalte = -1) const {
    double h = 0;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
      const double breite = anteile[i] * Breite() - kZellRand;
      const auto [text, flags] = Zelle(zellen[i], s, breite, static_cast<int>(i) == wertSpalte);
      h = std::max(h, Hoehe(text, s, breite, flags));
    }
    return h + 4;
  }

  // The height of a heading as Ueberschrift sets it.
  double UeberschriftHoehe(const QString& text) const { return 8 + Hoehe(text, Schrift::Ueberschrift, Breite()) + 6; }

  // One table row: the cells with their widths (fractions of the width). The cell of `wertSpalte`
  // holds values with units and wraps between words only.
  void Zeile(const std::vector<QString>& zellen, const std::vector<double>& anteile, Schrift s = Schrift::Normal,
             bool kopf = false, int wertSpalte = -1) {
    const double h = ZeilenHoehe(zellen, anteile, s, wertSpalte);
    Platz(h);
    if (kopf) {
      Element hg;
      hg.rect = QRectF(Links(), m_y, Breite(), h);
      hg.hinterlegt = true;
      m_seiten.back().push_back(hg);
    }
    double x = Links();
    for (std::size_t i = 0; i < zellen.size(); ++i) {
      const double breite = anteile[i] * Breite();
      const auto [text, flags] = Zelle(zellen[i], s, breite - kZellRand, static_cast<int>(i) == wertSpalte);
      m_seiten.back().push_back({QRectF(x + 3, m_y + 2, breite - kZellRand, h - 4), text, s, flags});
      x += breite;
    }
    m_y += h;
    Linie();
    m_nachKopf = kopf;
  }

  using Zeichner = std::function<void(QPainter&, const QRectF&)>;

  // A table (the first row its head) at the left and, when given, a drawing of `hoehe` to its
  // right; both kept together on one page, below their title when there is one.
  void TabelleMitZeichnung(const QString& titel, const std::vector<std::vector<QString>>& zeilen,
                           const std::vector<double>& anteile, double hoehe = 0, const Zeichner& zeichner = {}) {
    double tabellenBreite = 0;
    for (double a : anteile) tabellenBreite += a * Breite();
    std::vector<double> hoehen;
    double summe = 0;
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
      double h = 0;
      for (std::size_t i = 0; i < zeilen[r].size() && i < anteile.size(); ++i)
        h = std::max(h, Hoehe(zeilen[r][i], r == 0 ? Schrift::Fett : Schrift::Normal, anteile[i] * Breite() - 6));
      hoehen.push_back(h + 4);
      summe += h + 4;
    }
    if (!zeichner) hoehe = 0;
    const double titelHoehe = titel.isEmpty() ? 0 : Hoehe(titel, Schrift::Fett, Breite()) + 2;
    Platz(titelHoehe + std::max(summe, hoehe));
    if (!titel.isEmpty()) Text(titel, Schrift::Fett);
    const double oben = m_y;
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
      if (r == 0) {
        Element hg;
        hg.rect = QRectF(Links(), m_y, tabellenBreite, hoehen[r]);
        hg.hinterlegt = true;
        m_seiten.back().push_back(hg);
      }
      double x = Links();
      for (std::size_t i = 0; i < zeilen[r].size() && i < anteile.size(); ++i) {
        const double breite = anteile[i] * Breite();
        m_seiten.back().push_back({QRectF(x + 3, m_y + 2, breite - 6, hoehen[r] - 4), zeilen[r][i],
                                   r == 0 ? Schrift::Fett : Schrift::Normal,
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap});
        x += breite;
      }
      m_y += hoehen[r];
      Element linie;
      linie.rect = QRectF(Links(), m_y, tabellenBreite, 0);
      linie.linie = true;
      m_seiten.back().push_back(linie);
    }
    if (zeichner) {
      Element bild;
      bild.rect = QRectF(Links() + tabellenBreite + 12, oben, Breite() - tabellenBreite - 12, hoehe);
      bild.zeichnung = zeichner;
      m_seiten.back().push_back(bild);
    }
    m_y = std::max(m_y, oben + hoehe) + 2;
    m_nachKopf = false;
  }

  // A drawing of the given size at the left margin, with a caption above it on the same page.
  void Zeichnung(const QString& titel, double breite, double hoehe, const Zeichner& zeichner) {
    Platz(Hoehe(titel, Schrift::Fett, Breite()) + 2 + hoehe);
    Text(titel, Schrift::Fett);
    Element bild;
    bild.rect = QRectF(Links(), m_y, breite, hoehe);
    bild.zeichnung = zeichner;
    m_seiten.back().push_back(bild);
    m_y += hoehe + 4;
  }

  // Label and text side by side.
  void Paar(const QString& titel, const QString& text) { Zeile({titel, text}, {0.38, 0.62}); }

  // The two signature blocks side by side, after the last block of the report.
  void Unterschriften(const QString& links, const QString& rechts) {
    const std::vector<QString> zellen{links, rechts};
    const std::vector<double> haelften{0.5, 0.5};
    m_unterschriftStelle = static_cast<int>(m_stellen.size());
    Platz(kUnterschriftAbstand + ZeilenHoehe(zellen, haelften));
    m_unterschriftSeite = Seite();
    m_unterschriftAllein = AmSeitenanfang();
    Abstand(kUnterschriftAbstand);
    Zeile(zellen, haelften);
  }

  // The signatures began a page of their own.
  bool UnterschriftAllein() const { return m_unterschriftAllein; }
  // The signatures stand on the page that the break at `umbruchVor` began.
  bool UnterschriftAufErzwungenerSeite() const {
    return m_erzwungeneSeite >= 0 && m_unterschriftSeite == m_erzwungeneSeite && !m_unterschriftAllein;
  }

  // Places to break at so that the signatures keep the end of the last block with them, in the
  // order to try: the whole last block where it begins on the page before the signatures, then
  // from its last part backwards (the less moved, the better).
  std::vector<int> UmbruchStellenFuerUnterschrift() const {
    std::vector<int> stellen;
    if (!m_unterschriftAllein || m_unterschriftStelle < 0) return stellen;
    const int seite = m_unterschriftSeite - 1;
    const auto moeglich = [&](int i) {
      return m_stellen[static_cast<std::size_t>(i)].seite == seite &&
             m_stellen[static_cast<std::size_t>(i)].bruchstelle;
    };
    const int anfang = std::max(m_blockAnfang, 0);
    if (anfang < m_unterschriftStelle && moeglich(anfang)) stellen.push_back(anfang);
    for (int i = m_unterschriftStelle - 1; i > anfang; --i)
      if (moeglich(i)) stellen.push_back(i);
    return stellen;
  }

  void NeueSeite() {
    m_seiten.emplace_back();
    m_y = kRand + kKopf;
    m_zusammenBis = 0;
    m_nachKopf = false;
    // A block going on over the break says whose it is.
    if (!m_fortsetzung.isEmpty()) {
      const QString text = m_fortsetzung + QStringLiteral(" (Fortsetzung)");
      const double h = Hoehe(text, Schrift::Fett, Breite());
      m_seiten.back().push_back(
          {QRectF(Links(), m_y, Breite(), h), text, Schrift::Fett, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap});
      m_y += h + 4;
    }
    m_seitenAnfang = m_y;
  }

  const std::vector<std::vector<Element>>& Seiten() const { return m_seiten; }

 private:
  struct Stelle {
    int seite = 0;
    bool bruchstelle = false;  // a page may break here without tearing anything apart
  };

  std::unique_ptr<QTextLayout> Layout(const QString& text, Schrift s, int flags) const {
    const Satz satz = Zerlege(text);
    QString zeilen = satz.text;
    zeilen.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(zeilen, Font(s), m_geraet);
    layout->setTextOption(TextOption(Qt::AlignLeft | flags));
    layout->setFormats(satz.formate);
    return layout;
  }

  double TextBreite(const QString& text, Schrift s) const {
    const std::unique_ptr<QTextLayout> layout = Layout(text, s, 0);
    SetzeZeilen(*layout, QFontMetricsF(Font(s), m_geraet), 1e6);
    return layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
  }

  // A cell's text with its drawing flags. A value cell whose words each fit is broken into lines
  // here, at blanks only: the layout's own line breaking would also break inside a number
  // ("9." before "996E-6") or after the slash of a unit.
  std::pair<QString, int> Zelle(const QString& text, Schrift s, double breite, bool wert) const {
    const int umbrechen = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (!wert || BreitestesWort(text, s) > breite) return {text, umbrechen};
    QStringList zeilen;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
      QString zeile;
      for (const QString& wort : absatz.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (!zeile.isEmpty() && TextBreite(laenger, s) > breite) {
          zeilen << zeile;
          zeile = wort;
        } else {
          zeile = laenger;
        }
      }
      zeilen << zeile;
    }
    return {zeilen.join(QLatin1Char('\n')), Qt::AlignLeft | Qt::AlignTop};
  }

  double Unten() const { return m_seite.height() - kRand - kFuss; }
  int Seite() const { return static_cast<int>(m_seiten.size()) - 1; }
  bool AmSeitenanfang() const { return m_y <= m_seitenAnfang; }

  QPaintDevice* m_geraet;
  QSizeF m_seite;
  double m_y = 0;
  std::vector<std::vector<Element>> m_seiten;
  QString m_fortsetzung;
  // Where pages may break, and what decides where the signatures go.
  int m_umbruchVor = -1;
  std::vector<Stelle> m_stellen;
  double m_seitenAnfang = 0;  // where the content of the page begins
  double m_zusammenBis = 0;   // what the last places asked to keep together ends here
  bool m_nachKopf = false;    // the last thing set is a heading or a table head
  int m_blockAnfang = -1;
  int m_erzwungeneSeite = -1;
  int m_unterschriftStelle = -1;
  int m_unterschriftSeite = -1;
  bool m_unterschriftAllein = false;
};

void Setze(Setzer& s, const PdfZeugnis& m) {
  s.Text(Q(m.art), Schrift::Titel);
  s.Text(QStringLiteral("Nr. ") + Q(m.nummer), Schrift::Ueberschrift);
  s.Abstand(10);

  std::vector<QString> werk{Q(m.werkName)};
  for (const std::string& z : m.werkAdresse) werk.push_back(Q(z));
  QStringList auftraggeber;
  for (const std::string& z : m.auftraggeber) auftraggeber << Q(z);
  s.Zeile({QStringLiteral("Herstellwerk"), QStringLiteral("Auftraggeber")}, {0.5, 0.5}, Schrift::Fett, true);
  s.Zeile({QStringList(werk.begin(), werk.end()).join(QLatin1Char('\n')), auftraggeber.join(QLatin1Char('\n'))},
          {0.5, 0.5});
  s.Abstand(10);

  s.Paar(QStringLiteral("Datum"), Q(m.datum));
  if (!m.probenahmeZeitraum.empty()) s.Paar(QStringLiteral("Probenahme"), Q(m.probenahmeZeitraum));
  s.Paar(QStringLiteral("Vorschrift"), Q(m.vorschriftNational) + QStringLiteral(" / ") + Q(m.vorschriftEuropaeisch));
  if (!m.anwendungsbereich.empty()) s.Paar(QStringLiteral("Anwendungsbereich"), Q(m.anwendungsbereich));
  s.Paar(QStringLiteral("Kürzel der Vorschrift"), Q(m.kuerzel));
  if (!m.ueberwachungsart.empty()) s.Paar(QStringLiteral("Art der Güteüberwachung"), Q(m.ueberwachungsart));
  for (const auto& [titel, text] : m.deckblatt) s.Paar(Q(titel), Q(text));

  // The value column as wide as its widest value with its unit, taken from the test's name and
  // the requirement.
  std::vector<double> spalten{0.25, 0.14, 0.22, 0.12, 0.13, 0.14};
  constexpr int kWertSpalte = 3;
  double wertBreite = 0;
  for (const PdfLabNr& l : m.labornummern)
    for (const PdfPruefZeile& z : l.zeilen)
      wertBreite = std::max(wertBreite, s.BreitestesWort(Wert(z.ist), Schrift::Klein));
  // One point to spare: a word exactly as wide as its cell must not count as too wide.
  const double mehr = std::min((wertBreite + 1 + kZellRand) / s.Breite(), 0.3) - spalten[kWertSpalte];
  if (mehr > 0) {
    spalten[0] -= mehr * spalten[0] / (spalten[0] + spalten[2]);
    spalten[2] = 1 - spalten[0] - spalten[1] - (spalten[kWertSpalte] + mehr) - spalten[4] - spalten[5];
    spalten[kWertSpalte] += mehr;
  }
  const std::vector<QString> kopf{QStringLiteral("Prüfung"),     QStringLiteral("Norm"),
                                  QStringLiteral("Anforderung"), QStringLiteral("Ergebnis"),
                                  QStringLiteral("Kategorie"),   QStringLiteral("Bewertung")};
  const double paar = 0.38;
  for (const PdfLabNr& l : m.labornummern) {
    const QString titel = QStringLiteral("Labornummer ") + Q(l.labornummer);
    // A page break before the heading belongs to no lab number.
    s.SetzeFortsetzung({});
    s.NeuerBlock();
    if (!l.gefunden) {
      s.Ueberschrift(titel);
      s.Text(l.schaden.empty() ? QStringLiteral("Diese Labornummer ist im Werk nicht mehr vorhanden.")
                               : QStringLiteral("Die Datei dieser Labornummer ") + Q(l.schaden) +
                                     QStringLiteral(" Ihre Ergebnisse werden nicht gedruckt."));
      continue;
    }
    std::vector<std::pair<QString, QString>> angaben{
        {QStringLiteral("Probenahme"),
         Q(l.probenahmeDatum) +
             (l.probenahmeStelle.empty() ? QString() : QStringLiteral(", ") + Q(l.probenahmeStelle))}};
    if (!l.bezeichnung.empty()) angaben.emplace_back(QStringLiteral("Gesteinskörnung"), Q(l.bezeichnung));
    if (!l.petrographie.empty()) angaben.emplace_back(QStringLiteral("Petrographie"), Q(l.petrographie));
    const auto zeile = [](const PdfPruefZeile& z) {
      return std::vector<QString>{Q(z.pruefung),  Q(z.norm),
                                  Q(z.soll),      Wert(z.ist),
                                  Q(z.kategorie), Q(z.grund.empty() ? z.urteil : z.urteil + " (" + z.grund + ")")};
    };
    // The heading, the sampling lines, the table head and the first test stay on one page.
    double block = s.UeberschriftHoehe(titel) + 6;
    for (const auto& [t, text] : angaben) block += s.ZeilenHoehe({t, text}, {paar, 1 - paar});
    block += l.zeilen.empty() ? 20
                              : s.ZeilenHoehe(kopf, spalten, Schrift::Fett) +
                                    s.ZeilenHoehe(zeile(l.zeilen.front()), spalten, Schrift::Klein, kWertSpalte);
    s.Platz(block);
    s.Ueberschrift(titel);
    s.SetzeFortsetzung(titel);
    for (const auto& [t, text] : angaben) s.Paar(t, text);
    s.Abstand(6);
    if (l.zeilen.empty()) {
      s.Text(QStringLiteral("Für diese Vorschrift sind keine Prüfungen gefordert."));
    } else {
      s.Zeile(kopf, spalten, Schrift::Fett, true);
      for (const PdfPruefZeile& z : l.zeilen) {
        // A table that goes on over a page break repeats its head there.
        if (s.Platz(s.ZeilenHoehe(zeile(z), spalten, Schrift::Klein, kWertSpalte)))
          s.Zeile(kopf, spalten, Schrift::Fett, true);
        s.Zeile(zeile(z), spalten, Schrift::Klein, false, kWertSpalte);
      }
    }
    // The grading: the table of passings, beside it the chart where the material asks for it.
    if (!l.siebdurchgaenge.empty() || l.druck.sieblinieDrucken) {
      s.Abstand(6);
      std::vector<std::vector<QString>> tabelle{{QStringLiteral("Sieb [mm]"), QStringLiteral("Durchgang [M.-%]")}};
      for (const auto& [sieb, durchgang] : l.siebdurchgaenge) tabelle.push_back({Q(sieb), Q(durchgang)});
      if (l.druck.sieblinieDrucken) {
        const std::vector<double> anteile{0.13, 0.2};
        // The grading dialog's chart proportions.
        const double hoehe = (s.Breite() * (1 - anteile[0] - anteile[1]) - 12) / 1.75;
        s.TabelleMitZeichnung(QString::fromUtf8("Sieblinie – ") + titel, tabelle, anteile, hoehe,
                              [&d = l.druck.sieblinie](QPainter& p, const QRectF& r) { DruckeSieblinie(p, d, r); });
      } else {
        s.TabelleMitZeichnung(QString::fromUtf8("Siebdurchgänge – ") + titel, tabelle, {0.3, 0.3});
      }
    }
    if (!l.druck.kennwerte.empty()) {
      s.Abstand(6);
      std::vector<std::vector<QString>> tabelle{{QStringLiteral("Kennwert"), QStringLiteral("Wert")}};
      for (const auto& [name, wert] : l.druck.kennwerte) tabelle.push_back({Q(name), Q(wert)});
      s.TabelleMitZeichnung({}, tabelle, {0.3, 0.3});
    }
    if (!l.druck.proctorDiagramm.empty()) {
      s.Abstand(6);
      s.Zeichnung(QString::fromUtf8("Proctorkurve – ") + titel, s.Breite() * 0.8, s.Breite() * 0.42,
                  [&t = l.druck.proctorDiagramm](QPainter& p, const QRectF& r) { DruckeProctorDiagramm(p, t, r); });
      if (!l.druck.proctorHinweis.empty()) s.Text(Q(l.druck.proctorHinweis));
    } else if (!l.druck.proctorHinweis.empty()) {
      s.Abstand(6);
      s.Text(Q(l.druck.proctorHinweis));
    }
  }
  s.SetzeFortsetzung({});

  if (!m.allgemeineAngaben.empty()) {
    s.NeuerBlock();
    s.Ueberschrift(QStringLiteral("Allgemeine Angaben"));
    for (const auto& [titel, text] : m.allgemeineAngaben) s.Paar(Q(titel), Q(text));
  }
  if (!m.beurteilung.empty()) {
    s.NeuerBlock();
    s.Ueberschrift(QStringLiteral("Beurteilung"));
    s.Text(Q(m.beurteilung));
  }
  if (!m.bemerkung.empty()) {
    s.NeuerBlock();
    s.Ueberschrift(QStringLiteral("Bemerkungen"));
    s.Text(Q(m.bemerkung));
  }
  if (!m.verteiler.empty()) {
    s.NeuerBlock();
    s.Ueberschrift(QStringLiteral("Verteiler"));
    s.Zeile({QStringLiteral("Empfänger"), QStringLiteral("Anzahl")}, {0.7, 0.3}, Schrift::Fett, true);
    for (const auto& [name, anzahl] : m.verteiler) s.Zeile({Q(name), Q(anzahl)}, {0.7, 0.3});
  }
  if (!m.unterschriftLinks.empty() || !m.unterschriftRechts.empty()) {
    QStringList links, rechts;
    for (const std::string& z : m.unterschriftLinks) links << Q(z);
    for (const std::string& z : m.unterschriftRechts) rechts << Q(z);
    s.Unterschriften(QStringLiteral("______________________________\n") + links.join(QLatin1Char('\n')),
                     QStringLiteral("______________________________\n") + rechts.join(QLatin1Char('\n')));
  }
}

// The head line of every page: the report's kind and number whole at the right, the plant's name
// left of it in the room that is left, on two lines at most and shortened with an ellipsis after
// that; where a very long number leaves too little room, the name stands below it.
struct Kopfzeile {
  std::vector<std::pair<QRectF, QString>> texte;  // each line with its box
  double unten = 0;
};

Kopfzeile SetzeKopfzeile(const QString& name, const QString& nummer, QPaintDevice* geraet, double breite) {
  constexpr int kNameZeilen = 2;
  constexpr double kLuecke = 12;
  const QFont font = Font(Schrift::Klein);
  const QFontMetricsF fm(font, geraet);
  const auto zeilen = [&](const QString& text, double b, int hoechstens) {
    QTextLayout layout(text, font, geraet);
    layout.setTextOption(TextOption(Qt::AlignLeft | Qt::TextWordWrap));
    SetzeZeilen(layout, fm, b);
    QStringList teile;
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine zeile = layout.lineAt(i);
      if (hoechstens > 0 && i == hoechstens - 1 && i + 1 < layout.lineCount()) {
        teile << fm.elidedText(text.mid(zeile.textStart()).trimmed(), Qt::ElideRight, b);
        break;
      }
      teile << text.mid(zeile.textStart(), zeile.textLength()).trimmed();
    }
    return teile;
  };
  const QStringList nummerZeilen = zeilen(nummer, breite, 0);
  double nummerBreite = 0;
  for (const QString& z : nummerZeilen) nummerBreite = std::max(nummerBreite, fm.horizontalAdvance(z));
  const double nameBreite = breite - nummerBreite - kLuecke;
  const bool daneben = nameBreite >= breite / 3;
  Kopfzeile k;
  double y = kRand;
  for (const QString& z : nummerZeilen) {
    k.texte.push_back({QRectF(kRand + breite - nummerBreite, y, nummerBreite, fm.height()), z});
    y += fm.height();
  }
  double nameY = daneben ? kRand : y;
  for (const QString& z : zeilen(name, daneben ? nameBreite : breite, kNameZeilen)) {
    k.texte.push_back({QRectF(kRand, nameY, daneben ? nameBreite : breite, fm.height()), z});
    nameY += fm.height();
  }
  k.unten = std::max({y, nameY, kRand + 14}) + 2;
  return k;
}

void Male(QPainter& p, const Setzer& s, const PdfZeugnis& m, QSizeF seite) {
  const auto& seiten = s.Seiten();
  const int anzahl = static_cast<int>(seiten.size());
  const Kopfzeile kopfzeile = SetzeKopfzeile(Q(m.werkName), Q(m.art) + QStringLiteral(" Nr. ") + Q(m.nummer),
                                             p.device(), seite.width() - 2 * kRand);
  for (int i = 0; i < anzahl; ++i) {
    if (i > 0) static_cast<QPdfWriter*>(p.device())->newPage();
    p.setFont(Font(Schrift::Klein));
    p.setPen(Qt::black);
    for (const auto& [kasten, text] : kopfzeile.texte)
      p.drawText(kasten, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    p.drawLine(QPointF(kRand, kopfzeile.unten), QPointF(seite.width() - kRand, kopfzeile.unten));
    const QRectF fuss(kRand, seite.height() - kRand - 14, seite.width() - 2 * kRand, 14);
    p.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite %1 von %2").arg(i + 1).arg(anzahl));
    for (const Element& e : seiten[i]) {
      if (e.zeichnung) {
        p.save();
        e.zeichnung(p, e.rect);
        p.restore();
        continue;
      }
      if (e.hinterlegt) {
        p.fillRect(e.rect, QColor(230, 230, 230));
        continue;
      }
      if (e.linie) {
        p.setPen(QPen(QColor(160, 160, 160), 0.5));
        p.drawLine(e.rect.topLeft(), e.rect.topRight());
        p.setPen(Qt::black);
        continue;
      }
      p.setFont(Font(e.schrift));
      const Satz satz = Zerlege(e.text);
      if (satz.formate.isEmpty()) {
        p.drawText(e.rect, satz.text, TextOption(e.flags));
        continue;
      }
      // Indices as sub- and superscripts, laid out as Hoehe measured them.
      QString zeilen = satz.text;
      zeilen.replace(QLatin1Char('\n'), QChar::LineSeparator);
      QTextLayout layout(zeilen, Font(e.schrift), p.device());
      layout.setTextOption(TextOption(e.flags));
      layout.setFormats(satz.formate);
      SetzeZeilen(layout, QFontMetricsF(Font(e.schrift), p.device()), e.rect.width());
      layout.draw(&p, e.rect.topLeft());
    }
  }
}

}  // namespace

QByteArray ErzeugeZeugnisPdf(const PdfZeugnis& modell) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&puffer);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(72);
  writer.setTitle(QString::fromStdString(modell.art + " " + modell.nummer));
  writer.setCreator(QStringLiteral("Kalmora"));
  const QSizeF seite = writer.pageLayout().fullRect(QPageLayout::Point).size();

  Setzer setzer(&writer, seite);
  Setze(setzer, modell);
  // Signatures that would begin a page of their own take the end of the last block with them.
  for (const int stelle : setzer.UmbruchStellenFuerUnterschrift()) {
    Setzer versuch(&writer, seite, stelle);
    Setze(versuch, modell);
    if (versuch.UnterschriftAufErzwungenerSeite()) {
      setzer = std::move(versuch);
      break;
    }
  }
  QPainter painter(&writer);
  Male(painter, setzer, modell, seite);
  painter.end();
  return bytes;
}

}  // namespace kalmora
