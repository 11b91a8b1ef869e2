#pragma once
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kalmora {

class CWerkSitzung;

// Where a report's PDF is made and how it is shown.
struct PdfUmgebung {
  std::filesystem::path datenOrdner;     // the PDF lands here; makepdf runs here
  std::filesystem::path programmOrdner;  // makepdf lies here, beside the workbook
  // The plant's NAME at the moment of the export, part of the PDF name (the plant may be
  // renamed while the page is open).
  std::function<std::string()> werkName;
  // Every report number of the plant (per report and regulation): a PDF under the name older
  // builds gave is taken only when no other number had that name too. Empty: none known.
  std::function<std::vector<std::string>()> zeugnisNummern;
  // Hands the PDF to the desktop's viewer (false: nothing took it); tests put their own here.
  std::function<bool(const QUrl&)> oeffne;
};
// The environment of the open plant, the desktop opening the PDF.
PdfUmgebung PdfUmgebungDerSitzung(const CWerkSitzung& sitzung);

// Makes (erstellen) and/or shows (interaktiv) the PDF of one report for one regulation:
// "Erstellen" (true, true), "Ansehen" (false, true), "Alle Erzeugen" (true, false). makepdf writes
// the new PDF under a temporary name and replaces the old one only when it is complete, so a
// failed or cancelled run keeps the last good PDF. A PDF an older build made under its name is
// shown and renewed under that name (PdfNameImOrdner). The wait can be cancelled; the window keeps
// drawing meanwhile. When no program opens the PDF, a message names its full path. Returns true
// when a PDF was made (erstellen) or opened (only showing).
bool ErstelleZeugnisPdf(const PdfUmgebung& umgebung, const std::string& vorschriftId, const std::string& zeugnisNummer,
                        const std::filesystem::path& zeugnisDatei, bool erstellen, bool interaktiv,
                        QWidget* eltern = nullptr);

}  // namespace kalmora
