/*
 * Opens a plant for the session and passes lab-number, report and combo-text work on to the stores
 * it owns. OeffneWerk checks the path, the nominal sieves, the plant file, its ids and the plant
 * id in that order, and stops at the first failure. Only after all of these pass does it build the
 * report and lab-number stores from the plant id and load the regulations and remembered texts.
 * The remaining methods hand their calls on to those stores and return the stores' results.
 */
#include "werk/sitzung/WerkSitzung.h"

#include "common/NameCheck.h"

namespace kalmora {

CWerkSitzung::CWerkSitzung(kalmora::AppFolders ordner) : m_ordner(std::move(ordner)) {}

bool CWerkSitzung::OeffneWerk(const std::filesystem::path& werkDatei, std::string& vorschriftenMeldung,
                              std::string* fehler) {
  // Puts a common German heading before the reason, writes it only when a target is given, and
  // returns false, so each check can end with return scheitere(...).
  const auto scheitere = [fehler](const std::string& grund) {
    if (fehler != nullptr) *fehler = "Das Werk kann nicht geöffnet werden.\n\n" + grund;
    return false;
  };
  if (werkDatei.empty()) {
    return scheitere(
        "Auf der Befehlszeile ist keine Werksdatei angegeben. Ein Werk wird aus der Werkeverwaltung geöffnet.");
  }
  // A failing sieve list stops the open, while the abbreviation problem below only gets an
  // explanation appended and the open goes on.
  if (std::string problem; !LadeNennkornsiebe(SystemDataFolder(), m_nennkornsiebe, &problem, &m_nennkornsiebeHinweis))
    return scheitere("Die Liste der Nennkornsiebe ist nicht zu gebrauchen.\n" + problem +
                     "\n\nOhne sie lassen sich keine Kornsummenlinien auswerten; das Programm wird beendet.");
  m_vorschriftenKuerzel =
      LadeVorschriftenKuerzel(DataFolder(), &m_vorschriftenKuerzelProblem, &m_vorschriftenKuerzelHinweis);
  if (!m_vorschriftenKuerzelProblem.empty())
    m_vorschriftenKuerzelProblem +=
        "\n\nOhne die Kürzel der Vorschriften wird kein neuer Prüfbericht angelegt: seine Nummern trügen für "
        "immer die ID der Vorschrift statt ihres Kürzels. Vorhandene Prüfberichte behalten ihre Kürzel. Bitte die "
        "Datei in Ordnung bringen (je Zeile \"ID=Kürzel\", auch die letzte mit einem Zeilenumbruch am Ende) und "
        "das Werk neu öffnen.";

  kalmora::TextReadStatus gelesen = kalmora::TextReadStatus::Ok;
  // A plant file cut off would be written back so by the first change of master data.
  if (!m_werk.LeseDatei(werkDatei, &gelesen) || gelesen != kalmora::TextReadStatus::Ok)
    return scheitere(kalmora::ReadProblemText(werkDatei, gelesen) +
                     (gelesen == kalmora::TextReadStatus::Cut ? " Sie wird nicht verändert." : ""));
  // Written back by the first change of master data, the file would lose one of its IDs.
  if (const std::string doppelt = m_werk.DoppelteIdMeldung(); !doppelt.empty())
    return scheitere(doppelt + " Sie wird nicht verändert.");
  // The id names the plant's files in the shared folder.
  if (!kalmora::IsValidId(m_werk.WerkId())) {
    const std::string datei = "Die Werksdatei \"" + kalmora::ShownPath(werkDatei) + "\"";
    return scheitere(m_werk.WerkId().empty()
                         ? datei + " enthält keine Werks-ID (Zeile \"ID=\")."
                         : datei + " enthält die ungültige Werks-ID \"" + kalmora::ShownName(m_werk.WerkId()) + "\". " +
                               kalmora::IdRuleText());
  }
  // Set only after the file and its id have passed; a later regulations failure does not undo it.
  m_werkGelesen = true;
  // Built only after the id has passed IsValidId, because the report store uses it to name files.
  m_zeugnisse = CZeugnisBestand(DataFolder(), werkDatei, m_werk.WerkId());

  // Failing regulations do not stop the open: the message gets the consequence appended and the
  // method still returns true.
  if (!LadeVorschriften(m_vorschriften, SystemDataFolder(), kVorschriftenDatei, &vorschriftenMeldung,
                        &m_vorschriftenHinweis))
    vorschriftenMeldung +=
        "\n\nDas Werk wird ohne Vorschriften geöffnet: kein Prüfergebnis wird gegen Anforderungen "
        "beurteilt.";
  // The lab-number store is set up here but not loaded; LadeLaborNummern loads it later with the
  // regulations.
  m_laborNummern = CLaborNrBestand(DataFolder(), m_werk.WerkId());
  // The remembered texts come from a file named after the plant id with ".werk" appended.
  m_comboTexte.Load(DataFolder(), m_werk.WerkId() + ".werk");
  return true;
}

// Loads the listed reports, then adds the unlisted ones; the result returned is the one
// NimmUngelisteteAuf reports for its index write.
kalmora::FileResult CWerkSitzung::LadeZeugnisse() {
  m_zeugnisse.LadeZeugnisse();
  kalmora::FileResult index;
  m_zeugnisse.NimmUngelisteteAuf(&index);
  return index;
}

bool CWerkSitzung::LadeLaborNummern() { return m_laborNummern.LadeLaborNummern(m_vorschriften); }

kalmora::FileResult CWerkSitzung::SchreibeLaborNrIndex() { return m_laborNummern.SchreibeLaborNrIndex(); }

kalmora::FileResult CWerkSitzung::SchreibeLaborNrIndexWennGeaendert() {
  return m_laborNummern.SchreibeLaborNrIndexWennGeaendert();
}

kalmora::FileResult CWerkSitzung::LoescheLaborNr(CLaborNr* nr) { return m_laborNummern.LoescheLaborNr(nr); }

kalmora::FileResult CWerkSitzung::SpeichereComboTexte() { return m_comboTexte.Save(); }

}  // namespace kalmora
