#pragma once
#include <functional>

#include "common/TextFile.h"

namespace kalmora {

class CWerkDaten;

// The one way the master-data editors change the plant record: `aendere` changes the record, then
// the whole plant file is written through `schreiber` (the disk when null). A failed write goes to
// `melde` (when set) and comes back as the result; the change stays in memory and reaches the file
// with the next write that succeeds.
kalmora::FileResult AendereUndSpeichereWerk(CWerkDaten& werk, const std::function<void(CWerkDaten&)>& aendere,
                                            kalmora::FileWriter* schreiber = nullptr,
                                            const std::function<void(const kalmora::FileResult&)>& melde = {});

}  // namespace kalmora
