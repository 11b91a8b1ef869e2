#pragma once
#include <functional>

#include "common/TextFile.h"

namespace kalmora {

class CLaborNr;

// The one way a lab number is changed and saved: what the record holds is kept aside, `aendere`
// changes the record, its file is written through `schreiber` (the disk when null). When the
// write fails the record gets back everything it held before, so memory still shows what the
// file has, and `melde` (when set) hears of the failure. Returns the write's result.
kalmora::FileResult AendereUndSpeichere(CLaborNr& nr, const std::function<void(CLaborNr&)>& aendere,
                                        kalmora::FileWriter* schreiber = nullptr,
                                        const std::function<void(const kalmora::FileResult&)>& melde = {});

}  // namespace kalmora
