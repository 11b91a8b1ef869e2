#include "kontabu/AdressAnsicht.h"

#include <system_error>

#include "common/Fields.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

namespace {

constexpr std::string_view kZeilenumbruch = "{{CR}}";

const std::string& Feld(const CAdresse& adresse, int spalte) {
  switch (spalte) {
    case 0:
      return adresse.Nummer();
    case 1:
      return adresse.Name();
    case 2:
      return adresse.Strasse();
    case 3:
      return adresse.PLZ();
    case 4:
      return adresse.Ort();
    default:
      return adresse.Zeitstempel();
  }
}

// "%10s": right-aligned in ten characters; a longer text stays as it is.
std::string Rechtsbuendig(const std::string& text) {
  return text.size() >= 10 ? text : std::string(10 - text.size(), ' ') + text;
}

// What the list shows of a line too long for an address.
std::string ZuLangText(const CAdresse& adresse) {
  return "(keine Adresse: eine Zeile mit " + std::to_string(adresse.ZeilenLaenge()) + " Zeichen)";
}

bool NichtLeer(const std::filesystem::path& pfad) {
  std::error_code ec;
  const auto groesse = std::filesystem::file_size(pfad, ec);
  return !ec && groesse != 0;
}

}  // namespace

std::string AdressSpaltenText(const CAdresse& adresse, int spalte) {
  if (adresse.IstZuLang()) return spalte == 1 ? ZuLangText(adresse) : std::string();
  // The line as it stands: its fields cannot be told apart.
  if (adresse.IstUnpassend()) return spalte == 0 ? adresse.Nummer() : spalte == 1 ? Trim(adresse.Zeile()) : "";
  std::string text = Feld(adresse, spalte);
  if (spalte >= 1 && spalte <= 4) ReplaceAll(text, kZeilenumbruch, ", ");
  return text;
}

std::string AdressDetailText(const CAdresse& adresse) {
  if (adresse.IstZuLang())
    return "Keine Adresse: eine Zeile mit " + std::to_string(adresse.ZeilenLaenge()) +
           " Zeichen.\nSie bleibt in der Datei, wie sie ist.";
  if (adresse.IstUnpassend()) return UnpassendText() + "\n\n" + Trim(adresse.Zeile());
  return "Nr.:  " + adresse.Nummer() + "\n" + NameAusDatei(adresse.Name()) + "\n" + NameAusDatei(adresse.Strasse()) +
         "\n\n" + NameAusDatei(adresse.PLZ()) + "  " + NameAusDatei(adresse.Ort());
}

std::string UnpassendText() {
  return "Diese Zeile passt nicht in die sechs Felder einer Adresse (Nr., Name, Straße, PLZ, Ort, Zeitstempel): "
         "ein älteres Adressbuch hat ein eingegebenes \"|\" oder \"]\" so gespeichert. Sie wird gezeigt und "
         "behalten, wie sie in der Datei steht.";
}

std::string UnpassendAenderText(const CAdresse& adresse) {
  return "Diese Adresse lässt sich nicht ändern.\n\n" +
         (adresse.IstZuLang() ? "Ihre Zeile ist mit " + std::to_string(adresse.ZeilenLaenge()) +
                                    " Zeichen zu lang für eine Adresse. Sie bleibt in der Datei, wie sie ist."
                              : UnpassendText() + "\n\n" + Trim(adresse.Zeile())) +
         "\n\nBitte die Adresse neu anlegen und die alte Zeile danach löschen.";
}

std::string NameAusDatei(const std::string& gespeichert) {
  std::string name = gespeichert;
  ReplaceAll(name, kZeilenumbruch, "\n");
  return name;
}

std::string NameFuerDatei(const std::string& getippt) {
  std::string name = getippt;
  ReplaceAll(name, "\r\n", "\n");
  ReplaceAll(name, "\n", kZeilenumbruch);
  return name;
}

std::string FeldAusDatei(const std::string& gespeichert) {
  std::string feld = gespeichert;
  ReplaceAll(feld, kZeilenumbruch, " ");
  return feld;
}

int VergleicheAdressen(const CAdresse& a, const CAdresse& b, int parameter) {
  const bool absteigend = parameter >= 100;
  const int spalte = absteigend ? parameter - 100 : parameter;
  std::string x = Feld(a, spalte);
  std::string y = Feld(b, spalte);
  if (spalte == 0) {
    x = Rechtsbuendig(x);
    y = Rechtsbuendig(y);
  }
  const int r = LowerCp1252(x).compare(LowerCp1252(y));
  const int vorzeichen = r < 0 ? -1 : (r > 0 ? 1 : 0);
  return absteigend ? -vorzeichen : vorzeichen;
}

int Sortierrichtung(int spalte, int letzteSpalte, int letzteRichtung) {
  if (spalte != letzteSpalte) return spalte;
  return spalte + (letzteRichtung == 0 ? 100 : 0);
}

std::string AdressZeitstempel(std::time_t zeit, char art) {
  std::tm lokal{};
  localtime_r(&zeit, &lokal);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y%m%d%H%M", &lokal);
  return std::string(text, n) + art;
}

bool StelleAdressDateiWiederHer(const std::filesystem::path& datei, const std::filesystem::path& datenOrdner) {
  if (NichtLeer(datei)) return true;
  std::filesystem::path kopie = datei;
  kopie += "~";
  if (!NichtLeer(kopie)) return false;
  return CopyFileOver(kopie, datei, datenOrdner).ok;
}

}  // namespace kalmora
