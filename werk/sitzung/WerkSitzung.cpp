#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

CWerkSitzung::CWerkSitzung(kalmora::AppFolders ordner) : m_ordner(std::move(ordner)) {}

bool CWerkSitzung::OeffneWerk(const std::filesystem::path& werkDatei, std::string& vorschriftenMeldung) {
  if (!LadeNennkornsiebe(SystemDataFolder(), m_nennkornsiebe)) return false;
  m_vorschriftenKuerzel = LadeVorschriftenKuerzel(DataFolder());

  if (!m_werk.LeseDatei(werkDatei)) return false;
  m_werkGelesen = true;
  m_zeugnisse = CZeugnisBestand(DataFolder(), werkDatei, m_werk.WerkId());

  LadeVorschriften(m_vorschriften, SystemDataFolder(), kVorschriftenDatei, &vorschriftenMeldung);
  m_laborNummern = CLaborNrBestand(DataFolder(), m_werk.WerkId());
  m_comboTexte.Load(DataFolder(), m_werk.WerkId() + ".werk");
  return true;
}

kalmora::FileResult CWerkSitzung::LadeZeugnisse() {
  m_zeugnisse.LadeZeugnisse();
  kalmora::FileResult index;
  m_zeugnisse.NimmUngelisteteAuf(&index);
  return index;
}

bool CWerkSitzung::LadeLaborNummern() { return m_laborNummern.LadeLaborNummern(m_vorschriften); }

kalmora::FileResult CWerkSitzung::SchreibeLaborNrIndex() const { return m_laborNummern.SchreibeLaborNrIndex(); }

kalmora::FileResult CWerkSitzung::LoescheLaborNr(CLaborNr* nr) { return m_laborNummern.LoescheLaborNr(nr); }

kalmora::FileResult CWerkSitzung::SpeichereComboTexte() { return m_comboTexte.Save(); }

}  // namespace kalmora
