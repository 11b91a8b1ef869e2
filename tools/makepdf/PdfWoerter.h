#pragma once
// Test support (included by *_uitest.cpp only): the words of a PDF with their places, as
// pdftotext (poppler-utils) finds them.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <vector>

namespace kalmora {

struct PdfWort {
  int seite = 0;  // from 0
  QString text;
  QRectF kasten;
};

// Every word with its page and box, in reading order.
inline std::vector<PdfWort> Woerter(const std::filesystem::path& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  p.waitForFinished(-1);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<PdfWort> woerter;
  int seite = -1;
  static const QRegularExpression kEintrag(QString::fromLatin1(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto it = kEintrag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++seite;
      continue;
    }
    woerter.push_back({seite, m.captured(5),
                       QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return woerter;
}

}  // namespace kalmora
