#pragma once
#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

class CLaborNr;

// Judges every stored result of the record again against its material and regulations as they
// are now, the way each dialog judges when it is reopened and confirmed without a change: the
// test results, the geometric tests with one value and the grading (their texts per regulation
// and red-green statuses); then the status texts STATUS_GEO_V2 and STATUS_PCFS_V2 where the record
// keeps them. So the hub, the lab-number list and the report show the verdict against the
// requirement they print. The values measured stay as stored; the constituents, whose record
// carries the limits it was judged by, stay too. In memory only; the record's next write takes it
// along. `nennkornsiebe` as the grading dialog has them (null: the sizes as the material names them).
void BeurteileErgebnisseNeu(CLaborNr& nr, const NennkornsiebMap* nennkornsiebe);

}  // namespace kalmora
