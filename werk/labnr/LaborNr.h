#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

struct PRUEFVERFAHREN;

// The extension of lab-number files, one spelling for writing; folder scans match it in any case.
inline constexpr std::string_view kLaborNrEndung = ".labnr";

// One lab number: its general data and test results, the regulations it is judged against, the
// material definition as it stood when the lab number was made, and the path of its file.
class CLaborNr {
  // A value as read: where its key begins in the record's text. Key and value follow each other
  // there, each ended by a NUL (no text file holds one): a record of short lines keeps little
  // more than its bytes.
  using Eintrag = std::uint32_t;
  // The positions of the values, sorted by key: two bytes each while the text is shorter than
  // 64 KB, as nearly every record's is, else four.
  class Positionen {
   public:
    void Setze(const std::vector<Eintrag>& positionen);
    void clear() {
      m_kurz.clear();
      m_lang.clear();
    }
    std::size_t size() const { return m_lang.empty() ? m_kurz.size() : m_lang.size(); }
    bool empty() const { return size() == 0; }
    Eintrag operator[](std::size_t i) const { return m_lang.empty() ? m_kurz[i] : m_lang[i]; }

   private:
    std::vector<std::uint16_t> m_kurz;
    std::vector<Eintrag> m_lang;
  };

 public:
  CLaborNr() = default;
  CLaborNr(const CLaborNr&) = delete;
  CLaborNr& operator=(const CLaborNr&) = delete;

  // Loads a lab-number file into this (fresh) record. The path is stored first. False when the
  // file cannot be read or its WERK_ID is not `werkId` (the values read stay, no material and
  // regulations are built). A file whose regulation block lacks FEINANTEILE_KEIN_SOLLIST_VERGLEICH
  // (or has none) gets `werkVorschriften` reduced to the material's relevant regulations.
  // With `vorrat` the material is shared with the other records that carry the same block.
  // A file cut off (Schaden) is not taken either: false, with the values read so far.
  bool LeseDatei(const std::filesystem::path& pfad, std::string_view werkId, const VorschriftenListe& werkVorschriften,
                 CMaterialVorrat* vorrat = nullptr);
  // What the last LeseDatei found cut off in the file, in German, to follow "Die Datei ... ist
  // unvollständig: "; "" when it was whole. Such a record is never judged or written back: what was
  // lost after the cut (its material, its regulations, results) would be lost for good.
  const std::string& Schaden() const { return m_schaden; }
  // What the last LeseDatei found wrong with the file, to follow "Die Datei ...": "ist
  // unvollständig: " and Schaden, or for a file that names its lab number, its plant or one
  // regulation of a block twice, which lines do (written back, it would lose one of them).
  std::string SchadenAussage() const;
  // BereinigeErgebnisse, then rewrites the whole file at the stored path (atomic).
  kalmora::FileResult SchreibeDatei(kalmora::FileWriter* writer = nullptr);
  // The file text as SchreibeDatei writes it (without pruning first).
  std::string ErzeugeText() const;
  // Removes per-regulation grading and composition results the material no longer asks for.
  void BereinigeErgebnisse();

  void SetzeWert(const std::string& key, const std::string& value);
  // "" for a missing key (which is entered with an empty value, never written to the file).
  std::string HoleWert(const std::string& key);
  // "" for a missing key; enters nothing. For every reader.
  std::string Wert(std::string_view key) const;
  // The keys read most.
  std::string LaborNummer() const { return Wert("LABORNUMMER"); }
  std::string Materialbezeichnung() const { return Wert("MATERIALBEZEICHNUNG"); }
  std::string ProbenahmeDatum() const { return Wert("PROBENAHME_DATUM"); }
  std::string ProbenahmeJahr() const { return Wert("PROBENAHME_JAHR"); }
  void EntferneWert(const std::string& key);
  // Whether the value begins with "[1]".
  bool WertBeginntMitEins(const std::string& key) const;
  // MATERIALBEZEICHNUNG = name; MATERIALBEZEICHNUNG_NUR_ZUSATZ = the text after its first blank
  // (empty when there is none or the name begins with it).
  void SetzeMaterialbezeichnung(const std::string& name);
  // The entry "AUSWAAGEN" of the packed list under KORNSUMMENLINIE.
  std::string HoleAuswaagen() const;
  // key + "_ROT_GRUEN_STATUS" = status.
  void SetzeRotGruenStatus(const std::string& key, const std::string& status);
  // The stored status digit; without one (older files) 0 when the value begins with "[1]", else 9.
  int HoleRotGruenStatus(const std::string& key) const;
  // Takes a test result: the value, every "<¿<id¿text>¿>" group of `liste` under id + "#" + key,
  // the status. The file is not written.
  void UebernehmeErgebnis(const std::string& key, const std::string& wert, std::string_view liste,
                          const std::string& status);
  // The same with the per-regulation texts by regulation ID (any text, "¿" included).
  void UebernehmeErgebnis(const std::string& key, const std::string& wert, const kalmora::ProVorschrift& proVorschrift,
                          const std::string& status);
  // UebernehmeErgebnis, then rewrites the file.
  kalmora::FileResult SpeichereErgebnis(const std::string& key, const std::string& wert, std::string_view liste,
                                        const std::string& status, kalmora::FileWriter* writer = nullptr);
  // The same with the per-regulation texts by regulation ID (any text, "¿" included).
  kalmora::FileResult SpeichereErgebnis(const std::string& key, const std::string& wert,
                                        const kalmora::ProVorschrift& proVorschrift, const std::string& status,
                                        kalmora::FileWriter* writer = nullptr);

