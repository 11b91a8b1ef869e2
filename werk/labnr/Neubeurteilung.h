#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"

#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

class CLaborNr;

// The one evaluation of a lab number's stored results: every reader of a verdict (the dialog when
// it opens, "Material aktualisieren", the hub, the "Erstellen" question, the report) gets it from
// the stored values and the requirement of the record's material, never from a stored verdict,
// which is a cache. Per kind of record it goes through:
//   - test results (every test of the lists, all dialog kinds): BeurteileGespeichertesErgebnis
//     (werk/pruefung/GespeicherteBewertung.h);
//   - the geometric tests with one record each (flow coefficient, flakiness, shape index, crushed
//     surfaces, shell content): BeurteileGeoSatz (werk/kornung/GeoBeurteilung.h);
//   - the grading: BeurteileGespeicherteKornung (werk/kornung/KornsummenlinieModell.h), as its
//     dialog opens the stored record; nothing is judged from a grading the dialog refuses;
//   - the constituents: BeurteileStofflSatz (werk/kornung/StofflZusammensetzung.h), their classes'
//     shares and verdicts computed again from the stored masses, never read from the stored digits.

// What becomes of the stored verdicts of a record that no evaluation can read (a result text of
// another form, without the placeholders its dialog fills).
enum class UnlesbareUrteile {
  Behalten,   // kept as stored: a record is never changed where nothing was judged
  OhneUrteil  // dropped (per-regulation texts removed, status "9"): for what is shown or printed
};

// Judges every stored result of the record again against its material and regulations as they
// are now, the way each dialog judges when it is reopened and confirmed without a change: the
// test results, the geometric tests with one value and the grading (their texts per regulation
// and red-green statuses), the constituents (their record's verdict digits too); then the status
// texts STATUS_GEO_V2 and STATUS_PCFS_V2 where the record keeps them. The values measured stay as
// stored. With the material unchanged a record its dialogs wrote keeps every byte. In memory only;
// the record's next write takes it along. `nennkornsiebe` as the grading dialog has them (null:
// the sizes as the material names them).
void BeurteileErgebnisseNeu(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe,
                            UnlesbareUrteile unlesbar = UnlesbareUrteile::Behalten);

// The hub's opening: BeurteileErgebnisseNeu without the status texts STATUS_GEO_V2 and
// STATUS_PCFS_V2, which the hub renews when it closes (and writes when they changed).
void BeurteileErgebnisseBeimOeffnen(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe);

// The value of a shell-content or flakiness record that an older build took from its sheet, where
// the sheet now gives none from the stored raw data: the share the shell-content sheet stored
// beside its inputs, or a flakiness index stored with its sheet on ("Berechnen", the field then
// takes nothing typed) beside masses that give none. Not the test's: no reader judges it, and its
// dialog names it. "" for a value of its own (typed, or what the sheet gives). `nebenwerte` holds
// the raw data and the "_BOOL" flag ("1") by key, as the lab number keeps them.
std::string VeralteterGeoWert(int pruefNr, std::string_view satz, const KeyValueMap& nebenwerte);

// After the grading is saved: the results that take a value of it (the frost sums, which add its
// fines) judged again from their stored values, as BeurteileErgebnisseNeu judges them; the
// others stay as they are. In memory only; the write that stores the grading takes it along.
void BeurteileNutzerDerKornungNeu(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe);

// The share below 0.063 mm the frost test adds to its mean 3: the passing the grading dialog
// computes from the record's stored masses ("-1.0" when its curve gives none); "" where there are
// no masses or the dialog refuses them, so that the frost sum stays empty, not judged.
std::string FeinanteilDerKornung(const CLaborNr& nr, const NennkornsiebMap* nennkornsiebe);

// A copy of `nr` (material and regulations shared) judged by BeurteileErgebnisseNeu, with the
// verdicts of records nothing can read dropped: what the report and its question print. The
// grading's rows there are those of its masses for every regulation, none kept from the record.
// `nr` stays as it is.
std::unique_ptr<CLaborNr> BeurteilteKopie(const CLaborNr& nr, const NennkornsiebMap* nennkornsiebe);

}  // namespace kalmora