  // Takes over the material (false and nothing changed when it is null) and rebuilds the
  // regulation list: systemDatenOrdner/"#vorschriften" read afresh, reduced to the material's
  // relevant regulations. When that file cannot be read the list is empty and *meldung holds the
  // text for the error box. The file is not written. A material shared with other records stays
  // theirs.
  bool SetzeMaterial(std::unique_ptr<CMaterialDaten> material, const std::filesystem::path& systemDatenOrdner,
                     std::string* meldung = nullptr);
  // Read-only: the block may be shared with other records.
  const CMaterialDaten* HoleMaterial() const { return m_material.get(); }
  const std::shared_ptr<const CMaterialDaten>& GeteiltesMaterial() const { return m_material; }
  // Changing the list through this pointer changes this record only.
  VorschriftenListe* HoleVorschriften();
  const VorschriftenListe* HoleVorschriften() const;
  std::filesystem::path HoleDateipfad() const { return m_pfad; }
  // The file name alone (the part after the last "/").
  std::string_view HoleDateiname() const;
  void SetzeDateipfad(const std::filesystem::path& pfad) { m_pfad = pfad.string(); }

  // Whether a regulation of this lab number asks for test `nr`, by the test's relevance rule (the
  // combined tests through their part tests).
  bool IstPruefungRelevant(int nr) const;
  // False for hidden catalogue entries, else IstPruefungRelevant.
  bool IstEintragRelevant(const kalmora::PRUEFVERFAHREN& eintrag) const;
  // Status digits of the required, not hidden tests von <= number < bis, in hub order.
  std::string ErzeugeStatusText(int von, int bis) const;
  std::string ErzeugeStatusTextPhysikalisch() const;  // 2 .. 53
  std::string ErzeugeStatusTextChemisch() const;      // 54 .. 73
  std::string ErzeugeStatusTextFueller() const;       // 74 .. 93
  std::string ErzeugeStatusTextSand() const;          // 94 .. 102
  // Status digits of every required test, hidden ones included.
  std::string ErzeugeStatusTextAlle() const;

  // Selection marks of the lab-number selection list: 0 after construction, -1 on a new record.
  int AnfangsMarkierung() const { return m_nAnfangsMarkierung; }
  void SetzeAnfangsMarkierung(int wert) { m_nAnfangsMarkierung = wert; }
  int Markierung() const { return m_nMarkierung; }
  void SetzeMarkierung(int wert) { m_nMarkierung = wert; }

  // Every value as a map (keys entered by HoleWert included): a copy, for snapshots and tests.
  kalmora::KeyValueMap Werte() const;

  // Everything a change of the record may touch (the path included), kept aside so that a
  // failed write can be undone (AendereUndSpeichere).
  struct Stand {
    std::string gelesen;
    Positionen eintraege;
    std::map<std::string, std::optional<std::string>, std::less<>> geaendert;
    std::shared_ptr<const CMaterialDaten> material;         // read-only, so keeping the pointer keeps it
    std::shared_ptr<const VorschriftenListe> vorschriften;  // read-only too
    std::string pfad;
    int anfangsMarkierung = 0;
    int markierung = 0;
  };
  Stand HoleStand() const;
  void StelleWiederHer(Stand stand);

 private:
  // Reads the file at `pfad` again to name the ID it gives twice in m_schaden; with `werkId`, only
  // where one of its WERK_ID lines is that plant's. True when something was named.
  bool NenntDoppelt(const std::filesystem::path& pfad, std::string_view werkId = {});
  // Step "any other test" of the relevance rules: a regulation has a requirement for its code.
  bool HatAnforderung(int nr) const;
  std::optional<std::string_view> Finde(std::string_view key) const;
  // Calls f(key, value) for every value in key order, changes applied.
  template <typename F>
  void FuerJedenWert(F&& f) const;

  int m_nAnfangsMarkierung = 0;
  int m_nMarkierung = 0;
  std::shared_ptr<const CMaterialDaten> m_material;
  // The regulations, shared read-only with the records loaded with the same block. A caller that
  // asks to change them gets the record's own copy (m_eigeneVorschriften), which stays at the same
  // place from then on; the shared list is kept meanwhile, so no pointer handed out before dangles.
  VorschriftenListe& EigeneVorschriften();
  // For reading inside the record: never makes the own copy.
  const VorschriftenListe& Vorschriften() const { return *HoleVorschriften(); }
  std::shared_ptr<const VorschriftenListe> m_vorschriften;
  std::shared_ptr<VorschriftenListe> m_eigeneVorschriften;
  std::shared_ptr<const VorschriftenListe> m_frueherGeteilt;
  // As text: a path object keeps each of its parts apart, which for 20,000 records at start-up
  // costs more than the file's values.
  std::string m_pfad;
  std::string m_schaden;
  bool m_schadenDoppelt = false;  // m_schaden is a whole statement (an ID twice, a lone CR), not a cut
  // The values as read: keys and values one after the other in one text, and a table of their
  // positions sorted by key. Most records are only read, so no map per record.
  static std::string_view KeyBei(std::string_view text, Eintrag e);
  static std::string_view WertBei(std::string_view text, Eintrag e);
  std::string m_gelesen;
  Positionen m_eintraege;
  // Values set or removed since (nullopt: removed); looked up before the table.
  std::map<std::string, std::optional<std::string>, std::less<>> m_geaendert;
};

}  // namespace kalmora
